// Tests of the mission and script file texts and where they are written.
#include "generator/core/mission_file.h"

#include <gtest/gtest.h>

#include <memory>

#include "generator/core/qzd.h"
#include "platform/failure.h"
#include "platform/host.h"

namespace qzd {
namespace {

TEST(MissionFile, HeaderLinesOneToTwelve) {
  EXPECT_EQ(MissionHeader("allegiance=3", "02/11/1942"),
            "[mission]\r\n"
            "version=2.0\r\n"
            "title=%title_string%\r\n"
            "summary=%summary_string%\r\n"
            "objective=%objective_string%\r\n"
            "intelligence=%intelligence_string%\r\n"
            "allegiance=3\r\n"
            "total_goals=2\r\n"
            "player_aircraft=3800\r\n"
            "player_aircraft_name=%player_aircraft_name_string%\r\n"
            "airfield=%airfield_string%\r\n"
            "date=02/11/1942\r\n");
}

// The post-processor finds the option marks at characters 20 and 21 of the summary line.
TEST(MissionFile, SummaryLineCarriesTheOptionMarksAtCharacterTwenty) {
  WorkState w;
  w.player.squadron_name = ">+   VMF-121";
  w.player.base = "Henderson";
  w.orders = "Patrol over Henderson.";
  w.ai_briefing = "VF-5 patrols.";
  std::string strings = StringsSection(w);
  std::size_t at = strings.find("\"summary_string\"=");
  ASSERT_NE(at, std::string::npos);
  std::string line = strings.substr(at, strings.find("\r\n", at) - at);
  // "\"summary_string\"=" is 17 characters, and an empty carrier-loss text still leaves its two
  // blanks, so the squadron name starts at index 19. That puts ">+" at characters 20 and 21,
  // counting from 1.
  EXPECT_EQ(line.substr(19, 2), ">+");
  EXPECT_EQ(line,
            "\"summary_string\"=  >+   VMF-121:  Patrol over Henderson.  Other operations from Henderson include: "
            "VF-5 patrols.");

  // A carrier-loss text moves the marks: SummaryText puts the loss text first, then two blanks,
  // then the squadron name.
  w.carrier_loss =
      "Losses to the taskforce have force the withdrawl of the Hornet.  You have been transfered to a "
      "squadron on shore.";
  EXPECT_EQ(SummaryText(w).substr(0, w.carrier_loss.size() + 4), w.carrier_loss + "  >+");
}

TEST(MissionFile, StringsSectionNamesEveryUnitUpToTheCounter) {
  WorkState w;
  w.objective = "Wrestle air superiority away from the Axis.";
  w.air_activity = "Enemy air activity is expected to be light.";
  w.weather_report = "Clear skies.";
  w.player_airfield = "Henderson";
  // A default WorkState gives no name_string line. The intelligence string joins the air activity
  // and the weather report with two blanks, and the title does not come from any field set here.
  EXPECT_EQ(StringsSection(w),
            "[strings]\r\n"
            "\"title_string\"=Sarvane\r\n"
            "\"airfield_string\"=Henderson\r\n"
            "\"player_aircraft_name_string\"=\r\n"
            "\"summary_string\"=  :    Other operations from  include: \r\n"
            "\"objective_string\"=Wrestle air superiority away from the Axis.\r\n"
            "\"intelligence_string\"=Enemy air activity is expected to be light.  Clear skies.\r\n");

  // Past the old 65-entry table every unit keeps its own name.
  for (int n = 0; n <= 80; ++n) w.unit_names.Set(n, "Unit " + std::to_string(n));
  w.unit_counter = 81;  // one above the last unit: its line names no unit
  std::string s = StringsSection(w);
  EXPECT_NE(s.find("\"name_string.0\"=Unit 0\r\n"), std::string::npos);
  EXPECT_NE(s.find("\"name_string.64\"=Unit 64\r\n\"name_string.65\"=Unit 65\r\n"), std::string::npos);
  // The unit counter counts inclusively: names run from 0 to the counter itself, so number 81 gets
  // a line even though no name was stored for it.
  EXPECT_NE(s.find("\"name_string.80\"=Unit 80\r\n\"name_string.81\"=\r\n"), std::string::npos);
  const std::string last = "\"name_string.81\"=\r\n";
  // The empty line for the counter's number is the last line of the section.
  EXPECT_EQ(s.substr(s.size() - last.size()), last);
}

TEST(MissionFile, MissionTextKeepsThePieceOrder) {
  WorkState w;
  w.header = "H\r\n";
  w.weather = "W\r\n";
  w.taskforce_text = "T\r\n";
  w.air_text = "A\r\n";
  w.installation_types = "IT\r\n";
  w.installation_units = "IU\r\n";
  w.runway_text = "R\r\n";
  w.location_text = "L\r\n";
  w.second_front = "[frontline.1]\r\n";
  std::string front = "[frontline.0]\r\nwaypoint.0=S 9* 20.00',E 159* 0.00'\r\nwaypoint.1=S 9* 20.00',E 160* 0.00'\r\n";
  std::string m = MissionText(w, "07:00", front);
  // MissionText adds "time=" plus the hour and an empty line after the header, and copies the
  // front text verbatim. It then adds one CR LF before the second front; the strings section comes
  // after that, where the comparison is cut.
  EXPECT_EQ(m.substr(0, m.find("[strings]")),
            "H\r\ntime=07:00\r\n\r\nW\r\nT\r\nA\r\nIT\r\nIU\r\nR\r\nL\r\n" + front + "\r\n[frontline.1]\r\n");
}

class MissionFileWrite : public ::testing::Test {
 protected:
  // The memory host starts with only /sim/campaigns. The main folder ends in a backslash, and the
  // reads under "/sim/campaigns/" show that the host takes the backslash as a path separator.
  MissionFileWrite() : host_(platform::NewMemoryHost()), q_(*host_) {
    host_->CreateFolder("/sim/campaigns");
    q_.settings.main_folder = "/sim\\";
  }
  std::unique_ptr<platform::Host> host_;
  Qzd q_;
};

TEST_F(MissionFileWrite, WritesBothFilesIntoBothFolders) {
  host_->CreateFolder("/sim/missions");
  // The earlier Mission.mis is replaced, not appended to.
  host_->WriteFile("/sim/missions/Mission.mis", "old mission\r\n");
  WriteMissionFiles(q_, "mis\r\n", "dyn\r\n");
  for (const char* folder : {"/sim/campaigns/", "/sim/missions/"}) {
    EXPECT_EQ(host_->ReadFile(std::string(folder) + "Mission.mis"), "mis\r\n");
    EXPECT_EQ(host_->ReadFile(std::string(folder) + "Mission.dyn"), "dyn\r\n");
  }
}

TEST_F(MissionFileWrite, MissingMissionsFolderStopsAfterTheCampaignsCopy) {
  try {
    WriteMissionFiles(q_, "mis\r\n", "dyn\r\n");
    FAIL() << "no failure";
  } catch (const platform::Failure& f) {
    // With no missions folder, the second copy fails with the host's "Path not found".
    EXPECT_STREQ(f.what(), "Path not found");
  }
  // The campaigns copies are written first, so both of them remain after the failure.
  EXPECT_EQ(host_->ReadFile("/sim/campaigns/Mission.mis"), "mis\r\n");
  EXPECT_EQ(host_->ReadFile("/sim/campaigns/Mission.dyn"), "dyn\r\n");
}

}  // namespace
}  // namespace qzd
