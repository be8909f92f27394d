// ZORV run whole on a temporary campaign folder with the scripted window: Enter at the
// instruction screen, a key at the end prompt, and Yes or No for each error box.
#include "preproc/zorv_program.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <map>
#include <set>

#include "platform/host_wrapper.h"
#include "platform/textlines.h"
#include "testsupport/temp_folder.h"
#include "testsupport/zorv_campaign_fixture.h"
#include "testsupport/zorv_screen_fixture.h"
#include "textfile/scripted_window.h"

namespace zorv {
namespace {

using namespace fixtures;

// A host that passes everything on to the disk, can refuse reading or writing chosen
// files (by lower-case name; a file refused for writing is not replaced by a rename
// either) and keeps every whole-file write and every rename.
class WatchedHost : public platform::HostWrapper {
 public:
  explicit WatchedHost(std::unique_ptr<platform::Host> inner) : HostWrapper(std::move(inner)) {}

  std::set<std::string> refuse_read, refuse_write;
  // Every change in order, by lower-case names: a write (name, bytes, no `from`) or a
  // rename (the new name, no bytes, `from`).
  struct Change {
    std::string name, bytes, from;
  };
  std::vector<Change> changes;

  std::string ReadFile(const std::string& name) const override {
    if (refuse_read.count(Lower(name))) throw platform::Failure("File access denied", 5);
    return HostWrapper::ReadFile(name);
  }
  void WriteFile(const std::string& name, const std::string& bytes) override {
    if (refuse_write.count(Lower(name))) throw platform::Failure("File access denied", 5);
    changes.push_back({Lower(name), bytes, ""});
    HostWrapper::WriteFile(name, bytes);
  }
  void CheckWritable(const std::string& name) const override {
    if (refuse_write.count(Lower(name))) throw platform::Failure("File access denied", 5);
    HostWrapper::CheckWritable(name);
  }
  void RenameFile(const std::string& from, const std::string& to) override {
    HostWrapper::RenameFile(from, to);
    changes.push_back({Lower(to), "", Lower(from)});
  }
  void RenameOver(const std::string& from, const std::string& to) override {
    CheckWritable(to);
    HostWrapper::RenameOver(from, to);
    changes.push_back({Lower(to), "", Lower(from)});
  }

  static std::string Lower(std::string name) {
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
  }
};

// One temporary campaign folder and a way to run ZORV in it.
class Campaign {
 public:
  Campaign() : host_(platform::NewDiskHost()) { host_.SetCurrentFolder(folder_.path()); }

  void Put(const std::string& name, const Lines& lines) const { folder_.Write(name, platform::JoinLines(lines)); }
  Lines Get(const std::string& name) const { return platform::SplitLines(folder_.Read(name)); }
  std::string Bytes(const std::string& name) const { return folder_.Read(name); }
  bool Has(const std::string& name) const { return folder_.Exists(name); }
  WatchedHost& host() { return host_; }

  // Runs ZORV: Enter at the instruction screen, a key at the end prompt; the error
  // boxes are answered Yes `yes` times, then No.
  textfile::Outcome Run(int yes = 0) {
    window_ = std::make_unique<textfile::ScriptedWindow>("\rx", std::deque<bool>(yes, true));
    textfile::Runtime rt(host_, *window_);
    return textfile::RunProgram(rt, ZorvMain);
  }
  const textfile::ScriptedWindow& window() const { return *window_; }

 private:
  testsupport::TempFolder folder_;
  WatchedHost host_;
  std::unique_ptr<textfile::ScriptedWindow> window_;
};

Lines Join(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) Append(all, part);
  return all;
}

// The value of every line that begins with `key`, in file order.
std::vector<std::string> Values(const Lines& lines, const std::string& key) {
  std::vector<std::string> values;
  for (const std::string& line : lines)
    if (line.rfind(key, 0) == 0) values.push_back(line.substr(key.size()));
  return values;
}

std::vector<std::string> Screen(const textfile::ScriptedWindow& window, std::size_t snapshot) {
  auto rows = window.Snapshots().at(snapshot);
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  return rows;
}

const Lines kRunways = Join({RunwayRecord(0, "Henderson Field"), RunwayRecord(1, "Munda")});

// Allied campaign of nation 2: three of its four installations intact (ratio 0.75, cap 5),
// three task forces at route positions 3, 5 and 0.
void PutBattlefield(const Campaign& c) {
  c.Put("runways.qzd", kRunways);
  c.Put("infrastructures.qzd", InfrastructureRecord(0, 0, 2, "1110"));
  c.Put("ships.qzd", Join({ShipRecord(0, "TF-61", 2, 3), ShipRecord(1, "TF-62", 2, 5), ShipRecord(2, "TF-64", 2, 0)}));
  c.Put("taskforces.qzd", Join({TaskforceSection(0, "cv_saratoga", 9), TaskforceSection(1, "ca_astoria", 9),
                                TaskforceSection(2, "dd_fletcher", 9)}));
}

const Lines kActiveSquadrons =
    Join({PlayerRecord("VMF-223", 2, "Henderson Field", "4"), SquadronRecord(0, "VMF-121", 2, "Henderson Field", "8"),
          SquadronRecord(1, "VF-5", 2, "Saratoga", "8")});

TEST(ZorvRun, WithoutSquadzTheScreenHasNoExchangeAndNothingMoves) {
  Campaign c;
  PutBattlefield(c);
  // Marks in squadrons.qzd count only while the files are exchanged.
  Lines squadrons = kActiveSquadrons;
  squadrons[1] = "name=>++++VMF-223";
  c.Put("squadrons.qzd", squadrons);
  c.Put("squadz.bak", kActiveSquadrons);  // begins with SQUADZ, but is not the alternate file

  EXPECT_EQ(c.Run(), textfile::Outcome::kEndPrompt);

  EXPECT_EQ(Screen(c.window(), 0), testsupport::ZorvInstructionScreen(false));
  EXPECT_EQ(c.window().LastScreen().back(), "Press any key to continue");
  EXPECT_TRUE(c.window().Boxes().empty());

  EXPECT_EQ(c.Get("squadrons.qzd"), squadrons);  // capped at 8 only: nothing above 8
  EXPECT_EQ(Values(c.Get("ships.qzd"), "waypoint="), (std::vector<std::string>{"3", "5", "0"}));
  EXPECT_EQ(c.Get("squadz.bak"), kActiveSquadrons);
  EXPECT_FALSE(c.Has("squadz.qzd"));
  // The listing stays for the next run; it names squadrons.qzd by its short name.
  const Lines director = c.Get("director");
  EXPECT_EQ(std::count_if(director.begin(), director.end(),
                          [](const std::string& line) {
                            return line.rfind("SQUADR~1 QZD ", 0) == 0 && line.size() > 14 &&
                                   line.substr(line.size() - 14) == " squadrons.qzd";
                          }),
            1);
}

TEST(ZorvRun, ExchangeWithEachCombinationOfOptionMarks) {
  const struct {
    std::vector<std::string> outgoing_names;  // names in the outgoing squadrons.qzd
    const char* based_planes;                 // VMF-121 at Henderson Field, 8 before
    std::vector<std::string> waypoints;       // the three task forces, 3, 5 and 0 before
  } cases[] = {
      {{"VMF-212"}, "8", {"3", "5", "0"}},  // no marks: "-----"
      {{">++++VMF-212"}, "5", {"5", "5", "5"}},
      {{">-++-VMF-212"}, "5", {"5", "5", "0"}},                         // ships in port stay
      {{">--+-VMF-212"}, "8", {"5", "5", "0"}},                         // no cap by installations
      {{">-+-+VMF-212"}, "5", {"3", "5", "0"}},                         // no route advance
      {{">-+"}, "5", {"3", "5", "0"}},                                  // three characters: no mark 4
      {{">-++"}, "5", {"5", "5", "5"}},                                 // four: the last one is mark 4
      {{">++++VMF-212", "VMF-1", ">----VMF-2"}, "8", {"3", "5", "0"}},  // the last one wins
      {{">++++VMF-212", "VMF-1", "VMF-2"}, "5", {"5", "5", "5"}},       // only marked names count
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.outgoing_names.back());
    Campaign c;
    PutBattlefield(c);
    Lines outgoing = PlayerRecord(test.outgoing_names[0], 2, "Henderson Field", "7");
    for (std::size_t i = 1; i < test.outgoing_names.size(); ++i)
      Append(outgoing, SquadronRecord(static_cast<int>(i - 1), test.outgoing_names[i], 2, "Munda", "9"));
    c.Put("squadrons.qzd", outgoing);
    c.Put("squadz.qzd", kActiveSquadrons);

    EXPECT_EQ(c.Run(), textfile::Outcome::kEndPrompt);
    EXPECT_TRUE(c.window().Boxes().empty());

    Lines expected = kActiveSquadrons;
    expected[19] = std::string("planes=") + test.based_planes;  // VMF-121
    ASSERT_EQ(expected[19 - 9], "[squadron.0]");
    EXPECT_EQ(c.Get("squadrons.qzd"), expected);
    EXPECT_EQ(c.Get("squadz.qzd"), outgoing);  // the outgoing file is the alternate one now
    EXPECT_FALSE(c.Has("squady.qzd"));
    EXPECT_EQ(Values(c.Get("ships.qzd"), "waypoint="), test.waypoints);
    EXPECT_EQ(Screen(c.window(), 0).front(), "SQUADZ file detected, 'squadrons' file swapping enabled.");
  }
}

TEST(ZorvRun, ExchangeScreenAndTwoRunsGiveTheFilesBack) {
  Campaign c;
  PutBattlefield(c);
  const Lines other =
      Join({PlayerRecord("VMF-212", 2, "Munda", "5"), SquadronRecord(0, "VMF-224", 2, "Henderson Field", "3")});
  c.Put("squadrons.qzd", kActiveSquadrons);
  c.Put("SquadZ.QZD", other);  // names resolve without regard to case

  c.Run();
  EXPECT_EQ(Screen(c.window(), 0), testsupport::ZorvInstructionScreen(true));
  EXPECT_EQ(c.Get("squadrons.qzd"), other);
  EXPECT_EQ(c.Get("squadz.qzd"), kActiveSquadrons);  // takes the name squadz.qzd

  c.Run();
  EXPECT_EQ(c.Get("squadrons.qzd"), kActiveSquadrons);
  EXPECT_EQ(c.Get("squadz.qzd"), other);
}

// The second of three records fully sunk, beside records that keep a ship afloat.
TEST(ZorvRun, FullySunkShipSquadronIsRemovedFromBothFilesAndTheRestRenumbered) {
  Campaign c;
  PutBattlefield(c);
  c.Put("squadrons.qzd", kActiveSquadrons);
  Lines ships = Join({ShipRecord(1, "TF-61", 2, 3), ShipRecord(2, "TF-62", 2, 5, 8),
                      ShipRecord(3, "TF-64", 2, 0, 7),    // one ship afloat: stays
                      ShipRecord(4, "TF Sunk", 2, 4, 8),  // nine lines end in "Sunk": stays
                      ShipRecord(7, "TF-66", 2, 6, 1)});
  ships[16] = "[squadron.2] text after the bracket";
  c.Put("ships.qzd", ships);
  const Lines taskforces =
      Join({TaskforceSection(1, "cv_saratoga"), TaskforceSection(2, "ca_astoria"), TaskforceSection(3, "dd_fletcher"),
            TaskforceSection(5, "dd_benham"), TaskforceSection(6, "ap_transport")});
  c.Put("taskforces.qzd", taskforces);

  c.Run();

  EXPECT_TRUE(c.window().Boxes().empty());
  EXPECT_EQ(c.Get("ships.qzd"), Join({ShipRecord(0, "TF-61", 2, 3), ShipRecord(1, "TF-64", 2, 0, 7),
                                      ShipRecord(2, "TF Sunk", 2, 4, 8), ShipRecord(3, "TF-66", 2, 6, 1)}));
  Lines expected = Join({TaskforceSection(0, "cv_saratoga"), TaskforceSection(1, "dd_fletcher"),
                         TaskforceSection(2, "dd_benham"), TaskforceSection(3, "ap_transport")});
  EXPECT_EQ(c.Get("taskforces.qzd"), expected);
  EXPECT_FALSE(c.Has("shipsx.qzd"));
  EXPECT_FALSE(c.Has("task.qzd"));
}

// ships.qzd is cut into records at its headers: stray lines neither get lost nor shift
// ship lines into the wrong record.
TEST(ZorvRun, ShipRecordsAreCutAtTheirHeaders) {
  Campaign c;
  PutBattlefield(c);
  c.Put("squadrons.qzd", kActiveSquadrons);
  Lines first = ShipRecord(0, "TF-61", 2, 3);
  first.insert(first.begin() + 2, "; escort group added by hand");
  Lines third = ShipRecord(2, "TF-64", 2, 0);
  third.pop_back();  // no empty line at its end
  c.Put("ships.qzd", Join({first, ShipRecord(1, "TF-62", 2, 5, 8), third, ShipRecord(3, "TF-66", 2, 6)}));
  c.Put("taskforces.qzd",
        Join({TaskforceSection(0, "a"), TaskforceSection(1, "b"), TaskforceSection(2, "c"), TaskforceSection(3, "d")}));
  c.Run();

  Lines renumbered_third = ShipRecord(1, "TF-64", 2, 0);
  renumbered_third.pop_back();
  EXPECT_EQ(c.Get("ships.qzd"), Join({first, renumbered_third, ShipRecord(2, "TF-66", 2, 6)}));
  EXPECT_EQ(c.Get("taskforces.qzd"),
            Join({TaskforceSection(0, "a"), TaskforceSection(1, "c"), TaskforceSection(2, "d")}));
}

// A record header in other letter case is no header to the counts: its record would go
// with the one before it, be dropped with it or shift the renumbering, so that a task
// force takes another's route. The removal of sunk ship squadrons is left undone for the
// run, with two screen lines naming the file and the line; the later steps run as usual.
TEST(ZorvRun, AHeaderInOtherLetterCaseLeavesTheSunkSquadronsInPlace) {
  struct Case {
    const char* file;
    std::size_t line;  // 0-based
    std::string slip;
  };
  const Case cases[] = {{"ships.qzd", 16, "[Squadron.1]"}, {"taskforces.qzd", 13, "[UNIT_TYPE.1]"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.file);
    Campaign c;
    PutBattlefield(c);
    c.Put("squadrons.qzd", kActiveSquadrons);
    Lines ships = Join({ShipRecord(0, "TF-61", 2, 3), ShipRecord(1, "TF-62", 2, 5, 8), ShipRecord(2, "TF-64", 2, 0)});
    Lines taskforces = Join({TaskforceSection(0, "a"), TaskforceSection(1, "b"), TaskforceSection(2, "c")});
    Lines& slipped = std::string(k.file) == "ships.qzd" ? ships : taskforces;
    slipped.at(k.line) = k.slip;
    c.Put("ships.qzd", ships);
    c.Put("taskforces.qzd", taskforces);

    EXPECT_EQ(c.Run(), textfile::Outcome::kEndPrompt);

    EXPECT_TRUE(c.window().Boxes().empty());
    EXPECT_EQ(c.Get("ships.qzd"), ships);
    EXPECT_EQ(c.Get("taskforces.qzd"), taskforces);
    EXPECT_FALSE(c.Has("shipsx.qzd"));
    EXPECT_FALSE(c.Has("task.qzd"));
    const std::vector<std::string> screen = c.window().LastScreen();
    const std::string first =
        std::string(k.file) + ", line " + std::to_string(k.line + 1) + ": \"" + k.slip + "\" is a record header";
    const auto at = std::find(screen.begin(), screen.end(), first);
    ASSERT_NE(at, screen.end());
    ASSERT_NE(at + 1, screen.end());
    EXPECT_EQ(*(at + 1), "in other letter case. Sunk ship squadrons were not removed: correct the header.");
  }
}

// Task-force sections go only with ship records really removed: surplus sections stay,
// and when ships.qzd cannot be read or replaced taskforces.qzd stays as it was.
TEST(ZorvRun, TaskforcesFollowOnlyShipRecordsReallyRemoved) {
  {
    Campaign c;
    PutBattlefield(c);
    c.Put("squadrons.qzd", kActiveSquadrons);
    c.Put("ships.qzd", Join({ShipRecord(0, "TF-61", 2, 3, 8), ShipRecord(1, "TF-62", 2, 5)}));
    c.Put("taskforces.qzd", Join({TaskforceSection(0, "a"), TaskforceSection(1, "b"), TaskforceSection(2, "surplus")}));
    c.Run();
    EXPECT_EQ(c.Get("taskforces.qzd"), Join({TaskforceSection(0, "b"), TaskforceSection(1, "surplus")}));
  }
  {
    SCOPED_TRACE("ships.qzd refused when it is replaced");
    Campaign c;
    PutBattlefield(c);
    c.Put("squadrons.qzd", kActiveSquadrons);
    const Lines ships = Join({ShipRecord(0, "TF-61", 2, 3, 8), ShipRecord(1, "TF-62", 2, 5)});
    c.Put("ships.qzd", ships);
    const std::string taskforces = c.Bytes("taskforces.qzd");
    c.host().refuse_write = {"ships.qzd"};
    EXPECT_EQ(c.Run(2), textfile::Outcome::kEndPrompt);
    EXPECT_EQ(c.window().Boxes(),
              (std::vector<std::string>{"Unhandled Error #55|Line:270\nFile already open\nships.qzd\nContinue?",
                                        "Unhandled Error #70|Line:430\nPermission denied\nships.qzd\nContinue?"}));
    EXPECT_EQ(c.Get("ships.qzd"), ships);
    EXPECT_EQ(c.Bytes("taskforces.qzd"), taskforces);
    EXPECT_FALSE(c.Has("shipsx.qzd"));
    EXPECT_FALSE(c.Has("task.qzd"));
  }
}

// A campaign file that cannot be opened shows the box, which names it; after Yes its
// passes are skipped and no empty file takes its place.
TEST(ZorvRun, MissingCampaignFilesAreLeftAlone) {
  const struct {
    const char* missing;
    std::vector<std::string> boxes;
  } cases[] = {
      {"squadrons.qzd", {"Unhandled Error #53|Line:340\nFile not found\nsquadrons.qzd\nContinue?"}},
      {"ships.qzd",
       {"Unhandled Error #53|Line:200\nFile not found\nships.qzd\nContinue?",
        "Unhandled Error #53|Line:400\nFile not found\nships.qzd\nContinue?"}},
      {"taskforces.qzd", {"Unhandled Error #53|Line:240\nFile not found\ntaskforces.qzd\nContinue?"}},
      {"infrastructures.qzd", {"Unhandled Error #53|Line:300\nFile not found\ninfrastructures.qzd\nContinue?"}},
      {"runways.qzd", {"Unhandled Error #53|Line:320\nFile not found\nrunways.qzd\nContinue?"}},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.missing);
    Campaign c;
    PutBattlefield(c);
    c.Put("squadrons.qzd", kActiveSquadrons);
    c.host().DeleteFile(test.missing);
    const std::string taskforces = c.Has("taskforces.qzd") ? c.Bytes("taskforces.qzd") : "";
    EXPECT_EQ(c.Run(static_cast<int>(test.boxes.size())), textfile::Outcome::kEndPrompt);
    EXPECT_EQ(c.window().Boxes(), test.boxes);
    EXPECT_FALSE(c.Has(test.missing));
    if (std::string(test.missing) == "ships.qzd") {
      EXPECT_EQ(c.Bytes("taskforces.qzd"), taskforces);
    }
  }
  {
    SCOPED_TRACE("No ends the run at once");
    Campaign c;
    PutBattlefield(c);
    c.Put("squadrons.qzd", kActiveSquadrons);
    c.host().DeleteFile("ships.qzd");
    EXPECT_EQ(c.Run(0), textfile::Outcome::kDeclined);
    EXPECT_EQ(c.window().LastScreen().back(), "");  // no end prompt
  }
}

// A listing that cannot be written (a folder named director) leaves the exchange off.
TEST(ZorvRun, NoListingNoExchange) {
  Campaign c;
  PutBattlefield(c);
  c.Put("squadrons.qzd", kActiveSquadrons);
  c.Put("squadz.qzd", Join({PlayerRecord("VMF-212", 2, "Munda", "5")}));
  c.host().CreateFolder("director");
  EXPECT_EQ(c.Run(1), textfile::Outcome::kEndPrompt);
  EXPECT_EQ(c.window().Boxes(),
            (std::vector<std::string>{"Unhandled Error #53|Line:40\nFile not found\ndirector\nContinue?"}));
  EXPECT_EQ(Screen(c.window(), 0).at(1), "Remember the mission generation sequence:");
  EXPECT_EQ(c.Get("squadrons.qzd"), kActiveSquadrons);
}

// The exchange replaces squadrons.qzd only once both new files are complete.
TEST(ZorvRun, ExchangeThatCannotCompleteLeavesBothFiles) {
  for (const char* refused : {"read squadz.qzd", "read squadrons.qzd", "write squadrons.qzd", "write squady.qzd"}) {
    SCOPED_TRACE(refused);
    Campaign c;
    PutBattlefield(c);
    Lines outgoing = kActiveSquadrons;
    outgoing[1] = "name=>++++VMF-223";  // marks count only once the exchange is done
    c.Put("squadrons.qzd", outgoing);
    const Lines alternate = Join(
        {PlayerRecord("VMF-212", 2, "Henderson Field", "8"), SquadronRecord(0, "VMF-224", 2, "Henderson Field", "8")});
    c.Put("squadz.qzd", alternate);
    const std::string what = refused;
    const std::string name = what.substr(what.find(' ') + 1);
    (what.rfind("read", 0) == 0 ? c.host().refuse_read : c.host().refuse_write).insert(name);

    EXPECT_EQ(c.Run(2), textfile::Outcome::kEndPrompt);
    ASSERT_FALSE(c.window().Boxes().empty());
    // Reading or writing refused; the rename over squadrons.qzd refused as a deletion is.
    EXPECT_NE(c.window().Boxes()[0].find(what == "write squadrons.qzd" ? "File already open" : "Permission denied"),
              std::string::npos)
        << c.window().Boxes()[0];
    EXPECT_EQ(c.Get("squadz.qzd"), alternate);
    EXPECT_EQ(c.Get("squadrons.qzd"), outgoing);
    EXPECT_FALSE(c.Has("squady.qzd"));
    EXPECT_EQ(Values(c.Get("ships.qzd"), "waypoint="), (std::vector<std::string>{"3", "5", "0"}));
  }
}

// Every campaign file is written in one piece with its final lines, or takes the place
// of one by a rename: never emptied first, never copied back line by line.
TEST(ZorvRun, FilesAreRewrittenWhole) {
  Campaign c;
  PutBattlefield(c);
  c.Put("squadrons.qzd", Join({PlayerRecord(">++++VMF-212", 2, "Munda", "5")}));
  c.Put("squadz.qzd", kActiveSquadrons);
  c.Put("ships.qzd", Join({ShipRecord(0, "TF-61", 2, 3, 8), ShipRecord(1, "TF-62", 2, 5)}));
  const std::string alternate = c.Bytes("squadz.qzd");
  c.Run();
  // The content each name holds after the changes, in order, from the start contents.
  std::map<std::string, std::string> last = {{"squadz.qzd", alternate}};
  std::set<std::string> written;
  for (const auto& change : c.host().changes) {
    if (!change.from.empty()) {
      last[change.name] = last[change.from];
      last.erase(change.from);
      continue;
    }
    written.insert(change.name);
    if (change.name != "director") {
      EXPECT_FALSE(change.bytes.empty()) << change.name;
    }
    last[change.name] = change.bytes;
  }
  for (const char* name : {"squadrons.qzd", "squadz.qzd", "ships.qzd", "taskforces.qzd"})
    EXPECT_EQ(last[name], c.Bytes(name)) << name;
  EXPECT_EQ(written,
            (std::set<std::string>{"director", "squady.qzd", "shipsx.qzd", "task.qzd", "squadrons.qzd", "ships.qzd"}));
}

// Caps by the share of intact installations of each nation, with option mark 3 on and off.
TEST(ZorvRun, PlaneCapsByInstallationRatio) {
  const std::map<int, std::string> installations = {{0, "1111111110"},  // nation 0 gets its ratio (0.9) like the others
                                                    {1, "1111"},       {2, "1110"}, {3, "10"},
                                                    {4, "1000"},       {5, "0"},    {24, "110"}};
  const struct {
    int nation;
    const char* base;
    const char* planes;
    const char* with_mark;
    const char* without_mark;
  } table[] = {
      {1, "Henderson Field", "8", "7", "8"},   // ratio 1: 7
      {2, "Henderson Field", "8", "5", "8"},   // 0.75: 5
      {2, "Henderson Field", "4", "4", "4"},   // below the cap: kept
      {2, "Saratoga", "8", "8", "8"},          // a carrier: not capped
      {2, "Henderson Field ", "8", "8", "8"},  // trailing blank: no airfield of runways.qzd
      {2, "Field 25", "8", "5", "8"},          // any number of airfield names
      {2, "Munda", "10", "0", "0"},            // the count is the line's last digit
      {3, "Munda", "8", "3", "8"},             // 0.5: 3
      {4, "Munda", "8", "1", "8"},             // 0.25: 1
      {5, "Munda", "8", "0", "8"},             // nothing intact: 0
      {6, "Munda", "8", "7", "8"},             // no installations: ratio 1
      {0, "Munda", "8", "6", "8"},             // 0.9: 6
      {24, "Munda", "8", "4", "8"},            // 2/3: 4
  };
  Lines infrastructures;
  int unit = 0, type = 0;
  for (const auto& [nation, states] : installations) {
    Append(infrastructures, InfrastructureRecord(type++, unit, nation, states));
    unit += static_cast<int>(states.size());
  }
  Lines runways = kRunways;
  for (int i = 3; i <= 25; ++i) Append(runways, RunwayRecord(i, "Field " + std::to_string(i)));
  Lines squadrons = PlayerRecord("VMF-223", 2, "Saratoga", "6");
  for (std::size_t i = 0; i < std::size(table); ++i)
    Append(squadrons, SquadronRecord(static_cast<int>(i), "SQ" + std::to_string(i), table[i].nation, table[i].base,
                                     table[i].planes));

  for (const char* marks : {">-+--", ">-----"}) {
    SCOPED_TRACE(marks);
    Campaign c;
    PutBattlefield(c);
    c.Put("infrastructures.qzd", infrastructures);
    c.Put("runways.qzd", runways);
    c.Put("squadrons.qzd", PlayerRecord(std::string(marks) + "VMF-212", 2, "Munda", "5"));
    c.Put("squadz.qzd", squadrons);
    c.Run();
    EXPECT_TRUE(c.window().Boxes().empty());
    std::vector<std::string> expected = {"6"};  // the player's record, on a carrier
    for (const auto& row : table) expected.push_back(std::string(marks) == ">-+--" ? row.with_mark : row.without_mark);
    EXPECT_EQ(Values(c.Get("squadrons.qzd"), "planes="), expected);
  }
}

// Route advance by nation (the whole number after "allegiance=") and option marks.
TEST(ZorvRun, RouteAdvanceByNationAndMark) {
  const struct {
    int nation;
    int position;
    const char* routes;           // mark 4 on, ships in port stay
    const char* routes_and_port;  // mark 4 and the last mark on
  } table[] = {
      {1, 3, "5", "5"},  {1, 5, "5", "5"},
      {1, 0, "0", "5"},  {3, 2, "2", "2"},  // nation 3 does not share 13's progress
      {13, 7, "7", "7"}, {24, 4, "6", "6"},
      {24, 6, "6", "6"}, {2, 0, "0", "0"},  // no record of nation 2 at sea
  };
  Lines ships, taskforces;
  for (std::size_t i = 0; i < std::size(table); ++i) {
    Append(ships, ShipRecord(static_cast<int>(i), "TF-" + std::to_string(i), table[i].nation, table[i].position));
    Append(taskforces, TaskforceSection(static_cast<int>(i), "dd_fletcher"));
  }
  const struct {
    const char* marks;
    int column;  // 0: unchanged, 1: routes, 2: routes and port
  } runs[] = {{">-++-", 1}, {">--++", 2}, {">-+-+", 0}, {"-----", 0}};
  for (const auto& run : runs) {
    SCOPED_TRACE(run.marks);
    Campaign c;
    PutBattlefield(c);
    c.Put("ships.qzd", ships);
    c.Put("taskforces.qzd", taskforces);
    c.Put("squadrons.qzd", PlayerRecord(std::string(run.marks) + "VMF-212", 2, "Munda", "5"));
    c.Put("squadz.qzd", kActiveSquadrons);
    c.Run();
    std::vector<std::string> expected;
    for (const auto& row : table)
      expected.push_back(run.column == 0   ? std::to_string(row.position)
                         : run.column == 1 ? row.routes
                                           : row.routes_and_port);
    EXPECT_EQ(Values(c.Get("ships.qzd"), "waypoint="), expected);
  }
}

// Tables end at 31 ship records and at nation 24: lines beyond show error 9, and after
// Yes they are neither counted nor removed.
TEST(ZorvRun, TableBoundsShowErrorNine) {
  Campaign c;
  PutBattlefield(c);
  Lines ships, taskforces;
  for (int i = 0; i < 32; ++i) {
    Append(ships, ShipRecord(i, "TF-" + std::to_string(i), 2, 0, i == 31 ? 8 : 0));
    Append(taskforces, TaskforceSection(i, "dd_fletcher", 2));
  }
  c.Put("ships.qzd", ships);
  c.Put("taskforces.qzd", taskforces);
  Lines infrastructures = InfrastructureRecord(0, 0, 30, "1");
  c.Put("infrastructures.qzd", infrastructures);
  c.Put("squadrons.qzd",
        Join({PlayerRecord("VMF-223", 2, "Munda", "6"), SquadronRecord(0, "VMF-121", 30, "Henderson Field", "9")}));
  EXPECT_EQ(c.Run(100), textfile::Outcome::kEndPrompt);

  std::map<std::string, int> boxes;
  for (const std::string& box : c.window().Boxes()) ++boxes[box];
  EXPECT_EQ(boxes, (std::map<std::string, int>{{"Unhandled Error #9|Line:210\nSubscript out of range\nContinue?", 16},
                                               {"Unhandled Error #9|Line:250\nSubscript out of range\nContinue?", 10},
                                               {"Unhandled Error #9|Line:310\nSubscript out of range\nContinue?", 2},
                                               {"Unhandled Error #9|Line:350\nSubscript out of range\nContinue?", 1}}));
  EXPECT_EQ(c.Get("ships.qzd"), ships);
  EXPECT_EQ(c.Get("taskforces.qzd"), taskforces);
  EXPECT_EQ(Values(c.Get("squadrons.qzd"), "planes="), (std::vector<std::string>{"6", "8"}));
}

}  // namespace
}  // namespace zorv
