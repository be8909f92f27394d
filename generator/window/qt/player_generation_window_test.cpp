// Generate Mission in the real Qt window on the sample, for a fighter pilot (Briggs, in the
// Guadalcanal campaign) and a bomber pilot (Haskell, in the Cactus campaign): the button
// pressed through Qt, the summary label showing the player's orders, the player's flight
// in the mission and, for the bomber, the close escort of Henderson's idle fighters.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include <string>

#include "testsupport/sample_window_fixture.h"

namespace {

// Presses Generate Mission through Qt; returns the mission written to campaigns\.
std::string Generate(SampleWindow& w) {
  static_cast<QPushButton*>(w.window.WidgetFor(w.form.MissionButton))->click();
  for (const auto& box : w.app.recorded_boxes().shown) ADD_FAILURE() << box.title << ": " << box.text;
  return w.temp.Read("sim/campaigns/Mission.mis");
}

void CheckPlayersFlight(SampleWindow& w, const std::string& mission, const std::string& squadron) {
  EXPECT_NE(mission.find("\r\nplayers_formation=1\r\n"), std::string::npos);
  const std::string label = static_cast<QLabel*>(w.window.WidgetFor(w.form.LabelSummary))->text().toStdString();
  EXPECT_FALSE(label.empty());
  EXPECT_EQ(label, w.form.core.work.orders);
  EXPECT_NE(mission.find("\"summary_string\"=  " + squadron + ":  " + label), std::string::npos);
}

TEST(PlayerGenerationWindow, FighterPilot) {
  SampleWindow w(7, "Briggs.LOG", "Guadalcanal");
  const std::string mission = Generate(w);
  CheckPlayersFlight(w, mission, "VMF-223");
  EXPECT_NE(mission.find("[unit_type.0]\r\ntype_id=3800\r\nunit_family=1\r\nname=f4f4\r\n"), std::string::npos);
}

// The Cactus campaign's player flies Dauntlesses from Henderson, where the fighters of
// VMF-223 and VMF-224 often stay at home: one seed after another until one of them
// escorts the player's flight.
TEST(PlayerGenerationWindow, BomberPilotEscortedByTheIdleFighters) {
  bool escorted = false;
  for (std::uint32_t seed = 1; seed <= 20 && !escorted; ++seed) {
    SCOPED_TRACE(seed);
    SampleWindow w(seed, "Haskell.LOG", "Cactus");
    EXPECT_EQ(w.form.CampImage.picture_version(), 2);  // the campaign's own picture replaced the stored one
    const std::string mission = Generate(w);
    CheckPlayersFlight(w, mission, "VMSB-231");
    EXPECT_NE(mission.find("[unit_type.0]\r\ntype_id=3800\r\nunit_family=2\r\nname=sbd3\r\n"), std::string::npos);
    escorted =
        mission.find("Other operations from Henderson include: VMF-224 flying close escort for your flight.  ") !=
        std::string::npos;
    if (escorted) EXPECT_NE(mission.find("\"=Carl Dunning\r\n"), std::string::npos);
  }
  EXPECT_TRUE(escorted);
}

}  // namespace
