// KORVANE's first rewrite pass: a strike over its own base made a patrol, and a flight
// past the flight table.
#include <gtest/gtest.h>

#include "testsupport/korvane_run_fixture.h"

namespace korvane {
namespace {

using namespace fixtures;

TEST_F(KorvaneRun, AStrikeOverItsOwnBaseBecomesAPatrol) {
  // The test sees the base position only after the flight's waypoint 6, so this
  // Avengers path lists waypoint 3, which repeats Henderson's texts, after waypoint 6.
  std::string m = Basic();
  m = Replace(m, "waypoint.3=16384,1,S9* 50.00',E161* 10.00',+500,,,,220,,0,0,1\r\n", "");
  m = Replace(m, "waypoint.6=4096,1,S9* 25.70',E160* 3.30',+500,,,,220,,2102,0,1\r\n",
              "waypoint.6=4096,1,S9* 25.70',E160* 3.30',+500,,,,220,,2102,0,1\r\n"
              "waypoint.3=512,1,S9* 25.70',E160* 3.30',+500,,,,220,,0,0,1\r\n");
  m = Replace(m,
              "[unit.6]\r\nid=9084\r\ntype_id=3803\r\nname=%name_string.6%\r\nallegiance=01\r\nskill=2\r\naggression="
              "3\r\npayload=1",
              "[unit.6]\r\nid=9084\r\ntype_id=3803\r\nname=%name_string.6%\r\nallegiance=01\r\nskill=2\r\naggression="
              "3\r\npayload=5");
  Mission(m);
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  V lines = Lines("Mission.mis");
  // Four patrols at Henderson now: the first three are freed, Hawks escort Dauntless.
  EXPECT_EQ(Directives(lines), (V{"16", "32", "128", "32", "128", "32", "32"}));
  EXPECT_EQ(lines[141], "payload=1");
  EXPECT_EQ(Path(lines, 3)[6], "waypoint.3=1,1,S9* 25.70',E160* 3.30',+500,,,,220,,0,0,1");

  // One character off (another number of decimals) and it stays a strike.
  SetUp();
  Mission(Replace(m, "waypoint.3=512,1,S9* 25.70',", "waypoint.3=512,1,S9* 25.7',"));
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  EXPECT_EQ(Directives(Lines("Mission.mis"))[3], "2048");
}

TEST_F(KorvaneRun, TooManyFlightsIsSubscriptOutOfRange) {
  // 56 patrols: the 56th row is outside the flight table.
  std::string flights;
  for (int i = 0; i < 56; ++i) {
    flights += "[formation." + std::to_string(i) + "]\r\ntype=air\r\ndirective=32\r\n\r\n[waypoint_path." +
               std::to_string(i) + "]\r\nid=" + std::to_string(5000 + i) + "\r\n";
    for (int w = 0; w <= 6; ++w)
      flights += "waypoint." + std::to_string(w) + "=1,1,S9* 1.00',E160* 1.00',+4000,,,,300,,2102,0,1\r\n";
    flights += "\r\n";
  }
  Mission(flights);
  host_->WriteFile("TIME", "time=09:00\r\n");
  EXPECT_EQ(Run(Keys("1"), {false}), textfile::Outcome::kDeclined);
  ASSERT_EQ(window_->Boxes().size(), 1u);
  EXPECT_EQ(window_->Boxes()[0].substr(0, 19), "Unhandled Error #9|");

  SetUp();
  Mission(flights);
  host_->WriteFile("TIME", "time=09:00\r\n");
  EXPECT_EQ(Run(Keys("1") + std::string(200, '\r'), std::deque<bool>(2000, true)), textfile::Outcome::kEndPrompt);
  EXPECT_TRUE(host_->FileExists("Mission.mis"));
}

}  // namespace
}  // namespace korvane
