// Tests of the close escort of a player's bomber flight.
#include "generator/player/close_escort.h"

#include <gtest/gtest.h>

#include <functional>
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

// A small simulator folder in memory with a fighter (long-range gun payload 2), and a work
// state as the player's output leaves it: a task force in row 0, two idle fighter
// squadrons of the player's nation at the player's base in rows 1 and 2, the player's
// bomber flight of four in row 3 (formation 6, units up to 19).
class EscortTest : public ::testing::Test {
 protected:
  EscortTest() : host_(platform::NewMemoryHost()), q_(*host_) {
    host_->CreateFolder("/sim/aircraft/f4f4");
    q_.settings.main_folder = "/sim\\";
    platform::WriteLines(*host_, "/sim/aircraft/f4f4/f4f4.dp",
                         {"[dp]", "cruise_speed=240.0", "cruise_alt=15000", "category=1", "unit_family=1", "crew=1",
                          "payload_name.00=Guns", "payload_name.02=Guns long range 2 x 58 gal drop tanks"});
    q_.campaign.year = 1942;
    WorkState& w = q_.work;
    w.script.Reset();
    w.player.allegiance_line = "allegiance=3";
    w.player.base = "Henderson";

    Row& tf = w.NewRow();  // a task force that would qualify were it a squadron
    tf.name = "Task Force 17";
    tf.category = 1;
    tf.allegiance_line = "allegiance=3";
    tf.base = "Henderson";
    w.last_taskforce_row = 0;
    AddFighters("VF-5", "Fox");
    AddFighters("VMF-223", "Able");

    Row& v = w.NewRow();
    v.name = "player squadron";
    v.aircraft = "sbd3";
    v.category = 2;
    v.speed = "165";
    v.cruise_altitude = 10000;
    v.plan.flight_size = 3;
    v.plan.base = {"S9* 26.00", "E160* 03.00"};
    v.plan.start = v.plan.base;
    v.plan.target = {"S8* 00.00", "E159* 30.00"};
    v.plan.out = {"S8* 20.00", "E159* 40.00"};
    v.plan.mid = {"S8* 10.00", "E159* 20.00"};
    v.plan.ret = {"S7* 50.00", "E159* 40.00"};
    v.plan.in = {"S9* 10.00", "E160* 10.00"};
    v.plan.escort = "0";
    w.player_row = 3;
    w.unit_counter = 20;  // one above the player's last unit
    w.formation_counter = 6;
    w.unit_type_counter = 3;
    w.ai_briefing = "VB-6 attacking Buin.  ";
  }

  Row& AddFighters(const std::string& name, const std::string& pilot) {
    Row& r = q_.work.NewRow();
    r.name = name;
    r.aircraft = "f4f4";
    r.category = 1;
    r.allegiance_line = "allegiance=3";
    r.base = "Henderson";
    r.plan.flight_size = 3;
    for (int k = 0; k < 8; ++k) {
      Slot& s = r.slots[static_cast<std::size_t>(k)];
      s.name = pilot + " " + std::string(1, static_cast<char>('A' + k));
      s.skill = k % 5;
      s.aggression = k % 3;
    }
    return r;
  }
  Row& Row1() { return q_.work.At(1); }
  Row& V() { return q_.work.At(3); }

  std::unique_ptr<platform::Host> host_;
  Qzd q_;
};

// VF-5 escorts a bomber flight of four: the whole air text, unit type, script, names,
// counters and briefing.
TEST_F(EscortTest, FirstIdleFighterSquadronEscorts) {
  Escort(q_, 3);
  const WorkState& w = q_.work;

  std::vector<std::string> units;
  for (int k = 0; k < 4; ++k) {
    const int u = 20 + k;
    units.insert(units.end(),
                 {"[unit." + std::to_string(u) + "]", "id=" + std::to_string(9078 + u), "type_id=3805",
                  "name=%name_string." + std::to_string(u) + "%", "allegiance=3", "skill=" + std::to_string(k % 5),
                  "aggression=" + std::to_string(k % 3), "payload=2", ""});
  }
  const std::string expected =
      JoinLines(units) + JoinLines({"[formation.7]",
                                    "id=6008",
                                    "type=air",
                                    "waypoint_path_id=5008",
                                    "directive=32",
                                    "hidden=0",
                                    "formation_type=2",
                                    "unit_id_position.0=9098,0,0,0,0",
                                    "unit_id_position.1=9099,0,-500,-1000,-10",
                                    "unit_id_position.2=9100,0,-1000,-2000,-20",
                                    "unit_id_position.3=9101,0,-1500,-3000,-30",
                                    "",
                                    "[waypoint_path.8]",
                                    "id=5008",
                                    "waypoint.0=1,1,S9* 26.00',E160* 03.00',+2500,,,,165,00:02,0,0,1",
                                    "waypoint.1=1,1,S8* 20.00',E159* 40.00',+10500,,,,165,,0,0,1",
                                    "waypoint.2=8,1,S8* 10.00',E159* 20.00',+10500,,,,165,00:00,0,0,1",
                                    "waypoint.3=1,1,S8* 00.00',E159* 30.00',+10500,,,,165,00:02,0,0,1",
                                    "waypoint.4=16,1,S7* 50.00',E159* 40.00',+10500,,,,165,00:00,0,0,1",
                                    "waypoint.5=1,1,S9* 10.00',E160* 10.00',+10500,,,,165,00:00,0,0,1",
                                    "waypoint.6=4096,1,S9* 26.00',E160* 03.00',+10500,,,,165,,0,0,1",
                                    ""});
  EXPECT_EQ(w.air_text, expected);
  EXPECT_EQ(w.unit_type_text, JoinLines({"[unit_type.5]", "type_id=3805", "unit_family=1", "name=f4f4", ""}));
  EXPECT_EQ(w.aircraft_types.Get(4), "f4f4");

  EXPECT_EQ(w.unit_counter, 24);  // one above the escort's last unit
  EXPECT_EQ(w.formation_counter, 8);
  EXPECT_EQ(w.unit_type_counter, 4);
  for (int k = 0; k < 4; ++k)
    EXPECT_EQ(w.unit_names.Get(20 + k), "Fox " + std::string(1, static_cast<char>('A' + k))) << k;
  EXPECT_EQ(w.ai_briefing, "VF-5 flying close escort for your flight.  VB-6 attacking Buin.  ");
  EXPECT_EQ(V().plan.escort, "1");

  // Four loss scripts, one per unit.
  EXPECT_NE(w.script.triggers.find(
                JoinLines({"trigger id 20", "{", "name \"Trigger20\"", "unit 9098", "unit_health le 1", "}", "",
                           "trigger id 320", "{", "name \"Speed20\"", "unit 9098", "speed gt 0", "}", ""})),
            std::string::npos);
  EXPECT_NE(w.script.events.find(JoinLines({"event id 223", "{", "name \"Event23\"", "input id 23 and id 323",
                                            "action { id 123}", "desc \"\"", "}", ""})),
            std::string::npos);
  EXPECT_NE(w.script.actions.find(
                JoinLines({"action id 121", "{", "type debrief_text", "string \"Fox B was shot down.\"", "}", ""})),
            std::string::npos);

  // The escort keeps the player's plan, 500 above it, at the player's speed.
  const Row& r = Row1();
  EXPECT_EQ(r.cruise_altitude, 10500);
  EXPECT_EQ(r.speed, "165");
  EXPECT_EQ(r.plan.target.lat, "S8* 00.00");
  EXPECT_EQ(r.plan.ret.lon, "E159* 40.00");
  EXPECT_EQ(r.plan.in.lat, "S9* 10.00");
  EXPECT_EQ(r.plan.start.lon, "E160* 03.00");
  EXPECT_EQ(q_.work.At(2).plan.target.lat, "");  // the second squadron stays as it was
}

// What keeps a squadron (or the flight) from escorting: nothing is written and the unit
// counter stays at the player's last unit.
TEST_F(EscortTest, NoEscort) {
  struct Case {
    const char* why;
    std::function<void(WorkState&)> change;  // rows 1 and 2: the fighters, 3: the player
  } cases[] = {
      {"both fly their own missions",
       [](WorkState& w) {
         w.At(1).plan.active = 1;
         w.At(2).plan.active = 1;
       }},
      {"bombers",
       [](WorkState& w) {
         w.At(1).category = 2;
         w.At(2).category = 4;
       }},
      {"other nations of the same alliance",
       [](WorkState& w) {
         w.At(1).allegiance_line = "allegiance=2";
         w.At(2).allegiance_line = "allegiance=03";
       }},
      {"other bases",
       [](WorkState& w) {
         w.At(1).base = "Henderson Field";
         w.At(2).base = "Espiritu Santo";
       }},
      {"a flight of two", [](WorkState& w) { w.At(3).plan.flight_size = 1; }},
      {"a target beyond the fighters' reach",
       [](WorkState& w) {
         w.At(3).plan.target = {"S4* 00.00", "E152* 00.00"};
       }},
  };
  for (const Case& c : cases) {
    const WorkState saved = q_.work;
    c.change(q_.work);
    Escort(q_, 3);
    EXPECT_EQ(q_.work.air_text, "") << c.why;
    EXPECT_EQ(q_.work.unit_type_text, "") << c.why;
    EXPECT_EQ(q_.work.unit_counter, 19) << c.why;
    EXPECT_EQ(q_.work.formation_counter, 6) << c.why;
    EXPECT_EQ(q_.work.ai_briefing, "VB-6 attacking Buin.  ") << c.why;
    EXPECT_EQ(V().plan.escort, "") << c.why;
    q_.work = saved;
  }
}

// The escort mark left by the AI planning is cleared on entry: it does not keep the
// escort away.
TEST_F(EscortTest, AnEarlierMarkIsCleared) {
  V().plan.escort = "1";
  Escort(q_, 3);
  EXPECT_NE(q_.work.air_text.find("[formation.7]"), std::string::npos);
  EXPECT_EQ(V().plan.escort, "1");
}

// Only the first qualifying squadron escorts; the second idle one is taken when the first
// flies its own mission.
TEST_F(EscortTest, TheFirstOfTwoEscorts) {
  Row1().plan.active = 1;
  Escort(q_, 3);
  EXPECT_EQ(q_.work.ai_briefing, "VMF-223 flying close escort for your flight.  VB-6 attacking Buin.  ");
  EXPECT_EQ(q_.work.unit_names.Get(20), "Able A");
  EXPECT_EQ(q_.work.At(2).cruise_altitude, 10500);
  EXPECT_EQ(Row1().cruise_altitude, 0);
}

// With Pilot Names off the escort's units are named after the squadron, in the names
// and in the debrief texts.
TEST_F(EscortTest, SquadronNamesWithPilotNamesOff) {
  q_.settings.pilot_names = false;
  Row1().plan.flight_size = 2;
  Escort(q_, 3);
  const WorkState& w = q_.work;
  for (int k = 0; k < 3; ++k) EXPECT_EQ(w.unit_names.Get(20 + k), "VF-5 " + std::to_string(k + 1));
  EXPECT_NE(w.script.actions.find("string \"VF-5 3 was shot down.\""), std::string::npos);
  EXPECT_EQ(w.air_text.find("[unit.23]"), std::string::npos);
  EXPECT_EQ(w.unit_counter, 23);
}

// An aircraft type an AI flight registered already is used again: no new section.
TEST_F(EscortTest, RegisteredTypeIsShared) {
  q_.work.aircraft_types.Set(1, "f4f4");
  q_.work.unit_type_text = "types\r\n";
  Escort(q_, 3);
  EXPECT_EQ(q_.work.unit_type_text, "types\r\n");
  EXPECT_EQ(q_.work.unit_type_counter, 3);
  EXPECT_NE(q_.work.air_text.find("type_id=3802\r\n"), std::string::npos);
}

TEST_F(EscortTest, MissingAircraftFolderStops) {
  Row1().aircraft = "p39";
  EXPECT_EQ(testsupport::FailureOf([&] { Escort(q_, 3); }),
            "No aircraft folder found for p39.\r\nPlease supply the path to a plane\r\nyou wish to substitute and "
            "then\r\nregenerate the mission again.");
  EXPECT_EQ(Row1().missing_aircraft, "p39");  // for the aircraft picker
}

TEST_F(EscortTest, NoSquadronRowsBeforeThePlayer) {
  q_.work.last_taskforce_row = 2;
  Escort(q_, 3);
  EXPECT_EQ(q_.work.air_text, "");
  EXPECT_EQ(q_.work.unit_counter, 19);
}

}  // namespace
}  // namespace qzd
