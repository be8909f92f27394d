// KORVANE's plan screen (with the banner before it) and payload dialogue.
#include <gtest/gtest.h>

#include <algorithm>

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
  // An answer that is no whole number, or a negative one, is asked again; a payload
  // number (0 and up) is written as typed, whatever its size.
  Run("\r1\r\r\"7,b\"\r-2\r-0\r0\r 3x\r-1\r 99999 \rk");
  EXPECT_EQ(window_->KeysLeft(), 0u);
  V lines = Lines("Mission.mis");
  EXPECT_EQ(lines[256], "payload=0");
  EXPECT_EQ(lines[264], "payload= 99999 ");
  V screen = window_->LastScreen();
  const std::string expected = "Please enter a whole payload number, or just hit ENTER for no change.";
  const std::string prompt = "desired payload (hit ENTER for no change)? ";
  const auto at = std::find(screen.begin(), screen.end(), "player payload=1");
  ASSERT_LE(14, screen.end() - at);
  EXPECT_EQ(V(at, at + 14), (V{"player payload=1", prompt + "\"7,b\"", expected, prompt + "-2", expected,
                               prompt + "-0", expected, prompt + "0", "wingman  2  payload=1", prompt + " 3x",
                               expected, prompt + "-1", expected, prompt + " 99999"}));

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
