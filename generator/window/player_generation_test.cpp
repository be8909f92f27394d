// Generate Mission through the main form on the sample simulator folder, for a fighter
// pilot (Briggs, VMF-223, in the Guadalcanal campaign) and for a bomber pilot (Haskell,
// VMSB-231, in the Cactus campaign) whose flight an idle fighter squadron of Henderson
// escorts: the player's flight in the mission, the summary label, the escort.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "generator/core/qzd.h"
#include "generator/window/main_form.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

int Count(const std::string& text, const std::string& what) {
  int n = 0;
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
  return n;
}

// A fresh copy of sample/ and QZD's window started in it with `pilot` chosen in qzd.ini.
class SamplePlayerGeneration : public ::testing::Test {
 protected:
  SamplePlayerGeneration() : host_(platform::NewDiskHost()) {
    tmp_.CopyTree(std::string(SUITE_SOURCE_DIR) + "/sample", "sim");
  }

  MainForm& Start(const std::string& pilot, std::uint32_t seed, const std::string& campaign = "Guadalcanal") {
    std::vector<std::string> ini = platform::ReadLines(*host_, tmp_.At("sim/qzd.ini"));
    ini.at(0) = tmp_.At("sim/qzd_campaign/" + campaign);
    ini.at(1) = tmp_.At("sim") + "\\PilotLog\\" + pilot;
    platform::WriteLines(*host_, tmp_.At("sim/qzd.ini"), ini);
    host_->SetCurrentFolder(tmp_.At("sim"));
    app_ = std::make_unique<formkit::Application>(*host_, "QZD.exe");
    form_ = std::make_unique<MainForm>(*app_);
    form_->seed_random = [seed](Random& r) { r.set_seed(seed); };
    form_->Activate();
    return *form_;
  }

  testsupport::TempFolder tmp_;
  std::unique_ptr<platform::Host> host_;
  std::unique_ptr<formkit::Application> app_;
  std::unique_ptr<MainForm> form_;
};

// The player's flight as the mission holds it: units of type 3800 named "You", the first
// the player's own, and the player's formation with its slot lines; returns the formation
// number F.
int CheckPlayersFlight(const std::string& mission) {
  const std::size_t formation = mission.find("\r\nplayers_formation=1\r\n");
  EXPECT_NE(formation, std::string::npos);
  EXPECT_EQ(Count(mission, "is_player_aircraft=1"), 1);
  const std::size_t head = mission.rfind("[formation.", formation);
  const int f = std::stoi(mission.substr(head + 11));
  EXPECT_NE(mission.find("id=" + std::to_string(6000 + f) + "\r\ntype=air\r\nwaypoint_path_id=" +
                         std::to_string(5000 + f) + "\r\nalternate_path_id=" + std::to_string(5001 + f)),
            std::string::npos);
  const int units = Count(mission, "type_id=3800\r\nname=%name_string.");
  EXPECT_GE(units, 1);
  EXPECT_EQ(Count(mission, "\"=You\r\n"), units);
  EXPECT_NE(mission.find("unit_id_position." + std::to_string(units - 1) + "="), std::string::npos);
  return f;
}

TEST_F(SamplePlayerGeneration, FighterPilot) {
  MainForm& f = Start("Briggs.LOG", 7);
  f.MissionButton.Click();
  for (const auto& box : app_->recorded_boxes().shown) ADD_FAILURE() << box.title << ": " << box.text;
  const std::string mission = tmp_.Read("sim/campaigns/Mission.mis");
  CheckPlayersFlight(mission);
  EXPECT_NE(mission.find("[unit_type.0]\r\ntype_id=3800\r\nunit_family=1\r\nname=f4f4\r\n"), std::string::npos);
  EXPECT_NE(mission.find("\"airfield_string\"=Henderson\r\n"), std::string::npos);
  // The summary label shows the orders, which the mission's summary carries after the
  // squadron's name.
  EXPECT_FALSE(f.LabelSummary.caption.empty());
  EXPECT_EQ(f.LabelSummary.caption, f.core.work.orders);
  EXPECT_NE(mission.find("\"summary_string\"=  VMF-223:  " + f.LabelSummary.caption + "  Other operations from "),
            std::string::npos);
  EXPECT_EQ(mission.find("close escort for your flight"), std::string::npos);
  const std::string script = tmp_.Read("sim/campaigns/Mission.dyn");
  EXPECT_NE(script.find("name \"TriggerBrakes998\""), std::string::npos);
}

// The bomber pilot: generations with one seed after another until one of Henderson's
// fighter squadrons (VMF-223, VMF-224) is idle and escorts the player's flight; its
// sentence opens the other operations.
TEST_F(SamplePlayerGeneration, BomberPilotWithCloseEscort) {
  bool escorted = false;
  for (std::uint32_t seed = 1; seed <= 20 && !escorted; ++seed) {
    SCOPED_TRACE(seed);
    tmp_.CopyTree(std::string(SUITE_SOURCE_DIR) + "/sample", "sim");
    MainForm& f = Start("Haskell.LOG", seed, "Cactus");
    f.MissionButton.Click();
    for (const auto& box : app_->recorded_boxes().shown) ADD_FAILURE() << box.title << ": " << box.text;
    const std::string mission = tmp_.Read("sim/campaigns/Mission.mis");
    const int player = CheckPlayersFlight(mission);
    EXPECT_NE(mission.find("[unit_type.0]\r\ntype_id=3800\r\nunit_family=2\r\nname=sbd3\r\n"), std::string::npos);
    EXPECT_EQ(f.LabelSummary.caption, f.core.work.orders);
    EXPECT_NE(mission.find("\"summary_string\"=  VMSB-231:  " + f.LabelSummary.caption), std::string::npos);
    if (mission.find("close escort for your flight") == std::string::npos) continue;
    escorted = true;

    // The escort: formation F' - 1 with id 6000 + F', F' two above the player's, with its
    // path, its units named after the squadron's pilots.
    const std::size_t other = mission.find("Other operations from Henderson include: VMF-22");
    ASSERT_NE(other, std::string::npos);
    EXPECT_EQ(mission.substr(other + 48, 39), " flying close escort for your flight.  ");
    const std::string pilot = mission[other + 47] == '3' ? "Walt Brennan" : "Carl Dunning";
    const int e = player + 2;
    const std::size_t at = mission.find("[formation." + std::to_string(e - 1) + "]\r\nid=" + std::to_string(6000 + e) +
                                        "\r\ntype=air\r\nwaypoint_path_id=" + std::to_string(5000 + e) +
                                        "\r\ndirective=32\r\nhidden=0\r\n");
    ASSERT_NE(at, std::string::npos);
    EXPECT_NE(mission.find("[waypoint_path." + std::to_string(e) + "]\r\nid=" + std::to_string(5000 + e) +
                           "\r\nwaypoint.0=1,1,"),
              std::string::npos);
    EXPECT_NE(mission.find("\"=" + pilot + "\r\n"), std::string::npos);
    const std::string script = tmp_.Read("sim/campaigns/Mission.dyn");
    EXPECT_NE(script.find("string \"" + pilot + " was shot down.\""), std::string::npos);
  }
  EXPECT_TRUE(escorted);
}

}  // namespace
}  // namespace qzd
