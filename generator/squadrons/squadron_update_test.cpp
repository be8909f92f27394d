// Tests of the squadron update.
#include "generator/squadrons/squadron_update.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/simulator/debrief.h"
#include "generator/simulator/nations.h"
#include "generator/squadrons/squadron_file.h"
#include "platform/failure.h"
#include "platform/textlines.h"
#include "testsupport/campaign_records_fixture.h"
#include "testsupport/sample_folder_fixture.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

using Lines = std::vector<std::string>;

// The campaign folder. The constructor creates it, and the settings name it as the main folder
// plus campaign_folder.
const char kCampaign[] = "sim\\qzd_campaign\\G";
// Nation 3 gets alliance 1 and name pools in the constructor. Nation 7 gets alliance -1 and no
// pools.
const char kUs[] = "allegiance=3";
const char kJapan[] = "allegiance=7";

// The player's nine lines in PlayerRecord::Line order. The planes, later-aircraft and update lines
// can be varied per case.
Lines Player(const std::string& planes = "planes=6", const std::string& later = "type_id=none",
             const std::string& update = "15/03/1943") {
  return {"[player squadron]", "name=VMF-223", kUs,   "type_id=f4f", "update=" + update, later,
          "base=Henderson",    "skill=2",      planes};
}

// Each name is distinct, so a debrief hit on a full name picks exactly one slot. Skills and
// aggressions differ between slots.
const Lines kNamedRoster = {"2 1 000 000 000 John Smith", "3 0 000 000 000 Bill Jones", "1 2 000 000 000 Carl Wise",
                            "0 0 000 000 000 Al Brown",   "4 1 000 000 000 Ed Gray",    "2 1 000 000 000 Tom Hill",
                            "2 1 000 000 000 Sam Ray",    "2 1 000 000 000 Joe Dunn"};

// The default is a US f4f squadron with skill 2, five planes, no later aircraft and the named
// roster.
struct Squadron {
  std::string name = "VF-3";
  std::string allegiance = kUs;
  std::string aircraft = "f4f";
  std::string update = "15/03/1943";
  std::string later = "none";
  std::string skill = "2";
  std::string planes = "5";
  Lines roster = kNamedRoster;

  // The country number is passed without its "allegiance=" prefix. blank_after is false because
  // Squadrons adds the blanks itself.
  Lines Record(int number) const {
    return testsupport::SquadronRecordLines({.number = number,
                                             .name = name,
                                             .allegiance = allegiance.substr(std::string("allegiance=").size()),
                                             .aircraft = aircraft,
                                             .update = update,
                                             .later = later,
                                             .skill = skill,
                                             .planes = planes,
                                             .roster = roster,
                                             .blank_after = false});
  }
};

Lines Squadrons(const std::vector<Squadron>& squadrons, const Lines& player = Player()) {
  Lines out = player;
  out.emplace_back();
  for (std::size_t i = 0; i < squadrons.size(); ++i) {
    const Lines r = squadrons[i].Record(static_cast<int>(i));
    out.insert(out.end(), r.begin(), r.end());
    out.emplace_back();
  }
  return out;
}

// Every slot gets skill 2 and aggression 1, so only the names differ.
Lines Roster(const Lines& names) {
  Lines out;
  for (const auto& n : names) out.push_back("2 1 000 000 000 " + n);
  return out;
}

class SquadronUpdateTest : public ::testing::Test {
 protected:
  // An in-memory host with the folders the update reads. The campaign date 14/03/1942 and a set
  // seed make every draw repeatable.
  SquadronUpdateTest() : host_(platform::NewMemoryHost()), q_(*host_) {
    for (const char* f : {"sim", "sim\\qzd_campaign", kCampaign, "sim\\aircraft", "sim\\missions"})
      host_->CreateFolder(f);
    q_.settings.main_folder = "sim\\";
    q_.settings.campaign_folder = "qzd_campaign\\G";  // kCampaign, named from the main folder
    q_.settings.pilot_log_path = "sim\\PilotLog\\Joe Foss.log";
    q_.settings.small_squadrons = false;
    q_.pilot.allegiance_line = kUs;
    q_.campaign.day = 14;
    q_.campaign.month = 3;
    q_.campaign.year = 1942;
    q_.random.set_seed(12345);
    Nation& us = *q_.nations.Find(3);
    us.alliance = 1;
    us.first_names = {"Alan", "Bert", "Cole", "Dale", "Emil"};
    // Ranges 3 and 2: AHitDrawsTheNameThenTheSkillThenTheDrift expects a new name drawn as
    // Random(3) into the first names, then Random(2) into the last names.
    us.first_name_range = 3;
    us.last_names = {"Adams", "Baker", "Clark", "Drake", "Evans"};
    us.last_name_range = 2;
    q_.nations.Find(7)->alliance = -1;  // no name lists: replacements are named "<squadron>_<slot>"
    // f4f and a6m2 are category 1 and sbd is category 2. The night limit on flight size applies
    // only to category 1.
    Aircraft("f4f", 1);
    Aircraft("sbd", 2);
    Aircraft("a6m2", 1);
  }

  // Writes a .dp file whose [misc_data] category the update reads. An aircraft with no folder
  // stops the update.
  void Aircraft(const std::string& name, int category) {
    host_->CreateFolder("sim\\aircraft\\" + name);
    platform::WriteLines(*host_, "sim\\aircraft\\" + name + "\\" + name + ".dp",
                         {"[misc_data]", "category=" + IntToStr(category)});
  }
  void Write(const Lines& lines) { platform::WriteLines(*host_, FileName(), lines); }
  Lines Written() const { return platform::ReadLines(*host_, FileName()); }
  std::string FileName() const { return q_.settings.CampaignFile("squadrons.qzd"); }
  // Replaces the debrief with one "<unit> was shot down." line per unit and reads it in. An empty
  // list clears hits left from an earlier case.
  void ShotDown(const Lines& units) {
    Lines debrief;
    for (const auto& u : units) debrief.push_back(u + " was shot down.");
    platform::WriteLines(*host_, "sim\\missions\\debrief.txt", debrief);
    ReadDebrief(q_);
  }
  // Writes n friendly losses to the event log. PlayerPlanes expects each one to take a plane off
  // the player's count.
  void FriendlyLosses(int n) {
    Lines log;
    for (int i = 0; i < n; ++i) {
      log.push_back("victim_type=1");
      log.push_back("isfriendly=True");
    }
    platform::WriteLines(*host_, "sim\\events.log", log);
  }
  // The message of the failure `f` raises, and squadrons.qzd left as it was.
  std::string FailureOf(const Lines& file) {
    Write(file);
    try {
      SquadronUpdate(q_);
    } catch (const platform::Failure& f) {
      // Checked inside the catch, so every expected failure also proves the file was left as it
      // was.
      EXPECT_EQ(Written(), file);
      return f.what();
    }
    ADD_FAILURE() << "no failure";
    return "";
  }
  // Squadron rows follow the task-force rows, so SquadronRow(0) is the file's first squadron.
  const Row& SquadronRow(int i) const { return q_.work.At(q_.work.last_taskforce_row + 1 + i); }

  std::unique_ptr<platform::Host> host_;
  Qzd q_;
};

// Aircraft counts and flight sizes, which draws do not change.
TEST_F(SquadronUpdateTest, PlanesAndFlightSizes) {
  struct Case {
    const char* what;
    std::string planes;
    Lines roster;
    Lines shot_down;
    bool small = false;
    bool night = false;
    std::string aircraft = "f4f";
    int planes_after;
    int flight_size;
    int losses;
  };
  // The expected planes are the count plus one, capped at 8, less the losses, and not below 0. The
  // flight is planes - 1 (0 for none), at most 7, then at most 3 for small squadrons and 1 for a
  // night fighter. For example, 8 + 1 is capped to 8, less 3 losses gives 5, flight 4.
  const Case cases[] = {
      {"five, no losses", "5", kNamedRoster, {}, false, false, "f4f", 6, 5, 0},
      {"small squadrons", "5", kNamedRoster, {}, true, false, "f4f", 6, 3, 0},
      {"night, fighter", "5", kNamedRoster, {}, false, true, "f4f", 6, 1, 0},
      {"night, bomber", "5", kNamedRoster, {}, false, true, "sbd", 6, 5, 0},
      {"night, fighter, one plane", "0", kNamedRoster, {}, false, true, "f4f", 1, 0, 0},
      {"capped before the losses",
       "8",
       kNamedRoster,
       {"John Smith", "Carl Wise", "Joe Dunn"},
       false,
       false,
       "f4f",
       5,
       4,
       3},
      {"eight losses",
       "5",
       kNamedRoster,
       {"John Smith", "Bill Jones", "Carl Wise", "Al Brown", "Ed Gray", "Tom Hill", "Sam Ray", "Joe Dunn"},
       false,
       false,
       "f4f",
       0,
       0,
       8},
      {"after eight losses", "0", kNamedRoster, {}, false, false, "f4f", 1, 0, 0},
      {"then", "1", kNamedRoster, {}, false, false, "f4f", 2, 1, 0},
      {"roster without names", "5", Roster({"", "", " ", "", "", "", "", ""}), {}, false, false, "f4f", 0, 0, 8},
      {"unit named after the squadron (Pilot Names off)", "5", kNamedRoster, {"VF-3 2"}, false, false, "f4f", 5, 4, 1},
      {"name inside a longer name", "5", kNamedRoster, {"Lt. John Smithers"}, false, false, "f4f", 5, 4, 1},
      {"other squadrons' units", "5", kNamedRoster, {"VF-31 2", "VF-5 1"}, false, false, "f4f", 6, 5, 0},
      {"negative count", "-9", kNamedRoster, {}, false, false, "f4f", 0, 0, 0},
  };
  // q_.work is reset per case, so each case's squadron is SquadronRow(0), and ShotDown replaces
  // the previous case's hits.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    q_.settings.small_squadrons = c.small;
    q_.settings.night = c.night;
    Squadron s;
    s.planes = c.planes;
    // The " " name in "roster without names" is empty after Trim, so all eight slots are replaced:
    // 5 + 1 - 8 gives 0. Hits match by substring: "Lt. John Smithers" hits John Smith, while
    // "VF-31 2" contains no "VF-3 <slot>" unit name.
    s.roster = c.roster;
    s.aircraft = c.aircraft;
    ShotDown(c.shot_down);
    Write(Squadrons({s}));
    q_.work = WorkState{};
    SquadronUpdate(q_);
    const Row& row = SquadronRow(0);
    EXPECT_EQ(row.planes, c.planes_after);
    EXPECT_EQ(row.plan.flight_size, c.flight_size);
    EXPECT_EQ(row.losses, c.losses);
    EXPECT_EQ(Written()[19], "planes=" + IntToStr(c.planes_after));
  }
}

// Release 6.1: the losses come off before the cap, and the flight size is drawn again at
// the end of the record (3, 5 or 7, the planes count playing no part) before the Small
// Squadrons and Night limits.
TEST_F(SquadronUpdateTest, Release61PlanesAndFlightSizes) {
  // Under 6.1 the losses come off before the cap: 8 + 1 - 3 gives 6, and 8 + 1 with no losses is
  // capped to 8.
  q_.release = Release::k61;
  struct Case {
    const char* what;
    std::string planes;
    Lines shot_down;
    bool small;
    bool night;
    std::string aircraft;
    int planes_after;
    int losses;
  };
  const Lines three = {"John Smith", "Carl Wise", "Joe Dunn"};
  const Lines all = {"John Smith", "Bill Jones", "Carl Wise", "Al Brown", "Ed Gray", "Tom Hill", "Sam Ray", "Joe Dunn"};
  const Case cases[] = {
      {"losses before the cap", "8", three, false, false, "f4f", 6, 3},
      {"eight, no losses", "8", {}, false, false, "f4f", 8, 0},
      {"five, no losses", "5", {}, false, false, "f4f", 6, 0},
      {"none left", "0", {}, false, false, "f4f", 1, 0},
      {"eight losses", "5", all, false, false, "f4f", 0, 8},
      {"negative count", "-9", {}, false, false, "f4f", 0, 0},
      {"small squadrons", "0", {}, true, false, "f4f", 1, 0},
      {"night, fighter", "8", {}, false, true, "f4f", 8, 0},
      {"night, bomber", "8", {}, false, true, "sbd", 8, 0},
  };
  for (const Case& c : cases) {
    // The flight size is drawn at random, so each case runs under several seeds.
    for (std::uint32_t seed : {1u, 2u, 3u, 5u, 8u, 13u}) {
      SCOPED_TRACE(std::string(c.what) + ", seed " + IntToStr(static_cast<int>(seed)));
      q_.settings.small_squadrons = c.small;
      q_.settings.night = c.night;
      Squadron s;
      s.planes = c.planes;
      s.aircraft = c.aircraft;
      ShotDown(c.shot_down);
      Write(Squadrons({s}));
      q_.work = WorkState{};
      q_.random.set_seed(seed);
      std::vector<Random::Draw> draws;
      // Collects every draw the update makes. Passing nullptr afterwards stops the recording.
      q_.random.Record(&draws);
      SquadronUpdate(q_);
      q_.random.Record(nullptr);
      const Row& row = SquadronRow(0);
      EXPECT_EQ(row.planes, c.planes_after);
      EXPECT_EQ(row.losses, c.losses);
      EXPECT_EQ(Written()[19], "planes=" + IntToStr(c.planes_after));
      // The record's last draw is the flight size's.
      ASSERT_FALSE(draws.empty());
      ASSERT_EQ(draws.back().range, 3);
      // Results 0, 1 and 2 of Random(3) give flights of 3, 5 and 7.
      int flight = 3 + 2 * draws.back().result;
      // Small Squadrons caps the flight at 3, which every possible draw reaches.
      if (c.small) flight = 3;
      // A night fighter's flight is cut to 1, since every drawn flight is larger than 1.
      if (c.night && c.aircraft == "f4f") flight = 1;
      EXPECT_EQ(row.plan.flight_size, flight);
    }
  }
}

// Release 6.1 names a new pilot from places 0 to 29 of the nation's pools, first name
// drawn first; a nation without names gives the squadron's name, "_" and the slot.
TEST_F(SquadronUpdateTest, Release61PilotNamesComeStraightFromThePools) {
  q_.release = Release::k61;
  Nation& us = *q_.nations.Find(3);
  // Place 30 is filled too, but only places 0 to 29 are expected in the names.
  for (int i = 0; i <= 30; ++i) {
    us.first_names[static_cast<std::size_t>(i)] = "First" + IntToStr(i);
    us.last_names[static_cast<std::size_t>(i)] = "Last" + IntToStr(i);
  }
  Squadron japan;
  japan.name = "Tainan Ku";
  japan.allegiance = kJapan;
  japan.aircraft = "a6m2";
  // Nation 7's squadron. "Saburo" hits its slot 3, and nation 7 has no pools.
  japan.roster = Roster({"Sakai", "Ota", "Sasai", "Saburo", "Tsunoda", "Okabe", "Ito", "Endo"});
  Squadron us_squadron;
  us_squadron.roster[3] = "2 1 000 000 000 ";  // an empty name is replaced too
  for (std::uint32_t seed : {1u, 99u, 4242u}) {
    SCOPED_TRACE(seed);
    ShotDown({"John Smith", "Saburo"});
    Write(Squadrons({us_squadron, japan}));
    q_.work = WorkState{};
    q_.random.set_seed(seed);
    SquadronUpdate(q_);

    // Slot 0: a hit; then slots 1 and 2 draw their drifts; slot 3: an empty name.
    Random r(seed);
    // A second generator on the same seed replays the update's draws: slot 0's hit draws a first
    // name, a last name, then Random(3) for skill 2 + 1.
    const int first = r(30), last = r(30);
    r(3);
    // Three drifts each for slots 0, 1 and 2. Slot 3's empty name then draws its own first and
    // last names.
    for (int i = 0; i < 3 * 3; ++i) r(20);
    const int first3 = r(30), last3 = r(30);
    const Row& a = SquadronRow(0);
    EXPECT_EQ(a.slots[0].name, "First" + IntToStr(first) + " Last" + IntToStr(last));
    EXPECT_EQ(a.slots[3].name, "First" + IntToStr(first3) + " Last" + IntToStr(last3));
    // Two losses: the hit on slot 0 and the empty name in slot 3.
    EXPECT_EQ(a.losses, 2);
    // A nation with empty pools: the fallback name, never a name of one blank.
    const Row& b = SquadronRow(1);
    EXPECT_EQ(b.slots[3].name, "Tainan Ku_3");
    EXPECT_EQ(b.losses, 1);
    EXPECT_EQ(Written()[29 + 10 + 3].substr(16), "Tainan Ku_3");
  }
  // The next update finds the fallback name and takes no further loss.
  ShotDown({});
  q_.work = WorkState{};
  SquadronUpdate(q_);
  EXPECT_EQ(SquadronRow(1).losses, 0);
  EXPECT_EQ(SquadronRow(1).slots[3].name, "Tainan Ku_3");
}

TEST_F(SquadronUpdateTest, PlayerPlanes) {
  struct Case {
    std::string planes;
    int friendly_losses;
    bool small;
    int expected;
  };
  // The expected value is the count less friendly losses plus one, clamped to 2..8, then at most 4
  // with small squadrons. 8 + 1 gives 8; small 8 gives 4; small 3 + 1 = 4 is not over 4; "planes=
  // 7" reads 7 once its blanks are removed and gives 8.
  const Case cases[] = {
      {"planes=1", 3, false, 2},  // 1 - 3 + 1 = -1, raised to 2
      {"planes=5", 1, false, 5}, {"planes=8", 0, false, 8},  {"planes=8", 0, true, 4},
      {"planes=3", 0, true, 4},  {"planes= 7", 0, false, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.planes);
    q_.settings.small_squadrons = c.small;
    FriendlyLosses(c.friendly_losses);
    Write(Squadrons({Squadron{}}, Player(c.planes)));
    q_.work = WorkState{};
    SquadronUpdate(q_);
    EXPECT_EQ(q_.work.player.planes, c.expected);
    EXPECT_EQ(Written()[8], "planes=" + IntToStr(c.expected));
  }
}

TEST_F(SquadronUpdateTest, LossesReplacePilotsWithNewNames) {
  Squadron us;
  Squadron japan;
  japan.name = "Tainan Ku";
  japan.allegiance = kJapan;
  japan.aircraft = "a6m2";
  japan.roster = Roster({"Sakai", "Ota", "Sasai", "Saburo", "Tsunoda", "Okabe", "Ito", "Endo"});
  // Slot 0 is hit by name and again by its unit name; slot 1 by its unit name only.
  ShotDown({"Lt. John Smith", "VF-3 1", "VF-3 2", "Saburo"});
  Write(Squadrons({us, japan}));
  SquadronUpdate(q_);

  const Row& a = SquadronRow(0);
  // Slot 0 counts twice, once for each matching entry, and slot 1 once for "VF-3 2", giving 3.
  EXPECT_EQ(a.losses, 3);
  EXPECT_NE(a.slots[0].name, "John Smith");
  EXPECT_NE(a.slots[1].name, "Bill Jones");
  // No entry names Carl Wise or "VF-3 3", so slot 2 keeps its pilot.
  EXPECT_EQ(a.slots[2].name, "Carl Wise");
  for (int k : {0, 1}) {
    // Random(squadron skill + 1) and aggression 0, each maybe raised by the drift.
    EXPECT_LE(a.slots[k].skill, 3);
    EXPECT_LE(a.slots[k].aggression, 1);
  }
  const Row& b = SquadronRow(1);
  EXPECT_EQ(b.losses, 1);
  EXPECT_EQ(b.slots[3].name, "Tainan Ku_3");  // a nation without name lists
  EXPECT_EQ(Written()[29 + 10 + 3].substr(16), "Tainan Ku_3");
}

TEST_F(SquadronUpdateTest, AHitDrawsTheNameThenTheSkillThenTheDrift) {
  const Nation& us = q_.nations[3];
  for (std::uint32_t seed : {1u, 99u, 4242u, 31337u}) {
    SCOPED_TRACE(seed);
    ShotDown({"John Smith"});
    Write(Squadrons({Squadron{}}));
    q_.work = WorkState{};
    q_.random.set_seed(seed);
    SquadronUpdate(q_);
    Random r(seed);
    // Draws in update order: first-name place Random(3), last-name place Random(2), skill Random(2
    // + 1), then the three drifts.
    const int first = r(3), last = r(2), skill = r(3);
    const bool up = r(20) == 0, down = r(20) == 0, raise = r(20) == 0;
    const Slot& pilot = SquadronRow(0).slots[0];
    EXPECT_EQ(pilot.name, us.first_names[first] + " " + us.last_names[last]);
    // The drift only raises the skill, and the clamp keeps it at most 4.
    EXPECT_EQ(pilot.skill, std::min(skill + up, 4));
    // A new pilot's aggression starts at 0, then the two aggression drifts apply before the clamp.
    EXPECT_EQ(pilot.aggression, std::clamp(0 - down + raise, 0, 2));
    EXPECT_EQ(Written()[20], RosterLine(PilotSlot{pilot.name, pilot.skill, pilot.aggression}));
  }
}

TEST_F(SquadronUpdateTest, DrawsThreeDriftsPerPilotInSlotOrder) {
  // No losses: every slot draws exactly three Random(20): raise skill, lower and
  // raise aggression. Fix Squad Skill sets every skill to the squadron's first.
  q_.settings.fix_squad_skill = true;
  Squadron s;
  s.roster = Roster({"A", "B", "C", "D", "E", "F", "G", "H"});
  // Slot 4 has skill 4 and aggression 0. With fix_squad_skill its skill drops to the squadron's 2
  // before the drift.
  s.roster[4] = "4 0 000 000 000 E";
  int drifts = 0;
  for (std::uint32_t seed = 1; seed <= 40; ++seed) {
    q_.random.set_seed(seed);
    q_.work = WorkState{};
    Write(Squadrons({s}));
    SquadronUpdate(q_);
    Random expected(seed);
    for (int k = 0; k < kPilotSlots; ++k) {
      const int aggression0 = k == 4 ? 0 : 1;
      const bool up = expected(20) == 0, down = expected(20) == 0, raise = expected(20) == 0;
      drifts += up + down + raise;
      const PilotSlot p = ParseRosterLine(Written()[20 + k]);
      // 2 + 1 never reaches the clamp, so the skill is 3 exactly when the raise fired.
      EXPECT_EQ(p.skill, up ? 3 : 2) << "seed " << seed << " slot " << k;
      EXPECT_EQ(p.aggression, std::clamp(aggression0 - down + raise, 0, 2)) << "seed " << seed << " slot " << k;
    }
  }
  // Makes sure some drift fired in these seeds, so the checks above were not all on unchanged
  // values.
  EXPECT_GT(drifts, 0);
  // The next generation sets the skill back to the squadron's before drifting.
  q_.random.set_seed(7);
  q_.work = WorkState{};
  SquadronUpdate(q_);
  for (int k = 0; k < kPilotSlots; ++k) EXPECT_LE(SquadronRow(0).slots[k].skill, 3);
}

TEST_F(SquadronUpdateTest, LaterAircraftTakesOverOnItsDate) {
  Aircraft("f6f", 1);
  struct Case {
    int day;
    std::string update;
    std::string later;
    std::string aircraft;
  };
  // The campaign date is day/03/1942. Day 14 is before the update date 15/03 and keeps f4f; day 15
  // switches to f6f. "none" never switches, and "  F6F  " is read trimmed and lower-cased.
  const Case cases[] = {
      {14, "15/03/1942", "f6f", "f4f"},
      {15, "15/03/1942", "f6f", "f6f"},
      {15, "15/03/1942", "none", "f4f"},
      {28, "01/01/1942", "  F6F  ", "f6f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.later + " " + IntToStr(c.day));
    q_.campaign.day = c.day;
    Squadron s;
    s.update = c.update;
    s.later = c.later;
    // The player's record carries the same later-aircraft line and update date, so both records
    // are checked at once.
    Write(Squadrons({s}, Player("planes=6", "type_id=" + c.later, c.update)));
    q_.work = WorkState{};
    SquadronUpdate(q_);
    EXPECT_EQ(SquadronRow(0).aircraft, c.aircraft);
    // The player's later aircraft is lower-cased but not trimmed, so it is trimmed here before
    // comparing.
    EXPECT_EQ(Trim(q_.work.player.aircraft), c.aircraft);
    EXPECT_EQ(Written()[16], "type_id=" + c.later);  // the record keeps both lines
  }
  // "None" with a capital N names an aircraft folder called none once its date has come.
  q_.campaign.day = 15;
  Squadron s;
  s.update = "15/03/1942";
  s.later = "None";
  EXPECT_EQ(FailureOf(Squadrons({s})),
            "No aircraft folder found for none.\r\nPlease supply the path to a plane\r\n"
            "you wish to substitute and then\r\nregenerate the mission again.");
}

TEST_F(SquadronUpdateTest, RewritesOnlyPlanesAndRosterLines) {
  Squadron a;
  Squadron b;
  b.name = ">+-+ Option Marks";
  b.allegiance = kJapan;
  b.aircraft = "A6M2";
  Lines file = Squadrons({a, b});
  // Adds a comment before the first header.
  file.insert(file.begin() + 10, "; comment between records");
  // This blank goes before the last record's blank, and the final line then becomes "trailing
  // junk", so the file ends with a blank and junk.
  file.insert(file.end() - 1, "");
  file.back() = "trailing junk";
  Write(file);
  SquadronUpdate(q_);

  const Lines written = Written();
  const Lines expected_layout = Squadrons({a, b});
  // Lines outside records are dropped, so the rewrite has exactly the layout's length.
  ASSERT_EQ(written.size(), expected_layout.size());
  for (std::size_t i = 0; i < written.size(); ++i) {
    const bool planes = i == 8 || i == 19 || i == 38;
    const bool roster = (i >= 20 && i < 28) || (i >= 39 && i < 47);
    if (planes) {
      EXPECT_TRUE(StartsWith(written[i], "planes=")) << i;
    } else if (roster) {
      // Characters 4 to 16 of each rewritten roster line hold the three zeroed fields.
      EXPECT_EQ(written[i].substr(3, 13), " 000 000 000 ") << i;
    } else {
      EXPECT_EQ(written[i], expected_layout[i]) << i;
    }
  }
  EXPECT_EQ(written[28], "");
  EXPECT_EQ(written[47], "");
  // The row's aircraft is lower-cased, while the file keeps "A6M2" as read.
  EXPECT_EQ(SquadronRow(1).aircraft, "a6m2");
}

TEST_F(SquadronUpdateTest, AHeaderRightAfterARecordIsTheNextRecord) {
  Squadron a;
  Squadron b;
  b.name = "VF-5";
  // No blank after the player's record or between the two records.
  Lines file = Player();
  for (const auto& r : {a.Record(0), b.Record(1)}) file.insert(file.end(), r.begin(), r.end());
  Write(file);
  SquadronUpdate(q_);
  // Two squadron rows were added after the task-force rows.
  EXPECT_EQ(q_.work.current_row - q_.work.last_taskforce_row, 2);
  EXPECT_EQ(SquadronRow(1).name, "VF-5");
  const Lines written = Written();
  ASSERT_EQ(written.size(), Squadrons({a, b}).size());
  // The rewrite puts the blanks back in the written layout.
  EXPECT_EQ(written[9], "");
  EXPECT_EQ(written[10], "[squadron.0]");
  EXPECT_EQ(written[29], "[squadron.1]");
  EXPECT_EQ(written[47], "");
}

TEST_F(SquadronUpdateTest, RowsPlayerValuesAndMissionHeader) {
  q_.work.NewRow();  // a task force took row 0
  q_.work.last_taskforce_row = 0;
  Squadron a;
  Squadron b;
  b.name = "Tainan Ku";
  b.allegiance = kJapan;
  b.aircraft = "a6m2";
  // The name keeps its inner blanks after Trim, and the upper-case aircraft is read lower-cased.
  Write(Squadrons({a, b}, {"[player squadron]", "name=>+    VMF-223", kUs, "type_id=F4F", "update=15/03/1943",
                           "type_id=none", "base=Henderson", "skill=3", "planes=6"}));
  SquadronUpdate(q_);

  const PlayerValues& p = q_.work.player;
  EXPECT_EQ(p.squadron_name, ">+    VMF-223");
  EXPECT_EQ(p.allegiance_line, kUs);
  EXPECT_EQ(p.alliance, 1);
  EXPECT_EQ(q_.campaign.player_alliance, 1);
  EXPECT_EQ(p.aircraft, "f4f");
  EXPECT_EQ(p.base, "Henderson");
  EXPECT_EQ(p.skill_text, "3");

  // The task force holds row 0 and the squadrons rows 1 and 2. The last row is the player's.
  EXPECT_EQ(q_.work.player_row, 2);
  EXPECT_EQ(q_.work.At(1).name, "VF-3");
  // Rows other than the player's keep the start date as read.
  EXPECT_EQ(q_.work.At(1).start_date, "01/08/1942");
  EXPECT_EQ(q_.work.At(1).country, 3);
  EXPECT_EQ(q_.work.At(1).base, "Henderson");
  EXPECT_EQ(q_.work.At(1).skill, 2);
  EXPECT_EQ(q_.work.At(2).allegiance_line, kJapan);
  EXPECT_EQ(q_.work.At(2).start_date, "14/03/1942");  // the player's row is always active
  // Category 1, taken from the a6m2 .dp file.
  EXPECT_EQ(q_.work.At(2).category, 1);
  // The aircraft lookup leaves this title in place of "Squadron Generation".
  EXPECT_EQ(q_.face.title, "Getting Aircraft Information from DP");

  // The header is built from the player's allegiance line and the campaign date.
  EXPECT_EQ(q_.work.header,
            "[mission]\r\nversion=2.0\r\ntitle=%title_string%\r\nsummary=%summary_string%\r\n"
            "objective=%objective_string%\r\nintelligence=%intelligence_string%\r\nallegiance=3\r\n"
            "total_goals=2\r\nplayer_aircraft=3800\r\n"
            "player_aircraft_name=%player_aircraft_name_string%\r\nairfield=%airfield_string%\r\n"
            "date=14/03/1942\r\n");
}

TEST_F(SquadronUpdateTest, FailuresLeaveTheFileUnchanged) {
  // The chosen pilot is Japanese while the player's record is US.
  q_.pilot.allegiance_line = kJapan;
  EXPECT_EQ(FailureOf(Squadrons({Squadron{}})),
            "Please select a pilot from the PILOTLOG\r\nfolder or create a new pilot for this campaign."
            "\r\n\r\nNote: the pilot's nationality must match the\r\nside of the campaign being played.");
  // The caption is taken from the pilot log's file name.
  EXPECT_EQ(q_.face.title, "Pilot: Joe Foss");
  // The update fails before the header is started.
  EXPECT_EQ(q_.work.header, "");
  // A path that names no pilot (a log read earlier in the run stands in for it).
  q_.settings.pilot_log_path = "C:\\";
  EXPECT_EQ(FailureOf(Squadrons({Squadron{}})).substr(0, 39), "Please select a pilot from the PILOTLOG");
  EXPECT_EQ(q_.face.title, "No Pilot Chosen");
  q_.settings.pilot_log_path = "sim\\PilotLog\\Joe Foss.log";

  // Nation 5 belongs to neither alliance, so the needed alliance is missing.
  q_.pilot.allegiance_line = "allegiance=5";
  Lines player = Player();
  player[2] = "allegiance=5";  // a nation of neither alliance
  EXPECT_EQ(FailureOf(Squadrons({Squadron{}}, player)),
            "The nation begin played by the player is not in the Country.cfg file.");
  player[2] = "allegiance=99";  // outside the nation table
  q_.pilot.allegiance_line = "allegiance=99";
  EXPECT_EQ(FailureOf(Squadrons({Squadron{}}, player)),
            "The nation begin played by the player is not in the Country.cfg file.");

  q_.pilot.allegiance_line = kUs;
  Squadron s;
  s.aircraft = "p-39";
  EXPECT_EQ(FailureOf(Squadrons({s})),
            "No aircraft folder found for p-39.\r\nPlease supply the path to a plane\r\n"
            "you wish to substitute and then\r\nregenerate the mission again.");

  s = Squadron{};
  // The squadron skill field fails in conversion, naming its value.
  s.skill = "x";
  EXPECT_EQ(FailureOf(Squadrons({s})), "'x' is not a valid integer value");
  s = Squadron{};
  // The aggression character at position 3 is "-".
  s.roster[6] = "2 - 000 000 000 Sam Ray";
  EXPECT_EQ(FailureOf(Squadrons({s})), "'-' is not a valid integer value");

  Lines cut = Squadrons({Squadron{}});
  // This removes the trailing blank and roster slots 5 to 7. Slot 5 then reads as an empty line
  // and fails on its skill digit.
  cut.resize(cut.size() - 4);  // the last roster lines missing
  EXPECT_EQ(FailureOf(cut), "'' is not a valid integer value");

  // With no file to read, the update fails.
  host_->DeleteFile(FileName());
  EXPECT_THROW(SquadronUpdate(q_), platform::Failure);
}

// Release 6.1 takes the player's alliance from its built-in list (country 7 keeps 7) and
// refuses no nation.
TEST_F(SquadronUpdateTest, ReleaseSixOneTakesThePlayersAllianceFromTheBuiltInList) {
  q_.release = Release::k61;
  const struct {
    const char* allegiance;
    int alliance;
  } cases[] = {{"allegiance=5", 1}, {"allegiance=4", -1}, {"allegiance=7", 7}, {"allegiance=0", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.allegiance);
    q_.pilot.allegiance_line = c.allegiance;
    Lines player = Player();
    player[2] = c.allegiance;
    Write(Squadrons({Squadron{}}, player));
    EXPECT_NO_THROW(SquadronUpdate(q_));
    EXPECT_EQ(q_.work.player.alliance, c.alliance);
    EXPECT_EQ(q_.campaign.player_alliance, c.alliance);
  }
}

// The sample campaign against the sample debrief and event log.
using SampleSquadrons = SampleFolderTest;
TEST_F(SampleSquadrons, LastFlightsLossesAndTheRewrittenFile) {
  q.pilot.allegiance_line = kUs;
  q.campaign.day = 2;
  q.campaign.month = 10;
  q.campaign.year = 1942;
  q.random.set_seed(1942);
  CountryCfg(q);
  ReadDebrief(q);
  const Lines before = platform::ReadLines(*host, q.settings.CampaignFile("squadrons.qzd"));
  SquadronUpdate(q);

  EXPECT_EQ(q.work.player.squadron_name, "VMF-223");
  EXPECT_EQ(q.work.player.planes, 4);  // 6 - 1 friendly loss + 1, Small Squadrons
  // Ten squadron rows, 0 to 9, with the player's VMF-223 last.
  ASSERT_EQ(q.work.player_row, 9);
  const std::pair<const char*, int> planes[] = {
      {"Tainan Kokutai", 7}, {"4th Kokutai", 8},     {"2nd Kokutai", 7}, {"VMSB-231", 7},       {"VF-72", 7},
      {"VS-8", 7},           {"11th Bomb Group", 7}, {"VMF-121", 7},     {"Misawa Kokutai", 8}, {"VMF-223", 6}};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(q.work.At(i).name, planes[i].first);
    EXPECT_EQ(q.work.At(i).planes, planes[i].second) << planes[i].first;
  }
  EXPECT_NE(q.work.At(0).slots[1].name, "Toshio Kimura");
  EXPECT_NE(q.work.At(9).slots[2].name, "Hal Pruitt");
  // The player's row flies from the campaign date 02/10/1942.
  EXPECT_EQ(q.work.At(9).start_date, "02/10/1942");

  const Lines after = platform::ReadLines(*host, q.settings.CampaignFile("squadrons.qzd"));
  ASSERT_EQ(after.size(), before.size());
  int changed = 0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i] == before[i]) continue;
    ++changed;
    // Each changed line is a planes line or a roster line with zeroed fields.
    EXPECT_TRUE(StartsWith(after[i], "planes=") || after[i].substr(3, 13) == " 000 000 000 ") << after[i];
  }
  // At least seven lines change in the sample.
  EXPECT_GE(changed, 7);
}

}  // namespace
}  // namespace qzd
