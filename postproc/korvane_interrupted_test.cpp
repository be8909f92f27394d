// KORVANE cut off at each change of a file (before its N-th write, deletion or rename, in
// memory) and run again, on a disk that refuses its scratch files or its finished
// mission, and after a run of an earlier version that stopped between deleting the
// mission and renaming its result: Mission.mis is always there and whole, and never
// replaced by a partial result.
#include <gtest/gtest.h>

#include <deque>
#include <set>

#include "platform/textlines.h"
#include "postproc/korvane.h"
#include "testsupport/cutting_host.h"
#include "testsupport/korvane_mission_fixture.h"
#include "textfile/scripted_window.h"

namespace korvane {
namespace {

using testsupport::Cut;
using testsupport::CuttingHost;
using testsupport::kNoCut;

std::unique_ptr<platform::Host> Campaigns(const std::string& time = "time=09:00\r\n") {
  auto host = platform::NewMemoryHost();
  host->CreateFolder("/campaigns");
  host->SetCurrentFolder("/campaigns");
  host->WriteFile("Mission.mis", fixtures::Mission("mission_basic.mis"));
  host->WriteFile("TIME", time);
  return host;
}

// One run: Enter, 1 patrol per base, Enter at the plan, Enter at each payload, a key;
// Yes to every box. The boxes and the screen rows shown.
struct Shown {
  std::vector<std::string> boxes, rows;
};
Shown RunKorvane(platform::Host& host) {
  textfile::ScriptedWindow window("\r1\r\r\r\rk", std::deque<bool>(100, true));
  textfile::Runtime rt(host, window);
  Korvane program(rt);
  textfile::RunProgram(rt, [&](textfile::Runtime&) { program.Run(); });
  Shown shown{window.Boxes(), {}};
  for (const auto& snapshot : window.Snapshots()) shown.rows.insert(shown.rows.end(), snapshot.begin(), snapshot.end());
  return shown;
}

std::string ResultOf(const std::string& time, const std::string& mission) {
  auto host = Campaigns(time);
  host->WriteFile("Mission.mis", mission);
  RunKorvane(*host);
  return host->ReadFile("Mission.mis");
}

TEST(KorvaneInterrupted, EveryCutLeavesAWholeMissionAndTheNextRunFinishes) {
  const std::string original = fixtures::Mission("mission_basic.mis");
  // A cut-off run followed by a whole one gives the mission rewritten once (with either
  // time, as the cut came before or after TIME was rewritten) or twice.
  const std::string once_at_13 = ResultOf("time=09:00\r\n", original);
  const std::string once_at_09 = ResultOf("time=13:00\r\n", original);
  const std::set<std::string> whole = {once_at_13, once_at_09, ResultOf("time=13:00\r\n", once_at_13)};

  std::size_t total = 0;
  {
    auto host = Campaigns();
    CuttingHost counting(*host, kNoCut);
    RunKorvane(counting);
    total = counting.changes();
  }
  ASSERT_EQ(total, 3u);  // capcfg, TIME and the mission: the scratch copies stay in memory
  for (std::size_t n = 0; n < total; ++n) {
    SCOPED_TRACE("cut before change " + std::to_string(n));
    auto host = Campaigns();
    {
      CuttingHost cutting(*host, n);
      EXPECT_THROW(RunKorvane(cutting), Cut);
    }
    // Whole at the cut: QZD's mission or the finished one.
    const std::string at_cut = host->ReadFile("Mission.mis");
    EXPECT_TRUE(at_cut == original || at_cut == once_at_13);
    EXPECT_EQ(host->FindFiles("Mission*"), std::vector<std::string>{"Mission.mis"});  // no scratch copy left
    EXPECT_TRUE(RunKorvane(*host).boxes.empty());
    EXPECT_EQ(whole.count(host->ReadFile("Mission.mis")), 1u);
    EXPECT_EQ(host->FindFiles("Mission*"), std::vector<std::string>{"Mission.mis"});
    for (const char* settings : {"TIME", "capcfg"}) EXPECT_FALSE(host->ReadFile(settings).empty()) << settings;
  }
}

TEST(KorvaneInterrupted, AScratchFileOrResultThatCannotBeWrittenNeverReplacesTheMission) {
  const std::string original = fixtures::Mission("mission_basic.mis");
  const struct {
    const char* name;
    std::set<std::string> full;
    const char* folder;  // a folder of that name left in the way
  } cases[] = {
      {"disk full at the finished mission", {"Mission.mis"}, nullptr},
      {"folder Missionx", {}, "Missionx"},
      {"folder Missionxx", {}, "Missionxx"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto host = Campaigns();
    if (c.folder) host->CreateFolder(c.folder);
    CuttingHost full(*host, kNoCut, c.full);
    const Shown shown = RunKorvane(full);
    ASSERT_FALSE(shown.boxes.empty());
    EXPECT_EQ(shown.boxes[0].substr(0, 20), "Unhandled Error #75|") << shown.boxes[0];
    EXPECT_EQ(host->ReadFile("Mission.mis"), original);
  }
}

TEST(KorvaneInterrupted, ARunEndedAtABoxLeavesItsScratchCopyOnTheDisk) {
  // Missionxx cannot be made (a folder is in the way); No at the box ends the run with
  // the first pass's copy written.
  auto host = Campaigns();
  host->CreateFolder("Missionxx");
  textfile::ScriptedWindow window("\r1\r", std::deque<bool>{false});
  textfile::Runtime rt(*host, window);
  Korvane program(rt);
  EXPECT_EQ(textfile::RunProgram(rt, [&](textfile::Runtime&) { program.Run(); }), textfile::Outcome::kDeclined);
  ASSERT_EQ(window.Boxes().size(), 1u);
  EXPECT_EQ(window.Boxes()[0].substr(0, 20), "Unhandled Error #75|");
  EXPECT_EQ(host->ReadFile("Mission.mis"), fixtures::Mission("mission_basic.mis"));
  ASSERT_TRUE(host->FileExists("Missionx"));
  EXPECT_NE(host->ReadFile("Missionx").find("time=13:00\r\n"), std::string::npos);  // rewritten by the first pass
}

TEST(KorvaneInterrupted, AFinishedResultLeftWithoutTheMissionIsPutBack) {
  const std::string finished = ResultOf("time=09:00\r\n", fixtures::Mission("mission_basic.mis"));
  auto host = Campaigns("time=13:00\r\n");
  host->DeleteFile("Mission.mis");
  host->WriteFile("Missionx", "an earlier scratch copy\r\n");
  host->WriteFile("Missionxx", finished);
  const Shown shown = RunKorvane(*host);
  EXPECT_TRUE(shown.boxes.empty()) << shown.boxes[0];
  EXPECT_EQ(host->ReadFile("Mission.mis"), finished);
  EXPECT_FALSE(host->FileExists("Missionxx"));
  EXPECT_EQ(host->ReadFile("TIME"), "time=13:00\r\n");  // not run again on it
  bool said = false;
  for (const std::string& row : shown.rows) said = said || row.starts_with("Mission.mis was missing");
  EXPECT_TRUE(said);
}

}  // namespace
}  // namespace korvane
