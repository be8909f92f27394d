// KORVANE's patrols and escorts: the patrols kept per base, the escorts' routes, which
// flights may escort and which strike blocks they reach.
#include <gtest/gtest.h>

#include "testsupport/korvane_run_fixture.h"

namespace korvane {
namespace {

using namespace fixtures;

TEST_F(KorvaneRun, PatrolsKeptPerBase) {
  // Henderson (2102) has three patrols (Hawks, Eagles and the player's flight) and two
  // strike flights (Dauntless, Avengers); Munda (2105) one patrol and one strike.
  // Formations: Hawks, Eagles, Dauntless, Avengers, Zekes, Oscars, the player.
  struct Case {
    const char* answer;
    const char* stored;  // capcfg before the run (nullptr: none)
    const char* capcfg;
    V directives;
  } cases[] = {
      {"1", nullptr, " 1 ", {"16", "16", "128", "2048", "128", "32", "32"}},
      {"999", nullptr, " 999 ", {"16", "32", "128", "2048", "128", "32", "32"}},  // keeps 2 of 3
      {"2", nullptr, " 2 ", {"16", "32", "128", "2048", "128", "32", "32"}},
      // A count that is no whole number, stored by hand: two where there are three.
      {"", " 2.5 ", " 2.5 ", {"16", "32", "128", "2048", "128", "32", "32"}},
      {"3", nullptr, " 3 ", {"32", "32", "128", "2048", "128", "32", "32"}},
      // None kept: Oscars escort Zekes at Munda too.
      {"0", nullptr, " 0 ", {"16", "16", "128", "2048", "128", "16", "32"}},
      {"-1", nullptr, "-1 ", {"16", "16", "128", "2048", "128", "16", "32"}},
      // Too large for single precision: the largest finite value, read back as stored.
      {"1000000000000000000000000000000000000000",
       nullptr,
       " 3.402823E+38 ",
       {"32", "32", "128", "2048", "128", "32", "32"}},
  };
  for (const auto& c : cases) {
    SetUp();
    Mission(Basic());
    host_->WriteFile("TIME", "time=09:00\r\n");
    if (c.stored) host_->WriteFile("capcfg", std::string(c.stored) + "\r\n");
    EXPECT_EQ(Run(Keys(c.answer)), textfile::Outcome::kEndPrompt) << c.answer;
    EXPECT_TRUE(window_->Boxes().empty()) << c.answer;
    EXPECT_EQ(host_->ReadFile("capcfg"), std::string(c.capcfg) + "\r\n") << c.answer;
    EXPECT_EQ(Directives(Lines("Mission.mis")), c.directives) << c.answer;
  }
}

TEST_F(KorvaneRun, EscortRoutes) {
  Mission(Basic());
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  V lines = Lines("Mission.mis");
  // Hawks (path 0, the player's base) escort Dauntless: their own waypoint 0, the
  // strike's points 1 to 6 with the altitude raised by 2000.
  EXPECT_EQ(Path(lines, 0), (V{
                                "waypoint.0=2,1,S9* 25.70',E160* 3.30',+300,,,,,,2102,0,1",
                                "waypoint.1=32,1,S9* 0.00',E159* 30.00',+11000,,,,250,,6002,1,1",
                                "waypoint.2=1,1,S8* 40.00',E158* 40.00',+11000,,,,250,,0,1,1",
                                "waypoint.3=1,1,S8* 19.50',E157* 15.80',+11000,,,,250,,0,1,1",
                                "waypoint.4=1,1,S8* 50.00',E158* 30.00',+11000,,,,250,,0,1,1",
                                "waypoint.5=1,1,S9* 10.00',E159* 40.00',+11000,,,,250,,0,1,1",
                                "waypoint.6=4096,1,S9* 25.70',E160* 3.30',+11000,,,,250,,2102,1,1",
                            }));
  // The strike flights themselves are not changed.
  V before = platform::SplitLines(Basic());
  EXPECT_EQ(Path(lines, 2), Path(before, 2));
  EXPECT_EQ(Path(lines, 3), Path(before, 3));
}

TEST_F(KorvaneRun, EscortBlocksNeverReachTheWrongFlight) {
  // Dauntless flies from base "0002" (value 2) and gets no escort: flight 2 (Eagles)
  // must keep its own route.
  std::string m = Replace(Basic(), "+9000,,,,250,,2102,0,1", "+9000,,,,250,,0002,0,1");
  Mission(m);
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("3"));
  EXPECT_TRUE(window_->Boxes().empty());
  V lines = Lines("Mission.mis");
  V before = platform::SplitLines(m);
  EXPECT_EQ(Path(lines, 1), Path(before, 1));
  EXPECT_EQ(Directives(lines), (V{"32", "32", "128", "2048", "128", "32", "32"}));
}

TEST_F(KorvaneRun, OnlyFullPathsTakePartInEscorts) {
  // A strike with six collected points gets no escort: Hawks go to Avengers instead.
  std::string m = Replace(Basic(), "waypoint.5=1,1,S9* 10.00',E159* 40.00',+9000,,,,250,,0,0,1\r\n", "");
  Mission(m);
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  V lines = Lines("Mission.mis");
  EXPECT_EQ(Directives(lines), (V{"16", "32", "128", "2048", "128", "32", "32"}));
  EXPECT_EQ(Path(lines, 0)[1], "waypoint.1=32,1,S9* 30.00',E160* 30.00',+2500,,,,220,,6003,1,1");

  // A patrol whose path lacks waypoints 4 and 5 cannot escort: Eagles go to Dauntless.
  SetUp();
  m = Basic();
  m = Replace(m, "waypoint.4=16,1,S9* 0.00',E159* 40.00',+4000,,,,300,02:00,0,0,1\r\n", "");
  m = Replace(m, "waypoint.5=1,1,S9* 15.00',E159* 55.00',+4000,,,,300,02:00,0,0,1\r\n", "");
  Mission(m);
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  lines = Lines("Mission.mis");
  EXPECT_TRUE(window_->Boxes().empty());
  EXPECT_EQ(Directives(lines), (V{"32", "16", "128", "2048", "128", "32", "32"}));
  EXPECT_EQ(Path(lines, 0).size(), 5u);
  EXPECT_EQ(Path(lines, 1)[1], "waypoint.1=32,1,S9* 0.00',E159* 30.00',+11000,,,,250,,6002,1,1");
}

TEST_F(KorvaneRun, AWaypointWithoutPlusKeepsItsAltitude) {
  std::string m =
      Replace(Basic(), "waypoint.2=1,1,S8* 40.00',E158* 40.00',+9000,", "waypoint.2=1,1,S8* 40.00',E158* 40.00',9000,");
  Mission(m);
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  EXPECT_EQ(Path(Lines("Mission.mis"), 0)[2], "waypoint.2=1,1,S8* 40.00',E158* 40.00',9000,,,,250,,0,1,1");
}

}  // namespace
}  // namespace korvane
