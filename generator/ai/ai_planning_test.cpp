// The AI planning stages on small worlds: the set-up of a row, each stage, the draws they
// make, and the loop as a whole.
#include "generator/ai/ai_planning.h"

#include <gtest/gtest.h>

#include "testsupport/ai_world_fixture.h"
#include "generator/core/coords.h"
#include "testsupport/failure_of.h"
#include "testsupport/seed_for.h"

namespace qzd {
namespace {

using testsupport::FailureOf;
using RowSetUp = AiWorld;

// Each case starts from a fresh work state with one squadron, records only the draws made inside
// AiRowSetUp, and checks the return value, home index, flight size, active flag and exact draw
// list. The carrier case expects home -2, while a lost row elsewhere gets -1.
TEST_F(RowSetUp, HomeAirfieldFlightSizeAndDecision) {
  struct Case {
    std::string base;
    std::string aircraft;
    int country;
    std::string start_date;
    bool flies;
    int home;
    int flight_size;
    // The exact Random::Draw values expected, in order. An empty list means the set-up returned
    // before any draw.
    std::vector<Random::Draw> draws;
  } cases[] = {
      {"Henderson", "f4f4", 3, "01/08/1942", true, 0, 3, {{0, 0}}},
      {"Buin", "zero", 4, "01/08/1942", true, 2, 3, {{0, 0}}},
      // A carrier named in ships.qzd but not in the airfield list: no flight, no draw.
      {"Yorktown", "f4f4", 3, "01/08/1942", false, -2, 0, {}},
      // Its start date has not come: the density draw is still made.
      {"Henderson", "f4f4", 3, "11/10/1942", false, 0, 3, {{0, 0}}},
      {"Henderson", "f4f4", 3, "10/10/1942", true, 0, 3, {{0, 0}}},
      // A place without runway is no home: moved to the first airfield of its side.
      {"Savo Island", "sbd3", 3, "01/08/1942", true, 0, 3, {{0, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base + " " + c.start_date);
    // Clears the rows of the previous case, so the squadron added next is the row that Plan(0)
    // reads.
    ResetWork();
    Row& row = AddSquadron("Sq", c.aircraft, c.base, c.country);
    row.start_date = c.start_date;
    draws_.clear();
    // Recording starts only after the row is added and stops right after the call, so fixture
    // set-up draws never enter the comparison.
    q_.random.Record(&draws_);
    EXPECT_EQ(AiRowSetUp(q_, 0, s_), c.flies);
    q_.random.Record(nullptr);
    EXPECT_EQ(Plan(0).home_airfield, c.home);
    EXPECT_EQ(Plan(0).flight_size, c.flight_size);
    // The active flag mirrors the return value: 1 when the row flies, 0 otherwise.
    EXPECT_EQ(Plan(0).active, c.flies ? 1 : 0);
    EXPECT_EQ(draws_, c.draws);
  }
}

// The carrier is appended after the fixture's airfields, so it is Field(5). A single set-up call
// assigns every airfield's side, not only the squadron's own.
TEST_F(RowSetUp, AirfieldSidesFollowTheFrontAndCarriersKeepTheirs) {
  RunwayRecord& carrier = AddAirfield("Hornet", "S4* 0.00", "E160* 0.00", "1000", "sea");
  carrier.carrier_flag = "Y";
  carrier.side = 1;
  AddSquadron("VMF-121", "f4f4", "Henderson");
  AiRowSetUp(q_, 0, s_);
  EXPECT_EQ(Field(0).side, 1);
  EXPECT_EQ(Field(2).side, -1);
  EXPECT_EQ(Field(3).side, -1);
  // Field(5) is the carrier appended above.
  EXPECT_EQ(Field(5).side, 1);  // beyond the front, yet a carrier keeps its side
  EXPECT_EQ(s_.alliance, 1);
  EXPECT_EQ(s_.side, 1);
  // Range code "1" belongs to the f4f4. The sbd3 gets "2" in the next test.
  EXPECT_EQ(s_.range_code, "1");
  EXPECT_EQ(Plan(0).base.lat, "S9* 25.70");
  EXPECT_EQ(Plan(0).target_name, "Henderson");
  EXPECT_EQ(Plan(0).escort, "0");
  EXPECT_EQ(q_.work.formation_counter, 0);
  // The unit-type text is built in full by the first set-up, with CR LF line ends. The counter
  // stays 0 because no formation has been numbered yet.
  EXPECT_EQ(q_.work.unit_type_text, "[unit_type.1]\r\ntype_id=3801\r\nunit_family=1\r\nname=f4f4\r\n\r\n");
}

// The same Henderson base gives different range codes by aircraft type: "111" for the p39 and "2"
// for the sbd3. The state s_ is overwritten by each call.
TEST_F(RowSetUp, RangeCodeOfAFighterWithoutLongRangePayload) {
  AddSquadron("P-39s", "p39", "Henderson");
  AddSquadron("VMSB", "sbd3", "Henderson");
  AiRowSetUp(q_, 0, s_);
  EXPECT_EQ(s_.range_code, "111");
  AiRowSetUp(q_, 1, s_);
  EXPECT_EQ(s_.range_code, "2");
}

// A base that is neither an airfield nor a ship falls back to the first airfield of the row's
// side. For the Allied row that is Henderson, index 0; for the Axis row (country 4) it is Buin,
// index 2. Each fallback is traced and written to the squadrons file.
TEST_F(RowSetUp, ABaseMissingEverywhereIsAForcedTransferToTheFirstAirfieldOfTheSide) {
  AddSquadron("VMF-223", "f4f4", "Nowhere");
  AddSquadron("Tainan", "zero", "Nowhere", 4);
  EXPECT_TRUE(AiRowSetUp(q_, 0, s_));
  EXPECT_EQ(Plan(0).home_airfield, 0);
  EXPECT_EQ(q_.work.At(0).base, "Henderson");
  EXPECT_EQ(q_.face.trace[0], "Forced Transfer");
  EXPECT_TRUE(AiRowSetUp(q_, 1, s_));
  EXPECT_EQ(Plan(1).home_airfield, 2);
  EXPECT_EQ(q_.work.At(1).base, "Buin");
  const std::string file = SquadronsFile();
  // The moved base is appended to the squadron record as an update block ("type_id=none", then
  // "base="). The row's original start date and aircraft lines stay as they were.
  EXPECT_NE(file.find("name=VMF-223\r\nstartdt=01/08/1942\r\nallegiance=3\r\ntype_id=f4f4\r\nupdate=01/01/1943\r\n"
                      "type_id=none\r\nbase=Henderson\r\n"),
            std::string::npos);
  EXPECT_NE(file.find("type_id=none\r\nbase=Buin\r\n"), std::string::npos);
}

// An airfield whose coordinates are empty is never a side, a home or a destination: the
// row based there does not fly, and nothing fails on the empty text.
TEST_F(RowSetUp, AnAirfieldWithoutCoordinatesCountsForNothing) {
  // Empty latitude and longitude text, with side 0 forced, so the front test cannot give it a
  // side.
  RunwayRecord& ghost = AddAirfield("Ghost", "", "", "9999", "dirt");
  ghost.side = 0;
  AddSquadron("Ghosts", "f4f4", "Ghost");
  draws_.clear();
  q_.random.Record(&draws_);
  EXPECT_FALSE(AiRowSetUp(q_, 0, s_));
  EXPECT_EQ(Field(5).side, 0);
  EXPECT_EQ(Plan(0).home_airfield, 5);
  EXPECT_EQ(Plan(0).flight_size, 0);
  // No draw at all: the row is refused before the density draw.
  EXPECT_TRUE(draws_.empty());

  // Nor is it a forced transfer's destination.
  q_.airfields.entries.erase(q_.airfields.entries.begin(), q_.airfields.entries.begin() + 2);
  AddSquadron("Lost", "f4f4", "Nowhere");
  EXPECT_FALSE(AiRowSetUp(q_, 1, s_));
  // With no eligible airfield the forced transfer finds nothing and the home stays -1.
  EXPECT_EQ(Plan(1).home_airfield, -1);
}

// Each failure is caught by FailureOf and compared as the exact message text the user sees.
TEST_F(RowSetUp, Failures) {
  AddSquadron("Neutrals", "f4f4", "Henderson", 5);
  EXPECT_EQ(FailureOf([&] { AiRowSetUp(q_, 0, s_); }),
            "A nation in the campaign is not present in the Country.cfg file.");

  // Release 6.1 takes the alliance from its built-in list and refuses no nation; the
  // side follows the alliance (the player is Allied here).
  q_.release = Release::k61;
  // Expected alliance and side per nation under release 6.1. The side is front_sign only for
  // alliance 1; alliances -1, 7 and 0 all get the opposite sign.
  const struct {
    int country;
    int alliance;
    int side;
  } six_one[] = {{5, 1, q_.campaign.front_sign},
                 {4, -1, -q_.campaign.front_sign},
                 {7, 7, -q_.campaign.front_sign},
                 {0, 0, -q_.campaign.front_sign}};
  for (const auto& c : six_one) {
    ResetWork();
    AddSquadron("Neutrals", "f4f4", "Henderson", c.country);
    EXPECT_NO_THROW(AiRowSetUp(q_, 0, s_)) << c.country;
    EXPECT_EQ(s_.alliance, c.alliance) << c.country;
    EXPECT_EQ(s_.side, c.side) << c.country;
  }
  // Restores the stricter release, so the remaining checks run under the Country.cfg test again.
  q_.release = Release::k631;

  ResetWork();
  AddSquadron("Lost", "f4f4", "Nowhere");
  // A base missing from the airfield list makes the set-up consult ships.qzd. Deleting that file
  // turns the lookup into the campaign-level failure below.
  host_->DeleteFile("/sim/camp\\ships.qzd");
  EXPECT_EQ(FailureOf([&] { AiRowSetUp(q_, 0, s_); }),
            "The ships.qzd file is missing.  At least one taskforce of ships or vehicles must be present in a QZD "
            "campaign.");

  ResetWork();
  // The fixture's host has no aircraft folder for p40, so the set-up stops while building the unit
  // type. The message uses CR LF line breaks.
  AddSquadron("Ghosts", "p40", "Henderson");
  EXPECT_EQ(FailureOf([&] { AiRowSetUp(q_, 0, s_); }),
            "No aircraft folder found for p40.\r\nPlease supply the path to a plane\r\nyou wish to substitute and "
            "then\r\nregenerate the mission again.");
}

// The carrier sits at S10 E161, within the sbd3's reach of Buin but not within the g4m1's reach of
// any hostile airfield.
TEST_F(RowSetUp, ACarrierBomberFliesOnlyWithAHostileAirfieldInRange) {
  RunwayRecord& carrier = AddAirfield("Hornet", "S10* 0.00", "E161* 0.00", "1000", "sea");
  carrier.carrier_flag = "Y";
  carrier.side = 1;
  AddSquadron("VS-8", "sbd3", "Hornet");  // range "2": Buin lies within
  AddSquadron("VT-8", "g4m1", "Hornet");  // range "4": nothing hostile within
  EXPECT_TRUE(AiRowSetUp(q_, 0, s_));
  EXPECT_FALSE(AiRowSetUp(q_, 1, s_));
  // A refused carrier bomber also has its flight size reset to 0.
  EXPECT_EQ(Plan(1).flight_size, 0);
}

// With a density above 0 a drawn non-zero leaves the row out unless it flies from a
// carrier, is a large fighter squadron at an airfield still without patrol, or sits
// beyond the front.
TEST_F(RowSetUp, DensityLeavesOutOnlyRowsThatNeedNotFly) {
  RunwayRecord& carrier = AddAirfield("Hornet", "S10* 0.00", "E161* 0.00", "1000", "sea");
  carrier.carrier_flag = "Y";
  carrier.side = 1;
  // flight_size is preset on the plan before the set-up, so the rule for large fighter squadrons
  // (4 planes here) can be exercised. patrol_flag is placed on Henderson, Field(0).
  struct Case {
    std::string aircraft, base;
    int country, flight_size;
    std::string patrol_flag;
    bool flies;
  } cases[] = {
      {"sbd3", "Henderson", 3, 3, "", false}, {"f4f4", "Henderson", 3, 3, "", false},
      {"f4f4", "Henderson", 3, 4, "", true},  {"f4f4", "Henderson", 3, 4, "Y", false},
      {"sbd3", "Hornet", 3, 3, "", true},     {"zero", "Henderson", 4, 3, "", true},
  };
  // A density of 2 turns on the draw that can leave a row out.
  q_.settings.squadron_density = 2;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aircraft + " " + c.base + " " + std::to_string(c.flight_size));
    ResetWork();
    Row& row = AddSquadron("Sq", c.aircraft, c.base, c.country);
    // Preset before AiRowSetUp, which reads it when deciding whether a fighter squadron counts as
    // large.
    row.plan.flight_size = c.flight_size;
    Field(0).patrol_flag = c.patrol_flag;
    // A seed whose density draw returns 1, the non-zero of the comment above. Only the exemptions
    // in the cases let the row fly.
    q_.random.set_seed(SeedFor({{2, 1}}));
    EXPECT_EQ(AiRowSetUp(q_, 0, s_), c.flies);
  }
}

using ShipStrike = AiWorld;

// Three points of a task-force route; the tests below rely on point 0 being the present position.
const std::vector<Position> kRoute = {
    {"S9* 10.00", "E159* 40.00"}, {"S9* 20.00", "E159* 50.00"}, {"S9* 25.00", "E159* 55.00"}};

// The task force is added first and is row 0, so the squadron is row 1. A flight from an airfield
// other than the player's gets no intercept search, no waypoint time and no briefing.
TEST_F(ShipStrike, FromAnotherAirfieldTheTargetIsThePresentPosition) {
  AddTaskforce("Tokyo Express", -1, kRoute);
  AddSquadron("VMSB-141", "sbd3", "Fighter Two");
  ASSERT_TRUE(AiRowSetUp(q_, 1, s_));
  AiShipStrike(q_, 1, s_);
  const SquadronPlan& p = Plan(1);
  EXPECT_EQ(p.target_name, "Tokyo Express");
  EXPECT_EQ(p.target.lat, "S9* 10.00");
  EXPECT_EQ(p.target.lon, "E159* 40.00");
  // The mid point lies between route points 0 and 1, the same ones in both tests.
  EXPECT_EQ(p.mid.lat, CreateWayPoint("S9* 10.00", "S9* 20.00"));
  EXPECT_EQ(p.mid.lon, CreateWayPoint("E159* 40.00", "E159* 50.00"));
  // Mission state 5 marks a strike on a task force. Base strikes give 2, patrols 1, no mission 0.
  EXPECT_EQ(p.mission_state, 5);
  EXPECT_EQ(s_.leg_directive, "1");
  EXPECT_EQ(s_.waypoint_time, "");
  EXPECT_EQ(s_.briefing, "");
}

// From the player's airfield the intercept search runs: the flight meets the task force
// at route point 1 sooner than the ships get there (d < 0), so point 1 is the target.
TEST_F(ShipStrike, FromThePlayersAirfieldTheInterceptSearchChoosesThePoint) {
  AddTaskforce("Tokyo Express", -1, kRoute);
  AddSquadron("VMSB-231", "sbd3", "Henderson");
  ASSERT_TRUE(AiRowSetUp(q_, 1, s_));
  AiShipStrike(q_, 1, s_);
  EXPECT_EQ(Plan(1).target.lat, "S9* 20.00");
  EXPECT_EQ(Plan(1).target.lon, "E159* 50.00");
  EXPECT_EQ(Plan(1).mid.lat, CreateWayPoint("S9* 10.00", "S9* 20.00"));
  EXPECT_EQ(s_.briefing, "VMSB-231 flying a strike against Tokyo Express.  ");
}

// A fighter whose task force is of its own side (alliance 1) patrols over it instead of attacking.
// It gets the patrol's two-hour waypoint time.
TEST_F(ShipStrike, AFighterCoversItsOwnTaskForce) {
  AddTaskforce("Convoy", 1, kRoute);
  AddSquadron("VMF-121", "f4f4", "Henderson");
  ASSERT_TRUE(AiRowSetUp(q_, 1, s_));
  AiShipStrike(q_, 1, s_);
  EXPECT_EQ(Plan(1).target_name, "Base CAP");
  EXPECT_EQ(s_.waypoint_time, "02:00");
  // The briefing text "an combat" is expected exactly as the code builds it.
  EXPECT_EQ(s_.briefing, "VMF-121 flying an combat air patrol over Convoy.  ");
}

// In every case the bomber stays home: the target name is its own base and the mission state stays
// 0.
TEST_F(ShipStrike, TaskForcesThatAreNeverTaken) {
  struct Case {
    const char* what;
    std::vector<Position> route;
    int alliance;
    std::string second_ship;
  } cases[] = {
      {"near the end of its path", {kRoute[0], kRoute[1]}, -1, "DD Second"},
      {"of the bomber's own side", kRoute, 1, "DD Second"},
      {"out of range", {{"S4* 0.00", "E152* 0.00"}, kRoute[1], kRoute[2]}, -1, "DD Second"},
      {"second ship labelled as the home airfield", kRoute, -1, "Fighter Two"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWork();
    Row& tf = AddTaskforce("Tokyo Express", c.alliance, c.route);
    // Only the second ship's name changes between cases. The last case gives it the home
    // airfield's name.
    tf.slots[1].name = c.second_ship;
    AddSquadron("VMSB-141", "sbd3", "Fighter Two");
    ASSERT_TRUE(AiRowSetUp(q_, 1, s_));
    AiShipStrike(q_, 1, s_);
    EXPECT_EQ(Plan(1).target_name, "Fighter Two");
    EXPECT_EQ(Plan(1).mission_state, 0);
  }
}

// Once a task force is chosen (MissionState >= 3) every later one costs a Random(3) first.
TEST_F(ShipStrike, LaterTaskForcesDrawFirst) {
  AddTaskforce("Tokyo Express", -1, kRoute);
  AddTaskforce("Cruisers", -1, kRoute);
  AddSquadron("VMSB-141", "sbd3", "Fighter Two");
  ASSERT_TRUE(AiRowSetUp(q_, 2, s_));
  // Row 1 is the second task force. Making it inactive shows that its Random(3) is drawn before
  // the active test skips it.
  q_.work.At(1).plan.active = 0;
  draws_.clear();
  q_.random.Record(&draws_);
  AiShipStrike(q_, 2, s_);
  q_.random.Record(nullptr);
  // Indices 1 to 3 are the out point's jitter (a Random(3)/Random(20000) pair per coordinate,
  // starting with draw 0), so index 4 is the second task force's draw.
  ASSERT_EQ(draws_.size(), 5u);  // the jitter of the out point, then Random(3) for the inactive one
  EXPECT_EQ(draws_[0].range, 3);
  EXPECT_EQ(draws_[1].range, 20000);
  EXPECT_EQ(draws_[4].range, 3);
}

// The speeds are converted as integers and divided by without a zero check. Each zero case ends in
// the platform's division failure.
TEST_F(ShipStrike, ASpeedOfZeroStopsWithTheDivisionError) {
  AddTaskforce("Tokyo Express", -1, kRoute).speed = "0";
  AddSquadron("VMSB-231", "sbd3", "Henderson");
  ASSERT_TRUE(AiRowSetUp(q_, 1, s_));
  EXPECT_EQ(FailureOf([&] { AiShipStrike(q_, 1, s_); }), "Floating point division by zero");
  // Row 0 is the task force and row 1 the squadron. The task force gets a valid speed again so the
  // zero in the flight's speed is the one reached.
  q_.work.At(0).speed = "15";
  q_.work.At(1).speed = "0";  // the flight's own cruise speed
  EXPECT_EQ(FailureOf([&] { AiShipStrike(q_, 1, s_); }), "Floating point division by zero");
  q_.work.At(1).speed = "122";
  // A non-numeric speed fails in the integer conversion before any division.
  q_.work.At(0).speed = "fast";
  EXPECT_EQ(FailureOf([&] { AiShipStrike(q_, 1, s_); }), "'fast' is not a valid integer value");
}

using BaseStrike = AiWorld;

// Each case clears carrier flags before the set-up and may set some afterwards, steering which
// airfield the strike search can pick.
TEST_F(BaseStrike, TargetsAndBriefings) {
  struct Case {
    std::string name, aircraft, base;
    int country;
    std::string target, leg, time, briefing;
  } cases[] = {
      {"VMSB-231", "sbd3", "Henderson", 3, "Buin", "1", "", "VMSB-231 flying a strike against Buin.  "},
      // A fighter of range "1" covers a place of its own side without runway.
      {"VMF-121", "f4f4", "Henderson", 3, "Base CAP", "8388608", "02:00",
       "VMF-121 flying an offensive mission over Savo Island.  "},
      {"P-39s", "p39", "Henderson", 3, "Henderson", "", "", ""},
      {"Betties", "g4m1", "Buin", 4, "Savo Island", "1", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetWork();
    // A fresh AiRowState, so one case's leg directive, waypoint time or briefing cannot pass into
    // the next.
    s_ = AiRowState();
    AddSquadron(c.name, c.aircraft, c.base, c.country);
    // One candidate at a time keeps the draws out of the choice.
    for (RunwayRecord& a : q_.airfields.entries) a.carrier_flag.clear();
    ASSERT_TRUE(AiRowSetUp(q_, 0, s_));
    // Flags set after the set-up affect only AiBaseStrike. For the Betties, flagging Henderson and
    // Fighter Two leaves Savo Island as the expected target.
    if (c.name == "VMSB-231") Field(4).carrier_flag = "Y";
    if (c.name == "Betties") Field(0).carrier_flag = Field(1).carrier_flag = "Y";
    AiBaseStrike(q_, 0, s_);
    EXPECT_EQ(Plan(0).target_name, c.target);
    EXPECT_EQ(s_.leg_directive, c.leg);
    EXPECT_EQ(s_.waypoint_time, c.time);
    EXPECT_EQ(s_.briefing, c.briefing);
    // A row whose target is its own base did not strike and keeps mission state 0. Every chosen
    // strike sets 2.
    EXPECT_EQ(Plan(0).mission_state, c.target == c.base ? 0 : 2);
  }
}

// Without cleared carrier flags several airfields are candidates, so the draw order after the
// first choice can be observed.
TEST_F(BaseStrike, LaterCandidatesDrawOnceAStrikeIsChosen) {
  AddSquadron("Betties", "g4m1", "Buin", 4);
  ASSERT_TRUE(AiRowSetUp(q_, 0, s_));
  draws_.clear();
  q_.random.Record(&draws_);
  AiBaseStrike(q_, 0, s_);
  q_.random.Record(nullptr);
  // Henderson is taken (its jitter: four draws); Fighter Two then draws Random(3) first.
  ASSERT_GE(draws_.size(), 5u);
  EXPECT_EQ(draws_[0].range, 3);
  EXPECT_EQ(draws_[1].range, 20000);
  EXPECT_EQ(draws_[4].range, 3);
}

using FighterCap = AiWorld;

// The first fighter at an airfield with no patrol always takes the combat air patrol. A second
// fighter there takes it again only when its Random(4) returns 0.
TEST_F(FighterCap, TheFirstFighterAlwaysGetsThePatrolTheSecondOnlyOnARandomZero) {
  AddSquadron("VMF-121", "f4f4", "Henderson");
  AddSquadron("VMF-223", "f4f4", "Henderson");
  for (int second_draw : {0, 1, 2, 3}) {
    SCOPED_TRACE(second_draw);
    // Reset each iteration, because the first fighter's patrol sets the flag to "Y" and would
    // otherwise change the next pass.
    Field(0).patrol_flag.clear();
    ASSERT_TRUE(AiRowSetUp(q_, 0, s_));
    AiFighterCap(q_, 0, s_);
    const SquadronPlan& p = Plan(0);
    EXPECT_EQ(p.target_name, "Base CAP");
    EXPECT_EQ(s_.leg_directive, "8388608");
    EXPECT_EQ(s_.waypoint_time, "02:00");
    EXPECT_EQ(s_.scramble_runway_id, "2102");
    EXPECT_EQ(s_.cap_airfield, 0);
    EXPECT_EQ(Field(0).patrol_flag, "Y");
    EXPECT_EQ(p.target.lat, "S9* 25.70");
    // The patrol's mid point is the target latitude drifted by +100000 and its return point the
    // longitude drifted by -100000: a box around the base.
    EXPECT_EQ(p.mid.lat, WayDrift("S9* 25.70", "100000"));
    EXPECT_EQ(p.ret.lon, WayDrift("E160* 3.30", "-100000"));
    EXPECT_EQ(p.start.lat, p.base.lat);
    EXPECT_EQ(q_.work.At(0).cruise_altitude, 30000);
    EXPECT_EQ(s_.briefing, "VMF-121 flying a combat air patrol over Henderson.  ");

    ASSERT_TRUE(AiRowSetUp(q_, 1, s_));
    // The seed fixes the second fighter's Random(4) result to second_draw.
    q_.random.set_seed(SeedFor({{4, second_draw}}));
    AiFighterCap(q_, 1, s_);
    EXPECT_EQ(Plan(1).target_name, second_draw == 0 ? "Base CAP" : "Henderson");
    // The second fighter cruises 300 above the first fighter's 30000.
    EXPECT_EQ(q_.work.At(1).cruise_altitude, 30300);
  }
}

// Ten draws for the first fighter: Random(4), Random(2), then two jitters of two coordinates each.
TEST_F(FighterCap, DrawsOfAPatrolAndOfABomber) {
  AddSquadron("VMF-121", "f4f4", "Henderson");
  AddSquadron("VMSB-231", "sbd3", "Henderson");
  ASSERT_TRUE(AiRowSetUp(q_, 0, s_));
  q_.random.set_seed(SeedFor({{4, 1}, {2, 1}}));
  draws_.clear();
  q_.random.Record(&draws_);
  AiFighterCap(q_, 0, s_);
  ASSERT_EQ(draws_.size(), 10u);  // Random(4), Random(2), then two jitters of two coordinates
  EXPECT_EQ(draws_[0], (Random::Draw{4, 1}));
  EXPECT_EQ(draws_[1], (Random::Draw{2, 1}));
  EXPECT_EQ(Plan(0).mission_state, 1);
  ASSERT_TRUE(AiRowSetUp(q_, 1, s_));
  draws_.clear();
  AiFighterCap(q_, 1, s_);
  q_.random.Record(nullptr);
  // The bomber sharing the airfield makes one draw only and stays at its base.
  EXPECT_EQ(draws_.size(), 1u);
  EXPECT_EQ(Plan(1).target_name, "Henderson");
}

// The carrier's task force starts at the carrier's own position. The patrol target is the next
// route point, with the mid point halfway: S10 0.00 and S10 30.00 give S10 15.00.
TEST_F(FighterCap, ACarrierPatrolFliesAheadOnItsPathOrStaysOverItAtTheEnd) {
  RunwayRecord& carrier = AddAirfield("Hornet", "S10* 0.00", "E161* 0.00", "1000", "sea");
  carrier.carrier_flag = "Y";
  carrier.side = 1;
  Row& tf = AddTaskforce("TF 17", 1, {{"S10* 0.00", "E161* 0.00"}, {"S10* 30.00", "E161* 30.00"}});
  tf.slots[0].name = "Hornet";
  AddSquadron("VF-8", "f4f4", "Hornet");
  ASSERT_TRUE(AiRowSetUp(q_, 1, s_));
  AiFighterCap(q_, 1, s_);
  EXPECT_EQ(Plan(1).target.lat, "S10* 30.00");
  EXPECT_EQ(Plan(1).mid.lat, "S10* 15.00");
  EXPECT_EQ(Plan(1).in.lon, "E161* 30.00");

  // Clearing the second route point leaves no point ahead, so the patrol stays over the carrier's
  // present position.
  tf.route[1] = Position();
  // Cleared so the carrier can take the patrol again on the second set-up.
  carrier.patrol_flag.clear();
  ASSERT_TRUE(AiRowSetUp(q_, 1, s_));
  AiFighterCap(q_, 1, s_);
  EXPECT_EQ(Plan(1).target.lat, "S10* 0.00");
  EXPECT_EQ(Plan(1).target.lon, "E161* 0.00");
}

using Moves = AiWorld;

// Forward lies beyond the front for an Allied squadron, so AiBugOut moves it back to Henderson.
// The target is the waypoint between the old start and the new base.
TEST_F(Moves, BugOutFromAnAirfieldBeyondTheFront) {
  AddAirfield("Forward", "S8* 0.00", "E158* 0.00", "2107", "dirt");
  AddSquadron("VMF-212", "f4f4", "Forward");
  ASSERT_TRUE(AiRowSetUp(q_, 0, s_));
  // A preset directive shows that the bug-out replaces it with "1".
  s_.leg_directive = "8388608";
  AiBugOut(q_, 0, s_);
  const SquadronPlan& p = Plan(0);
  EXPECT_EQ(p.target_name, "Transfer to Henderson");
  EXPECT_EQ(p.home_airfield, 0);
  EXPECT_EQ(p.start.lat, "S8* 0.00");
  EXPECT_EQ(p.base.lat, "S9* 25.70");
  EXPECT_EQ(p.target.lat, CreateWayPoint("S8* 0.00", "S9* 25.70"));
  EXPECT_EQ(p.out.lat, p.target.lat);
  EXPECT_EQ(p.in.lat, p.base.lat);
  EXPECT_EQ(p.mission_state, 2);
  EXPECT_EQ(p.escort, "1");
  EXPECT_EQ(s_.leg_directive, "1");
  EXPECT_EQ(s_.briefing, "VMF-212 is bugging out and transfering to Henderson.  ");
  // The move shows only in the plan and the squadrons file update; the row's base text is not
  // rewritten.
  EXPECT_EQ(q_.work.At(0).base, "Forward");  // the row's base name stays
  EXPECT_NE(SquadronsFile().find("type_id=none\r\nbase=Henderson\r\n"), std::string::npos);
}

TEST_F(Moves, BugOutSurfaceRule) {
  struct Case {
    std::string aircraft, home_surface;
    int expected_home;
  } cases[] = {
      {"f4f4", "dirt", 0},   // same surface
      {"f4f4", "paved", 0},  // a dirt strip takes a fighter
      {"sbd3", "paved", 6},  // but not a category 2 aircraft: the first paved field
      {"f4f4", "sea", 6},    // nor anything from the sea
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aircraft + " " + c.home_surface);
    ResetWork();
    // Keeps the fixture's five airfields and drops any added ones, so Forward and Espiritu are
    // always indices 5 and 6.
    q_.airfields.entries.resize(5);
    AddAirfield("Forward", "S8* 0.00", "E158* 0.00", "2107", c.home_surface);
    // Espiritu shares Forward's surface, so the expected home shows whether Henderson or the
    // same-surface field is chosen.
    AddAirfield("Espiritu", "S15* 30.00", "E167* 0.00", "2101", c.home_surface);
    AddSquadron("Sq", c.aircraft, "Forward");
    ASSERT_TRUE(AiRowSetUp(q_, 0, s_));
    AiBugOut(q_, 0, s_);
    EXPECT_EQ(Plan(0).home_airfield, c.expected_home);
  }
}

// A category 9 transport: after the patrol stage, the bug-out and transfer stages move it to
// Fighter Two.
TEST_F(Moves, TransferOfATransportSquadron) {
  AddSquadron("VMJ-253", "c47", "Henderson");
  ASSERT_TRUE(AiRowSetUp(q_, 0, s_));
  AiFighterCap(q_, 0, s_);
  draws_.clear();
  q_.random.Record(&draws_);
  AiBugOut(q_, 0, s_);
  AiTransfer(q_, 0, s_);
  q_.random.Record(nullptr);
  const SquadronPlan& p = Plan(0);
  // The first draw is the bug-out's Random(6), made even though this category cannot bug out.
  EXPECT_EQ(draws_.front().range, 6);  // drawn even for category 9
  EXPECT_EQ(p.target_name, "Transfer to Fighter Two");
  EXPECT_EQ(p.mission_state, 1);
  EXPECT_EQ(p.mid.lat, WayDrift(p.target.lat, "100000"));
  EXPECT_EQ(s_.waypoint_time, "00:00");
  EXPECT_EQ(p.escort, "1");
  EXPECT_EQ(s_.briefing, "VMJ-253 is transfering from Henderson to Fighter Two.  ");
}

// A bomber at Fighter Two without a target is sent on a long-range patrol three degrees toward the
// front and back. It keeps Fighter Two (index 1) as home.
TEST_F(Moves, LongRangePatrolOfABomberWithoutTarget) {
  AddSquadron("VMSB-141", "sbd3", "Fighter Two");
  ASSERT_TRUE(AiRowSetUp(q_, 0, s_));
  AiFighterCap(q_, 0, s_);
  AiLongRangePatrol(q_, 0, s_);
  const SquadronPlan& p = Plan(0);
  EXPECT_EQ(p.target_name, "Transfer");
  // Three degrees towards the front (cut to the hundredth of a minute on the way).
  EXPECT_EQ(p.target.lat, WayDrift("S9* 26.00", "-3000000"));
  // Worked number: S9 26.00 drifted by -3000000 gives S6 25.99 rather than S6 26.00, because the
  // minutes are truncated.
  EXPECT_EQ(p.target.lat, "S6* 25.99");
  EXPECT_EQ(p.target.lon, WayDrift("E160* 5.00", "-3000000"));
  // The patrol's mid and return points are the target drifted by ±100000 in opposite directions on
  // each axis.
  EXPECT_EQ(p.mid.lat, WayDrift(p.target.lat, "-100000"));
  EXPECT_EQ(p.mid.lon, WayDrift(p.target.lon, "100000"));
  EXPECT_EQ(p.ret.lat, WayDrift(p.target.lat, "100000"));
  EXPECT_EQ(p.ret.lon, WayDrift(p.target.lon, "-100000"));
  EXPECT_EQ(p.in.lat, p.base.lat);
  EXPECT_EQ(p.home_airfield, 1);
  EXPECT_EQ(s_.waypoint_time, "00:00");
  EXPECT_EQ(p.escort, "1");
}

using PlayerRows = AiWorld;

// The strike's target is placed by hand and the player's range code is set, so only the Random(3)
// decides the escort.
TEST_F(PlayerRows, EscortRowNeedsARandomZeroAndAFriendlyStrikeFromThePlayersAirfield) {
  AddSquadron("VMSB-231", "sbd3", "Henderson");
  ASSERT_TRUE(AiRowSetUp(q_, 0, s_));
  q_.work.At(0).plan.target = {"S9* 0.00", "E159* 30.00"};
  s_.player_range_code = "1";
  // Draw 1 first leaves escort_row at kNoRow; draw 0 then sets it to row 0.
  for (int draw : {1, 0}) {
    q_.random.set_seed(SeedFor({{3, draw}}));
    AiPlayerEscort(q_, 0, s_);
    EXPECT_EQ(q_.work.escort_row, draw == 0 ? 0 : kNoRow);
  }
  EXPECT_EQ(Plan(0).escort, "1");
  EXPECT_EQ(q_.face.trace[2], "Escort 0 1   Henderson");

  // With an empty target latitude the escort stage fails with the campaign-won message.
  q_.work.At(0).plan.target.lat.clear();
  EXPECT_EQ(FailureOf([&] { AiPlayerEscort(q_, 0, s_); }),
            "All opposition in the sector has been eliminated.  Congratulations!");
}

// The interception is offered only to a flight bound for the player's airfield whose start
// moved seven or eight times.
TEST_F(PlayerRows, InterceptionAfterSevenMoves) {
  // Each seed restarts the Betties' plan bound for Henderson, with all points at the base. The
  // number of Random(2) zeros then decides the offer.
  AddSquadron("Betties", "g4m1", "Buin", 4);
  ASSERT_TRUE(AiRowSetUp(q_, 0, s_));
  int offered = 0;
  for (std::uint32_t seed = 1; seed < 400; ++seed) {
    SquadronPlan& p = q_.work.At(0).plan;
    p.target_name = "Henderson";
    p.target = {"S9* 25.70", "E160* 3.30"};
    p.start = p.out = p.mid = p.base;
    q_.work.intercept_row = kNoRow;
    q_.random.set_seed(seed);
    draws_.clear();
    q_.random.Record(&draws_);
    AiSetStartPoint(q_, 0, s_);
    q_.random.Record(nullptr);
    int zeros = 0;
    for (const Random::Draw& d : draws_) zeros += d.range == 2 && d.result == 0;
    // The offer is made exactly when seven or more Random(2) draws returned 0.
    EXPECT_EQ(q_.work.intercept_row == 0, zeros >= 7) << seed;
    offered += q_.work.intercept_row == 0;
  }
  // At least one seed in 1 to 399 must offer, so the equality above is not checked only on the
  // negative side.
  EXPECT_GT(offered, 0);
}

TEST_F(PlayerRows, FlightsFromThePlayersAirfieldKeepTheirStart) {
  AddSquadron("VMSB-231", "sbd3", "Henderson");
  ASSERT_TRUE(AiRowSetUp(q_, 0, s_));
  SquadronPlan& p = q_.work.At(0).plan;
  p.target = {"S9* 0.00", "E159* 30.00"};
  p.start = p.base;
  p.out = p.mid = p.ret = p.in = p.target;
  draws_.clear();
  q_.random.Record(&draws_);
  AiSetStartPoint(q_, 0, s_);
  q_.random.Record(nullptr);
  // Eight draws are still made, yet the start stays at the base for a flight from the player's
  // airfield.
  EXPECT_EQ(draws_.size(), 8u);
  EXPECT_EQ(p.start.lat, p.base.lat);
}

using Escorts = AiWorld;

// Two strikes share Henderson with directive "256". The fighter takes only the first, row 0, and
// marks its escort flag; row 1 keeps "0".
TEST_F(Escorts, AFighterEscortsTheFirstEarlierStrikeOfItsAirfield) {
  AddSquadron("VMSB-231", "sbd3", "Henderson");
  AddSquadron("VMSB-141", "sbd3", "Henderson");
  AddSquadron("VMF-121", "f4f4", "Henderson");
  for (int n : {0, 1}) {
    ASSERT_TRUE(AiRowSetUp(q_, n, s_));
    SquadronPlan& p = q_.work.At(n).plan;
    p.target = {"S9* 0.00", "E159* 30.00"};
    p.start = p.base;
    p.out = p.mid = p.ret = p.in = p.target;
    p.directive = "256";
  }
  // The escort cruises 500 above the escorted strike (24000 to 24500) and takes its speed.
  q_.work.At(0).cruise_altitude = 24000;
  ASSERT_TRUE(AiRowSetUp(q_, 2, s_));
  s_.scramble_runway_id = "2102";
  AiEscorts(q_, 2, s_);
  EXPECT_EQ(Plan(2).target_name, "Escort 0");
  EXPECT_EQ(Plan(2).mission_state, 2);
  EXPECT_EQ(Plan(2).target.lat, "S9* 0.00");
  EXPECT_EQ(Plan(0).escort, "1");
  EXPECT_EQ(Plan(1).escort, "0");
  EXPECT_EQ(q_.work.At(2).cruise_altitude, 24500);
  EXPECT_EQ(q_.work.At(2).speed, q_.work.At(0).speed);
  EXPECT_EQ(s_.waypoint_time, "00:01");
  // The escort stage clears the scramble runway set before it.
  EXPECT_EQ(s_.scramble_runway_id, "");
  EXPECT_EQ(s_.briefing, "VMF-121 flying an escort mission for VMSB-231.  ");
}

// Each case breaks one condition of the escort match, and the fighter then stays over Henderson.
TEST_F(Escorts, StrikesThatGetNoEscort) {
  struct Case {
    const char* what;
    std::string directive, escort, base, aircraft;
    Position target;
  } cases[] = {
      {"not an attack", "1", "0", "Henderson", "f4f4", {"S9* 0.00", "E159* 30.00"}},
      {"already escorted", "256", "1", "Henderson", "f4f4", {"S9* 0.00", "E159* 30.00"}},
      {"another airfield", "256", "0", "Fighter Two", "f4f4", {"S9* 0.00", "E159* 30.00"}},
      {"target over its base", "512", "0", "Henderson", "f4f4", {"S9* 25.70", "E160* 3.30"}},
      {"out of range", "16384", "0", "Henderson", "f4f4", {"S4* 0.00", "E152* 0.00"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ResetWork();
    AddSquadron("VMSB-231", "sbd3", c.base);
    AddSquadron("VMF-121", c.aircraft, "Henderson");
    ASSERT_TRUE(AiRowSetUp(q_, 0, s_));
    SquadronPlan& p = q_.work.At(0).plan;
    p.target = c.target;
    p.directive = c.directive;
    p.escort = c.escort;
    ASSERT_TRUE(AiRowSetUp(q_, 1, s_));
    AiEscorts(q_, 1, s_);
    EXPECT_EQ(Plan(1).target_name, "Henderson");
  }
}

// A fighter named "zero" escorts whatever the distance.
TEST_F(Escorts, AZeroEscortsOutOfRange) {
  // The same far target and out-of-range directive that refuse the f4f4 above still get an escort
  // from the zero.
  AddSquadron("Betties", "g4m1", "Buin", 4);
  AddSquadron("Tainan", "zero", "Buin", 4);
  ASSERT_TRUE(AiRowSetUp(q_, 0, s_));
  SquadronPlan& p = q_.work.At(0).plan;
  p.target = {"S15* 0.00", "E167* 0.00"};
  p.directive = "16384";
  ASSERT_TRUE(AiRowSetUp(q_, 1, s_));
  AiEscorts(q_, 1, s_);
  EXPECT_EQ(Plan(1).target_name, "Escort 0");
}

// The whole loop: a campaign with one squadron section plans it with the campaign date.
using Loop = AiWorld;
// With a single squadron row, the loop replaces the row's start date by the campaign date and
// plans it as the player's row.
TEST_F(Loop, TheOnlySquadronIsThePlayersRowAndFliesWhateverItsStartDate) {
  AddSquadron("VMF-121", "f4f4", "Henderson").start_date = "01/01/1950";
  AiPlanning(q_);
  EXPECT_EQ(q_.work.At(0).start_date, "10/10/1942");
  EXPECT_EQ(Plan(0).active, 1);
  EXPECT_EQ(q_.face.title, "AI Build Mission");
  EXPECT_EQ(q_.work.ai_briefing, "VMF-121 flying a combat air patrol over Henderson.  ");
  EXPECT_EQ(q_.work.escort_row, kNoRow);
  EXPECT_EQ(q_.work.intercept_row, kNoRow);
  EXPECT_EQ(q_.work.enemy_taskforce, kNoRow);
}

// With no squadron row, the loop resets escort_row to kNoRow, leaves the air text empty and plans
// nothing.
TEST_F(Loop, NoSquadronRowNoPlanning) {
  AddTaskforce("Tokyo Express", -1, kRoute);
  q_.work.player_row = 0;
  q_.work.escort_row = 3;
  AiPlanning(q_);
  EXPECT_EQ(q_.work.escort_row, kNoRow);
  EXPECT_EQ(q_.work.air_text, "");
}

// The draws of whole rows, in order, besides the jitter (Random(3) then Random(20000)) and
// the payload choice (Random(2) twice per payload line).
TEST_F(Loop, DrawSequencesOfWholeRows) {
  AddSquadron("VMSB-231", "sbd3", "Henderson");
  AddSquadron("VMF-121", "f4f4", "Henderson");
  q_.random.set_seed(7);
  draws_.clear();
  q_.random.Record(&draws_);
  AiPlanning(q_);
  q_.random.Record(nullptr);
  std::vector<int> ranges;
  // Drops every Random(20000) and the Random(3) just before one, i.e. the jitter pairs, keeping
  // every other range in order.
  for (std::size_t i = 0; i < draws_.size(); ++i) {
    const int r = draws_[i].range;
    if (r == 20000) continue;
    if (r == 3 && i + 1 < draws_.size() && draws_[i + 1].range == 20000) continue;
    ranges.push_back(r);
  }
  // Bomber: density; its strike on Buin, then Random(3) for each later candidate (Rabaul,
  // Savo Island); Random(4); no Random(6) (MissionState 2); Random(3), Random(50000), eight
  // Random(2), and the payload draws of its four planes (two payload lines, four Random(2)).
  // Fighter: density, Random(4), Random(2) for its patrol, Random(6) when the patrol left
  // MissionState 0, Random(3), eight Random(2).
  std::vector<int> bomber = {0, 3, 3, 4, 3, 50000, 2, 2, 2, 2, 2, 2, 2, 2};
  // Four planes times two payload lines times two Random(2) give 16 payload draws.
  for (int i = 0; i < 16; ++i) bomber.push_back(2);
  const bool bomber_transferred = Plan(0).target_name.rfind("Transfer to", 0) == 0;
  ASSERT_FALSE(bomber_transferred);
  std::vector<int> expected = bomber;
  std::vector<int> fighter = {0, 4, 2};
  // The fighter's Random(6) appears only when it left mission state 0 or transferred, so the
  // expectation follows the plan it got.
  if (Plan(1).mission_state == 0 || Plan(1).target_name.rfind("Transfer", 0) == 0) fighter.push_back(6);
  fighter.push_back(3);
  for (int i = 0; i < 8; ++i) fighter.push_back(2);
  expected.insert(expected.end(), fighter.begin(), fighter.end());
  EXPECT_EQ(ranges, expected);
}

}  // namespace
}  // namespace qzd
