// KORVANE's plan screen (with the banner before it) and payload dialogue.
#include <gtest/gtest.h>

#include "testsupport/korvane_run_fixture.h"

namespace korvane {
namespace {

using namespace fixtures;

TEST_F(KorvaneRun, PlanScreenRows) {
  Mission(Basic());
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  V screen = ScreenWith("The current mission plan");
  ASSERT_FALSE(screen.empty());
  V expected = {
      "Some of the fighter squadrons' missions may have been changed.",
      "The current mission plan for squadrons at your airfield follows:",
      "",
      "Hawks : escort to:  S8* 19.50 E157* 15.80",
      "Eagles : escort to:  S9* 50.00 E161* 10.00",
      "Dauntless : strike at:  S8* 19.50 E157* 15.80",
      "Avengers : anti-ship strike at:  S9* 50.00 E161* 10.00",
      "Y : YOUR SQUADRON : combat air patrol at:  S9* 8.00 E159* 50.00",
      "",
      "hit ENTER to continue.",
      "?",
  };
  expected.resize(25);
  EXPECT_EQ(screen, expected);
  V banner = ScreenWith("KORVANE version 8.0");
  ASSERT_FALSE(banner.empty());
  EXPECT_EQ(V(banner.begin(), banner.begin() + 6), (V{"-------------------", "KORVANE version 8.0",
                                                      "-------------------", "", "Hit (ENTER) to continue.", "?"}));
}

TEST_F(KorvaneRun, PayloadDialogue) {
  Mission(Basic());
  host_->WriteFile("TIME", "time=09:00\r\n");
  // An answer that is no whole number is asked again; a whole number is written as typed,
  // whatever its value.
  Run("\r1\r\r\"7,b\"\r7\r 3x\rbanana\r-2\rk");
  EXPECT_EQ(window_->KeysLeft(), 0u);
  V lines = Lines("Mission.mis");
  EXPECT_EQ(lines[256], "payload=7");
  EXPECT_EQ(lines[264], "payload=-2");
  V screen = window_->LastScreen();
  const std::string expected = "Please enter a whole payload number, or just hit ENTER for no change.";
  EXPECT_EQ(V(screen.begin() + 11, screen.begin() + 20),
            (V{"player payload=1", "desired payload (hit ENTER for no change)? \"7,b\"", expected,
               "desired payload (hit ENTER for no change)? 7", "wingman  2  payload=1",
               "desired payload (hit ENTER for no change)?  3x", expected,
               "desired payload (hit ENTER for no change)? banana", expected}));
  EXPECT_EQ(screen[20], "desired payload (hit ENTER for no change)? -2");

  // Without a player flight every payload line of the file is offered, the first as "player".
  SetUp();
  Mission(Replace(Basic(), "players_formation=1\r\n", ""));
  host_->WriteFile("TIME", "time=09:00\r\n");
  EXPECT_EQ(Run("\r1\r\r" + std::string(14, '\r') + "k"), textfile::Outcome::kEndPrompt);
  EXPECT_EQ(window_->KeysLeft(), 0u);  // exactly 14 payload questions
  EXPECT_FALSE(ScreenWith("player payload=1").empty());
  EXPECT_FALSE(ScreenWith("wingman  14  payload=1").empty());
}

}  // namespace
}  // namespace korvane
