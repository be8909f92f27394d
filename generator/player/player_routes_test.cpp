/*
 * Tests the player's route stages: the line builders, the patrol path, the sweep-or-strike choice,
 * intercept, escort, the alternate path, transfer and bug-out. Each case builds its state through
 * the fixture, either with UpToTheAirfield or with Planned, which runs the order stages whose plan
 * the route stages read. The random source is seeded from a list of draws through SeedFor, and
 * often recorded, so a test can check how many draws a stage made and their ranges as well as the
 * text it wrote. The golden tests run orders, routes and flight output together and compare the
 * result with files in testdata.
 */
#include "generator/player/player_routes.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "generator/core/positions.h"
#include "generator/core/qzd.h"
#include "generator/player/player_flight.h"
#include "generator/player/player_orders.h"
#include "platform/textlines.h"
#include "testsupport/player_fixture.h"

namespace qzd::playertest {
namespace {

using Draws = std::vector<Random::Draw>;

// The lines of a text, without their CR LF.
std::vector<std::string> Lines(const std::string& text) { return platform::SplitLines(text); }

// The route stages start from a finished order plan, so every test that plans goes through
// Planned, then reads the waypoint text that the stages append to path_text.
class PlayerRoutesTest : public PlayerFixture {
 protected:
  // Stages 1 to 12 of the orders with the target, target alliance and strike flag given:
  // the state in which the routes begin (flight size 3).
  void Planned(const std::string& target_name, const Position& target, int target_alliance, bool strike) {
    // The target and its alliance are set only after the airfield stages, so they replace what
    // those stages left; FlightSizeAndPatrolOrders then plans against them.
    UpToTheAirfield();
    Player().plan.target = target;
    Player().plan.target_name = target_name;
    // The tables use -1 for an enemy target and 1 for an own one.
    q.work.player_plan.target_alliance = target_alliance;
    q.work.player_plan.strike_flag = strike;
    q.work.player_plan.mission_state = 1;
    // A single range-3 draw, the flight size, comes out 0; the later tests expect a flight of 3
    // from this.
    q.random.set_seed(SeedFor({{3, 0}}));
    FlightSizeAndPatrolOrders(q);
  }
  const std::string& Path() { return q.work.player_plan.path_text; }
  std::string PathLine(int i) { return Lines(Path())[static_cast<std::size_t>(i)]; }
};

// The target position that most cases share; the fixture's base lies at N11 E150 0.
const Position kMunda = {"N9* 0.00", "E150* 30.00"};

// Each line builder is checked on its own with fixed inputs, so a format change shows up here
// before it shows up in the whole routes.
TEST_F(PlayerRoutesTest, LineForms) {
  UpToTheAirfield();
  const Position p = {"N9* 0.00", "E150* 30.00"};
  // The header opens with an empty line, and its id is 5000 plus the path number: path 4 gives id
  // 5004.
  EXPECT_EQ(PathHeader(4), "\r\n[waypoint_path.4]\r\nid=5004\r\n");
  EXPECT_EQ(LegLine(3, "8388608", p, 11200, "165", kTailD),
            "waypoint.3=8388608,1,N9* 0.00',E150* 30.00',+11200,,,,165,00:05,1,1,1\r\n");
  // An empty first field is written as it is, and the altitude still gets its "+" sign.
  EXPECT_EQ(LegLine(3, "", p, 100, "165", kTailB), "waypoint.3=,1,N9* 0.00',E150* 30.00',+100,,,,165,0,1,1,1\r\n");
  struct Case {
    bool take_offs;
    std::string speed, line;
  } starts[] = {
      {true, "165", "waypoint.0=2,1,N9* 0.00',E150* 30.00',+0,,,,0,,R001,1,1"},
      {false, "165", "waypoint.0=1,1,N9* 0.00',E150* 30.00',560,,,,165,,0,1,1"},  // no "+"
      {false, "0", "waypoint.0=1,1,N9* 0.00',E150* 30.00',560,,,,0,,0,1,1"},      // the bug-out's
  };
  // take_offs selects between a ground start at the airfield, with "+0", speed 0 and runway R001,
  // and an air start at 560 with no sign at the given speed.
  for (const Case& c : starts) {
    q.settings.take_offs = c.take_offs;
    EXPECT_EQ(StartLine(q, p, c.speed), c.line + "\r\n");
  }
  // With landings on, the last point lands at the given runway and altitude; with landings off, it
  // becomes a 4096 point with plain coordinates, +0, the speed and runway 0.
  q.settings.landings = true;
  EXPECT_EQ(LandingOrReturnLine(q, 6, p, "12", "R009", "165"),
            "waypoint.6=4,1,N9* 0.00',E150* 30.00',+12,,,,,,R009,0,1\r\n");
  q.settings.landings = false;
  EXPECT_EQ(LandingOrReturnLine(q, 6, p, "12", "R009", "165"),
            "waypoint.6=4096,1,N9* 0.00,E150* 30.00,+0,,,,165,,0,0,1\r\n");
  // An air start over an airfield whose altitude is no number stops.
  q.airfields.entries[0].base_alt = "high";
  EXPECT_EQ(Message([&] { StartLine(q, p, "165"); }), "'high' is not a valid integer value");
}

// PatrolPath makes four jitters of two draws each, eight in all, and writes waypoint_path.5 from
// the base to the target and back.
TEST_F(PlayerRoutesTest, PatrolPath) {
  Planned("Munda", kMunda, -1, false);
  Draws made;
  q.random.Record(&made);
  PatrolPath(q);
  q.random.Record(nullptr);
  ASSERT_EQ(made.size(), 8u);
  const SquadronPlan& plan = Player().plan;
  // A drift of 100,000 micro-degrees is 6 minutes: N9 0.00 becomes N8 54.00 and N9 6.00, and E150
  // 30.00 becomes E150 36.00 and E150 24.00.
  EXPECT_EQ(plan.mid.lat, "N8* 54.00");  // the target drifted -100000, +100000
  EXPECT_EQ(plan.mid.lon, "E150* 36.00");
  EXPECT_EQ(plan.ret.lat, "N9* 6.00");
  EXPECT_EQ(plan.ret.lon, "E150* 24.00");
  // Out and in points: the jittered halfway point, 1 to 39,999 micro-degrees up.
  for (const Position& pt : {plan.out, plan.in}) {
    EXPECT_GT(FFloat(pt.lat), FFloat("N10* 0.00"));
    EXPECT_LT(FFloat(pt.lat), FFloat("N10* 0.00") + 40000);
    EXPECT_GT(FFloat(pt.lon), FFloat("E150* 15.00"));
  }
  const std::vector<std::string> lines = Lines(Path());
  // The out point flies at half the cruise altitude (5600) and the others at 11200; the mid,
  // target and return points carry their own times.
  const std::vector<std::string> want = {
      "",
      "[waypoint_path.5]",
      "id=5005",
      "waypoint.0=2,1,N11* 0.00',E150* 0.00',+0,,,,0,,R001,1,1",
      "waypoint.1=1,1," + plan.out.lat + "'," + plan.out.lon + "',+5600,,,,165,0,0,1,1",
      "waypoint.2=8,1,N8* 54.00',E150* 36.00',+11200,,,,165,01:30,1,1,1",
      "waypoint.3=8388608,1,N9* 0.00',E150* 30.00',+11200,,,,165,00:05,1,1,1",
      "waypoint.4=16,1,N9* 6.00',E150* 24.00',+11200,,,,165,00:00,1,1,1",
      "waypoint.5=1,1," + plan.in.lat + "'," + plan.in.lon + "',+11200,,,,165,0,0,1,1",
      "waypoint.6=4,1,N11* 0.00',E150* 0.00',+10,,,,,,R001,0,1",
  };
  EXPECT_EQ(lines, want);
}

// Half of an odd altitude rounds half to even: 10901 / 2 = 5450.5 gives 5450, and 10903 / 2 =
// 5451.5 gives 5452.
TEST_F(PlayerRoutesTest, HalfTheCruiseAltitudeRoundsHalfToEven) {
  struct Case {
    int altitude;
    std::string half;
  } cases[] = {{11200, "5600"}, {10901, "5450"}, {10903, "5452"}};
  for (const Case& c : cases) {
    Planned("Munda", kMunda, -1, false);
    Player().cruise_altitude = c.altitude;
    PatrolPath(q);
    // PathLine(4) is waypoint.1, the out point, the one point flown at half altitude.
    EXPECT_NE(PathLine(4).find(",+" + c.half + ",,,,"), std::string::npos) << PathLine(4);
  }
}

// The aircraft, target alliance, mission state and flight size together choose the orders, the
// payload, the unit family, the range code, the target point's directive and any goal trigger.
TEST_F(PlayerRoutesTest, SweepOrStrike) {
  struct Case {
    std::string what, aircraft;
    int alliance, mission_state, flight_size;
    std::string orders, payload, directive, goal_condition, family, range_code;
  } cases[] = {
      {"guns only against an enemy airfield", "f4f", -1, 1, 3, "Fly an armed reconnaisance mission over Munda.", "0",
       "32768", "waipoint_reached eq 4", "2", "111"},
      {"guns only over an own field", "f4f", 1, 1, 3, "Fly a sweep over Munda.", "0", "", "", "1", "111"},
      {"a small sweep", "f4f", 1, 1, 1, "Fly an armed reconnaisance mission over Munda.", "0", "", "", "1", "111"},
      {"long-range guns", "p38", -1, 1, 3, "Fly an armed reconnaisance mission over Munda.", "1", "32768",
       "waipoint_reached eq 4", "1", "1"},
      {"a dive bomber", "sbd", -1, 1, 3, "Fly a strike against Munda.", "1", "256", "objects_destroyed ge 1", "2",
       "111"},
      {"a torpedo bomber against ships", "b26", -1, 5, 3, "Fly a strike against Munda.", "1", "16384",
       "objects_destroyed ge 1", "2", "111"},
      {"a torpedo bomber against a field", "b26", -1, 1, 3, "Fly an armed reconnaisance mission over Munda.", "0",
       "32768", "waipoint_reached eq 4", "2", "111"},
  };
  for (const Case& c : cases) {
    q.work.player.aircraft = c.aircraft;
    // strike is true for every case here, so the case fields alone decide between a sweep, an
    // armed reconnaissance and a strike.
    Planned("Munda", kMunda, c.alliance, true);
    q.work.player_plan.mission_state = c.mission_state;
    Player().plan.flight_size = c.flight_size;
    // The script is reset so that the triggers compared below hold only what this case added.
    q.work.script.Reset();
    SweepOrStrikeStage(q);
    EXPECT_EQ(q.work.orders, c.orders) << c.what;
    EXPECT_EQ(Player().plan.payload, c.payload) << c.what;
    EXPECT_EQ(Player().unit_family, c.family) << c.what;
    EXPECT_EQ(q.work.player_plan.range_code, c.range_code) << c.what;
    // The 11 characters of "waypoint.3=", then the directive, then a comma; an empty directive
    // checks just "waypoint.3=,".
    EXPECT_EQ(PathLine(6).substr(0, 12 + c.directive.size()), "waypoint.3=" + c.directive + ",") << c.what;
    // A case with no goal writes no trigger and keeps the flight size it was given, even a flight
    // of 1.
    if (c.goal_condition.empty()) {
      EXPECT_EQ(q.work.script.triggers, "# TRIGGERS\r\n\r\n") << c.what;
      EXPECT_EQ(Player().plan.flight_size, c.flight_size) << c.what;
    } else {
      EXPECT_NE(q.work.script.triggers.find("\r\nunit 6005\r\n" + c.goal_condition + "\r\n}"), std::string::npos)
          << c.what;
    }
  }
}

// A bomber never bombs its own side: over its own base, an own airfield or place, or an own
// task force it flies a sweep, with no bombs, no attack directive and no goal.
TEST_F(PlayerRoutesTest, ANonFighterFliesASweepOverItsOwnSide) {
  // The fixture's base, an own airfield one degree north, and a sea point for the task force case.
  const Position home = {"N11* 0.00", "E150* 0.00"};
  const Position near = {"N12* 0.00", "E150* 0.00"};
  const Position sea = {"N10* 30.00", "E150* 30.00"};
  struct Case {
    std::string aircraft, target_name;
    Position target;
    int mission_state;
  } cases[] = {
      {"sbd", "Home", home, 1},                        // its own base, the target stage 8 leaves
      {"sbd", "Near", near, 1},                        // an own airfield
      {"sbd", "Far", {"N14* 0.00", "E150* 0.00"}, 1},  // an own place far out of range
      {"b26", "TF Fletcher", sea, 5},                  // an own task force
      {"b26", "Near", near, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.aircraft + " over " + c.target_name);
    q.work.player.aircraft = c.aircraft;
    // Alliance 1 marks every target here as own, whatever its kind.
    Planned(c.target_name, c.target, 1, true);
    q.work.player_plan.mission_state = c.mission_state;
    q.work.script.Reset();
    SweepOrStrikeStage(q);
    EXPECT_EQ(q.work.orders, "Fly a sweep over " + c.target_name + ".");
    EXPECT_EQ(Player().plan.payload, "0");
    // Position 11 is the first field of the target point; a comma there means it holds no
    // directive.
    EXPECT_EQ(PathLine(6).substr(0, 14), "waypoint.3=,1,");
    EXPECT_EQ(Player().plan.flight_size, 3);
    // No goal is written: the script holds only its four empty section headers.
    EXPECT_EQ(q.work.script.Text(), "# AREAS\r\n\r\n# TRIGGERS\r\n\r\n# EVENTS\r\n\r\n# ACTIONS\r\n\r\n");
  }
}

// An sbd against an enemy field flies a dive-bombing strike with one goal, whose trigger, event
// and action all use id 9999.
TEST_F(PlayerRoutesTest, StrikeGoalBlocksAndRoute) {
  q.work.player.aircraft = "sbd";
  Planned("Munda", kMunda, -1, true);
  SweepOrStrikeStage(q);
  EXPECT_EQ(q.work.script.triggers,
            "# TRIGGERS\r\n\r\ntrigger id 9999\r\n{\r\nname \"Trigger9999\"\r\nunit 6005\r\nobjects_destroyed ge "
            "1\r\n}\r\n\r\n");
  EXPECT_EQ(q.work.script.events,
            "# EVENTS\r\n\r\nevent id 9999\r\n{\r\nname \"Destroy 1 Enemy Land/Sea Unit.\"\r\ninput id "
            "9999\r\naction { id 9999}\r\nflags goal\r\ndesc \"\"\r\n}\r\n\r\n");
  EXPECT_EQ(q.work.script.actions,
            "# ACTIONS\r\n\r\naction id 9999\r\n{\r\ntype debrief_text\r\nstring \"Objectives achieved.  Good "
            "work!\"\r\n}\r\n\r\n");
  // FrontSign +1: the mid and return points lie 150,000 up from the target (plus the
  // jitter), the in point 150,000 down from the base.
  const SquadronPlan& plan = Player().plan;
  // 150,000 micro-degrees is 9 minutes: the mid point is above N9 0.00 + 9' and the return point
  // is east of E150 30.00 + 9'; the in point is above N11 0.00 - 9'; the jitter stays below
  // 40,000.
  EXPECT_GT(FFloat(plan.mid.lat), FFloat("N9* 9.00"));
  EXPECT_LT(FFloat(plan.mid.lat), FFloat("N9* 9.00") + 40000);
  EXPECT_GT(FFloat(plan.ret.lon), FFloat("E150* 39.00"));
  EXPECT_GT(FFloat(plan.in.lat), FFloat("N10* 51.00"));
  EXPECT_LT(FFloat(plan.in.lat), FFloat("N10* 51.00") + 40000);
  // The strike's target point carries directive 256, flies at 9200 and at speed 132, not at the
  // patrol's 11200 and 165.
  EXPECT_EQ(PathLine(6), "waypoint.3=256,1,N9* 0.00',E150* 30.00',+9200,,,,132,0,1,1,1");
}

// Row 0 is an enemy task force whose route runs east along N10.
TEST_F(PlayerRoutesTest, AStrikeOnAnEnemyTaskForceMeetsItAndAttacksWhereItIsNow) {
  q.work.player.aircraft = "b26";
  Row& tf = q.work.At(0);
  tf.route[0] = {"N10* 0.00", "E150* 0.00"};
  tf.route[1] = {"N10* 0.00", "E151* 0.00"};
  tf.route[2] = {"N10* 0.00", "E152* 0.00"};
  // The route is set before UpToTheAirfield, and ShipStrikeSweep must then pick task force 0 and
  // set the plan's target to the meeting point.
  UpToTheAirfield();
  ShipStrikeSweep(q);
  ASSERT_EQ(q.work.enemy_taskforce, 0);
  const Position meet = Player().plan.target;
  // The order stages run between the two route calls, because SweepOrStrikeStage reads the plan
  // that they leave.
  FlightSizeAndPatrolOrders(q);
  SweepOrStrikeStage(q);
  // The meeting point becomes the mid point, and the target goes back to the first point of the
  // task force's route.
  EXPECT_TRUE(SamePosition(Player().plan.mid, meet));
  EXPECT_TRUE(SamePosition(Player().plan.target, tf.route[0]));
  EXPECT_EQ(PathLine(6).substr(0, 17), "waypoint.3=16384,");
  EXPECT_EQ(q.work.orders, "Fly a strike against TF Tanaka.");
}

// The final range-3 draw stays at 2; only the surface, the aircraft, small_squadrons and night
// change the strike's flight size: 7 on dirt, 1 for an sbd at sea or a p38 at night, 3 with small
// squadrons.
TEST_F(PlayerRoutesTest, AtSeaOrAtNightOrSmallTheStrikeFlightShrinks) {
  struct Case {
    std::string surface, aircraft;
    bool small, night;
    int draw, want;
  } cases[] = {
      {"dirt", "sbd", false, false, 2, 7},
      {"sea", "sbd", false, false, 2, 1},
      {"sea", "p38", false, false, 2, 7},
      {"dirt", "sbd", true, false, 2, 3},
      {"dirt", "p38", false, true, 2, 1},
      {"dirt", "sbd", false, true, 2, 7},
      // A fighter whose long-range payload is number 0 strikes at the short range ("111"),
      // and at sea that range gives the flight of one wingman.
      {"sea", "f4u", false, false, 2, 1},
      {"dirt", "f4u", false, false, 2, 7},
  };
  // payload_name.00 puts the number 0 in the 15th character, so the f4u's long-range payload is
  // number 0.
  Aircraft("f4u", {"cruise_speed=300", "cruise_alt=6000", "category=1", "unit_family=1",
                   "payload_name.00=Guns long range", "payload_name.01=Guns"});
  for (const Case& c : cases) {
    q.airfields.entries[0].surface = c.surface;
    q.settings.small_squadrons = c.small;
    q.settings.night = c.night;
    q.work.player.aircraft = c.aircraft;
    Planned("Munda", kMunda, -1, true);
    // GetPayload draws twice per payload line (two lines), twice: 8 draws, then the size.
    Draws want(8, {2, -1});
    want.push_back({3, c.draw});
    q.random.set_seed(SeedFor(want));
    SweepOrStrikeStage(q);
    EXPECT_EQ(Player().plan.flight_size, c.want) << c.surface << c.aircraft << c.small << c.night;
  }
}

// The strike's flight is held to the squadron's own aircraft (planes - 1) in release 6.31
// only; the player's planes keep their value in both.
TEST_F(PlayerRoutesTest, StrikeFlightAndTheSquadronsPlanesByRelease) {
  struct Case {
    Release release;
    int row_planes, draw, want;
  } cases[] = {
      {Release::k631, 4, 2, 3}, {Release::k61, 4, 2, 7},  {Release::k631, 8, 2, 7},
      {Release::k61, 8, 1, 5},  {Release::k631, 0, 0, 0}, {Release::k61, 0, 0, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.release)) + " " + std::to_string(c.row_planes));
    q.release = c.release;
    q.work.player.aircraft = "sbd";
    Planned("Munda", kMunda, -1, true);
    // The row's planes are set after Planned, so only the strike stage reads them.
    Player().planes = c.row_planes;
    // The player's plan planes are saved here to show that the stage leaves them unchanged.
    const int player_planes = q.work.player_plan.planes;
    Draws want(8, {2, -1});
    want.push_back({3, c.draw});
    q.random.set_seed(SeedFor(want));
    SweepOrStrikeStage(q);
    EXPECT_EQ(Player().plan.flight_size, c.want);
    EXPECT_EQ(q.work.player_plan.planes, player_planes);
  }
}

// Row 1 is the enemy flight to be intercepted; its route supplies the out and mid points of the
// player's path, and its cruise altitude sets the player's altitudes.
TEST_F(PlayerRoutesTest, Intercept) {
  Row& t = q.work.At(1);
  t.cruise_altitude = 9001;
  t.plan.target_name = "Home";
  t.plan.out = {"N9* 0.00", "E151* 0.00"};
  t.plan.mid = {"N9* 30.00", "E150* 30.00"};
  // Radar orders need the target at the base and the year 1942; the 1939 case gets forward
  // observers instead, and a target away from the base names the base in the orders.
  struct Case {
    Position target;
    int year;
    bool landings;
    std::string orders, last;
  } cases[] = {
      {{"N10* 0.00", "E150* 0.00"},
       1942,
       true,
       "Intercept enemy aircraft bound for Home.",
       "waypoint.8=4,1,N11* 0.00,E150* 0.00,+0,,,,165,,R001,0,1"},
      {{"N11* 0.00", "E150* 0.00"},
       1942,
       false,
       "Radar reports enemy planes approaching.  Scramble!",
       "waypoint.8=4096,1,N11* 0.00,E150* 0.00,+0,,,,0,,0,0,1"},
      {{"N11* 0.00", "E150* 0.00"},
       1939,
       true,
       "Forward observers reports enemy planes approaching.  Scramble!",
       "waypoint.8=4,1,N11* 0.00,E150* 0.00,+0,,,,165,,R001,0,1"},
  };
  for (const Case& c : cases) {
    q.campaign.year = c.year;
    q.settings.landings = c.landings;
    t.plan.target = c.target;
    q.work.intercept_row = 1;
    Planned("Squadron 1", c.target, -1, false);
    q.work.script.Reset();
    Draws made;
    q.random.Record(&made);
    InterceptStage(q);
    q.random.Record(nullptr);
    // InterceptStage makes no random draws: the whole path is built from the enemy row and the
    // base.
    EXPECT_TRUE(made.empty());
    EXPECT_EQ(q.work.orders, c.orders);
    const std::string tl = c.target.lat + "'," + c.target.lon + "'";
    const std::vector<std::string> want = {
        "",
        "[waypoint_path.5]",
        "id=5005",
        "waypoint.0=2,1,N11* 0.00',E150* 0.00',+0,,,,0,,R001,1,1",
        "waypoint.1=1,1,N10* 57.00',E150* 0.00',+4500,,,,165,0,1,1,1",  // 4500.5 to even
        "waypoint.2=1,1," + tl + ",+6000,,,,165,0,1,1,1",
        "waypoint.3=1,1," + CreateWayPoint(c.target.lat, "N9* 0.00") + "'," +
            CreateWayPoint(c.target.lon, "E151* 0.00") + "',+9001,,,,165,0,1,1,1",
        "waypoint.4=1,1,N9* 0.00',E151* 0.00',+9501,,,,165,0,1,1,1",
        "waypoint.5=1,1,N9* 30.00',E150* 30.00',+9501,,,,165,0,1,1,1",
        "waypoint.6=1,1," + tl + ",+9501,,,,165,0,1,1,1",
        "waypoint.7=1,1,N10* 57.00',E150* 0.00',+9001,,,,165,0,1,1,1",
        c.last,
    };
    EXPECT_EQ(Lines(Path()), want) << c.orders;
    EXPECT_NE(q.work.script.events.find("name \"Destroy 1 Enemy Aircraft\""), std::string::npos);
    EXPECT_NE(q.work.script.actions.find("string \"Objective achieved. Good Work!\""), std::string::npos);
  }
}

// The player flies row 2's base, out, mid, target, return and in points at that row's speed and
// altitude, whatever the player's own plan holds.
TEST_F(PlayerRoutesTest, EscortFliesTheEscortedFlightsRoute) {
  Row& o = q.work.At(2);
  o.speed = "150";
  o.cruise_altitude = 8000;
  o.plan.base = {"N11* 0.00", "E150* 0.00"};
  o.plan.out = {"N10* 30.00", "E150* 10.00"};
  o.plan.mid = {"N9* 50.00", "E150* 20.00"};
  o.plan.target = kMunda;
  o.plan.ret = {"N9* 10.00", "E150* 40.00"};
  o.plan.in = {"N10* 20.00", "E150* 5.00"};
  // Both landing settings are run, since only the last point of waypoint_path.5 changes between
  // them.
  for (bool landings : {true, false}) {
    q.settings.landings = landings;
    // Planned clears nothing in escort_row, so it is set before each run for EscortStage to read.
    q.work.escort_row = 2;
    Planned("Munda", kMunda, -1, false);
    EscortStage(q);
    // AlternatePath appends waypoint_path.6, so both paths appear in one text, and the alternate
    // path keeps the escorted flight's speed, 150.
    AlternatePath(q);
    EXPECT_EQ(q.work.orders, "Fly close escort for Cpt. Al Brown and Squadron 2.");
    const std::vector<std::string> want = {
        "",
        "[waypoint_path.5]",
        "id=5005",
        "waypoint.0=2,1,N11* 0.00',E150* 0.00',+0,,,,0,,R001,1,1",
        "waypoint.1=1,1,N10* 30.00',E150* 10.00',+8000,,,,150,,0,1,1",
        "waypoint.2=1,1,N9* 50.00',E150* 20.00',+8000,,,,150,,0,1,1",
        "waypoint.3=1,1,N9* 0.00',E150* 30.00',+8000,,,,150,,0,1,1",
        "waypoint.4=1,1,N9* 10.00',E150* 40.00',+8000,,,,150,,0,1,1",
        "waypoint.5=1,1,N10* 20.00',E150* 5.00',+8000,,,,150,,0,1,1",
        landings ? "waypoint.6=4,1,N11* 0.00',E150* 0.00',+8000,,,,,,R001,1,1"
                 : "waypoint.6=4096,1,N11* 0.00,E150* 0.00,+0,,,,165,,0,0,1",
        "",
        "[waypoint_path.6]",
        "id=5006",
        "waypoint.0=1,1,N10* 57.00',E149* 57.00',+11200,,,,150,,0,1,1",  // the escorted flight's speed
        "waypoint.1=4,1,N11* 0.00',E150* 0.00',+11200,,,,,,R001,1,1",
    };
    EXPECT_EQ(Lines(Path()), want);
  }
}

// The alternate path's first point is 3 minutes from the base on the own side: with front sign +1
// it is south and west (N10 57, E149 57), with -1 north and east (N11 3, E150 3).
TEST_F(PlayerRoutesTest, TheAlternatePathStartsOnTheOwnSideOfTheBase) {
  struct Case {
    int front_sign;
    std::string first;
  } cases[] = {
      {1, "waypoint.0=1,1,N10* 57.00',E149* 57.00',+11200,,,,165,,0,1,1"},
      {-1, "waypoint.0=1,1,N11* 3.00',E150* 3.00',+11200,,,,165,,0,1,1"},
  };
  for (const Case& c : cases) {
    Planned("Munda", kMunda, -1, false);
    q.campaign.front_sign = c.front_sign;
    // The path is cleared so that the text holds only the alternate path.
    q.work.player_plan.path_text.clear();
    AlternatePath(q);
    EXPECT_EQ(Lines(Path()), (std::vector<std::string>{"", "[waypoint_path.6]", "id=5006", c.first,
                                                       "waypoint.1=4,1,N11* 0.00',E150* 0.00',+11200,,,,,,R001,1,1"}));
  }
}

// Adds a candidate base nearer the enemy for the transfer tests.
class TransferTest : public PlayerRoutesTest {
 protected:
  TransferTest() {
    // An own field half a degree nearer to the enemy (airfield 6).
    Airfield("Forward", "N10* 30.00", "E150* 0.00", "R006", "dirt", 1).base_alt = "20";
  }
};

TEST_F(TransferTest, DrawsAndDestination) {
  for (bool landings : {true, false}) {
    q.settings.landings = landings;
    platform::WriteLines(*host, kCampaign + "\\squadrons.qzd",
                         {"[player squadron]", "name=VMF-1", "allegiance=3", "type_id=f4f", "update=01/01/1950",
                          "type_id=none", "base=Home", "skill=2", "planes=6"});
    Planned("Munda", kMunda, -1, false);
    PatrolPath(q);
    // Random(5) gives 0; Near and Forward are candidates: Near lies farther from Munda than
    // Home does, Forward nearer; in combat range, Forward is taken only on a Random(20) of 0.
    const Draws want = {{5, 0},      {20, -1}, {20, 0},     {3, -1}, {20000, -1}, {3, -1}, {20000, -1}, {3, -1},
                        {20000, -1}, {3, -1},  {20000, -1}, {3, -1}, {20000, -1}, {3, -1}, {20000, -1}};
    q.random.set_seed(SeedFor(want));
    Draws made;
    q.random.Record(&made);
    TransferStage(q);
    q.random.Record(nullptr);
    ASSERT_EQ(made.size(), want.size());
    // Only the ranges are compared, since the -1 entries fix no value.
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_EQ(made[i].range, want[i].range) << i;
    EXPECT_EQ(q.work.orders, "The squadron is transfering to Forward.  Fly the planes to the new base.");
    // The transfer sets mission state 2 and rewrites the base line in the squadrons file.
    EXPECT_EQ(q.work.player_plan.mission_state, 2);
    EXPECT_EQ(Player().name, "player squadron");
    EXPECT_EQ(platform::ReadLines(*host, kCampaign + "\\squadrons.qzd")[6], "base=Forward");
    const std::vector<std::string> lines = Lines(Path());
    // The header's three lines, then waypoint.0 to waypoint.4.
    ASSERT_EQ(lines.size(), 8u);
    EXPECT_EQ(lines[4].substr(0, 15), "waypoint.1=1,1,");
    EXPECT_EQ(lines[5].substr(0, 15), "waypoint.2=1,1,");
    EXPECT_EQ(lines[6].substr(0, 15), "waypoint.3=1,1,");
    // Without landings, the last line keeps the index 6 and the 4096 form of LandingOrReturnLine.
    EXPECT_EQ(lines[7], landings ? "waypoint.4=4,1,N10* 30.00',E150* 0.00',+20,,,,,,R006,0,1"
                                 : "waypoint.6=4096,1,N10* 30.00,E150* 0.00,+0,,,,165,,0,0,1");
  }
}

// A draw of 3 on range 5 stops the transfer after the title is set, and the patrol path stays as
// it was.
TEST_F(TransferTest, NoTransferFromACarrierOrOnADrawOtherThanZero) {
  Planned("Munda", kMunda, -1, false);
  PatrolPath(q);
  const std::string patrol = Path();
  q.random.set_seed(SeedFor({{5, 3}}));
  Draws made;
  q.random.Record(&made);
  TransferStage(q);
  EXPECT_EQ(made, (Draws{{5, 3}}));
  EXPECT_EQ(Path(), patrol);
  EXPECT_EQ(q.face.title, "Players Generation - Transfer.");

  made.clear();
  // With a carrier base, TransferStage returns before making any draw.
  q.airfields.entries[0].carrier_flag = "Y";
  TransferStage(q);
  q.random.Record(nullptr);
  EXPECT_TRUE(made.empty());  // a carrier draws nothing
}

// An enemy-side base forces a bug-out to an own field, overriding the strike, the escort and the
// take-off setting.
TEST_F(PlayerRoutesTest, BugOutFromABaseBeyondTheFront) {
  q.airfields.entries[0].side = -1;  // Home lies beyond the front
  q.settings.take_offs = false;
  Planned("Munda", kMunda, -1, true);
  q.work.escort_row = 2;
  PatrolPath(q);
  Draws made;
  q.random.Record(&made);
  BugOutStage(q);
  q.random.Record(nullptr);
  // Near is the only own field with a runway that fits the surface rule: six jitters.
  EXPECT_EQ(made.size(), 12u);
  EXPECT_EQ(q.face.title, "Players Generation - Bug Out.");
  EXPECT_EQ(
      q.work.orders,
      "Enemy troops are on the perimeter of the base.  The squadron is bugging out immediately.  Get the planes to "
      "Near.");
  // The bug-out sets mission state 99 and clears the strike flag and the escort row.
  EXPECT_EQ(q.work.player_plan.mission_state, 99);
  EXPECT_FALSE(q.work.player_plan.strike_flag);
  EXPECT_EQ(q.work.escort_row, kNoRow);
  // waypoint.0 is an air start with speed 0 from the old base.
  EXPECT_EQ(PathLine(3), "waypoint.0=1,1,N11* 0.00',E150* 0.00',560,,,,0,,0,1,1");  // speed 0
  // The second front is a square of ±0.6 minutes around the base.
  EXPECT_EQ(q.work.second_front,
            "[frontline.1]\r\nwaypoint.0=N10* 59.4,E150* 0.6\r\nwaypoint.1=N11* 0.6,E150* 0.6\r\n"
            "waypoint.2=N11* 0.6,E149* 59.4\r\nwaypoint.3=N10* 59.4,E149* 59.43\r\n\r\n");
  EXPECT_EQ(platform::ReadLines(*host, kCampaign + "\\squadrons.qzd")[6], "base=Near");
  // A base on the own side: no bug-out, no title.
  q.airfields.entries[0].side = 1;
  q.face.title.clear();
  BugOutStage(q);
  EXPECT_EQ(q.face.title, "");
}

// The draws of a whole planning, orders and routes, in order.
std::vector<int> Ranges(const Draws& draws) {
  std::vector<int> out;
  for (const Random::Draw& d : draws) out.push_back(d.range);
  return out;
}
// Draws of the given ranges, each with the value -1.
Draws Any(std::initializer_list<int> ranges) {
  Draws out;
  for (int r : ranges) out.push_back({r, -1});
  return out;
}
// n jitters, each a range-3 draw followed by a range-20000 draw.
Draws Jitters(int n) {
  Draws out;
  for (int i = 0; i < n; ++i) out.insert(out.end(), {{3, -1}, {20000, -1}});
  return out;
}
// Joins draw lists in order, so each stage's share of a sequence can be written next to a comment.
Draws Join(std::initializer_list<Draws> parts) {
  Draws out;
  for (const Draws& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// The patrol path's jitters come before the transfer draw, and the strike's payload and
// flight-size draws follow it, so PatrolPath must run before SweepOrStrikeStage replaces the path.
TEST_F(PlayerRoutesTest, DrawSequenceOfAStrike) {
  q.work.player.aircraft = "sbd";
  const Draws want = Join({
      Any({2, 2, 2, 2}),              // patrol target: Far, Near, Munda, Vila
      Any({3, 3, 3, 3, 3}),           // sweep: every airfield but the base
      Any({3}),                       // flight size
      Jitters(4),                     // patrol path
      {{5, 1}},                       // no transfer
      Any({2, 2, 2, 2, 2, 2, 2, 2}),  // two GetPayload calls, two payload lines each
      Any({3}),                       // the strike's flight size
      Jitters(8),                     // out, mid, return, in points
  });
  q.random.set_seed(SeedFor(want));
  Draws made;
  q.random.Record(&made);
  // The orders are planned first, because the routes read the plan they leave.
  PlayerOrders(q);
  PlayerRoutes(q);
  q.random.Record(nullptr);
  EXPECT_EQ(Ranges(made), Ranges(want));
  EXPECT_EQ(Player().plan.payload, "1");
  EXPECT_EQ(q.work.orders.substr(0, 21), "Fly a strike against ");
}

// With the Forward airfield there are five patrol-target draws; a sweep draw of 1 at Munda turns
// the mission into a patrol that later transfers.
TEST_F(TransferTest, DrawSequenceOfATransfer) {
  const Draws want = Join({
      Any({2, 2, 2, 2, 2}),                                   // patrol target: Far, Near, Munda, Vila, Forward
      {{3, -1}, {3, -1}, {3, 1}, {3, -1}, {3, -1}, {3, -1}},  // sweep: Munda not taken
      Any({3}),                                               // flight size
      Any({2, 2, 2, 2, 2, 2, 2, 2}),                          // the patrol target pulled home
      Jitters(4),                                             // patrol path
      {{5, 0}, {20, -1}, {20, 0}},                            // transfer: Near, Forward
      Jitters(6),
  });
  q.random.set_seed(SeedFor(want));
  Draws made;
  q.random.Record(&made);
  PlayerOrders(q);
  PlayerRoutes(q);
  q.random.Record(nullptr);
  EXPECT_EQ(Ranges(made), Ranges(want));
  EXPECT_EQ(q.work.orders, "The squadron is transfering to Forward.  Fly the planes to the new base.");
}

// Golden fragments: the air text and script the player's planning and flight output give on
// the fixture, kept in testdata/ (SUITE_UPDATE_GOLDEN=1 writes them; check them by hand).
class PlayerGolden : public PlayerRoutesTest {
 protected:
  // unit_counter is fixed so that unit ids are the same on every run.
  void ExpectGolden(const std::string& name) {
    q.work.unit_counter = 9;
    PlayerOrders(q);
    PlayerRoutes(q);
    PlayerFlightOutput(q);
    // The four outputs are joined with "----" lines so that one file shows all of them.
    const std::string actual = q.work.air_text + "----\r\n" + q.work.second_front + "----\r\n" + q.work.script.Text() +
                               "----\r\n" + q.work.orders + "\r\n";
    const std::string path = std::string(SUITE_SOURCE_DIR) + "/generator/player/testdata/" + name;
    // With SUITE_UPDATE_GOLDEN set, the output is written and the test passes without comparing.
    if (std::getenv("SUITE_UPDATE_GOLDEN")) {
      std::ofstream(path, std::ios::binary) << actual;
      return;
    }
    // Binary mode keeps the CR LF line ends of the output unchanged in the file.
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "missing golden file " << path;
    const std::string expected((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(actual, expected) << "differs from " << path;
  }
};

// Munda's sweep draw is 1, so the sweep passes it by and the flight patrols.
TEST_F(PlayerGolden, Patrol) {
  // The sweep passes Munda by (a draw of 1): the flight patrols.
  q.random.set_seed(SeedFor(Join({Any({2, 2, 2, 2}), {{3, -1}, {3, -1}, {3, 1}, {3, -1}, {3, -1}}})));
  ExpectGolden("patrol.txt");
}

// An sbd with six sweep draws, four jitters and a range-5 draw of 1 flies a strike with no
// transfer.
TEST_F(PlayerGolden, Strike) {
  q.work.player.aircraft = "sbd";
  q.random.set_seed(SeedFor(Join({Any({2, 2, 2, 2, 3, 3, 3, 3, 3, 3}), Jitters(4), {{5, 1}}})));
  ExpectGolden("strike.txt");
}

// Row 2 becomes the escorted flight, with category 2 and its full route set here; seed 11 is a
// plain seed, not a draw list.
TEST_F(PlayerGolden, Escort) {
  Row& o = q.work.At(2);
  o.category = 2;
  o.speed = "150";
  o.cruise_altitude = 8000;
  o.plan.base = {"N11* 0.00", "E150* 0.00"};
  o.plan.out = {"N10* 30.00", "E150* 10.00"};
  o.plan.mid = {"N9* 50.00", "E150* 20.00"};
  o.plan.target = kMunda;
  o.plan.ret = {"N9* 10.00", "E150* 40.00"};
  o.plan.in = {"N10* 20.00", "E150* 5.00"};
  q.work.escort_row = 2;
  q.random.set_seed(11);
  ExpectGolden("escort.txt");
}

}  // namespace
}  // namespace qzd::playertest
