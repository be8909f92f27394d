/*
 * Writes one planned AI row into the mission text: one unit section per plane, the formation that
 * lists them, an optional held-back spawn, the seven-point waypoint path and, for strikes, a warp
 * stop. The row's plan, the category and the payload's second character choose the directives; the
 * units' script blocks go into the four script strings, whose ids come from ScriptIds. The unit
 * and type counters are shared with RegisterAircraftType, whose returned index AppendAircraftUnit
 * turns back into the same type_id, 3801 plus the index.
 */
#include "generator/ai/ai_output.h"

#include <vector>

#include "generator/ai/ai_planning.h"
#include "generator/core/coords.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/simulator/aircraft_data.h"
#include "platform/failure.h"

namespace qzd {

// Each aircraft name gets one unit_type section; a name already registered gives its earlier index
// and writes nothing. Example: with the counter at 0 the new index is 1, written as [unit_type.2]
// with type_id=3802.
int RegisterAircraftType(SectionCounters& counters, std::string& unit_type_text, const std::string& aircraft,
                         const std::string& unit_family) {
  const int found = counters.aircraft_types.FindLast(aircraft);
  if (found >= 0) return found;
  const int n = ++counters.unit_type_counter;
  counters.aircraft_types.Set(n, aircraft);
  AppendLine(unit_type_text, "[unit_type." + IntToStr(n + 1) + "]");
  AppendLine(unit_type_text, "type_id=" + IntToStr(3801 + n));
  AppendLine(unit_type_text, "unit_family=" + unit_family);
  AppendLine(unit_type_text, "name=" + aircraft);
  AppendLine(unit_type_text, "");
  return n;
}

// Writes the unit section of slot k and its shot-down script, and gives the unit number u; the
// formation refers to the unit as 9078 + u.
int AppendAircraftUnit(SectionCounters& counters, std::string& air_text, MissionScript& script, const Row& row,
                       int type, int k, bool pilot_names) {
  // Written in place: a generation writes a hundred units and more.
  const int u = ++counters.unit_counter;
  const Decimal n(u);
  const Decimal id(9078 + u);
  const Slot& slot = row.slots[static_cast<std::size_t>(k)];
  Append(air_text, {"[unit.", n, "]\r\nid=", id, "\r\ntype_id=", Decimal(3801 + type), "\r\nname=%name_string.", n,
                    "%\r\n", row.allegiance_line, "\r\n"});
  // Without pilot names the unit is called by the row's name and its slot counted from 1, as in
  // "VMF-121 1" for slot 0.
  if (pilot_names)
    counters.unit_names.Set(u, slot.name);
  else
    counters.unit_names.Set(u, row.name + " " + IntToStr(k + 1));
  Append(air_text, {"skill=", Decimal(slot.skill), "\r\naggression=", Decimal(slot.aggression), "\r\n"});

  // The script blocks (ScriptBlock's layout): head, "{", body lines, "}", an empty line.
  ScriptIds& ids = script.ids;
  // Each kind of id is taken with its own offset from u (0, 300, 200, 100), so that the two
  // triggers of one unit do not share a base.
  const Decimal trigger(ids.Take(ScriptIds::kTrigger, u));
  const Decimal speed_trigger(ids.Take(ScriptIds::kTrigger, u + 300));
  const Decimal event(ids.Take(ScriptIds::kEvent, u + 200));
  const Decimal action(ids.Take(ScriptIds::kAction, u + 100));
  const std::string number(n);
  Append(script.triggers, {"trigger id ", trigger, "\r\n{\r\nname \"", ids.TakeName("Trigger" + number), "\"\r\nunit ",
                           id, "\r\nunit_health le 1\r\n}\r\n\r\n"});
  Append(script.triggers, {"trigger id ", speed_trigger, "\r\n{\r\nname \"", ids.TakeName("Speed" + number),
                           "\"\r\nunit ", id, "\r\nspeed gt 0\r\n}\r\n\r\n"});
  Append(script.events,
         {"event id ", event, "\r\n{\r\nname \"", ids.TakeName("Event" + number), "\"\r\ninput id ", trigger,
          " and id ", speed_trigger, "\r\naction { id ", action, "}\r\ndesc \"\"\r\n}\r\n\r\n"});
  // The debrief text reads the name set just above, so the name must be stored first.
  Append(script.actions, {"action id ", action, "\r\n{\r\ntype debrief_text\r\nstring \"", counters.unit_names.Get(u),
                          " was shot down.\"\r\n}\r\n\r\n"});
  return u;
}

}  // namespace qzd

namespace qzd {

namespace {

// Gives a reference to one of its arguments; the caller copies it into a Position straight away.
const std::string& Coordinate(const std::string& own, const std::string& fallback) {
  return own.empty() ? fallback : own;
}

// Example: WaypointLine(1, "1", {"S9* 10.00", "E159* 40.00"}, "3000", "180", "", "0") gives
// "waypoint.1=1,1,S9* 10.00',E159* 40.00',+3000,,,,180,,0,0,1".
std::string WaypointLine(int i, const std::string& directive, const Position& at, const std::string& altitude,
                         const std::string& speed, const std::string& time, const std::string& runway) {
  std::string line;
  Append(line, {"waypoint.", Decimal(i), "=", directive, ",1,", at.lat, "',", at.lon, "',+", altitude, ",,,,", speed,
                ",", time, ",", runway, ",0,1"});
  return line;
}

std::string PositionLine(const Position& p) { return "lat " + Quoted(p.lat + "'") + " lon " + Quoted(p.lon + "'"); }

// Offsets of slot k in the formation of a row of unit family "2".
constexpr int kBomberX[8] = {0, -500, 500, 100, -1000, -1500, -500, -900};
constexpr int kBomberY[8] = {0, -250, -250, -500, -1000, -1500, -1500, -2000};

}  // namespace

void AiFlightOutput(Qzd& q, int b, AiRowState& s) {
  WorkState& w = q.work;
  Row& row = w.At(b);
  SquadronPlan& p = row.plan;
  const int f = w.formation_counter;
  // More than eight planes are refused before anything is written.
  if (p.flight_size > 7)
    throw platform::Failure("A flight of " + IntToStr(p.flight_size + 1) + " planes has more planes than pilots.");

  // Units; the payload code is the last unit's.
  std::vector<int> units;
  std::string payload;
  // The payload and directive are worked out again for each plane, so the formation and the path
  // use the last plane's values.
  for (int k = 0; k <= p.flight_size; ++k) {
    units.push_back(AppendAircraftUnit(w, w.air_text, w.script, row, s.type, k, q.settings.pilot_names));
    payload = "0";
    if (row.category == 1) payload = CheckLongRange(q, row.aircraft);
    const std::string& target = p.target_name;
    // Only a real target gets a weapons payload; category 2 rows then always use mission state 2,
    // and a timed leg is dropped.
    if (!Contains(target, "Escort") && !Contains(target, "Base CAP") && !Contains(target, "Transfer")) {
      if (row.category == 2) p.mission_state = 2;
      payload = GetPayload(q, row.aircraft, row.unit_family, IntToStr(p.mission_state));
      s.waypoint_time.clear();
    }
    // A payload of one character, such as "0", has no kind.
    const char kind = payload.size() > 1 ? payload[1] : '\0';
    p.directive = "1";
    if (kind == 'B' && !Contains(target, "Transfer")) p.directive = "256";
    if (kind == 'T') p.directive = "16384";
    if (kind == 'R') p.directive = "512";
    // A category 1 patrol over its base overrides the other choices with 8388608 and kind N, so
    // its formation directive becomes 32.
    if (row.category == 1 && target == "Base CAP") {
      p.directive = "8388608";
      payload = "0N";
    }
    // Only the first character of the payload is written; the second one only steers the
    // directives.
    AppendLine(w.air_text, "payload=" + payload.substr(0, 1));
    AppendLine(w.air_text, "");
  }

  // The formation.
  std::string& t = w.air_text;
  const char kind = payload.size() > 1 ? payload[1] : '\0';
  AppendLine(t, "[formation." + IntToStr(f) + "]");
  AppendLine(t, "id=" + IntToStr(6000 + f));
  AppendLine(t, "type=air");
  AppendLine(t, "waypoint_path_id=" + IntToStr(5000 + f));
  // Kinds N and D give directive 32; otherwise a mission state below 4 gives 128 and a higher one
  // gives 2048.
  if (kind == 'N' || kind == 'D')
    AppendLine(t, "directive=32");
  else
    AppendLine(t, p.mission_state < 4 ? "directive=128" : "directive=2048");
  AppendLine(t, "hidden=1");
  AppendLine(t, row.category == 5 ? "formation_type=8" : "formation_type=2");
  for (int k = 0; k <= p.flight_size; ++k) {
    // By default each slot sits 500 further to one side and 1000 further back; bombers of unit
    // family "2" use the table, scaled by 1.5 for category 5 (truncated) or doubled for category
    // 2.
    int x = -500 * k;
    int y = -1000 * k;
    if (row.unit_family == "2") {
      x = kBomberX[k];
      y = kBomberY[k];
      if (row.category == 5) {
        x = static_cast<int>(x * 1.5);
        y = static_cast<int>(y * 1.5);
      }
      if (row.category == 2) {
        x *= 2;
        y *= 2;
      }
    }
    Append(t, {"unit_id_position.", Decimal(k), "=", Decimal(9078 + units[static_cast<std::size_t>(k)]), ",0,",
               Decimal(x), ",", Decimal(y), ",", Decimal(-10 * k), "\r\n"});
  }

  // A patrol over its airfield: held back until the player comes, or the airfield's first
  // scramble.
  if (!s.scramble_runway_id.empty()) {
    RunwayRecord& cap = AirfieldAt(q, s.cap_airfield);
    int& counter = cap.scramble_counter;
    // Only a hostile patrol whose target is its own base, and only the first one over that
    // airfield, is held back; adding 100 makes a later patrol over the same airfield skip this
    // branch.
    if (counter < 100 && s.alliance != q.campaign.player_alliance && p.target.lat == p.base.lat &&
        p.target.lon == p.base.lon) {
      AppendLine(t, "time=10:" + IntToStr(counter));
      const std::string n = IntToStr(b);
      MissionScript& script = w.script;
      const std::string area = IntToStr(script.Id(ScriptIds::kArea, b + 1000));
      const std::string trigger = IntToStr(script.Id(ScriptIds::kTrigger, b + 1400));
      const std::string action = IntToStr(script.Id(ScriptIds::kAction, b + 1500));
      script.areas +=
          ScriptBlock("area id " + area, {script.NameLine("Intercept" + n), PositionLine(p.base), "radius 38000"});
      script.triggers += ScriptBlock("trigger id " + trigger,
                                     {script.NameLine("Trigger_Intercept" + n), "unit XXXX", "area enter id " + area});
      script.events += ScriptBlock("event id " + IntToStr(script.Id(ScriptIds::kEvent, b + 1600)),
                                   {script.NameLine("Event_Intercept" + n), "input id " + trigger,
                                    "action { id " + action + "}", "desc " + Quoted("")});
      // The spawn brings in the formation, whose id is 6000 + f.
      script.actions += ScriptBlock("action id " + action, {"type spawn", "unit " + IntToStr(6000 + f)});
      counter += 100;
    } else if (counter == 0) {
      AppendLine(t, "time=00:" + IntToStr(counter));
      counter += 2;
    } else {
      s.scramble_runway_id.clear();
    }
  }

  // The waypoint path.
  if (s.waypoint_time == "00:00") s.waypoint_time.clear();
  const std::string& time = s.waypoint_time;
  const std::string& speed = row.speed;
  const std::string alt = IntToStr(row.cruise_altitude);
  const RunwayRecord& home = AirfieldAt(q, p.home_airfield);
  AppendLine(t, "");
  AppendLine(t, "[waypoint_path." + IntToStr(f) + "]");
  AppendLine(t, "id=" + IntToStr(5000 + f));

  std::string start = WaypointLine(0, "1", p.start, alt, speed, "", "0");
  if (p.start.lat == p.base.lat && p.start.lon == p.base.lon) {
    // A start on the base is shifted by alliance * 5000 * b and raised, so that rows do not start
    // on top of each other. Example: b = 2 and base_alt "100" give an altitude of 1600.
    const std::string drift = IntToStr(static_cast<long long>(s.alliance) * 5000 * b);
    start = WaypointLine(0, "1", {WayDrift(p.start.lat, drift), WayDrift(p.start.lon, drift)},
                         IntToStr(StrToInt(home.base_alt) + (b + 1) * 500), speed, "", "0");
  }
  // A scramble with landings on replaces the start by a directive 2 point carrying the scramble
  // runway.
  if (!s.scramble_runway_id.empty() && q.settings.landings)
    start =
        "waypoint.0=2,1," + p.start.lat + "'," + p.start.lon + "',+" + speed + ",,,,,," + s.scramble_runway_id + ",0,1";
  AppendLine(t, start);
  AppendLine(t, WaypointLine(1, "1", p.out, alt, speed, "", "0"));

  // The leg directives are derived in order. Example: a timed category 1 row that is not an attack
  // gets d2 = 8, d4 = 16 and d5 = 1.
  const bool attack = IsAttack(p.directive);
  std::string d2 = s.leg_directive;
  if (!time.empty() && row.category == 1) d2 = "8";
  if (attack && p.mission_state > 2) d2 = p.directive;
  std::string d4 = d2;
  if (!time.empty()) d4 = "1";
  if (attack) d4 = "1";
  if (!time.empty() && row.category == 1) d4 = "16";
  std::string d5 = d4;
  if (!time.empty()) d5 = "1";
  // The target altitude is the cruise altitude divided by 1.5 and truncated (3000 gives 2000),
  // except for category 2 rows whose directive is not 512.
  const std::string a3 =
      row.category == 2 && p.directive != "512" ? alt : IntToStr(static_cast<long long>(row.cruise_altitude / 1.5));

  // Each missing midpoint coordinate falls back to the outbound point's.
  const Position mid = {Coordinate(p.mid.lat, p.out.lat), Coordinate(p.mid.lon, p.out.lon)};
  AppendLine(t, WaypointLine(2, d2, mid, alt, speed, time, "0"));
  AppendLine(t, WaypointLine(3, p.directive, p.target, a3, speed, time, "0"));
  AppendLine(t, WaypointLine(4, d4, p.ret, alt, speed, time, "0"));
  AppendLine(t, WaypointLine(5, d5, p.in, alt, speed, time, "0"));
  // Without landings, and for category 1 rows, the last point holds the cruise altitude with 4096;
  // otherwise it lands with directive 4 at the base altitude.
  if (row.category == 1 || !q.settings.landings)
    AppendLine(t, WaypointLine(6, "4096", p.base, alt, speed, "", home.runway_id));
  else
    AppendLine(t, WaypointLine(6, "4", p.base, home.base_alt, speed, "", home.runway_id));
  AppendLine(t, "");

  // Time acceleration stops over the target of a strike.
  if (attack && !q.settings.action_warp) {
    MissionScript& script = w.script;
    const std::string area = IntToStr(script.Id(ScriptIds::kArea, b + 500));
    const std::string trigger = IntToStr(script.Id(ScriptIds::kTrigger, b + 400));
    const std::string action = IntToStr(script.Id(ScriptIds::kAction, b + 500));
    script.areas += ScriptBlock("area id " + area,
                                {script.NameLine("Area" + IntToStr(b + 100)), PositionLine(p.target), "radius 5000"});
    script.triggers += ScriptBlock("trigger id " + trigger, {script.NameLine("Trigger" + IntToStr(b + 400)),
                                                             "unit " + IntToStr(6000 + f), "area inside id " + area});
    script.events += ScriptBlock("event id " + IntToStr(script.Id(ScriptIds::kEvent, b + 600)),
                                 {script.NameLine("Event" + IntToStr(b + 100)), "input id " + trigger,
                                  "action { id " + action + "}", "time 1", "flags repeat", "desc " + Quoted("")});
    script.actions += ScriptBlock("action id " + action, {"type disable_warp"});
  }

  // The row's briefing text is added after its whole flight has been written.
  w.ai_briefing += s.briefing;
}

}  // namespace qzd
