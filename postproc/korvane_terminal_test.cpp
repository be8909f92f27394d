// The terminal face for real: korvane runs inside tmux (a private server socket per
// test), keys go in with send-keys and the screen comes back with capture-pane.
#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <string>

#include "platform/host.h"
#include "testsupport/hang_limit.h"
#include "testsupport/korvane_mission_fixture.h"
#include "testsupport/temp_folder.h"
#include "testsupport/tmux_session.h"

namespace {

// The built program; each test links it into a fresh campaigns folder instead of copying it, so
// the program finds Mission.mis and TIME beside the link, as the names in the error boxes below
// show.
const std::string kProgram = std::string(SUITE_BINARY_DIR) + "/postproc/korvane";

// A campaigns folder with the program linked into it, as a user sets it up.
void Campaigns(const testsupport::TempFolder& temp, bool withMission) {
  // Without the mission, the first open of Mission.mis fails at once, which the error-box test
  // relies on.
  if (withMission) temp.Write("sim/campaigns/Mission.mis", korvane::fixtures::Mission("mission_basic.mis"));
  temp.Write("sim/campaigns/TIME", "time=09:00\r\n");
  ASSERT_EQ(::symlink(kProgram.c_str(), temp.At("sim/campaigns/korvane").c_str()), 0);
}

TEST(KorvaneTerminal, AWholeRunThroughTheLinkInTheCampaignsFolder) {
  if (!testsupport::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempFolder temp;
  Campaigns(temp, true);
  testsupport::TmuxSession tmux("korvane");
  ASSERT_TRUE(tmux.Start(testsupport::TmuxSession::Quote(temp.At("sim/campaigns/korvane"))));
  ASSERT_TRUE(tmux.WaitFor("Hit (ENTER) to continue.")) << tmux.Screen();
  // The banner's first 40 characters: 19 dashes and a newline make 20, and "KORVANE version 8.0"
  // with its newline makes the other 20.
  EXPECT_EQ(tmux.Screen().substr(0, 40), "-------------------\nKORVANE version 8.0\n");
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitFor("just hit ENTER at the prompt.")) << tmux.Screen();
  // Only the 1 takes effect, giving one patrol per base; the page after must still be the plan.
  tmux.Keys("Up Left 1 , Enter");  // cursor keys and the comma do nothing
  ASSERT_TRUE(tmux.WaitFor("The current mission plan")) << tmux.Screen();
  std::string plan = tmux.Screen();
  EXPECT_NE(plan.find("\nHawks : escort to:  S8* 19.50 E157* 15.80\n"), std::string::npos) << plan;
  EXPECT_NE(plan.find("\nY : YOUR SQUADRON : combat air patrol at:  S9* 8.00 E159* 50.00\n"), std::string::npos);
  tmux.Keys("Enter");
  ASSERT_TRUE(tmux.WaitFor("player payload=1")) << tmux.Screen();
  // The 9 is erased before Enter, so the reply is empty and the player's payload stays as it was.
  tmux.Keys("9 BSpace Enter");
  ASSERT_TRUE(tmux.WaitFor("wingman  2  payload=1")) << tmux.Screen();
  tmux.Keys("4 Enter");
  ASSERT_TRUE(tmux.WaitFor("Press any key to continue")) << tmux.Screen();
  std::string last = tmux.Screen();
  // The wingman's reply stays echoed on the screen after the prompt that asked for it.
  EXPECT_NE(last.find("desired payload (hit ENTER for no change)? 4\n"), std::string::npos) << last;
  tmux.Keys("x");
  ASSERT_TRUE(tmux.WaitForEnd());
  EXPECT_EQ(temp.Read("sim/campaigns/Mission.mis"), korvane::fixtures::Mission("mission_basic_after.mis"));
  EXPECT_FALSE(temp.Exists("sim/campaigns/Missionx"));
  EXPECT_FALSE(temp.Exists("sim/campaigns/Missionxx"));
  // capcfg holds the patrol count typed at the prompt.
  EXPECT_EQ(temp.Read("sim/campaigns/capcfg"), " 1 \r\n");
}

TEST(KorvaneTerminal, TheErrorBoxIsAnsweredWithYOrN) {
  if (!testsupport::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempFolder temp;
  Campaigns(temp, false);
  testsupport::TmuxSession tmux("korvane");
  ASSERT_TRUE(tmux.Start(testsupport::TmuxSession::Quote(temp.At("sim/campaigns/korvane"))));
  ASSERT_TRUE(tmux.WaitFor("Hit (ENTER) to continue.")) << tmux.Screen();
  tmux.Keys("Enter");
  // Error 53 comes from the first open of the absent mission, before any file is written.
  ASSERT_TRUE(tmux.WaitFor("Unhandled Error #53")) << tmux.Screen();
  std::string box = tmux.Screen();
  EXPECT_NE(box.find("Line:200"), std::string::npos) << box;
  EXPECT_NE(box.find("File not found"), std::string::npos) << box;
  EXPECT_NE(box.find("Continue?"), std::string::npos) << box;
  // The q is ignored and the y answers the box; a second box, error 52, then follows.
  tmux.Keys("q y");  // other keys do not answer
  ASSERT_TRUE(tmux.WaitFor("Unhandled Error #52")) << tmux.Screen();
  tmux.Keys("n");
  ASSERT_TRUE(tmux.WaitForEnd());
  // Answering n ends the run before capcfg is written.
  EXPECT_FALSE(temp.Exists("sim/campaigns/capcfg"));  // ended at once
}

// The row of the screen under the first row that holds `text` ("" when there is none).
std::string RowUnder(const std::string& screen, const std::string& text) {
  const std::size_t at = screen.find(text);
  if (at == std::string::npos) return "";
  // The row starts after the newline that ends the row holding `text`.
  const std::size_t start = screen.find('\n', at);
  if (start == std::string::npos) return "";
  // On the last row the second find gives npos, and substr then takes everything to the end of the
  // screen.
  return screen.substr(start + 1, screen.find('\n', start + 1) - start - 1);
}

// Started without TIME, the box names the file under its message, as the user who typed
// campaigns/korvane in the simulator's main folder finds it from there; a name wider
// than the box goes on over the next row.
TEST(KorvaneTerminal, WithoutTimeTheBoxNamesTheFile) {
  if (!testsupport::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  const std::string deep(60, 'd');
  for (const std::string& sim : {std::string("sim"), deep + "/sim"}) {
    SCOPED_TRACE(sim);
    testsupport::TempFolder temp;
    temp.Write(sim + "/campaigns/Mission.mis", korvane::fixtures::Mission("mission_basic.mis"));
    ASSERT_EQ(::symlink(kProgram.c_str(), temp.At(sim + "/campaigns/korvane").c_str()), 0);
    testsupport::TmuxSession tmux("korvane");
    // The short path is started from the simulator's main folder, the long one from the temporary
    // root, so the typed path and the file name in the box differ in length.
    const bool from_main = sim == "sim";
    ASSERT_TRUE(from_main ? tmux.Start("campaigns/korvane", temp.At(sim))
                          : tmux.Start(sim + "/campaigns/korvane", temp.path()));
    ASSERT_TRUE(tmux.WaitFor("Hit (ENTER) to continue.")) << tmux.Screen();
    tmux.Keys("Enter");
    ASSERT_TRUE(tmux.WaitFor("just hit ENTER at the prompt.")) << tmux.Screen();
    tmux.Keys("1 Enter");
    ASSERT_TRUE(tmux.WaitFor("Unhandled Error #53")) << tmux.Screen();
    const std::string box = tmux.Screen();
    // TIME is read at Line:300, after the patrol count is entered, and its message row comes just
    // below.
    EXPECT_NE(RowUnder(box, "Line:300").find("| File not found "), std::string::npos) << box;
    if (from_main) {
      EXPECT_NE(RowUnder(box, "| File not found").find("| campaigns/TIME "), std::string::npos) << box;
    } else {
      // 60 characters of d, then "/sim" (4) and "/campaigns/TIME" (15), make 79; 76 fill one row
      // and the last 3 go to the next.
      const std::string name = sim + "/campaigns/TIME";  // 79 characters: 76 on a row
      EXPECT_NE(RowUnder(box, "| File not found").find("| " + name.substr(0, 76) + " |"), std::string::npos) << box;
      EXPECT_NE(RowUnder(box, name.substr(0, 76)).find("| " + name.substr(76) + " "), std::string::npos) << box;
    }
    tmux.Keys("y");
    ASSERT_TRUE(tmux.WaitFor("Unhandled Error #52")) << tmux.Screen();
    // The error-52 box names the file as well: from the main folder in full, otherwise starting
    // with the 60 d characters.
    EXPECT_NE(tmux.Screen().find(from_main ? "| campaigns/TIME " : "| " + sim.substr(0, 60)), std::string::npos)
        << tmux.Screen();
    tmux.Keys("n");
    ASSERT_TRUE(tmux.WaitForEnd());
  }
}

TEST(KorvaneTerminal, AHangUpClosesTheWindow) {
  if (!testsupport::TmuxSession::Available()) GTEST_SKIP() << "tmux is not installed";
  testsupport::TempFolder temp;
  Campaigns(temp, true);
  testsupport::TmuxSession tmux("korvane");
  ASSERT_TRUE(tmux.Start(testsupport::TmuxSession::Quote(temp.At("sim/campaigns/korvane"))));
  ASSERT_TRUE(tmux.WaitFor("Hit (ENTER) to continue.")) << tmux.Screen();
  const int process = tmux.PanePid();
  ASSERT_GT(process, 0);
  // The session is killed while the program waits at the banner, before any file is written.
  tmux.KillSession();  // the terminal goes away: SIGHUP
  // kill with signal 0 sends nothing and fails once the process id no longer exists.
  EXPECT_TRUE(testsupport::WaitUntil([&] { return ::kill(process, 0) != 0; }, testsupport::Pause));
  // A hang-up at the banner leaves the mission untouched and no scratch copy beside it.
  EXPECT_EQ(temp.Read("sim/campaigns/Mission.mis"), korvane::fixtures::Mission("mission_basic.mis"));
  EXPECT_FALSE(temp.Exists("sim/campaigns/Missionx"));
}

}  // namespace
