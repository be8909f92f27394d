// zorv run for real in a terminal: tmux on a private socket runs the program through a
// link placed in a copy of the sample campaign, keys are sent, and the screen and the
// resulting files are checked. The same run with the scripted window on a second copy
// gives the files the terminal run must leave.
#include <gtest/gtest.h>

#include <cstdio>
#include <deque>
#include <filesystem>

#include "platform/host.h"
#include "platform/textlines.h"
#include "preproc/zorv_program.h"
#include "testsupport/hang_limit.h"
#include "testsupport/temp_folder.h"
#include "testsupport/tmux_session.h"
#include "testsupport/zorv_screen_fixture.h"
#include "textfile/scripted_window.h"

namespace zorv {
namespace {

const char* const kCampaignFiles[] = {"squadrons.qzd",  "squadz.qzd",          "ships.qzd",
                                      "taskforces.qzd", "infrastructures.qzd", "runways.qzd"};

std::vector<std::string> Rows(const std::string& screen) {
  std::vector<std::string> rows = platform::SplitLines(screen);
  for (std::string& row : rows) row.erase(row.find_last_not_of(' ') + 1);
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

// One run of zorv in the terminal: Enter at the instruction screen, Yes to every error
// box, a key at the end prompt. Returns the instruction screen, counts the boxes and
// keeps the last screen.
std::string RunInTerminal(const testsupport::TmuxSession& tmux, const std::string& program,
                          const std::string& exit_file, int& boxes, std::string& last) {
  using testsupport::TmuxSession;
  // The program's exit code goes to `exit_file`.
  EXPECT_TRUE(tmux.Start(TmuxSession::Quote(program) + "; echo $? > " + TmuxSession::Quote(exit_file)));
  const std::string instructions = tmux.WaitForAny({"Hit [ENTER} to continue."});
  tmux.Keys("Enter");
  boxes = 0;
  for (;;) {
    const std::string screen = tmux.WaitForAny({"Press any key to continue", "[Y]es"});
    last = screen;
    if (screen.find("[Y]es") == std::string::npos) break;
    ++boxes;
    tmux.Keys("y");
    testsupport::WaitUntil([&] { return tmux.Screen() != screen; }, testsupport::Pause);
    if (boxes > 20) break;
  }
  tmux.Keys("x");
  tmux.WaitForEnd();
  return instructions;
}

TEST(ZorvTerminal, RunsOnACopyOfTheSampleCampaign) {
  if (!testsupport::TmuxSession::Available()) GTEST_SKIP() << "no tmux";
  const std::string sample = SUITE_SOURCE_DIR "/sample/qzd_campaign/Guadalcanal";
  testsupport::TempFolder folder;
  folder.CopyTree(sample, "real/Guadalcanal");
  folder.CopyTree(sample, "scripted/Guadalcanal");
  // A link to the program placed in the campaign folder makes it the program's folder.
  std::filesystem::create_symlink(SUITE_BINARY_DIR "/preproc/zorv", folder.At("real/Guadalcanal/zorv"));
  auto host = platform::NewDiskHost();
  host->SetCurrentFolder(folder.At("scripted/Guadalcanal"));
  const std::string original_squadrons = folder.Read("real/Guadalcanal/squadrons.qzd");
  const std::string original_squadz = folder.Read("real/Guadalcanal/squadz.qzd");

  testsupport::TmuxSession tmux("zorv");
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    int boxes = 0;
    std::string last;
    const std::string instructions =
        RunInTerminal(tmux, folder.At("real/Guadalcanal/zorv"), folder.At("exit_code"), boxes, last);
    EXPECT_EQ(Rows(instructions), testsupport::ZorvInstructionScreen(true));
    // The end prompt on the bottom row, the rows above as they were.
    const auto end = Rows(last);
    ASSERT_EQ(end.size(), 25u);
    EXPECT_EQ(end.back(), "Press any key to continue");
    EXPECT_EQ(end.front(), "SQUADZ file detected, 'squadrons' file swapping enabled.");
    EXPECT_FALSE(tmux.Alive());
    ASSERT_TRUE(folder.Exists("exit_code"));
    EXPECT_EQ(folder.Read("exit_code"), "0\n");
    std::remove(folder.At("exit_code").c_str());

    textfile::ScriptedWindow window("\rx", std::deque<bool>(100, true));
    textfile::Runtime rt(*host, window);
    ASSERT_EQ(textfile::RunProgram(rt, ZorvMain), textfile::Outcome::kEndPrompt);
    EXPECT_EQ(boxes, static_cast<int>(window.Boxes().size()));
    for (const char* name : kCampaignFiles) {
      const bool present = folder.Exists(std::string("scripted/Guadalcanal/") + name);
      ASSERT_EQ(folder.Exists(std::string("real/Guadalcanal/") + name), present) << name;
      if (present) {
        EXPECT_EQ(folder.Read(std::string("real/Guadalcanal/") + name),
                  folder.Read(std::string("scripted/Guadalcanal/") + name))
            << name;
      }
    }
    EXPECT_FALSE(folder.Exists("real/Guadalcanal/squady.qzd"));
    const auto director = platform::SplitLines(folder.Read("real/Guadalcanal/director"));
    EXPECT_NE(std::find_if(director.begin(), director.end(),
                           [](const std::string& line) { return line.rfind("SQUADZ   QZD ", 0) == 0; }),
              director.end());
    // The exchange: the outgoing file is the alternate one now, as it was.
    EXPECT_EQ(folder.Read("real/Guadalcanal/squadz.qzd"), run == 1 ? original_squadrons : original_squadz);
    const auto active = platform::SplitLines(folder.Read("real/Guadalcanal/squadrons.qzd"));
    EXPECT_EQ(active.at(1), run == 1 ? "name=>+++-VMF-212" : "name=VMF-223");
  }
}

}  // namespace
}  // namespace zorv
