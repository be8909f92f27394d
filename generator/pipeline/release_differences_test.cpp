// Where the two releases of the generator differ, shown on whole generations of the
// pipeline's small simulator folder: one table of cases, each run as release 6.31 and as
// release 6.1 over a few seeds, with what each release must give.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/pipeline/pipeline.h"
#include "generator/simulator/nations.h"
#include "platform/failure.h"
#include "platform/host.h"
#include "testsupport/pipeline_sim_fixture.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

// Runs whole generations of the small simulator folder under both releases and compares a short
// text per case with what each release must give. Each run builds a fresh SimCopy: its constructor
// prepares a temporary copy, picks the release and seed and makes the copy's sim folder current.
// The case's setup then edits campaign or simulator files through that copy, Generate runs the
// Mission button and turns a failure into its message, and observe reads the resulting files and
// rows into one line of text. Helpers such as SetInstallations, Backups and LineAfter keep those
// setups and observations short and comparable.
const char kCampaign[] = "sim/qzd_campaign/Test/";

// One generation on a fresh copy of the small simulator folder, the main folder current
// (where the program and its qzd.ini are).
struct SimCopy {
  // Members are built in declaration order (tmp, host, q), so q gets a live host and the body can
  // use tmp. The release and small_squadrons are set after UsePipelineSim, so these values are the
  // ones in force for the run.
  SimCopy(Release release, std::uint32_t seed) : host(platform::NewDiskHost()), q(*host) {
    UsePipelineSim(q, tmp, seed);
    q.release = release;
    q.settings.small_squadrons = false;
    // Making the copy's sim folder current is what places "the current folder" of the backup cases
    // at sim/, where Backups looks for sim/infrastructures.bak.
    host->SetCurrentFolder(tmp.At("sim"));
  }
  std::string Campaign(const std::string& name) const { return tmp.Read(kCampaign + name); }
  void SetCampaign(const std::string& name, const std::string& text) const { tmp.Write(kCampaign + name, text); }
  // Inserts `text` into a campaign file before `before`.
  void Insert(const std::string& name, const std::string& before, const std::string& text) const {
    std::string file = Campaign(name);
    file.insert(file.find(before), text);
    SetCampaign(name, file);
  }
  // The row of the squadron or task force named `name` (nullptr when there is none).
  const Row* RowNamed(const std::string& name) const {
    for (const Row& row : q.work.rows)
      if (row.name == name) return &row;
    return nullptr;
  }
  // The generation's failure message, or "generated".
  std::string Generate() {
    if (q.release == Release::k631) CountryCfg(q);  // as the start-up of qzd does; qzd61 reads no country file
    // Only platform::Failure becomes a result string, so the tables can compare failure messages
    // as text; any other exception ends the test.
    try {
      MissionButtonClick(q);
    } catch (const platform::Failure& f) {
      return f.what();
    }
    return "generated";
  }

  testsupport::TempFolder tmp;
  std::unique_ptr<platform::Host> host;
  Qzd q;
};

// The line of `text` that begins with `key` after the first occurrence of `after`.
std::string LineAfter(const std::string& text, const std::string& after, const std::string& key) {
  // When `after` is absent, find returns npos and searching from npos finds nothing, so the result
  // is "(none)". A key on the last line with no CRLF yields the rest of the text.
  const std::size_t from = text.find(key, text.find(after));
  if (from == std::string::npos) return "(none)";
  return text.substr(from, text.find("\r\n", from) - from);
}

std::string Squadron(const std::string& name, int country, const std::string& planes, const std::string& roster) {
  // Builds a full record under the header [squadron.9] with the given allegiance and plane count,
  // inserted by the cases ahead of [squadron.1].
  std::string record = "[squadron.9]\r\nname=" + name + "\r\nstartdt=01/08/1942\r\nallegiance=" + IntToStr(country) +
                       "\r\ntype_id=f4f4\r\nupdate=01/01/1943\r\ntype_id=none\r\nbase=Henderson\r\nskill=2\r\n"
                       "planes=" +
                       planes + "\r\n";
  // Eight roster lines whose names end in the slot number; with roster "Pilot " they run "Pilot 0"
  // to "Pilot 7", and with "Digger " slot 2 is "Digger 2", the name the Australian case's
  // debriefing shoots down.
  for (int slot = 0; slot < 8; ++slot) record += "2 1 000 000 000 " + roster + IntToStr(slot) + "\r\n";
  return record + "\r\n";
}

const char kBackupMessage[] =
    "Unable to create backup file as one already exists.  Please rename or delete the infrastructures.bak file and "
    "run again.";

// A record of infrastructures.qzd with one unit.
const char kInstallations[] =
    "[unit_type.0]\r\nname=kagero\r\nallegiance=4\r\n1\r\n\r\n"
    "[unit.0]\r\n1\r\nposition_lat=S8* 30.00'\r\nposition_lon=E157* 0.00'\r\nposition_alt=0.00\r\n"
    "position_pbh=0.00,0.00,0.00\r\n\r\n";

// Writes the one-record infrastructures.qzd with the first `from` in it replaced by `to`.
void SetInstallations(const SimCopy& r, const std::string& from = "", const std::string& to = "") {
  std::string file = kInstallations;
  // An empty `from` leaves the record as it is; a non-empty `from` must occur in it, or find gives
  // npos and replace throws std::out_of_range.
  if (!from.empty()) file.replace(file.find(from), from.size(), to);
  r.SetCampaign("infrastructures.qzd", file);
}

// Backups in the current folder and in the campaign folder, "1" for each one present.
std::string Backups(const SimCopy& r) {
  // Two digits, current folder first: "10" means a backup only under sim/, "00" means none in
  // either place.
  return IntToStr(r.tmp.Exists("sim/infrastructures.bak")) +
         IntToStr(r.tmp.Exists(std::string(kCampaign) + "infrastructures.bak"));
}

// The one-record infrastructures.qzd moved to `to`, as a rewrite through a backup cut off
// between its two files leaves it.
void MoveInstallationsTo(const SimCopy& r, const std::string& to) {
  SetInstallations(r);
  // Writing first and then renaming leaves the campaign folder without infrastructures.qzd and the
  // record's bytes under the new name only.
  std::filesystem::rename(r.tmp.At(std::string(kCampaign) + "infrastructures.qzd"), r.tmp.At(to));
}

// Whether infrastructures.qzd holds the record again (its status may have changed).
std::string RestoredInstallations(SimCopy& r, const std::string& outcome) {
  const std::string file = std::string(kCampaign) + "infrastructures.qzd";
  // Only the size is compared, so a record whose status text changed but kept its length counts as
  // kept; a missing file counts as lost.
  const bool kept = r.tmp.Exists(file) && r.tmp.Read(file).size() == std::string(kInstallations).size();
  return outcome + (kept ? ", records kept" : ", records lost") + ", backups " + Backups(r);
}

TEST(ReleaseDifferences, WholeGenerations) {
  struct Case {
    const char* what;
    std::function<void(SimCopy&)> setup;
    std::function<std::string(SimCopy&, const std::string& outcome)> observe;
    std::string release631;
    std::string release61;
  };
  const Case cases[] = {
      {"a squadron of eight that lost three pilots",
       [](SimCopy& r) {
         r.tmp.Write("sim/missions/debrief.txt",
                     "Saburo Sakai was shot down.\r\nToshio Ota was shot down.\r\nKenji Okabe was shot down.\r\n");
       },
       [](SimCopy& r, const std::string& outcome) {
         // The three new pilots are named from Japan's pools (places 0 to 29 hold all draws).
         const Row* row = r.RowNamed("Tainan Kokutai");
         // Index 4 is the allegiance the generation's Japanese records carry. Empty pool entries
         // are skipped so that they cannot match a name, and a missing row leaves the count at 0.
         const Nation& japan = r.q.nations[4];
         int pooled = 0;
         for (int slot : {0, 2, 7})
           for (int f = 0; f < 30; ++f)
             for (int l = 0; l < 30; ++l)
               if (row != nullptr && !japan.first_names[f].empty() && !japan.last_names[l].empty() &&
                   row->slots[slot].name == japan.first_names[f] + " " + japan.last_names[l])
                 ++pooled;
         return outcome + ", " + LineAfter(r.Campaign("squadrons.qzd"), "name=Tainan Kokutai", "planes=") + ", " +
                IntToStr(pooled) + " named from the pools";
       },
       "generated, planes=5, 3 named from the pools", "generated, planes=6, 3 named from the pools"},
      {"a task force of eight that lost two ships",
       [](SimCopy& r) {
         std::string ships = r.Campaign("ships.qzd");
         // The sample task force must hold "ships=4"; raising it to 8 gives the eight ships from
         // which the debriefing sinks two.
         ships.replace(ships.find("ships=4"), 7, "ships=8");
         r.SetCampaign("ships.qzd", ships);
         r.tmp.Write("sim/missions/debrief.txt", "DD Kagero was sunk.\r\nDD Oyashio was sunk.\r\n");
       },
       [](SimCopy& r, const std::string& outcome) {
         return outcome + ", " + LineAfter(r.Campaign("ships.qzd"), "name=Reinforcement Group", "ships=");
       },
       "generated, ships=6", "generated, ships=7"},
      {"a squadron without aircraft still draws its flight size",
       [](SimCopy& r) { r.Insert("squadrons.qzd", "[squadron.1]", Squadron("VMF-212", 3, "0", "Pilot ")); },
       [](SimCopy& r, const std::string& outcome) {
         const Row* row = r.RowNamed("VMF-212");
         if (row == nullptr) return outcome + ", no row";
         const int size = row->plan.flight_size;
         // The drawn size depends on the seed, so any of 3, 5 or 7 is folded into one text and one
         // expected string covers all three seeds; any other value, such as 0, is shown as it is.
         return outcome + ", planes " + IntToStr(row->planes) + ", flight size " +
                (size == 3 || size == 5 || size == 7 ? "3, 5 or 7" : IntToStr(size));
       },
       "generated, planes 1, flight size 0", "generated, planes 1, flight size 3, 5 or 7"},
      {"an Australian pilot shot down (a nation without names)",
       [](SimCopy& r) {
         // Adds country 10 to an alliance so that the squadron's allegiance is known to
         // country.cfg even though that nation has no name pools.
         r.tmp.Write("sim/country.cfg", r.tmp.Read("sim/country.cfg") +
                                            "\r\n[alliance.1]\r\ncountry.10=10\r\n[country.10]\r\nname=Australia\r\n");
         r.Insert("squadrons.qzd", "[squadron.1]", Squadron("No. 75 Sqn", 10, "8", "Digger "));
         r.tmp.Write("sim/missions/debrief.txt", "Digger 2 was shot down.\r\n");
       },
       [](SimCopy& r, const std::string& outcome) {
         const std::string squadrons = r.Campaign("squadrons.qzd");
         // LineAfter returns the line from "000 000 000 No. 75" on; substr(12) drops the three
         // "000 " groups (3 × 4 = 12 characters), leaving the slot's name.
         return outcome + ", " + LineAfter(squadrons, "name=No. 75 Sqn", "planes=") + ", slot 2 " +
                LineAfter(squadrons, "name=No. 75 Sqn", "000 000 000 No. 75").substr(12);
       },
       "generated, planes=7, slot 2 No. 75 Sqn_2", "generated, planes=8, slot 2 No. 75 Sqn_2"},
      {"a squadron of country 7, a number no nation has",
       [](SimCopy& r) { r.Insert("squadrons.qzd", "[squadron.1]", Squadron("Escadrille 7", 7, "8", "Pilot ")); },
       [](SimCopy&, const std::string& outcome) { return outcome; },
       "A nation in the campaign is not present in the Country.cfg file.", "generated"},
      {"a Russian task force at sea",
       [](SimCopy& r) {
         // Appends a task force of allegiance 5 whose second to eighth ship lines carry the name
         // "kagero Sunk".
         r.SetCampaign("ships.qzd", r.Campaign("ships.qzd") +
                                        "[squadron.1]\r\nname=Soviet Group\r\nstartdt=01/08/1942\r\nallegiance=5\r\n"
                                        "skill=2\r\nwaypoint=2\r\nships=2\r\nname=kagero Smely\r\n"
                                        "name=kagero Sunk\r\nname=kagero Sunk\r\nname=kagero Sunk\r\n"
                                        "name=kagero Sunk\r\nname=kagero Sunk\r\nname=kagero Sunk\r\n"
                                        "name=kagero Sunk\r\n\r\n");
         std::string path =
             "[unit_type.1]\r\nname=kagero\r\nunit_family=5\r\ncategory=15\r\nallegiance=5\r\n"
             "waypoint=11\r\n[waypoint_path.1]\r\n";
         // Twelve waypoints for the new unit type: i / 4 steps the latitude down from S12 and i %
         // 4 cycles the longitude E160 to E163, so i = 5 gives "S11* 0.00',E161* 0.00'".
         for (int i = 0; i <= 11; ++i)
           path += "waypoint." + IntToStr(i) + "=S" + IntToStr(12 - i / 4) + "* 0.00',E16" + IntToStr(i % 4) +
                   "* 0.00'\r\n";
         r.SetCampaign("taskforces.qzd", r.Campaign("taskforces.qzd") + path + "\r\n");
       },
       [](SimCopy& r, const std::string& outcome) {
         const Row* row = r.RowNamed("Soviet Group");
         return outcome + ", alliance " + (row == nullptr ? "(no row)" : IntToStr(row->alliance));
       },
       "The nation in the QZD Taskforces file is not in the Country.cfg file., alliance 0", "generated, alliance 1"},
      {"a Russian installation on the enemy's side of the front",
       [](SimCopy& r) { SetInstallations(r, "allegiance=4", "allegiance=5"); },
       [](SimCopy& r, const std::string& outcome) {
         // The installation's latitude from kInstallations appearing in Mission.mis is taken as
         // the unit having been placed.
         const bool placed =
             r.tmp.Read("sim/campaigns/Mission.mis").find("position_lat=S8* 30.00'") != std::string::npos;
         return outcome + (placed ? ", placed" : ", not placed");
       },
       "generated, placed", "generated, not placed"},
      {"the installations rewritten through the backup", [](SimCopy& r) { SetInstallations(r); },
       [](SimCopy& r, const std::string& outcome) {
         const std::string file = r.Campaign("infrastructures.qzd");
         // Only the first 50 characters are compared, so a rewrite that changes later fields still
         // counts as keeping the records.
         const std::string kept = file.substr(0, 50) == std::string(kInstallations).substr(0, 50) ? "kept" : "lost";
         return outcome + ", records " + kept + ", backups " + IntToStr(r.tmp.Exists("sim/infrastructures.bak")) +
                IntToStr(r.tmp.Exists(std::string(kCampaign) + "infrastructures.bak"));
       },
       "generated, records kept, backups 00", "generated, records kept, backups 00"},
      {"a leftover backup in the current folder",
       [](SimCopy& r) {
         SetInstallations(r);
         // A backup already under sim/ before the run; the observation shows whether the run left
         // it and infrastructures.qzd as they were.
         r.tmp.Write("sim/infrastructures.bak", "leftover");
       },
       [](SimCopy& r, const std::string& outcome) {
         const bool as_it_was = r.Campaign("infrastructures.qzd") == kInstallations;
         return outcome + (as_it_was ? ", file as it was, " : ", file changed, ") +
                r.tmp.Read("sim/infrastructures.bak");
       },
       "generated, file as it was, leftover", std::string(kBackupMessage) + ", file as it was, leftover"},
      {"a leftover backup in the campaign folder",
       [](SimCopy& r) {
         SetInstallations(r);
         r.SetCampaign("infrastructures.bak", "leftover");
         // With the campaign folder made current, "current folder" and "campaign folder" name the
         // same place, so the leftover backup sits in both.
         r.host->SetCurrentFolder(r.tmp.At("sim/qzd_campaign/Test"));
       },
       [](SimCopy& r, const std::string& outcome) {
         return outcome + ", backup " + IntToStr(r.tmp.Exists(std::string(kCampaign) + "infrastructures.bak"));
       },
       "generated, backup 0", "generated, backup 0"},
      {"a rewrite that fails", [](SimCopy& r) { SetInstallations(r, "\r\n1\r\n", "\r\nx\r\n"); },
       [](SimCopy& r, const std::string& outcome) {
         // The file still holding the unchanged "x" line shows the failed rewrite left it as
         // written by the setup.
         const bool untouched = r.Campaign("infrastructures.qzd").find("allegiance=4\r\nx\r\n") != std::string::npos;
         return outcome + (untouched ? ", file untouched" : ", file lost") + ", backup " +
                IntToStr(r.tmp.Exists("sim/infrastructures.bak"));
       },
       "'x' is not a valid integer value, file untouched, backup 0",
       "'x' is not a valid integer value, file untouched, backup 0"},
      {"a write-protected infrastructures.qzd, generated twice",
       [](SimCopy& r) {
         SetInstallations(r);
         // Removing owner write makes the rewrite of infrastructures.qzd fail; observe restores
         // the permission before the third generation.
         std::filesystem::permissions(r.tmp.At(std::string(kCampaign) + "infrastructures.qzd"),
                                      std::filesystem::perms::owner_write, std::filesystem::perm_options::remove);
       },
       [](SimCopy& r, const std::string& outcome) {
         const std::string file = std::string(kCampaign) + "infrastructures.qzd";
         const bool as_it_was = r.tmp.Read(file) == kInstallations;
         // Backups are read before the second generation so that they describe the first run only.
         const std::string backups = Backups(r);
         const std::string again = r.Generate();
         std::filesystem::permissions(r.tmp.At(file), std::filesystem::perms::owner_write,
                                      std::filesystem::perm_options::add);
         // Any message naming "File access denied" is reduced to a fixed text, so the expected
         // string does not hold the message's full wording or path.
         const auto denied = [](const std::string& text) {
           return Contains(text, "File access denied") ? std::string("access denied") : text;
         };
         return denied(outcome) + (as_it_was ? ", file as it was" : ", file changed") + ", backups " + backups +
                ", again " + denied(again) + ", writable again " + r.Generate();
       },
       "access denied, file as it was, backups 00, again access denied, writable again generated",
       "access denied, file as it was, backups 00, again access denied, writable again generated"},
      {"a backup without the file, in the current folder: perhaps another campaign's, so left where it is",
       [](SimCopy& r) { MoveInstallationsTo(r, "sim/infrastructures.bak"); }, RestoredInstallations,
       "File not found, records lost, backups 10", "File not found, records lost, backups 10"},
      {"a backup without the file, left in the campaign folder",
       [](SimCopy& r) { MoveInstallationsTo(r, std::string(kCampaign) + "infrastructures.bak"); },
       RestoredInstallations, "generated, records kept, backups 00", "generated, records kept, backups 00"},
  };
  // Fourteen cases, each under both releases and three seeds, make 84 runs, each on its own fresh
  // SimCopy so no run sees another's files.
  for (const Case& c : cases) {
    for (const Release release : {Release::k631, Release::k61}) {
      for (const std::uint32_t seed : {7u, 1942u, 20240101u}) {
        SCOPED_TRACE(std::string(c.what) + (release == Release::k61 ? ", release 6.1" : ", release 6.31") + ", seed " +
                     std::to_string(seed));
        SimCopy run(release, seed);
        c.setup(run);
        const std::string outcome = run.Generate();
        // The expected text is picked by release; a single observation string carries the outcome
        // and the effects, so one mismatch shows them all.
        EXPECT_EQ(c.observe(run, outcome), release == Release::k61 ? c.release61 : c.release631);
      }
    }
  }
}

}  // namespace
}  // namespace qzd
