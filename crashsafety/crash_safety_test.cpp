// The three programs killed at every moment at which they change a file, each kill
// followed by an uninterrupted run (the text-window programs answered Yes at every box),
// and run on a real small disk that fills up at each of their writes in turn
// (crashsafety/kill_harness.h, crashsafety/full_disk.h), on copies of the sample: QZD
// and QZD release 6.1 from start-up through a generation and both imports, QZD's
// squadron editor saving two records and its three pickers repairing the campaign
// files, KORVANE on the mission QZD generated from it, ZORV's exchange of the sample's
// two squadron files and its pruning of a fully sunk ship squadron. Besides files
// whole and none lost: qzd.ini keeps the user's settings, the squadron files take
// turns, and the mission's times and TIME follow the alternation.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "crashsafety/full_disk.h"
#include "crashsafety/kill_harness.h"
#include "platform/textlines.h"

namespace crashsafety {
namespace {

constexpr const char* kCampaign = "qzd_campaign/Guadalcanal";

void Add(Problems& to, const Problems& more) { to.insert(to.end(), more.begin(), more.end()); }

// The sample's campaign folder with a fully sunk ship squadron between its two, and a
// route section of its own between their two.
Files ZorvStart(const std::string&) {
  Files files = SubTree(SampleFiles("/sim"), kCampaign);
  std::string sunk =
      "[squadron.1]\r\nname=Cactus Striking Force\r\nstartdt=01/10/1942\r\nallegiance=3\r\nskill=2\r\n"
      "waypoint=0\r\nships=8\r\n";
  for (int i = 0; i < 8; ++i) sunk += "name=fletcher Sunk\r\n";
  sunk += "\r\n";
  std::string& ships = files.at("ships.qzd");
  const std::size_t second = ships.find("[squadron.1]");
  ships = ships.substr(0, second) + sunk + "[squadron.2]" + ships.substr(second + 12);
  std::string& routes = files.at("taskforces.qzd");
  const std::size_t section = routes.find("[unit_type.1]");
  const std::string route =
      "[unit_type.1]\r\nname=fletcher\r\nunit_family=5\r\ncategory=9\r\nallegiance=3\r\nwaypoint=2\r\n"
      "[waypoint_path.1]\r\nwaypoint.0=S9* 20.00',E160* 0.00'\r\nwaypoint.1=S9* 10.00',E159* 50.00'\r\n"
      "waypoint.2=S9* 0.00',E159* 40.00'\r\n\r\n";
  std::string rest = routes.substr(section);
  rest.replace(rest.find("[unit_type.1]"), 13, "[unit_type.2]");
  rest.replace(rest.find("[waypoint_path.1]"), 17, "[waypoint_path.2]");
  routes = routes.substr(0, section) + route + rest;
  return files;
}

// After a kill and the next run, the files exchanged once; on a full disk, where the
// exchange may have been refused, possibly not at all.
Problems ZorvChecks(const Files& start, const Files& end, bool unexchanged_too) {
  Problems problems = FilesLostOrEmptied(start, end);
  Add(problems, RostersOutOfTurn(start, end, "", unexchanged_too));
  Add(problems, ShipsAndRoutesUnpaired(start, end, ""));
  return problems;
}

// The campaigns folder after QZD generated a mission on the sample.
const Files& KorvaneStartFiles() {
  static const Files files = [] {
    auto memory = platform::NewMemoryHost();
    WriteTree(*memory, "/sim", SampleFiles("/sim"));
    RunQzd(*memory, "/sim", true);
    return SubTree(ReadTree(*memory, "/sim"), "campaigns");
  }();
  return files;
}

// Mission.mis after one uninterrupted KORVANE run and after two, time lines blanked.
const std::vector<std::string>& KorvaneResults() {
  static const std::vector<std::string> results = [] {
    auto memory = platform::NewMemoryHost();
    WriteTree(*memory, "/c", KorvaneStartFiles());
    std::vector<std::string> missions;
    for (int run = 0; run < 2; ++run) {
      RunKorvane(*memory, "/c", false);
      missions.push_back(WithoutTimes(memory->ReadFile("/c/Mission.mis")));
    }
    return missions;
  }();
  return results;
}

// Mission.mis holds the result of one or two complete runs, or, when `as_before_too`,
// the mission as it was. After a kill and the next run (`one_turn`), the two count as
// one run of the alternation: the mission's times are the ones that follow TIME's start
// value, and TIME holds them.
Problems KorvaneChecks(const Files& start, const Files& end, bool as_before_too, bool one_turn) {
  Problems problems = FilesLostOrEmptied(start, end);
  const auto mission = end.find("Mission.mis");
  if (mission == end.end()) return problems;
  const std::string now = WithoutTimes(mission->second);
  const auto& results = KorvaneResults();
  if (now != results[0] && now != results[1] && !(as_before_too && mission->second == start.at("Mission.mis")))
    problems.push_back("Mission.mis (" + std::to_string(mission->second.size()) +
                       " bytes) is the result of no complete run");
  if (one_turn) Add(problems, TimesOutOfTurn(start, end));
  return problems;
}

// What every QZD command must leave: no file lost or emptied, the same squadron and
// ship-squadron records, the user's settings in qzd.ini.
Problems CampaignKept(const Files& start, const Files& end) {
  Problems problems = FilesLostOrEmptied(start, end);
  Add(problems, CampaignRecordsChanged(start, end, kCampaign));
  Add(problems, SettingsLost(start, end));
  return problems;
}

// The campaign kept and the mission generated.
Problems QzdChecks(const Files& start, const Files& end) {
  Problems problems = CampaignKept(start, end);
  for (const char* mission : {"campaigns/Mission.mis", "missions/Mission.mis"})
    if (!end.count(mission) || end.at(mission).empty())
      problems.push_back(std::string(mission) + " is missing or empty");
  return problems;
}

std::string CampaignFile(const std::string& name) { return std::string(kCampaign) + "/" + name; }

// The campaign kept, both records saved with their new skills, the editor's temporary
// airfield list gone.
Problems EditorChecks(const Files& start, const Files& end) {
  Problems problems = CampaignKept(start, end);
  const auto squadrons = end.find(CampaignFile("squadrons.qzd"));
  if (squadrons != end.end()) {
    const std::string& text = squadrons->second;
    const std::size_t third = text.find("[squadron.3]");
    if (text.substr(0, text.find("[squadron.0]")).find("\r\nskill=4\r\n") == std::string::npos)
      problems.push_back("the player's record was not saved as Ace");
    if (third == std::string::npos || text.find("\r\nskill=3\r\n", third) > text.find("[squadron.4]", third))
      problems.push_back("Squadron.3 was not saved as Veteran");
  }
  if (end.count(CampaignFile("airfields.txt"))) problems.push_back("the editor's airfields.txt is left behind");
  return problems;
}

// The sample with an aircraft, a ship and an installation whose description files are
// missing, one in each campaign file that a picker repairs, and the pilot chosen.
struct MissingName {
  const char* file;
  const char* found;    // in the sample
  const char* missing;  // in its place
};
constexpr MissingName kMissingNames[] = {{"squadrons.qzd", "type_id=a6m2", "type_id=A6M9"},
                                         {"ships.qzd", "name=kagero Oyashio", "name=kagerox Oyashio"},
                                         {"infrastructures.qzd", "name=hangar_jp", "name=hangar_xx"}};

// The sample with the pilot chosen: qzd.ini names Briggs.LOG as Files > Pilot keeps a log
// below the main folder, relative to it.
Files PilotChosen(const std::string& root) {
  Files files = SampleFiles(root);
  std::vector<std::string> ini = platform::SplitLines(files.at("qzd.ini"));
  ini.at(1) = "PilotLog\\Briggs.LOG";
  files["qzd.ini"] = platform::JoinLines(ini);
  return files;
}

Files RepairStart(const std::string& root) {
  Files files = PilotChosen(root);
  for (const MissingName& name : kMissingNames) {
    std::string& file = files.at(CampaignFile(name.file));
    file.replace(file.find(name.found), std::string(name.found).size(), name.missing);
  }
  return files;
}

// The campaign kept and every missing name repaired.
Problems RepairChecks(const Files& start, const Files& end) {
  Problems problems = CampaignKept(start, end);
  for (const MissingName& name : kMissingNames) {
    const auto now = end.find(CampaignFile(name.file));
    if (now != end.end() && now->second.find(name.missing) != std::string::npos)
      problems.push_back(std::string(name.file) + " still holds " + name.missing);
  }
  return problems;
}

// What a generation changes: the campaign folders, the pilot logs, the mission files and
// QZD's note of the flight results taken (none of them names the folder they lie in).
Files GenerationFiles(const Files& files) {
  Files out;
  for (const auto& [path, bytes] : files)
    for (const char* kept : {"qzd_campaign/", "PilotLog/", "campaigns/Mission", "missions/Mission", "qzd.flight"})
      if (path.rfind(kept, 0) == 0 && !IsRewriteScratch(path)) out[path] = bytes;
  return out;
}

// The generation's files on the sample with the pilot chosen: before, after one
// uninterrupted generation, and after a second one, QZD started anew for each.
struct GenerationStates {
  Files before, once, twice;
};

const GenerationStates& States(qzd::Release release) {
  static std::map<qzd::Release, GenerationStates> states;
  GenerationStates& s = states[release];
  if (s.before.empty()) {
    auto memory = platform::NewMemoryHost();
    WriteTree(*memory, "/sim", PilotChosen("/sim"));
    s.before = GenerationFiles(ReadTree(*memory, "/sim"));
    RunQzdGeneration(*memory, "/sim", release);
    s.once = GenerationFiles(ReadTree(*memory, "/sim"));
    RunQzdGeneration(*memory, "/sim", release);
    s.twice = GenerationFiles(ReadTree(*memory, "/sim"));
  }
  return s;
}

// The files that differ from those of `expected`, named.
std::string Differing(const Files& now, const Files& expected) {
  std::string names;
  for (const auto& [path, bytes] : now)
    if (!expected.count(path) || expected.at(path) != bytes) names += " " + path;
  for (const auto& [path, bytes] : expected)
    if (!now.count(path)) names += " " + path + " (gone)";
  return names;
}

// After a kill and a new start: every file of the generation as before it or every one as
// after it, and no journal; then the next generation ends as one uninterrupted generation
// would from there. (A scratch file that the kill cut short may lie hidden beside its file
// until that file is written again; the harness checks that none is left at the end.)
Problems GenerationWholeOrNotAtAll(qzd::Release release, const Files& restarted, const Files& end) {
  const GenerationStates& s = States(release);
  Problems problems;
  for (const char* journal : {"qzd.journal", "qzd.journal.new"})
    if (restarted.count(journal)) problems.push_back(std::string(journal) + " is left after the start");
  const Files now = GenerationFiles(restarted);
  const Files after = GenerationFiles(end);
  if (now == s.before) {
    if (after != s.once) problems.push_back("the next generation differs from an uninterrupted one in" + Differing(after, s.once));
  } else if (now == s.once) {
    if (after != s.twice) problems.push_back("the next generation differs from a second one in" + Differing(after, s.twice));
  } else {
    problems.push_back("after the start the files are neither as before the generation (differing in" +
                       Differing(now, s.before) + ") nor as after it (differing in" + Differing(now, s.once) + ")");
  }
  return problems;
}

KillCase GenerationKilled(qzd::Release release) {
  KillCase c;
  c.start = PilotChosen;
  c.run = [release](platform::Host& host, const std::string& folder) {
    return RunQzdGeneration(host, folder, release);
  };
  c.restart = RunQzdStartUp;
  c.check_restart = [release](const Files& restarted, const Files& end) {
    return GenerationWholeOrNotAtAll(release, restarted, end);
  };
  return c;
}

void Expect(const KillReport& report) {
  EXPECT_GT(report.points, 0u);
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

void Expect(const FullDiskReport& report) {
  if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
  EXPECT_GT(report.cases, 0u);
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

ProgramRun Qzd(qzd::Release release) {
  return [release](platform::Host& host, const std::string& folder) { return RunQzd(host, folder, false, release); };
}

FullDiskCase QzdOnFullDisk(qzd::Release release) {
  return {
      SampleFiles, "",
      [release](platform::Host& host, const std::string& folder, bool) { return RunQzd(host, folder, true, release); },
      false, nullptr, true};
}

TEST(CrashSafety, QzdKilledAtEveryFileChange) {
  Expect(KillAtEveryPoint({SampleFiles, "", Qzd(qzd::Release::k631), QzdChecks}));
}

TEST(CrashSafety, Qzd61KilledAtEveryFileChange) {
  Expect(KillAtEveryPoint({SampleFiles, "", Qzd(qzd::Release::k61), QzdChecks}));
}

// A generation killed at each of its file changes, QZD then started again: the campaign
// as before the generation or as after it, and the next generation as one uninterrupted
// generation from there.
TEST(CrashSafety, QzdGenerationKilledAtEveryFileChangeIsWholeOrNotAtAll) {
  Expect(KillAtEveryPoint(GenerationKilled(qzd::Release::k631)));
}

TEST(CrashSafety, Qzd61GenerationKilledAtEveryFileChangeIsWholeOrNotAtAll) {
  Expect(KillAtEveryPoint(GenerationKilled(qzd::Release::k61)));
}

TEST(CrashSafety, QzdEditorKilledAtEveryFileChange) {
  Expect(KillAtEveryPoint({SampleFiles, "", RunQzdEditor, EditorChecks}));
}

TEST(CrashSafety, QzdPickersKilledAtEveryFileChange) {
  Expect(KillAtEveryPoint({RepairStart, "", RunQzdRepairs, RepairChecks}));
}

TEST(CrashSafety, QzdOnAFullDisk) { Expect(FillTheDiskAtEveryWrite(QzdOnFullDisk(qzd::Release::k631))); }

TEST(CrashSafety, Qzd61OnAFullDisk) { Expect(FillTheDiskAtEveryWrite(QzdOnFullDisk(qzd::Release::k61))); }

// The editor and the pickers go on after a box, as a user may.
FullDiskCase QzdCommandsOnFullDisk(std::function<Files(const std::string&)> start, ProgramRun run) {
  return {std::move(start), "",
          [run](platform::Host& host, const std::string& folder, bool) { return run(host, folder); }, false, nullptr,
          true};
}

TEST(CrashSafety, QzdEditorOnAFullDisk) {
  Expect(FillTheDiskAtEveryWrite(QzdCommandsOnFullDisk(SampleFiles, RunQzdEditor)));
}

TEST(CrashSafety, QzdPickersOnAFullDisk) {
  Expect(FillTheDiskAtEveryWrite(QzdCommandsOnFullDisk(RepairStart, RunQzdRepairs)));
}

TEST(CrashSafety, KorvaneKilledAtEveryFileChange) {
  Expect(
      KillAtEveryPoint({[](const std::string&) { return KorvaneStartFiles(); }, "",
                        [](platform::Host& host, const std::string& folder) { return RunKorvane(host, folder, true); },
                        [](const Files& start, const Files& end) { return KorvaneChecks(start, end, false, true); }}));
}

TEST(CrashSafety, ZorvKilledAtEveryFileChange) {
  Expect(KillAtEveryPoint({ZorvStart, "",
                           [](platform::Host& host, const std::string& folder) { return RunZorv(host, folder, true); },
                           [](const Files& start, const Files& end) { return ZorvChecks(start, end, false); }}));
}

TEST(CrashSafety, KorvaneOnAFullDisk) {
  Expect(FillTheDiskAtEveryWrite(
      {[](const std::string&) { return KorvaneStartFiles(); }, "", RunKorvane, true,
       [](const Files& start, const Files& end, const auto&) { return KorvaneChecks(start, end, true, false); }}));
}

TEST(CrashSafety, ZorvOnAFullDisk) {
  Expect(FillTheDiskAtEveryWrite({ZorvStart, "", RunZorv, true, [](const Files& start, const Files& end, const auto&) {
                                    return ZorvChecks(start, end, true);
                                  }}));
}

}  // namespace
}  // namespace crashsafety
