// Generate Mission in the real Qt window on the sample, for a fighter pilot (Briggs) and a
// bomber pilot (Haskell): the button pressed through Qt, the summary label showing the
// player's orders, and the player's flight in the mission.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <string>

#include "testsupport/sample_window_fixture.h"
#include "testsupport/sample_folder_fixture.h"

namespace {

TEST(PlayerGenerationWindow, FighterAndBomberPilots) {
  struct Case {
    const char* pilot;
    bool bomber;
    const char* squadron;
  } cases[] = {{"Briggs.LOG", false, "VMF-223"}, {"Haskell.LOG", true, "VMSB-231"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pilot);
    SampleWindow w(7, true);
    if (c.bomber) {
      const std::string name = "sim/qzd_campaign/Guadalcanal/squadrons.qzd";
      w.temp.Write(name, qzd::BomberCampaignSquadrons(w.temp.Read(name)));
    }
    w.form.core.settings.pilot_log_path = w.temp.At("sim") + "\\PilotLog\\" + c.pilot;
    static_cast<QPushButton*>(w.window.WidgetFor(w.form.MissionButton))->click();

    for (const auto& box : w.app.recorded_boxes().shown) ADD_FAILURE() << box.title << ": " << box.text;
    const std::string mission = w.temp.Read("sim/campaigns/Mission.mis");
    EXPECT_NE(mission.find("\r\nplayers_formation=1\r\n"), std::string::npos);
    const std::string label = static_cast<QLabel*>(w.window.WidgetFor(w.form.LabelSummary))->text().toStdString();
    EXPECT_FALSE(label.empty());
    EXPECT_EQ(label, w.form.core.work.orders);
    EXPECT_NE(mission.find(std::string("\"summary_string\"=  ") + c.squadron + ":  " + label), std::string::npos);
  }
}

}  // namespace
