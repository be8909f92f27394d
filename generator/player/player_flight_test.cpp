// Tests of the player's flight output: units, formation, slot offsets, directive, paths,
// script, placeholders and the player's unit type.
#include "generator/player/player_flight.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "generator/core/qzd.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/failure_of.h"

namespace qzd {
namespace {

using platform::JoinLines;

// A small simulator folder in memory with one fighter whose long-range gun payload is
// number 2, and a work state with two AI squadron rows before the player's row 2.
class PlayerFlightTest : public ::testing::Test {
 protected:
  // The memory host holds a dp file only for f4f4, so an escort flown in any other aircraft
  // reaches the missing-description failure.
  PlayerFlightTest() : host_(platform::NewMemoryHost()), q_(*host_) {
    host_->CreateFolder("/sim/aircraft/f4f4");
    q_.settings.main_folder = "/sim\\";
    platform::WriteLines(
        *host_, "/sim/aircraft/f4f4/f4f4.dp",
        {"[dp]", "category=1", "payload_name.00=Guns", "payload_name.02=Guns long range 2 x 58 gal drop tanks"});
    WorkState& w = q_.work;
    w.script.Reset();
    for (int i = 0; i < 3; ++i) w.NewRow();
    w.player_row = 2;
    // The first player unit is therefore 12, with id 9078 + 12 = 9090.
    w.unit_counter = 11;          // the AI flights' last unit
    // Formation 4 gives id 6004 and path ids 5004 and 5005.
    w.player_plan.formation = 4;  // F
    w.player.allegiance_line = "allegiance=3";
    w.player.aircraft = "f4f4";
    w.player_plan.path_text = "\r\n[waypoint_path.4]\r\nid=5004\r\nwaypoint.0=main\r\n\r\n[waypoint_path.5]\r\n";
    Row& v = w.At(2);
    v.category = 1;
    // Size 3 means four aircraft: the player plus three.
    v.plan.flight_size = 3;
    v.plan.payload = "0";
    w.orders = "Fly a combat patrol covering the approaches to Henderson.";
  }
  Row& V() { return q_.work.At(2); }

  std::unique_ptr<platform::Host> host_;
  Qzd q_;
};

// A fighter patrol of four: the whole air text and script, line by line.
TEST_F(PlayerFlightTest, FighterPatrolOfFour) {
  // Text already in air_text must stay in front of the player's output.
  q_.work.air_text = "AI flights\r\n";
  PlayerFlightOutput(q_);
  const WorkState& w = q_.work;

  std::vector<std::string> units;
  // Units 12 to 15, continuing from the counter's value of 11.
  for (int u = 12; u <= 15; ++u) {
    units.push_back("[unit." + std::to_string(u) + "]");
    units.push_back("id=" + std::to_string(9078 + u));
    units.push_back("type_id=3800");
    units.push_back("name=%name_string." + std::to_string(u) + "%");
    if (u == 12) units.push_back("is_player_aircraft=1");
    units.insert(units.end(), {"allegiance=3", "skill=3", "payload=0", ""});
  }
  // Category 1 slots run in a line astern: k = 2 gives x -1000, y -2000 and a last field of -10 x
  // 2 = -20.
  const std::string expected =
      "AI flights\r\n" + JoinLines(units) +
      JoinLines({"[formation.4]", "id=6004", "type=air", "waypoint_path_id=5004", "alternate_path_id=5005",
                 "directive=32", "players_formation=1", "formation_type=1", "points=2",
                 "unit_id_position.0=9090,0,0,0,0", "unit_id_position.1=9091,0,-500,-1000,-10",
                 "unit_id_position.2=9092,0,-1000,-2000,-20", "unit_id_position.3=9093,0,-1500,-3000,-30"}) +
      "\r\n[waypoint_path.4]\r\nid=5004\r\nwaypoint.0=main\r\n\r\n[waypoint_path.5]\r\n" + "\r\n";
  EXPECT_EQ(w.air_text, expected);

  // After 15 was the last unit written, the counter stands at 16.
  EXPECT_EQ(w.unit_counter, 16);  // one above the last player unit
  for (int u = 12; u <= 15; ++u) EXPECT_EQ(w.unit_names.Get(u), "You") << u;
  // No unit name is set for the value the counter was left at.
  EXPECT_EQ(w.unit_names.Get(16), "");

  // The "# TRIGGERS" header and blank line come from script.Reset in the fixture; the player's
  // blocks follow it.
  EXPECT_EQ(
      w.script.triggers,
      JoinLines(
          {"# TRIGGERS", "", "trigger id 999", "{", "name \"Trigger999\"",         "unit 6004", "throttle gt 80",
           "}",          "", "trigger id 998", "{", "name \"TriggerBrakes998\"",   "unit 6004", "wheel_brakes gt 10",
           "}",          "", "trigger id 997", "{", "name \"TriggerWaypoint997\"", "unit 6004", "waipoint_reached eq 2",
           "}",          ""}));
  EXPECT_EQ(w.script.events, JoinLines({"# EVENTS",
                                        "",
                                        "event id 999",
                                        "{",
                                        "name \"Event999\"",
                                        "input id 999",
                                        "action { id 999}",
                                        "time 30",
                                        "flags repeat",
                                        "desc \"\"",
                                        "}",
                                        "",
                                        "event id 998",
                                        "{",
                                        "name \"Event998\"",
                                        "input id 998 and id 997",
                                        "action { id 998}",
                                        "desc \"\"",
                                        "}",
                                        ""}));
  EXPECT_EQ(w.script.actions, JoinLines({"# ACTIONS", "", "action id 999", "{", "type enable_warp", "}", "",
                                         "action id 998", "{", "type alt_route", "unit 6004", "}", ""}));
  // The player's output adds no areas, so only the header that Reset wrote remains.
  EXPECT_EQ(w.script.areas, "# AREAS\r\n\r\n");
}

// The payload of the units by the final kind of the orders: the planned payload code,
// except that an escort carries the long-range gun payload's number.
TEST_F(PlayerFlightTest, PayloadByOrders) {
  struct Case {
    const char* orders;
    const char* planned;
    const char* written;
  } cases[] = {
      {"Fly a combat patrol covering the approaches to Henderson.", "0", "0"},
      {"Fly a strike against Rabaul.", "4", "4"},
      {"Fly an armed reconnaisance mission over Buin.", "2", "2"},
      {"Fly close escort for Cpt. Sato and VT-8.", "0", "2"},
      {"Fly close Escort for Cpt. Sato and VT-8.", "0", "0"},  // the test is case-sensitive
  };
  // Each case resets the air text and counter so the payload lines are counted afresh.
  for (const Case& c : cases) {
    WorkState& w = q_.work;
    w.air_text.clear();
    w.unit_counter = 11;
    w.orders = c.orders;
    V().plan.payload = c.planned;
    // Size 1 writes two units, hence exactly two payload lines per case.
    V().plan.flight_size = 1;
    PlayerFlightOutput(q_);
    const std::vector<std::string> lines = platform::SplitLines(w.air_text);
    int payloads = 0;
    for (const std::string& l : lines)
      if (l.rfind("payload=", 0) == 0) {
        EXPECT_EQ(l, std::string("payload=") + c.written) << c.orders;
        ++payloads;
      }
    EXPECT_EQ(payloads, 2) << c.orders;
    // The escort's payload, "2" from payload_name.02, is also written back into the row's plan.
    EXPECT_EQ(V().plan.payload, c.written) << c.orders;
  }
}

// The escort path is taken because the orders match "escort"; p38 has no folder on the memory
// host.
TEST_F(PlayerFlightTest, EscortWithoutDescriptionFileFails) {
  q_.work.orders = "Fly close escort for Cpt. Sato and VT-8.";
  q_.work.player.aircraft = "p38";
  EXPECT_EQ(testsupport::FailureOf([&] { PlayerFlightOutput(q_); }), "No dp found for p38.");
}

TEST(PlayerFlight, SlotOffsetsByCategory) {
  struct Case {
    int category;
    std::vector<std::array<int, 2>> offsets;  // k = 0, 1, ...
  } cases[] = {
      {1, {{0, 0}, {-500, -1000}, {-1000, -2000}, {-1500, -3000}}},
      {2,
       {{0, 0},
        {-1500, -750},
        {1500, -750},
        {0, -1500},
        {-1500, -1500},
        {-2250, -2250},
        {-750, -2250},
        {-1500, -3000}}},
      {5,
       {{0, 0},
        {-1250, -625},
        {1250, -625},
        {0, -1250},
        {-1250, -1250},
        {-1875, -1875},
        {-625, -1875},
        {-1250, -2500}}},
      {4,
       {{0, 0},
        {-1000, -500},
        {1000, -500},
        {0, -1000},
        {-1000, -1000},
        {-1500, -1500},
        {-500, -1500},
        {-1000, -2000}}},
      {3, {{0, 0}, {-1000, -500}, {1000, -500}}},
  };
  // Category 3 and 4 use the plain table; only categories 1, 2 and 5 differ.
  for (const Case& c : cases)
    for (std::size_t k = 0; k < c.offsets.size(); ++k)
      EXPECT_EQ(PlayerSlotOffset(c.category, static_cast<int>(k)), c.offsets[k]) << c.category << " " << k;
  // Both -1 and 8 fall outside the eight slots and give the same failure as an oversized flight.
  for (int k : {-1, 8})
    EXPECT_EQ(testsupport::FailureOf([k] { PlayerSlotOffset(1, k); }),
              "The player's flight has more aircraft than its formation holds (8 at most).");
}

// A category 2 bomber of four: its slot lines.
TEST_F(PlayerFlightTest, BomberSlotLines) {
  // Category 2 scales the table by 1.5: slot 1's (-1000, -500) becomes (-1500, -750).
  V().category = 2;
  PlayerFlightOutput(q_);
  const std::string& t = q_.work.air_text;
  EXPECT_NE(t.find(JoinLines({"unit_id_position.0=9090,0,0,0,0", "unit_id_position.1=9091,0,-1500,-750,-10",
                              "unit_id_position.2=9092,0,1500,-750,-20", "unit_id_position.3=9093,0,0,-1500,-30"})),
            std::string::npos)
      << t;
}

TEST(PlayerFlight, FormationDirective) {
  struct Case {
    const char* orders;
    int category;
    int mission_state;
    int escort_row, intercept_row;
    const char* directive;
    int state_after;
  } cases[] = {
      {"Fly a combat patrol covering the approaches to Henderson.", 1, 1, kNoRow, kNoRow, "32", 1},
      {"Fly an armed reconnaisance mission over Buin.", 1, 1, kNoRow, kNoRow, "32", 1},
      {"The squadron is transfering to Buka.  Fly the planes to the new base.", 4, 2, kNoRow, kNoRow, "32", 2},
      {"Enemy troops are on the perimeter of the base.  The squadron is bugging out immediately.  Get the planes "
       "to Buka.",
       1, 99, kNoRow, kNoRow, "32", 99},
      {"Fly a strike against Rabaul.", 4, 1, kNoRow, kNoRow, "128", 1},
      {"Fly a strike against Tokyo Express.", 4, 5, kNoRow, kNoRow, "2048", 5},  // ship task force
      {"Fly a strike against Kido Butai.", 4, 7, kNoRow, kNoRow, "2048", 7},     // carrier group
      {"Fly a strike against Tokyo Express.", 2, 5, kNoRow, kNoRow, "128", 2},   // a bomber: MissionState 2
      {"Fly a strike against Tanks.", 4, 3, kNoRow, kNoRow, "128", 3},           // vehicles
      {"Fly a sweep over Buin.", 1, 1, kNoRow, kNoRow, "8", 1},
      {"Fly close escort for Cpt. Sato and VT-8.", 1, 0, 7, kNoRow, "16", 0},
      {"Intercept enemy aircraft bound for Henderson.", 1, 1, kNoRow, 6, "2", 1},
      {"Fly a strike against Rabaul.", 1, 1, kNoRow, 6, "2", 1},  // an intercept whatever the orders say
      {"Fly a sweep over Buin.", 1, 1, 7, 6, "2", 1},
  };
  for (const Case& c : cases) {
    // A fresh WorkState per case keeps one case's mission_state from reaching the next.
    WorkState w;
    w.orders = c.orders;
    w.player_plan.mission_state = c.mission_state;
    w.escort_row = c.escort_row;
    w.intercept_row = c.intercept_row;
    EXPECT_EQ(PlayerFormationDirective(w, c.category), c.directive) << c.orders << " " << c.category;
    // Only a category 2 flight changes mission_state; every other case keeps the value it was
    // given.
    EXPECT_EQ(w.player_plan.mission_state, c.state_after) << c.orders;
  }
}

// The held-back enemy patrols' triggers name the player's formation.
TEST_F(PlayerFlightTest, HeldBackPatrolsWatchThePlayersFormation) {
  WorkState& w = q_.work;
  // Placeholders of the kind held-back patrols leave before the player's output replaces them.
  w.script.triggers +=
      "trigger id 1403\r\n{\r\nname \"Trigger_Intercept3\"\r\nunit XXXX\r\narea enter id 1003\r\n}\r\n\r\n";
  w.script.triggers +=
      "trigger id 1405\r\n{\r\nname \"Trigger_Intercept5\"\r\nunit XXXX\r\narea enter id 1005\r\n}\r\n\r\n";
  PlayerFlightOutput(q_);
  EXPECT_EQ(w.script.triggers.find("XXXX"), std::string::npos);
  int found = 0;
  for (std::size_t at = w.script.triggers.find("area enter"); at != std::string::npos;
       at = w.script.triggers.find("area enter", at + 1)) {
    // "unit 6004" plus CRLF is 11 characters, so it is the line just before each area line.
    EXPECT_EQ(w.script.triggers.substr(at - 11, 11), "unit 6004\r\n");
    ++found;
  }
  EXPECT_EQ(found, 2);
}

// A flight size below 0 writes no unit and no slot line; the counter still steps on by one.
TEST_F(PlayerFlightTest, NoUnitsBelowSizeZero) {
  // The counter goes from 11 to 11 - (-1) = 12, and no slot loop runs.
  V().plan.flight_size = -1;
  PlayerFlightOutput(q_);
  const std::string& t = q_.work.air_text;
  EXPECT_EQ(t.find("[unit."), std::string::npos);
  EXPECT_EQ(t.find("unit_id_position"), std::string::npos);
  EXPECT_EQ(t.rfind("[formation.4]\r\n", 0), 0u);
  EXPECT_EQ(q_.work.unit_counter, 12);
}

// The player alone: one unit, the player's own.
TEST_F(PlayerFlightTest, ThePlayerAlone) {
  // Size 0 writes unit 12 only, leaving the counter at 13.
  V().plan.flight_size = 0;
  PlayerFlightOutput(q_);
  const std::string& t = q_.work.air_text;
  EXPECT_NE(t.find("[unit.12]\r\nid=9090\r\ntype_id=3800\r\nname=%name_string.12%\r\nis_player_aircraft=1\r\n"),
            std::string::npos);
  EXPECT_EQ(t.find("[unit.13]"), std::string::npos);
  // The path text begins with CRLF, so the single slot line is followed by an empty line.
  EXPECT_NE(t.find("points=2\r\nunit_id_position.0=9090,0,0,0,0\r\n\r\n"), std::string::npos);
  EXPECT_EQ(q_.work.unit_counter, 13);
}

// A flight larger than the formation table is refused before anything is written.
TEST_F(PlayerFlightTest, NineAircraftAreRefused) {
  // Size 8 asks for nine aircraft, one more than the table holds.
  V().plan.flight_size = 8;
  EXPECT_EQ(testsupport::FailureOf([&] { PlayerFlightOutput(q_); }),
            "The player's flight has more aircraft than its formation holds (8 at most).");
  EXPECT_EQ(q_.work.air_text, "");
  EXPECT_EQ(q_.work.unit_counter, 11);
}

TEST(PlayerFlight, PlayerUnitTypeSection) {
  WorkState w;
  Row& v = w.NewRow();
  v.unit_family = "2";
  w.player_row = 0;
  w.player.aircraft = "sbd3";
  EXPECT_EQ(PlayerUnitTypeText(w), "[unit_type.0]\r\ntype_id=3800\r\nunit_family=2\r\nname=sbd3\r\n\r\n");
  // A default WorkState gives an empty unit family and an empty aircraft name.
  EXPECT_EQ(PlayerUnitTypeText(WorkState()), "[unit_type.0]\r\ntype_id=3800\r\nunit_family=\r\nname=\r\n\r\n");
}

}  // namespace
}  // namespace qzd
