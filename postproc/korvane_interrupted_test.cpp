// KORVANE cut off at each change of a file (before its N-th write, deletion or rename, in
// memory) and run again, on a disk that refuses its scratch files, its finished mission
// or what it writes beside TIME, and after a run of an earlier version that stopped
// between deleting the mission and renaming its result: Mission.mis is always there and
// whole, never replaced by a partial result, and TIME changes with it: the time it holds
// is the one the mission was given.
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <memory>
#include <set>

#include "platform/digest.h"
#include "platform/file_names.h"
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

// The time lines that a mission holds, each once.
std::set<std::string> TimeLines(const std::string& mission) {
  std::set<std::string> times;
  for (const std::string& line : platform::SplitLines(mission))
    if (line.starts_with("time=")) times.insert(line);
  return times;
}

// The number of file changes of an uninterrupted run on the folder that `start` makes.
std::size_t ChangesOfARun(const std::function<std::unique_ptr<platform::Host>()>& start) {
  auto host = start();
  CuttingHost counting(*host, kNoCut);
  RunKorvane(counting);
  return counting.changes();
}

// The campaigns folder after a run cut off before its change `n`.
std::unique_ptr<platform::Host> CutBefore(std::size_t n) {
  auto host = Campaigns();
  CuttingHost cutting(*host, n);
  EXPECT_THROW(RunKorvane(cutting), Cut);
  return host;
}

TEST(KorvaneInterrupted, EveryCutLeavesAWholeMissionAndTheNextRunFinishes) {
  const std::string original = fixtures::Mission("mission_basic.mis");
  // A cut-off run followed by a whole one gives the mission rewritten once or twice.
  const std::string once_at_13 = ResultOf("time=09:00\r\n", original);
  const std::set<std::string> whole = {once_at_13, ResultOf("time=13:00\r\n", once_at_13)};

  const std::size_t total = ChangesOfARun([] { return Campaigns(); });
  // capcfg, TIME's next line (its name noting the finished mission), the mission and
  // TIME: the scratch copies stay in memory.
  ASSERT_EQ(total, 4u);
  for (std::size_t n = 0; n < total; ++n) {
    SCOPED_TRACE("cut before change " + std::to_string(n));
    auto host = CutBefore(n);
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

TEST(KorvaneInterrupted, TimeAndTheMissionChangeTogetherAtEveryCut) {
  // TIME says the last mission was given 09:00: this one gets 13:00, and the cut run
  // with the one after it give it 13:00 once, as TIME says afterwards.
  const std::string original = fixtures::Mission("mission_basic.mis");
  const std::string finished = ResultOf("time=09:00\r\n", original);
  ASSERT_EQ(TimeLines(finished), std::set<std::string>{"time=13:00"});
  const std::size_t total = ChangesOfARun([] { return Campaigns(); });
  for (std::size_t n = 0; n < total; ++n) {
    SCOPED_TRACE("cut before change " + std::to_string(n));
    auto host = CutBefore(n);
    const bool finished_at_cut = host->ReadFile("Mission.mis") == finished;
    if (host->ReadFile("TIME") != "time=09:00\r\n") EXPECT_TRUE(finished_at_cut) << "TIME ran ahead of the mission";
    const Shown shown = RunKorvane(*host);
    EXPECT_TRUE(shown.boxes.empty()) << shown.boxes[0];
    // A replacement cut off after the mission is completed, and said so; the mission is
    // not rewritten again.
    bool completed = false;
    for (const std::string& row : shown.rows)
      completed = completed || row.starts_with("The last run was cut off after replacing Mission.mis");
    EXPECT_EQ(completed, finished_at_cut);
    const std::string mission = host->ReadFile("Mission.mis");
    EXPECT_EQ(TimeLines(mission), std::set<std::string>{"time=13:00"});
    EXPECT_TRUE(mission == finished) << "not the mission rewritten once";
    EXPECT_EQ(host->ReadFile("TIME"), "time=13:00\r\n");
    EXPECT_EQ(host->FindFiles("*"), (std::vector<std::string>{"capcfg", "Mission.mis", "TIME"}));
  }
}

TEST(KorvaneInterrupted, AMissionGeneratedAgainAfterACutRunIsProcessedAsItStands) {
  // QZD generates a new mission between the cut run and the next: the next run gives it
  // the time after the one TIME holds, and never puts the cut run's result in its place.
  const std::string generated = fixtures::Mission("mission_basic.mis");
  std::string again = generated;
  again.replace(again.find("time=10:00"), 10, "time=11:00");
  const std::size_t total = ChangesOfARun([] { return Campaigns(); });
  for (std::size_t n = 0; n < total; ++n) {
    SCOPED_TRACE("cut before change " + std::to_string(n));
    auto host = CutBefore(n);
    const std::string time = host->ReadFile("TIME");
    host->WriteFile("Mission.mis", again);
    const Shown shown = RunKorvane(*host);
    EXPECT_TRUE(shown.boxes.empty()) << shown.boxes[0];
    const std::string mission = host->ReadFile("Mission.mis");
    const std::string given = time == "time=09:00\r\n" ? "time=13:00" : "time=09:00";
    EXPECT_EQ(TimeLines(mission), std::set<std::string>{given});
    EXPECT_TRUE(mission == ResultOf(time, again)) << "not the new mission rewritten once";
    EXPECT_EQ(host->ReadFile("TIME"), given + "\r\n");
    EXPECT_EQ(host->FindFiles("*"), (std::vector<std::string>{"capcfg", "Mission.mis", "TIME"}));
  }
}

TEST(KorvaneInterrupted, OnlyTimesLeftByACutRunAreTakenOrRemoved) {
  // Beside TIME: what a cut run left for another mission (removed), and files of the
  // player's that only look alike (kept as they are).
  auto host = Campaigns();
  const std::string stale = files::TimeSettingNext(platform::Digest("another mission"));
  const std::vector<std::string> players = {"TIMEx.txt", "TIMEx.12.0123456789abcdeg", "TIMEx.1.0123456789abcdef0"};
  host->WriteFile(stale, "time=13:00\r\n");
  for (const std::string& name : players) host->WriteFile(name, "mine\r\n");
  const Shown shown = RunKorvane(*host);
  EXPECT_TRUE(shown.boxes.empty()) << shown.boxes[0];
  EXPECT_EQ(host->ReadFile("TIME"), "time=13:00\r\n");
  EXPECT_FALSE(host->FileExists(stale));
  for (const std::string& name : players) EXPECT_EQ(host->ReadFile(name), "mine\r\n") << name;
}

TEST(KorvaneInterrupted, AScratchFileOrResultThatCannotBeWrittenNeverReplacesTheMission) {
  const std::string original = fixtures::Mission("mission_basic.mis");
  const std::string next_time = files::TimeSettingNext(platform::Digest(ResultOf("time=09:00\r\n", original)));
  const struct {
    const char* name;
    std::set<std::string> full;
    const char* folder;  // a folder of that name left in the way
  } cases[] = {
      {"disk full at the finished mission", {"Mission.mis"}, nullptr},
      {"disk full at TIME's next line", {next_time}, nullptr},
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
    // TIME stays with the mission, and nothing is left beside it.
    EXPECT_EQ(host->ReadFile("TIME"), "time=09:00\r\n");
    EXPECT_EQ(host->FindFiles("TIME*"), std::vector<std::string>{"TIME"});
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
