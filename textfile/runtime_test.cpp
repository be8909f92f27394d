// The step runtime with the scripted window: error boxes and their answers, reads at the
// end, table indexes, replies, the window closed, the end prompt, the program folder.
#include "textfile/runtime.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "testsupport/temp_folder.h"
#include "textfile/program_folder.h"
#include "textfile/scripted_window.h"
#include "textfile/table.h"

namespace textfile {
namespace {

// A face that gives no closed flag: the runtime asks Closed() at every step.
class FlaglessWindow : public ScriptedWindow {
 public:
  // Returning nullptr makes the runtime point at its always-set flag, so Report runs at every
  // At().
  const volatile std::sig_atomic_t* ClosedFlag() const override { return nullptr; }
};

// Each test gets an in-memory host whose current folder is "/w"; rt_ outlives the run so the
// screen can be checked afterwards.
class RuntimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = platform::NewMemoryHost();
    host_->CreateFolder("/w");
    host_->SetCurrentFolder("/w");
  }
  Outcome Run(const std::function<void(Runtime&)>& program) {
    rt_ = std::make_unique<Runtime>(*host_, window_);
    return RunProgram(*rt_, program);
  }
  std::unique_ptr<platform::Host> host_;
  ScriptedWindow window_;
  std::unique_ptr<Runtime> rt_;
};

// Two Yes answers for the two boxes and one key for the end prompt.
TEST_F(RuntimeTest, ErrorBoxYesGoesOnWithTheNextStep) {
  window_.AddAnswer(true);
  window_.AddAnswer(true);
  window_.AddKeys("k");
  std::vector<std::string> seen;
  Outcome o = Run([&](Runtime& rt) {
    rt.At(10).OpenForReading("missing", 1);
    rt.PrintText("same step: not shown");
    bool end = rt.At(20).AtEnd(1);  // number 1 never opened: 52, counts as true
    if (end) seen.push_back("true branch");
    rt.At(30).PrintText("after");
    rt.At(40).EndPrompt();
  });
  EXPECT_EQ(o, Outcome::kEndPrompt);
  EXPECT_EQ(seen, std::vector<std::string>{"true branch"});
  ASSERT_EQ(window_.Boxes().size(), 2u);
  EXPECT_EQ(window_.Boxes()[0], "Unhandled Error #53|Line:10\nFile not found\nmissing\nContinue?");
  // The box still names "missing", the file last tried under number 1.
  EXPECT_EQ(window_.Boxes()[1], "Unhandled Error #52|Line:20\nBad file name or number\nmissing\nContinue?");
  // Row 1 holds "after" because the PrintText at step 10 was skipped while its failure was
  // pending.
  EXPECT_EQ(rt_->screen().RowTrimmed(1), "after");
  EXPECT_EQ(rt_->screen().RowTrimmed(25), "Press any key to continue");
}

// One No answer: the box at step 4 ends the run as kDeclined, and RunProgram's closing of files
// still puts "kept" with its CR LF on the host.
TEST_F(RuntimeTest, ErrorBoxNoEndsAtOnceAndClosesFiles) {
  window_.AddAnswer(false);
  bool ran_on = false;
  Outcome o = Run([&](Runtime& rt) {
    rt.At(1).OpenForWriting("out", 1);
    rt.At(2).WriteLine(1, "kept");
    rt.At(3).ReadLine(1);  // bad file mode
    // An At() with no operation still reports the failure of step 3.
    rt.At(4);
    ran_on = true;
    rt.At(5).EndPrompt();
  });
  EXPECT_EQ(o, Outcome::kDeclined);
  EXPECT_FALSE(ran_on);
  EXPECT_EQ(window_.Boxes().size(), 1u);
  EXPECT_EQ(host_->ReadFile("out"), "kept\r\n");
}

TEST_F(RuntimeTest, ReadAtTheEndGivesEmptyTextAndCode62) {
  host_->WriteFile("f", "only\r\n");
  window_.AddAnswer(true);
  window_.AddKeys("k");
  std::string a = "x", b = "x";
  Run([&](Runtime& rt) {
    rt.At(1).OpenForReading("f", 1);
    a = rt.At(2).ReadLine(1);
    // This read fails past the end; its failure stays pending until At(4) shows the box.
    b = rt.At(3).ReadLine(1);
    rt.At(4).EndPrompt();
  });
  EXPECT_EQ(a, "only");
  EXPECT_EQ(b, "");
  ASSERT_EQ(window_.Boxes().size(), 1u);
  EXPECT_EQ(window_.Boxes()[0], "Unhandled Error #62|Line:3\nInput past end of file\nf\nContinue?");
}

TEST_F(RuntimeTest, ViewReadsSkipWhileAFailureIsPendingAndGiveEmptyTextAtTheEnd) {
  host_->WriteFile("f", "one\r\ntwo");
  window_.AddAnswer(true);
  window_.AddAnswer(true);
  window_.AddKeys("k");
  std::vector<std::string> read;
  Run([&](Runtime& rt) {
    rt.At(1).OpenForReading("f", 1);
    // Number 9 was never tried under any name, so its box has no file line.
    rt.At(2).ReadLine(9);                   // bad file number: pending
    read.emplace_back(rt.ReadLineView(1));  // skipped, the line stays
    // emplace_back copies each view into a string.
    for (int step = 3; step <= 5; ++step) read.emplace_back(rt.At(step).ReadLineView(1));
    rt.At(6).EndPrompt();
  });
  // The first "" is the skipped read; "two" is read although it has no CR LF, and the read at step
  // 5 fails past the end with an empty view.
  EXPECT_EQ(read, (std::vector<std::string>{"", "one", "two", ""}));
  ASSERT_EQ(window_.Boxes().size(), 2u);
  EXPECT_EQ(window_.Boxes()[0], "Unhandled Error #52|Line:2\nBad file name or number\nContinue?");  // never opened
  EXPECT_EQ(window_.Boxes()[1], "Unhandled Error #62|Line:5\nInput past end of file\nf\nContinue?");
}

// Every failing file operation names its file on the line under the message, relative
// to the folder the user started the program in (here the simulator's main folder, the
// program's folder being its campaigns folder), spelled as the folder spells it; a file
// number that is not open names the file last tried under it.
TEST_F(RuntimeTest, EachFileFailureNamesItsFileUnderTheMessage) {
  // "Locked" is a folder, "Mission.mis" and "Missionx" are files; the program runs in
  // "/sim/campaigns" while the start folder is set to "/sim", so names below it show as
  // "campaigns/...".
  host_->CreateFolder("/sim/campaigns/Locked");
  host_->WriteFile("/sim/campaigns/Mission.mis", "m\r\n");
  host_->WriteFile("/sim/campaigns/Missionx", "x\r\n");
  host_->CreateFolder("/elsewhere");
  host_->SetCurrentFolder("/sim/campaigns");
  const struct {
    const char* what;
    std::function<void(Runtime&)> steps;
    std::vector<std::string> boxes;
  } cases[] = {
      {"open a missing file",
       [](Runtime& rt) { rt.At(1).OpenForReading("TIME", 1); },
       {"Unhandled Error #53|Line:1\nFile not found\ncampaigns/TIME\nContinue?"}},
      {"read a number whose opening failed",
       [](Runtime& rt) {
         // A failure at step 0 is shown as "Line:0".
         rt.At(0).OpenForReading("TIME", 1);
         rt.At(1).ReadTextItem(1);
       },
       {"Unhandled Error #53|Line:0\nFile not found\ncampaigns/TIME\nContinue?",
        "Unhandled Error #52|Line:1\nBad file name or number\ncampaigns/TIME\nContinue?"}},
      {"open in a missing folder",
       [](Runtime& rt) { rt.At(1).OpenForReading("gone\\capcfg", 1); },
       {"Unhandled Error #76|Line:1\nPath not found\ncampaigns/gone/capcfg\nContinue?"}},
      {"write a folder",
       [](Runtime& rt) { rt.At(1).OpenForWriting("locked", 2); },
       {"Unhandled Error #75|Line:1\nPath/File access error\ncampaigns/Locked\nContinue?"}},
      {"read past the end, by the folder's spelling",
       [](Runtime& rt) {
         // This read takes "m" inside step 0; only the read at step 1 fails, and the box spells
         // the file as the folder does.
         rt.At(0).OpenForReading("Mission.MIS", 1);
         rt.ReadLine(1);
         rt.At(1).ReadLine(1);
       },
       {"Unhandled Error #62|Line:1\nInput past end of file\ncampaigns/Mission.mis\nContinue?"}},
      {"delete what is not there",
       [](Runtime& rt) { rt.At(1).DeleteFiles("squadz.qzd"); },
       {"Unhandled Error #53|Line:1\nFile not found\ncampaigns/squadz.qzd\nContinue?"}},
      {"rename onto a file",
       [](Runtime& rt) { rt.At(1).RenameFile("missionx", "MISSION.mis"); },
       {"Unhandled Error #75|Line:1\nPath/File access error\ncampaigns/Mission.mis\nContinue?"}},
      {"a file outside the start folder",
       [](Runtime& rt) { rt.At(1).OpenForReading("/elsewhere/TIME", 1); },
       {"Unhandled Error #53|Line:1\nFile not found\n/elsewhere/TIME\nContinue?"}},
      {"a failure of no file",
       [](Runtime& rt) { rt.At(1).Fail(kSubscriptOutOfRange); },
       {"Unhandled Error #9|Line:1\nSubscript out of range\nContinue?"}},
  };
  // Each case gets a fresh window and runtime on the shared host, one Yes per expected box and a
  // key for the end prompt; At(2) shows the box of the last step's failure.
  for (const auto& c : cases) {
    ScriptedWindow window;
    for (std::size_t i = 0; i < c.boxes.size(); ++i) window.AddAnswer(true);
    window.AddKeys("k");
    Runtime rt(*host_, window);
    // Replaces "/sim/campaigns", the current folder taken at construction.
    rt.SetStartFolder("/sim");
    RunProgram(rt, [&](Runtime& r) {
      c.steps(r);
      r.At(2).EndPrompt();
    });
    EXPECT_EQ(window.Boxes(), c.boxes) << c.what;
  }
}

// Bounds 0..55: index 55 is stored, 2.5 becomes 2, 56 fails with 9 at step 2, and the store of
// index 3 in that step is skipped, so t[3] later reads the empty default.
TEST_F(RuntimeTest, TableIndexOutsideItsBoundsIsFailure9AndTheStoreIsSkipped) {
  window_.AddAnswer(true);
  window_.AddKeys("k");
  Run([&](Runtime& rt) {
    Table<std::string> t(rt, 0, 55);
    rt.At(1);
    t[55] = "last";
    t[2.5f] = "two";  // rounded half to even
    rt.At(2);
    t[56] = "overflow";
    t[3] = "same step, skipped";
    rt.At(3);
    EXPECT_EQ(t[55], "last");
    EXPECT_EQ(t[2], "two");
    EXPECT_EQ(t[3], "");
    // A two-index table with bounds 0..55 and 0..7 accepts its top index 7.
    Table2<Number> u(rt, 0, 55, 0, 7);
    u(1, 7) = 5;
    EXPECT_EQ(u(1, 7), 5);
    rt.At(4).EndPrompt();
  });
  ASSERT_EQ(window_.Boxes().size(), 1u);
  EXPECT_EQ(window_.Boxes()[0], "Unhandled Error #9|Line:2\nSubscript out of range\nContinue?");
}

TEST_F(RuntimeTest, AskLineShowsThePromptAndEchoesTheReply) {
  // First reply: the comma is refused and the backspace removes "b"; second reply: the quoted text
  // keeps its comma; "k" answers the end prompt.
  window_.AddKeys("a,b\b\r\"x,y\"\rk");
  std::string r1, r2;
  Run([&](Runtime& rt) {
    rt.At(1).PrintText("Hit (ENTER) to continue.");
    r1 = rt.At(2).AskLine("");
    r2 = rt.At(3).AskLine("desired payload (hit ENTER for no change)");
    rt.At(4).PrintText("wingman ", false);
    rt.PrintNumber(2);
    rt.PrintText(" payload=1");
    rt.At(5).EndPrompt();
  });
  EXPECT_EQ(r1, "a");
  EXPECT_EQ(r2, "x,y");
  auto rows = rt_->screen().Rows();
  EXPECT_EQ(rows[0], "Hit (ENTER) to continue.");
  // An empty prompt still prints "? " before the echo.
  EXPECT_EQ(rows[1], "? a");
  // The row shows the quotes as typed, while the reply returned drops them.
  EXPECT_EQ(rows[2], "desired payload (hit ENTER for no change)? \"x,y\"");
  // PrintNumber(2) writes " 2 " after "wingman ", giving two blanks on each side of the number.
  EXPECT_EQ(rows[3], "wingman  2  payload=1");
  EXPECT_EQ(rows[24], "Press any key to continue");
}

TEST_F(RuntimeTest, ClosingTheWindowEndsWithoutTheEndPrompt) {
  window_.AddKeys("ab");  // the script runs out while the reply is edited
  bool after = false;
  Outcome o = Run([&](Runtime& rt) {
    rt.At(1).OpenForWriting("out", 1);
    rt.At(2).WriteLine(1, "x");
    rt.At(3).AskLine("");
    after = true;
  });
  EXPECT_EQ(o, Outcome::kClosed);
  EXPECT_FALSE(after);
  EXPECT_EQ(host_->ReadFile("out"), "x\r\n");  // open files are closed
  // The end prompt never reaches row 25.
  EXPECT_NE(window_.LastScreen()[24], "Press any key to continue");

  // Closed while step 1 runs: the program stops after it, whether the runtime tests the
  // face's closed flag or (for a face without one) asks it.
  ScriptedWindow flagged;
  FlaglessWindow flagless;
  // Both windows must end alike: the flagged one through its own flag, the flagless one through
  // Report asking Closed() at every step.
  for (ScriptedWindow* w : {&flagged, static_cast<ScriptedWindow*>(&flagless)}) {
    Runtime rt2(*host_, *w);
    int reached = 0;
    Outcome o2 = RunProgram(rt2, [&](Runtime& rt) {
      rt.At(1);
      reached = 1;
      w->CloseWindow();
      // At(2) throws ProgramEnd before reached becomes 2.
      rt.At(2);
      reached = 2;
    });
    EXPECT_EQ(o2, Outcome::kClosed);
    EXPECT_EQ(reached, 1);
  }
}

TEST_F(RuntimeTest, EndPromptClearsOnlyTheBottomRow) {
  window_.AddKeys("k");
  Run([&](Runtime& rt) {
    // Thirty lines, each with a line end, scroll the screen five times, leaving "row 30" on row 24
    // and the cursor on the empty row 25.
    for (int i = 1; i <= 30; ++i) rt.At(i).PrintText("row " + std::to_string(i));
    rt.At(31).EndPrompt();
  });
  auto rows = window_.LastScreen();
  EXPECT_EQ(rows[23], "row 30");
  EXPECT_EQ(rows[24], "Press any key to continue");
  // The one scripted key is used up by the end prompt.
  EXPECT_EQ(window_.KeysLeft(), 0u);
}

TEST_F(RuntimeTest, RunCommandGoesThroughTheInstalledRunner) {
  window_.AddAnswer(true);
  window_.AddKeys("k");
  std::string ran;
  Run([&](Runtime& rt) {
    rt.At(1).RunCommand("dir > director");  // no runner: failure 5
    rt.SetCommandRunner([&](platform::Host& h, const std::string& line) {
      ran = line;
      h.WriteFile("director", "SQUADZ  QZD\r\n");
    });
    rt.At(2).RunCommand("dir > director");
    rt.At(3).EndPrompt();
  });
  EXPECT_EQ(ran, "dir > director");
  // The memory host finds "director" under "DIRECTOR": names match regardless of case.
  EXPECT_TRUE(host_->FileExists("DIRECTOR"));
  ASSERT_EQ(window_.Boxes().size(), 1u);
  // Only step 1 fails; the 19 characters cover "Unhandled Error #5|".
  EXPECT_EQ(window_.Boxes()[0].substr(0, 19), "Unhandled Error #5|");
}

// A window whose keys come after a piece of work done meanwhile (the user at the disk).
class WaitingWindow : public ScriptedWindow {
 public:
  // Runs `meanwhile` before each key is handed out, as changes made on disk while the program
  // waits.
  WaitingWindow(std::string keys, std::function<void()> meanwhile)
      : ScriptedWindow(std::move(keys)), meanwhile_(std::move(meanwhile)) {}
  int NextKey() override {
    meanwhile_();
    return ScriptedWindow::NextKey();
  }

 private:
  std::function<void()> meanwhile_;
};

// made1 is written during the wait and seen afterwards because folders were forgotten for the
// wait; made-while-running is looked up as absent while folders are kept, so its later creation is
// not seen until the run ends.
TEST(RuntimeFolders, KeptForTheRunButForgottenWhileTheProgramWaits) {
  // Two disk hosts on one folder: the second stands for the user, whose changes the
  // first hears nothing of.
  testsupport::TempFolder folder;
  auto host = platform::NewDiskHost();
  host->SetCurrentFolder(folder.path());
  auto user = platform::NewDiskHost();
  user->SetCurrentFolder(folder.path());
  int waits = 0;
  // The first Enter ends the reply, the second answers the end prompt; the waits write made1, then
  // made2.
  WaitingWindow window("\r\r", [&] { user->WriteFile("made" + std::to_string(++waits), "x"); });
  Runtime rt(*host, window);
  std::vector<bool> seen;
  RunProgram(rt, [&](Runtime& r) {
    seen.push_back(r.host().FileExists("made1"));
    r.At(1).AskLine("");
    seen.push_back(r.host().FileExists("made1"));
    seen.push_back(r.host().FileExists("made-while-running"));
    user->WriteFile("made-while-running", "x");  // not seen: what was looked up is kept
    seen.push_back(r.host().FileExists("made-while-running"));
    r.At(2).EndPrompt();
  });
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false}));
  EXPECT_TRUE(host->FileExists("made-while-running"));  // forgotten after the run
}

// The folder is the path up to its last slash or backslash; a drive with no separator keeps "C:",
// a bare name gives "", a root keeps "/".
TEST(ProgramFolder, CutRule) {
  EXPECT_EQ(ProgramFolderOf("C:\\sim\\campaigns\\korvane.exe"), "C:\\sim\\campaigns");
  EXPECT_EQ(ProgramFolderOf("/sim/campaigns/korvane"), "/sim/campaigns");
  EXPECT_EQ(ProgramFolderOf("C:korvane"), "C:");
  EXPECT_EQ(ProgramFolderOf("korvane"), "");
  EXPECT_EQ(ProgramFolderOf("/korvane"), "/");
}

// Through a symbolic link the folder is the link's own, not its target's "bin".
TEST(ProgramFolder, ALinkCountsWhereItStands) {
  testsupport::TempFolder temp;
  temp.Write("bin/korvane", "program");
  temp.Write("sim/campaigns/Mission.mis", "m");
  std::string link = temp.At("sim/campaigns/korvane");
  ASSERT_EQ(::symlink(temp.At("bin/korvane").c_str(), link.c_str()), 0);
  auto host = platform::NewDiskHost();
  host->SetCurrentFolder(temp.path());
  EnterProgramFolder(*host, "sim/campaigns/korvane", "");
  EXPECT_TRUE(host->FileExists("Mission.mis"));
  // Found through the search path: the folder that the search found it in.
  host->SetCurrentFolder(temp.path());
  // The search list is colon-separated; the missing first folder is passed over and the one
  // holding korvane becomes current.
  EnterProgramFolder(*host, "korvane", "/nonexistent:" + temp.At("sim/campaigns"));
  EXPECT_TRUE(host->FileExists("Mission.mis"));
}

}  // namespace
}  // namespace textfile
