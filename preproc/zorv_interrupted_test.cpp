// ZORV cut off at each change of a file (before its N-th write, deletion or rename, in
// memory) and then run again to its end: the two runs leave the campaign as one
// uninterrupted run does (the squadron files exchanged once, in the turn's order,
// ships.qzd and taskforces.qzd pruned and paired record by record, the caps and routes
// of the exchanged file's marks), no scratch file is left, and a run that finds an
// operation the last one began says on its screen that it finished or undid it.
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <functional>

#include "platform/textlines.h"
#include "preproc/zorv_program.h"
#include "testsupport/cutting_host.h"
#include "testsupport/zorv_campaign_fixture.h"
#include "textfile/scripted_window.h"

namespace zorv {
namespace {

using namespace fixtures;

using testsupport::Cut;
using testsupport::CuttingHost;
using testsupport::kNoCut;

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) Append(all, part);
  return all;
}

// The "name=" lines of a squadron file: who is on it.
Lines Roster(const Lines& squadrons) {
  Lines names;
  for (const std::string& line : squadrons)
    if (line.starts_with("name=")) names.push_back(line);
  return names;
}

// The text after `key` on every line that begins with it.
Lines Values(const Lines& lines, const std::string& key) {
  Lines values;
  for (const std::string& line : lines)
    if (line.starts_with(key)) values.push_back(line.substr(key.size()));
  return values;
}

// The outgoing file's marks cap planes by installations and advance ship routes, so a
// run that went on with other marks shows in squadrons.qzd and ships.qzd.
const Lines kOutgoing = Join(
    {PlayerRecord(">-++-VMF-223", 2, "Henderson Field", "4"), SquadronRecord(0, "VMF-121", 2, "Henderson Field", "8")});
const Lines kIncoming =
    Join({PlayerRecord("VMF-212", 2, "Munda", "8"), SquadronRecord(0, "VMF-224", 2, "Henderson Field", "3")});

// A campaign in swap mode with one fully sunk ship squadron (the second of four); ship
// record "TF-k" goes with task-force section "dd-k".
std::unique_ptr<platform::Host> Campaign() {
  auto host = platform::NewMemoryHost();
  host->CreateFolder("/campaign");
  host->SetCurrentFolder("/campaign");
  platform::WriteLines(*host, "runways.qzd", Join({RunwayRecord(0, "Henderson Field"), RunwayRecord(1, "Munda")}));
  platform::WriteLines(*host, "infrastructures.qzd", InfrastructureRecord(0, 0, 2, "1110"));
  platform::WriteLines(*host, "squadrons.qzd", kOutgoing);
  platform::WriteLines(*host, "squadz.qzd", kIncoming);
  platform::WriteLines(*host, "ships.qzd",
                       Join({ShipRecord(0, "TF-0", 2, 3), ShipRecord(1, "TF-1", 2, 5, 8), ShipRecord(2, "TF-2", 2, 1),
                             ShipRecord(3, "TF-3", 2, 0)}));
  platform::WriteLines(*host, "taskforces.qzd",
                       Join({TaskforceSection(0, "dd-0"), TaskforceSection(1, "dd-1"), TaskforceSection(2, "dd-2"),
                             TaskforceSection(3, "dd-3")}));
  return host;
}

// One run answering Yes to every box; the screen rows it showed, all snapshots.
std::vector<std::string> RunZorv(platform::Host& host) {
  textfile::ScriptedWindow window("\rx", std::deque<bool>(50, true));
  textfile::Runtime rt(host, window);
  textfile::RunProgram(rt, ZorvMain);
  EXPECT_TRUE(window.Boxes().empty()) << window.Boxes()[0];
  std::vector<std::string> rows;
  for (const auto& snapshot : window.Snapshots()) rows.insert(rows.end(), snapshot.begin(), snapshot.end());
  return rows;
}

bool Shows(const std::vector<std::string>& rows, const std::string& part) {
  return std::any_of(rows.begin(), rows.end(), [&](const std::string& r) { return r.find(part) != std::string::npos; });
}

const char* const kCampaignFiles[] = {"squadrons.qzd", "squadz.qzd", "ships.qzd", "taskforces.qzd"};

TEST(ZorvInterrupted, EveryCutIsFinishedOrUndoneByTheNextRunAsOneRun) {
  std::size_t total = 0;
  auto uninterrupted = Campaign();
  {
    CuttingHost counting(*uninterrupted, kNoCut);
    RunZorv(counting);
    total = counting.changes();
  }
  // One run: the files exchanged, planes capped at 5 (three of four installations of
  // nation 2 intact), the ships afloat at their side's furthest route position but the
  // one in port.
  ASSERT_EQ(Roster(platform::ReadLines(*uninterrupted, "squadrons.qzd")), Roster(kIncoming));
  ASSERT_EQ(Values(platform::ReadLines(*uninterrupted, "squadrons.qzd"), "planes="), (Lines{"5", "3"}));
  ASSERT_EQ(Values(platform::ReadLines(*uninterrupted, "ships.qzd"), "waypoint="), (Lines{"3", "3", "0"}));
  ASSERT_GT(total, 8u);
  for (std::size_t n = 0; n < total; ++n) {
    SCOPED_TRACE("cut before change " + std::to_string(n));
    auto host = Campaign();
    {
      CuttingHost cutting(*host, n);
      EXPECT_THROW(RunZorv(cutting), Cut);
    }
    // squadrons.qzd replaced, the outgoing file not yet squadz.qzd again.
    const bool exchanged = host->FileExists("squady.qzd") && !host->FileExists("squadz.qzd");
    const std::vector<std::string> rows = RunZorv(*host);

    for (const char* file : kCampaignFiles)
      EXPECT_EQ(platform::ReadLines(*host, file), platform::ReadLines(*uninterrupted, file)) << file;
    for (const char* scratch : {"squady.qzd", "shipsx.qzd", "task.qzd"}) EXPECT_FALSE(host->FileExists(scratch));
    EXPECT_EQ(Shows(rows, "The interrupted run is finished; the 'squadrons' files are not exchanged again."),
              exchanged);
    // Its instruction screen is that of a run that exchanges.
    EXPECT_TRUE(Shows(rows, "SQUADZ file detected, 'squadrons' file swapping enabled."));
    if (Shows(rows, "The interrupted ")) {
      EXPECT_TRUE(Shows(rows, "is finished") || Shows(rows, "was undone"));
    }
  }
}

TEST(ZorvInterrupted, TheScreenSaysWhatWasCompletedOrUndone) {
  struct Case {
    const char* name;
    std::function<void(platform::Host&)> state;  // the folder as the cut-off run left it
    const char* line;
    Lines active, alternate;  // rosters after the run
  };
  const Lines pruned_ships =
      Join({ShipRecord(0, "TF-0", 2, 3), ShipRecord(1, "TF-2", 2, 1), ShipRecord(2, "TF-3", 2, 0)});
  const Lines pruned_taskforces =
      Join({TaskforceSection(0, "dd-0"), TaskforceSection(1, "dd-2"), TaskforceSection(2, "dd-3")});
  const Case cases[] = {
      {"exchange cut before squadrons.qzd was replaced",
       [](platform::Host& h) { platform::WriteLines(h, "squady.qzd", kOutgoing); },
       "The interrupted exchange of the 'squadrons' files was undone; it is made now.", Roster(kIncoming),
       Roster(kOutgoing)},
      {"exchange cut after squadrons.qzd was replaced",
       [](platform::Host& h) {
         platform::WriteLines(h, "squady.qzd", kOutgoing);
         h.RenameOver("squadz.qzd", "squadrons.qzd");
       },
       "The interrupted run is finished; the 'squadrons' files are not exchanged again.", Roster(kIncoming),
       Roster(kOutgoing)},
      {"run cut in the pruning after its exchange",
       [&](platform::Host& h) {
         platform::WriteLines(h, "squady.qzd", kOutgoing);
         h.RenameOver("squadz.qzd", "squadrons.qzd");
         platform::WriteLines(h, "ships.qzd", pruned_ships);
         platform::WriteLines(h, "task.qzd", pruned_taskforces);
       },
       "The interrupted run is finished; the 'squadrons' files are not exchanged again.", Roster(kIncoming),
       Roster(kOutgoing)},
      {"pruning cut before either file was replaced",
       [&](platform::Host& h) {
         platform::WriteLines(h, "shipsx.qzd", pruned_ships);
         platform::WriteLines(h, "task.qzd", pruned_taskforces);
         h.DeleteFile("squadz.qzd");  // no exchange in this run
       },
       "The interrupted removal of sunk ship squadrons was undone; it is made now.",
       Roster(kOutgoing),
       {}},
      {"pruning cut between the two renames",
       [&](platform::Host& h) {
         platform::WriteLines(h, "ships.qzd", pruned_ships);
         platform::WriteLines(h, "task.qzd", pruned_taskforces);
         h.DeleteFile("squadz.qzd");
       },
       "The interrupted removal of sunk ship squadrons has been completed.",
       Roster(kOutgoing),
       {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto host = Campaign();
    c.state(*host);
    const std::vector<std::string> rows = RunZorv(*host);
    EXPECT_TRUE(Shows(rows, c.line));
    EXPECT_EQ(Roster(platform::ReadLines(*host, "squadrons.qzd")), c.active);
    if (!c.alternate.empty()) {
      EXPECT_EQ(Roster(platform::ReadLines(*host, "squadz.qzd")), c.alternate);
    }
    EXPECT_EQ(Values(platform::ReadLines(*host, "taskforces.qzd"), "name="), (Lines{"dd-0", "dd-2", "dd-3"}));
    for (const char* scratch : {"squady.qzd", "shipsx.qzd", "task.qzd"}) EXPECT_FALSE(host->FileExists(scratch));
  }
}

}  // namespace
}  // namespace zorv
