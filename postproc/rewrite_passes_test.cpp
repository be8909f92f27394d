// KORVANE's rewrite passes and the replacement: an escort's first point, a flight without
// a path in the directive pass, and a write-protected mission.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "testsupport/korvane_run_fixture.h"

namespace korvane {
namespace {

using namespace fixtures;

TEST_F(KorvaneRun, AnEscortFromAnotherBaseStartsAtTheStrikesFirstPoint) {
  // The player flies from Munda: Henderson's escorts take all seven points.
  std::string m = Basic();
  m = Replace(m, "waypoint.1=4,1,S9* 25.70',E160* 3.30',+3000,,,,,,2102,1,1",
              "waypoint.1=4,1,S8* 19.50',E157* 15.80',+3000,,,,,,2105,1,1");
  Mission(m);
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  V lines = Lines("Mission.mis");
  EXPECT_EQ(Path(lines, 0)[0], "waypoint.0=1,1,S9* 23.00',E160* 0.00',3008,,,,250,,0,1,1");
  // Munda's Oscars, now at the player's base, escort Zekes from their own first point.
  EXPECT_EQ(Path(lines, 5)[0], "waypoint.0=2,1,S8* 19.50',E157* 15.80',+280,,,,,,2105,0,1");
  EXPECT_EQ(Path(lines, 5)[1], "waypoint.1=32,1,S8* 30.00',E157* 40.00',+7000,,,,280,,6004,1,1");
}

TEST_F(KorvaneRun, AFlightWithoutPathEndsTheDirectivePassWithOneBox) {
  Mission(Basic() + "[formation.9]\r\ntype=air\r\ndirective=32\r\n");
  host_->WriteFile("TIME", "time=09:00\r\n");
  EXPECT_EQ(Run(Keys("1"), std::deque<bool>(20, true)), textfile::Outcome::kEndPrompt);
  std::size_t endOfFile = 0;
  for (const auto& box : window_->Boxes())
    if (box.find("Input past end of file") != std::string::npos) ++endOfFile;
  EXPECT_EQ(endOfFile, 1u);
  ASSERT_FALSE(window_->Boxes().empty());
  EXPECT_EQ(window_->Boxes()[0], "Unhandled Error #62|Line:906\nInput past end of file\nMission.mis\nContinue?");
}

TEST_F(KorvaneRun, AWriteProtectedMissionIsNotReplaced) {
  OnDisk();
  Mission(Basic());
  host_->WriteFile("TIME", "time=09:00\r\n");
  ASSERT_EQ(::chmod(temp_->At("Mission.mis").c_str(), 0444), 0);
  EXPECT_EQ(Run(Keys("1"), {true}), textfile::Outcome::kEndPrompt);
  ASSERT_EQ(window_->Boxes().size(), 1u);
  EXPECT_EQ(window_->Boxes()[0], "Unhandled Error #55|Line:1601\nFile already open\nMission.mis\nContinue?");
  EXPECT_EQ(temp_->Read("Mission.mis"), Basic());
}

}  // namespace
}  // namespace korvane
