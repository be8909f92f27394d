// Tests of the installations in a generation: description check, debrief, repairs, sides
// of the front, density, the mission texts and scripts, the rewritten file.
#include "generator/installations/installations.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "generator/core/qzd.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/crlf.h"
#include "testsupport/cutting_host.h"
#include "testsupport/failure_of.h"
#include "testsupport/seed_for.h"

namespace qzd {
namespace {

using testsupport::FailureOf;

const std::string kMain = "\\sim\\";
const std::string kCampaign = "\\sim\\qzd_campaign\\Test";
const std::string kFile = kCampaign + "\\infrastructures.qzd";

using testsupport::Crlf;

// An installation type of infrastructures.qzd and its units (header number, status, latitude, longitude).
struct Unit {
  int n;
  std::string status;
  std::string lat;
  std::string lon = "E160* 0.00'";
};
std::string Record(int k, const std::string& name, const std::string& country, const std::vector<Unit>& units) {
  std::vector<std::string> lines = {"[unit_type." + std::to_string(k) + "]", "name=" + name, "allegiance=" + country,
                                    std::to_string(units.size()), ""};
  for (const Unit& u : units) {
    for (const std::string& l :
         {"[unit." + std::to_string(u.n) + "]", u.status, "position_lat=" + u.lat, "position_lon=" + u.lon,
          std::string("position_alt=0.00"), std::string("position_pbh=0.00,0.00,0.00"), std::string()})
      lines.push_back(l);
  }
  return Crlf(lines);
}

class InstallationsTest : public ::testing::Test {
 protected:
  InstallationsTest() : host(platform::NewMemoryHost()), q(*host) {
    for (const char* f : {"\\sim\\objects_dp", "\\sim\\ships\\fletcher", "\\sim\\aircraft\\f4f4",
                          "\\sim\\aircraft\\zero", "\\sim\\qzd_campaign\\Test"})
      host->CreateFolder(f);
    for (const char* dp : {"objects_dp\\gun_us.dp", "objects_dp\\depot_jp.dp", "objects_dp\\hut.dp",
                           "ships\\fletcher\\fletcher.dp", "aircraft\\f4f4\\f4f4.dp", "aircraft\\zero\\a6m.dp"})
      host->WriteFile(kMain + dp, "[general]\r\n");
    q.settings.main_folder = kMain;
    q.settings.campaign_folder = kCampaign;
    q.nations.Find(3)->alliance = 1;
    q.nations.Find(4)->alliance = -1;
    q.campaign.orientation = "NS";
    q.campaign.front_pos = "S8* 50.00";
    q.campaign.front_sign = 1;  // the Allied side lies south of the front
    q.campaign.player_alliance = 1;
    q.work.ResetForGeneration();
  }

  std::unique_ptr<platform::Host> host;
  Qzd q;
};

TEST_F(InstallationsTest, ADescriptionIsFoundInAnyOfTheFourPlaces) {
  const std::pair<const char*, bool> cases[] = {
      {"gun_us", true}, {"fletcher", true}, {"f4f4", true}, {"zero", true},  // any *.dp of the folder
      {"GUN_US", true}, {"tank", false},    {"", false},
  };
  for (const auto& [name, found] : cases) EXPECT_EQ(HasObjectDp(q, name), found) << name;
}

TEST_F(InstallationsTest, PlacedByDebriefSideAndRepairDraws) {
  host->WriteFile(kFile, Record(0, "gun_us", "3",
                                {{0, "1", "S9* 25.00'"},     // Allied side: placed
                                 {1, "1", "S8* 10.00'"},     // beyond the front: not placed
                                 {2, "1", "S9* 30.00'"},     // destroyed in the last flight
                                 {3, "0", "S9* 30.00'"}}) +  // destroyed earlier, repaired now
                             Record(1, "depot_jp", "4",
                                    {{4, "1", "S8* 0.00'"},                     // Axis side: placed
                                     {5, "1", "S9* 30.00'"}}) +                 // Allied side: not placed
                             Record(2, "hut", "0", {{6, "1", "S8* 10.00'"}}) +  // no alliance: either side
                             Record(3, "hut", "17", {}));                       // a type without units
  q.debrief.destroyed = {"[unit.2] ", "[unit.40] "};                            // [unit.40] is not [unit.4]
  q.work.unit_counter = 4;
  q.work.unit_type_counter = 2;
  q.settings.object_density = 0;
  // Per unit: the repair draw, then the density draw (Random(0) still draws).
  q.random.set_seed(SeedFor({{3, 1},
                             {0, 0},
                             {3, 1},
                             {0, 0},
                             {3, 1},
                             {0, 0},
                             {3, 0},
                             {0, 0},
                             {3, 2},
                             {0, 0},
                             {3, 1},
                             {0, 0},
                             {3, 1},
                             {0, 0}}));
  std::vector<Random::Draw> draws;
  q.random.Record(&draws);
  host->WriteFile(kCampaign + "\\infrastructures.bak", "old");

  ObjectsGenerator(q);

  EXPECT_EQ(draws.size(), 14u);
  EXPECT_FALSE(host->FileExists(kCampaign + "\\infrastructures.bak"));
  // The file keeps every line but the statuses: [unit.2] destroyed, [unit.3] repaired.
  EXPECT_EQ(host->ReadFile(kFile),
            Record(0, "gun_us", "3",
                   {{0, "1", "S9* 25.00'"}, {1, "1", "S8* 10.00'"}, {2, "0", "S9* 30.00'"}, {3, "1", "S9* 30.00'"}}) +
                Record(1, "depot_jp", "4", {{4, "1", "S8* 0.00'"}, {5, "1", "S9* 30.00'"}}) +
                Record(2, "hut", "0", {{6, "1", "S8* 10.00'"}}) + Record(3, "hut", "17", {}));
  // Types take the sections after the aircraft types (section 3 was the last), every one.
  EXPECT_EQ(q.work.installation_types, Crlf({"[unit_type.4]", "type_id=4204", "unit_family=4", "name=gun_us",   "",
                                             "[unit_type.5]", "type_id=4205", "unit_family=4", "name=depot_jp", "",
                                             "[unit_type.6]", "type_id=4206", "unit_family=4", "name=hut",      "",
                                             "[unit_type.7]", "type_id=4207", "unit_family=4", "name=hut",      ""}));
  // Units take the numbers after the aircraft, only the placed ones.
  EXPECT_EQ(q.work.installation_units, Crlf({"[unit.5]",
                                             "id=1005",
                                             "type_id=4204",
                                             "position_lat=S9* 25.00'",
                                             "position_lon=E160* 0.00'",
                                             "position_alt=0.00",
                                             "position_pbh=0.00,0.00,0.00",
                                             "hidden=1",
                                             "",
                                             "[unit.6]",
                                             "id=1006",
                                             "type_id=4205",
                                             "position_lat=S8* 0.00'",
                                             "position_lon=E160* 0.00'",
                                             "position_alt=0.00",
                                             "position_pbh=0.00,0.00,0.00",
                                             "hidden=1",
                                             "",
                                             "[unit.7]",
                                             "id=1007",
                                             "type_id=4206",
                                             "position_lat=S8* 10.00'",
                                             "position_lon=E160* 0.00'",
                                             "position_alt=0.00",
                                             "position_pbh=0.00,0.00,0.00",
                                             "hidden=1",
                                             ""}));
  // Each placed unit reports its destruction by its header in infrastructures.qzd.
  EXPECT_NE(q.work.script.triggers.find(
                Crlf({"trigger id 6", "{", "name \"Trigger6\"", "unit 1006", "unit_health le 1", "}", ""})),
            std::string::npos);
  EXPECT_NE(q.work.script.events.find(Crlf(
                {"event id 206", "{", "name \"Event6\"", "input id 6", "action { id 106 }", "desc \"\"", "}", ""})),
            std::string::npos);
  EXPECT_NE(q.work.script.actions.find(
                Crlf({"action id 106", "{", "type debrief_text", "string \"[unit.4] was destroyed.\"", "}", ""})),
            std::string::npos);
  EXPECT_EQ(q.work.script.actions.find("action id 108"), std::string::npos);
  // The counters stay where the aircraft left them: the strings name no installation.
  EXPECT_EQ(q.work.unit_counter, 4);
  EXPECT_EQ(q.work.unit_type_counter, 2);
}

// With a density of N a unit is placed exactly when its density draw gives 0.
// A backup left without the file is put back for a campaign folder that qzd.ini keeps
// relative to the main folder too, whatever folder the campaign list made current.
TEST_F(InstallationsTest, ABackupIsPutBackForACampaignFolderKeptRelative) {
  q.settings.campaign_folder = "qzd_campaign\\Test";
  host->WriteFile(kCampaign + "\\infrastructures.bak", "old");
  for (const std::string& current : {kCampaign, std::string("\\sim")}) {
    SCOPED_TRACE(current);
    host->SetCurrentFolder(current);
    RestoreInfrastructures(q);
    EXPECT_EQ(host->FileExists(kFile) ? host->ReadFile(kFile) : "(none)", "old");
    EXPECT_FALSE(host->FileExists(kCampaign + "\\infrastructures.bak"));
    host->RenameFile(kFile, kCampaign + "\\infrastructures.bak");
  }
}

TEST_F(InstallationsTest, DensityDrawDecidesEachIntactUnit) {
  std::vector<Unit> units;
  for (int i = 0; i < 30; ++i) units.push_back({i, "1", "S9* 30.00'"});
  host->WriteFile(kFile, Record(0, "gun_us", "3", units));
  q.settings.object_density = 6;
  q.random.set_seed(77);
  std::vector<Random::Draw> draws;
  q.random.Record(&draws);
  ObjectsGenerator(q);
  ASSERT_EQ(draws.size(), 60u);
  std::string expected;
  int m = -1;
  for (int i = 0; i < 30; ++i) {
    EXPECT_EQ(draws[2 * i].range, 3);
    EXPECT_EQ(draws[2 * i + 1].range, 6);
    if (draws[2 * i + 1].result == 0) expected += "[unit." + std::to_string(++m) + "]\r\n";
  }
  std::string placed;
  for (std::size_t at = q.work.installation_units.find("[unit."); at != std::string::npos;
       at = q.work.installation_units.find("[unit.", at + 1))
    placed += q.work.installation_units.substr(at, q.work.installation_units.find('\n', at) - at + 1);
  EXPECT_EQ(placed, expected);
  EXPECT_GT(m, -1);
  EXPECT_LT(m, 29);
}

// Under "EW" the longitude is tested; a unit exactly at the front has sign 0 and is placed
// only for an installation without alliance.
TEST_F(InstallationsTest, EastWestFrontTestsTheLongitude) {
  q.campaign.orientation = "EW";
  q.campaign.front_pos = "E160* 0.00";
  q.campaign.front_sign = -1;  // the Allied side lies west of the front
  host->WriteFile(kFile, Record(0, "gun_us", "3",
                                {{0, "1", "S9* 0.00'", "E159* 30.00'"},                       // west: placed
                                 {1, "1", "S9* 0.00'", "E160* 30.00'"},                       // east: not
                                 {2, "1", "S9* 0.00'", "E160* 0.00'"}}) +                     // at the front: not
                             Record(1, "hut", "0", {{3, "1", "S9* 0.00'", "E160* 0.00'"}}));  // at the front: placed
  ObjectsGenerator(q);
  const std::string& units = q.work.installation_units;
  EXPECT_NE(units.find("[unit.0]\r\nid=1000\r\ntype_id=4201\r\nposition_lat=S9* 0.00'\r\nposition_lon=E159* 30.00'"),
            std::string::npos);
  EXPECT_NE(units.find("[unit.1]\r\nid=1001\r\ntype_id=4202\r\n"), std::string::npos);
  EXPECT_EQ(units.find("[unit.2]"), std::string::npos);
}

// Release 6.1 takes an installation's side from its built-in list: Russia (5) is Allied,
// Germany (2) Axis, and a country the list does not hold (7) has no alliance, so its
// units stand on either side.
TEST_F(InstallationsTest, ReleaseSixOneSidesFromTheBuiltInList) {
  q.release = Release::k61;
  q.campaign.orientation = "EW";
  q.campaign.front_pos = "E160* 0.00";
  q.campaign.front_sign = -1;  // the Allied side lies west of the front
  host->WriteFile(kFile, Record(0, "gun_us", "5",
                                {{0, "1", "S9* 0.00'", "E159* 30.00'"},     // west: placed
                                 {1, "1", "S9* 0.00'", "E160* 30.00'"}}) +  // east: not
                             Record(1, "hut", "7",
                                    {{2, "1", "S9* 0.00'", "E160* 0.00'"},      // front: placed
                                     {3, "1", "S9* 0.00'", "E160* 30.00'"}}) +  // east: placed
                             Record(2, "depot_jp", "2",
                                    {{4, "1", "S9* 0.00'", "E159* 30.00'"},     // west: not
                                     {5, "1", "S9* 0.00'", "E160* 30.00'"}}));  // east: placed
  EXPECT_NO_THROW(ObjectsGenerator(q));
  std::string placed;
  const std::string& units = q.work.installation_units;
  for (std::size_t at = units.find("type_id="); at != std::string::npos; at = units.find("type_id=", at + 1))
    placed += units.substr(at + 8, 4) + " ";
  EXPECT_EQ(placed, "4201 4202 4202 4203 ");
}

TEST_F(InstallationsTest, FailuresLeaveTheFileAsItWas) {
  struct Case {
    const char* what;
    std::string file;  // "" : no file
    std::string message;
    Picker picker;
  };
  const std::string missing_dp =
      "In the INFRASTRUCTURES.QZD file, \"tank\" is listed, however,\r\n"
      "no DP exists in the AIRCRAFT, SHIPS, or OBJECTDP folder with that name.\r\n\r\n"
      "Please open the INFRASTRUCTURES.QZD file in a text editor and substitute an object for the missing one.";
  const Case cases[] = {
      {"no file", "", "File not found", Picker::kNone},
      {"a name without description",
       Record(0, "gun_us", "3", {{0, "1", "S9* 0.00'"}}) + Record(1, "tank", "3", {{1, "1", "S9* 0.00'"}}), missing_dp,
       Picker::kInfra},
      {"a count that is no number", Crlf({"[unit_type.0]", "name=hut", "allegiance=3", "two", ""}),
       "'two' is not a valid integer value", Picker::kNone},
      {"an empty line after the last record", Record(0, "hut", "3", {}) + "\r\n", "'' is not a valid integer value",
       Picker::kNone},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (host->FileExists(kFile)) host->DeleteFile(kFile);
    if (!c.file.empty()) host->WriteFile(kFile, c.file);
    q.face = Face();
    EXPECT_EQ(FailureOf([&] { ObjectsGenerator(q); }), c.message);
    EXPECT_EQ(q.face.picker.kind, c.picker);
    if (c.picker == Picker::kInfra) {
      EXPECT_EQ(q.face.picker.missing_name, "tank");
      EXPECT_EQ(q.face.title, "Select a Plane, Ship, or Object's DP.");
    }
    if (!c.file.empty()) {
      EXPECT_EQ(host->ReadFile(kFile), c.file);
    }
  }
}

// A unit count beyond the end of the file stops at its end: no line is made up.
TEST_F(InstallationsTest, CountBeyondTheFileEndStopsThere) {
  const std::string whole = Record(0, "hut", "3", {{0, "1", "S9* 30.00'"}});
  std::string file = whole;
  file.replace(file.find("\r\n1\r\n"), 5, "\r\n2000000000\r\n");
  host->WriteFile(kFile, file);
  ObjectsGenerator(q);
  EXPECT_EQ(host->ReadFile(kFile), file);
  EXPECT_NE(q.work.installation_units.find("[unit.0]"), std::string::npos);
}

// A unit that lacks one of its seven lines (header, status, four position lines, empty
// line) would shift every line after it: a status written over a position line, a unit
// without its latitude in the mission, empty lines added to a file cut off inside a unit.
// The step stops, naming the unit and the line, before the file is rewritten; only a
// last unit's closing empty line may be missing at the end of the file.
TEST_F(InstallationsTest, AUnitWithoutAllItsLinesStopsBeforeTheRewrite) {
  // Lines 6 to 12 are [unit.0], 13 to 19 [unit.1], 25 to 31 [unit.2].
  const std::string whole = Record(0, "gun_us", "3", {{0, "1", "S9* 25.00'"}, {1, "1", "S9* 26.00'"}}) +
                            Record(1, "hut", "0", {{2, "1", "S8* 10.00'"}});
  const auto message = [](const std::string& unit, const std::string& fault) {
    return "The unit " + unit + " of infrastructures.qzd is not whole: " + fault +
           ".\r\nPlease correct the file in a text editor.  infrastructures.qzd has not been changed.";
  };
  struct Case {
    const char* what;
    std::size_t line;  // 1-based line to drop, or (with `cut`) the last line kept
    bool cut;
    std::string message;
  };
  const Case cases[] = {
      {"no status", 14, false, message("[unit.1] (line 13)", "line 14 should hold its status, one digit")},
      {"no latitude", 15, false, message("[unit.1] (line 13)", "line 18 should be its position_pbh line")},
      {"no position_pbh line", 11, false, message("[unit.0] (line 6)", "line 11 should be its position_pbh line")},
      {"no empty line after it", 12, false, message("[unit.0] (line 6)", "line 12 should be empty")},
      {"no header", 13, false, message("at line 13", "line 13 should be its \"[unit.\" header")},
      {"no status in the file's last unit", 26, false,
       message("[unit.2] (line 25)", "line 26 should hold its status, one digit")},
      {"no latitude in the file's last unit", 27, false,
       message("[unit.2] (line 25)", "line 30 should be its position_pbh line")},
      {"cut off after its latitude", 27, true, message("[unit.2] (line 25)", "the file ends inside it")},
      {"cut off after its header", 25, true, message("[unit.2] (line 25)", "the file ends inside it")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> lines = platform::SplitLines(whole);
    if (c.cut)
      lines.resize(c.line);
    else
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(c.line - 1));
    const std::string file = platform::JoinLines(lines);
    host->WriteFile(kFile, file);
    EXPECT_EQ(FailureOf([&] { ObjectsGenerator(q); }), c.message);
    EXPECT_EQ(host->ReadFile(kFile), file);
  }

  // A count above the units of its record: the next record's header is no unit.
  std::string counted = whole;
  counted.replace(counted.find("allegiance=3\r\n2\r\n") + 14, 1, "3");
  host->WriteFile(kFile, counted);
  EXPECT_EQ(FailureOf([&] { ObjectsGenerator(q); }), message("at line 20", "line 20 should be its \"[unit.\" header"));

  // The file may end in place of its last unit's empty line; the rewrite adds it.
  host->WriteFile(kFile, whole.substr(0, whole.size() - 2));
  ObjectsGenerator(q);
  EXPECT_EQ(host->ReadFile(kFile), whole);
}

// An empty file places nothing and stays empty.
TEST_F(InstallationsTest, EmptyFilePlacesNothing) {
  host->WriteFile(kFile, "");
  ObjectsGenerator(q);
  EXPECT_EQ(host->ReadFile(kFile), "");
  EXPECT_EQ(q.work.installation_types, "");
  EXPECT_EQ(q.work.installation_units, "");
}

// Release 6.1 stops at a backup (infrastructures.bak) already in the current folder: one
// left in a current folder other than the campaign folder stops every generation until it
// is removed, one in the campaign folder is deleted first. Otherwise the file is rewritten
// in one piece; a rewrite that fails leaves it as it was and no backup beside it.
class Release61Installations : public InstallationsTest {
 protected:
  const std::string kMainBackup = "\\sim\\infrastructures.bak";
  const std::string kCampaignBackup = kCampaign + "\\infrastructures.bak";
  const std::string kRecords = Record(0, "hut", "3", {{0, "0", "S9* 30.00'"}, {1, "1", "S9* 30.00'"}}) +
                               Record(1, "hut", "4", {{2, "0", "S8* 30.00'"}});

  Release61Installations() { q.settings.object_density = 0; }
  // A generator state like the fixture's, of `release`, on another host.
  void Like(Qzd& other, Release release, std::uint32_t seed) const {
    other.release = release;
    other.settings = q.settings;
    other.campaign = q.campaign;
    other.nations = q.nations;
    other.random.set_seed(seed);
    other.work.ResetForGeneration();
  }
  // What release 6.31 writes for the file `before` and the seed.
  std::string RewrittenBy631(const std::string& before, std::uint32_t seed) const {
    auto other = platform::NewMemoryHost();
    for (const char* f : {"\\sim\\objects_dp", "\\sim\\qzd_campaign\\Test"}) other->CreateFolder(f);
    other->WriteFile(kMain + "objects_dp\\hut.dp", "[general]\r\n");
    other->WriteFile(kFile, before);
    Qzd q631(*other);
    Like(q631, Release::k631, seed);
    ObjectsGenerator(q631);
    return other->ReadFile(kFile);
  }
};

TEST_F(Release61Installations, LeftoverBackupsAndFailedRewrites) {
  const std::string kBackupMessage =
      "Unable to create backup file as one already exists.  Please rename or delete the infrastructures.bak file and "
      "run again.";
  struct Case {
    const char* what;
    std::string current;         // the current folder
    std::string leftover;        // a backup already there ("" none)
    std::string file;            // infrastructures.qzd ("" the fixture's records)
    std::set<std::string> full;  // writes that fail
    std::string message;         // "(no failure)" when the rewrite succeeds
    bool leftover_stays;
  };
  const std::string bad_count = Crlf({"[unit_type.0]", "name=hut", "allegiance=3", "two", ""});
  const std::string ok = "(no failure)";
  const Case cases[] = {
      {"in the campaign folder", kCampaign, "", "", {}, ok, false},
      {"a leftover in the campaign folder is deleted first", kCampaign, kCampaignBackup, "", {}, ok, false},
      {"in the main folder", "\\sim", "", "", {}, ok, false},
      {"a leftover in the main folder stops it", "\\sim", kMainBackup, "", {}, kBackupMessage, true},
      {"a leftover in the campaign folder is deleted all the same", "\\sim", kCampaignBackup, "", {}, ok, false},
      {"a count that is no number", kCampaign, "", bad_count, {}, "'two' is not a valid integer value", false},
      {"the new file cannot be written", "\\sim", "", "", {kFile}, "Disk full", false},
  };
  for (const Case& c : cases) {
    for (const std::string& b : {kMainBackup, kCampaignBackup})
      if (host->FileExists(b)) host->DeleteFile(b);
    if (!c.leftover.empty()) host->WriteFile(c.leftover, "old");
    for (int run = 0; run < 2; ++run) {  // the next generation meets what the first left
      SCOPED_TRACE(std::string(c.what) + (run ? ", again" : ""));
      const std::string before = c.file.empty() ? kRecords : c.file;
      host->WriteFile(kFile, before);
      host->SetCurrentFolder(c.current);
      testsupport::CuttingHost failing(*host, testsupport::kNoCut, c.full);
      Qzd q61(failing);
      Like(q61, Release::k61, 4711);

      EXPECT_EQ(FailureOf([&] { ObjectsGenerator(q61); }), c.message);
      EXPECT_EQ(host->ReadFile(kFile), c.message == ok ? RewrittenBy631(before, 4711) : before);
      EXPECT_FALSE(host->FileExists(kCampaignBackup));
      EXPECT_EQ(host->FileExists(kMainBackup), c.leftover_stays);
      if (c.leftover_stays) {
        EXPECT_EQ(host->ReadFile(kMainBackup), "old");
      }
    }
  }
}

// Cut off at any change of the rewrite (as when the program ends there), the file is the
// old one or the new one, no backup is left beside it, and the next generation runs.
TEST_F(Release61Installations, ACutRewriteLeavesTheOldOrTheNewFile) {
  host->SetCurrentFolder("\\sim");
  host->WriteFile(kFile, kRecords);
  testsupport::CuttingHost counting(*host, testsupport::kNoCut);
  Qzd whole(counting);
  Like(whole, Release::k61, 1);
  ObjectsGenerator(whole);
  const std::string rewritten = host->ReadFile(kFile);
  ASSERT_GT(counting.changes(), 0u);
  for (std::size_t cut = 0; cut < counting.changes(); ++cut) {
    SCOPED_TRACE(cut);
    host->WriteFile(kFile, kRecords);
    testsupport::CuttingHost cutting(*host, cut);
    Qzd q61(cutting);
    Like(q61, Release::k61, 1);
    EXPECT_THROW(ObjectsGenerator(q61), testsupport::Cut);
    ASSERT_TRUE(host->FileExists(kFile));
    const std::string after = host->ReadFile(kFile);
    EXPECT_TRUE(after == kRecords || after == rewritten);
    EXPECT_FALSE(host->FileExists(kMainBackup));
    EXPECT_FALSE(host->FileExists(kCampaignBackup));
    Qzd next(*host);
    Like(next, Release::k61, 1);
    EXPECT_NO_THROW(ObjectsGenerator(next));
    EXPECT_EQ(host->ReadFile(kFile), RewrittenBy631(after, 1));
  }
}

}  // namespace
}  // namespace qzd
