// KORVANE's start: the stored count of patrols to keep, TIME's alternation and the
// two-squadron-files mode.
#include <gtest/gtest.h>

#include "testsupport/korvane_run_fixture.h"

namespace korvane {
namespace {

using namespace fixtures;

TEST_F(KorvaneRun, AnEmptyAnswerUsesTheStoredCount) {
  Mission(Basic());
  host_->WriteFile("TIME", "time=09:00\r\n");
  host_->WriteFile("capcfg", " 3 \r\n");
  Run(Keys(""));
  EXPECT_EQ(host_->ReadFile("capcfg"), " 3 \r\n");
  EXPECT_EQ(Directives(Lines("Mission.mis"))[0], "32");  // three kept: nothing to escort with
}

TEST_F(KorvaneRun, TimeAlternation) {
  struct Case {
    const char* timeFile;  // nullptr: no TIME file
    const char* missionTime;
    const char* formationTime;
    const char* timeAfter;
    std::size_t boxes;
  } cases[] = {
      {"time=09:00\r\n", "time=13:00", "time=13:00", "time=13:00\r\n", 0},
      {"time=13:00\r\n", "time=09:00", "time=09:00", "time=09:00\r\n", 0},
      {"  time=13:00,x\r\n", "time=09:00", "time=09:00", "time=09:00\r\n", 0},
      // Neither time: the mission keeps its times, TIME starts the alternation again.
      {"noon\r\n", "time=10:00", "time=00:0", "time=09:00\r\n", 0},
      {"", "time=10:00", "time=00:0", "time=09:00\r\n", 1},       // empty TIME: read past its end
      {nullptr, "time=10:00", "time=00:0", "time=09:00\r\n", 2},  // 53 at the open, 52 at the read
  };
  for (const auto& c : cases) {
    SetUp();
    Mission(Basic());
    if (c.timeFile) host_->WriteFile("TIME", c.timeFile);
    EXPECT_EQ(Run(Keys("1"), std::deque<bool>(5, true)), textfile::Outcome::kEndPrompt);
    EXPECT_EQ(window_->Boxes().size(), c.boxes) << (c.timeFile ? c.timeFile : "none");
    V lines = Lines("Mission.mis");
    EXPECT_EQ(lines[12], c.missionTime);
    EXPECT_EQ(lines[44], c.formationTime);
    EXPECT_EQ(host_->ReadFile("TIME"), c.timeAfter);
  }
  // Two runs in a row alternate; a time of 17:00 or later stays.
  SetUp();
  Mission(Replace(Basic(), "time=10:00", "time=18:00"));
  host_->WriteFile("TIME", "time=13:00\r\n");
  Run(Keys("1"));
  EXPECT_EQ(Lines("Mission.mis")[12], "time=18:00");
  EXPECT_EQ(Lines("Mission.mis")[44], "time=09:00");
  Run(Keys("1"));
  EXPECT_EQ(Lines("Mission.mis")[44], "time=13:00");
  EXPECT_EQ(host_->ReadFile("TIME"), "time=13:00\r\n");
}

TEST_F(KorvaneRun, TwoSquadronFilesMode) {
  // ">+" as the first characters of the player squadron's name: no question, capcfg 1.
  Mission(Replace(Basic(), "=  VMF-121:", "=  >+  VMF-121:"));
  host_->WriteFile("TIME", "time=09:00\r\n");
  host_->WriteFile("capcfg", " 999 \r\n");
  EXPECT_EQ(Run("\r\r\r\r\rk"), textfile::Outcome::kEndPrompt);
  EXPECT_EQ(window_->KeysLeft(), 0u);
  EXPECT_FALSE(ScreenWith("Multiple 'squadrons' files detected - CAP code adjusted accordingly").empty());
  EXPECT_FALSE(ScreenWith("hit ENTER to continue?").empty());
  EXPECT_TRUE(ScreenWith("Please enter your recommended").empty());
  EXPECT_EQ(host_->ReadFile("capcfg"), " 1 \r\n");
  EXPECT_EQ(Directives(Lines("Mission.mis")), (V{"16", "16", "128", "2048", "128", "32", "32"}));

  // A carrier-loss text before the name hides the mode.
  SetUp();
  Mission(Replace(Basic(), "=  VMF-121:", "=Losses to the taskforce.  >+  VMF-121:"));
  host_->WriteFile("TIME", "time=09:00\r\n");
  host_->WriteFile("capcfg", " 3 \r\n");
  Run(Keys(""));
  EXPECT_FALSE(ScreenWith("Please enter your recommended").empty());
  EXPECT_EQ(host_->ReadFile("capcfg"), " 3 \r\n");

  // Of two summary lines the later decides.
  SetUp();
  std::string two = Basic();
  two = Replace(two, "\"objective_string\"", "\"summary_string\"=  >+ later\r\n\"objective_string\"");
  Mission(two);
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run("\r\r\r\r\rk");
  EXPECT_EQ(host_->ReadFile("capcfg"), " 1 \r\n");
}

}  // namespace
}  // namespace korvane
