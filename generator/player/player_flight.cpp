/*
 * Writes the player's flight into the shared WorkState: PlayerFlightOutput appends one unit per
 * aircraft to air_text through WriteUnit, then the formation section with a slot line per
 * aircraft, the planned path text, and finally the player's script blocks through WriteScript.
 * WriteUnit advances unit_counter once per aircraft, and the slot loop rewinds it by the flight
 * size and steps it again, so the slot lines quote the same unit ids. PlayerSlotOffset and
 * PlayerFormationDirective are used by that output and are also callable alone. PlayerUnitTypeText
 * is independent and only reads the work state.
 */
#include "generator/player/player_flight.h"

#include <string>

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/core/work_state.h"
#include "generator/player/player_row.h"
#include "generator/simulator/aircraft_data.h"
#include "platform/failure.h"

namespace qzd {

namespace {

// Number of rows in the slot table; flight_size counts beyond the player's own aircraft, so the
// largest accepted size is 7, which makes 8 aircraft.
constexpr int kFormationSlots = 8;

platform::Failure TooManyAircraft() {
  return platform::Failure("The player's flight has more aircraft than its formation holds (" +
                           IntToStr(kFormationSlots) + " at most).");
}

// Every "XXXX" of the text replaced by `with`.
void ReplaceAll(std::string& text, const std::string& what, const std::string& with) {
  // The search resumes after the inserted text, so a replacement that itself contains the searched
  // text is not scanned again.
  for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + with.size()))
    text.replace(at, what.size(), with);
}

// One unit of the player's flight, numbered on by UnitCounter.
void WriteUnit(Qzd& q, Row& v, int k) {
  WorkState& w = q.work;
  // Pre-increment: with the counter at 11 the unit is 12, and its id is 9078 + 12 = 9090.
  const int unit = ++w.unit_counter;
  std::string& t = w.air_text;
  AppendLine(t, "[unit." + IntToStr(unit) + "]");
  AppendLine(t, "id=" + IntToStr(9078 + unit));
  AppendLine(t, "type_id=3800");
  AppendLine(t, "name=%name_string." + IntToStr(unit) + "%");
  // Only the first aircraft, k = 0, is marked as the player's.
  if (k == 0) AppendLine(t, "is_player_aircraft=1");
  AppendLine(t, w.player.allegiance_line);
  AppendLine(t, "skill=3");
  // The match is case-sensitive ("Escort" does not match). The first character of the long-range
  // result overwrites the row's planned payload, so the change remains in the row after output.
  if (Contains(w.orders, "escort")) v.plan.payload = CheckLongRange(q, w.player.aircraft).substr(0, 1);
  AppendLine(t, "payload=" + v.plan.payload);
  AppendLine(t, "");
  w.unit_names.Set(unit, "You");
}

// The player's script: warp on at full throttle; home on the alternate path when the
// wheel brakes are set once waypoint 2 is reached.
void WriteScript(WorkState& w, int formation_id) {
  // Each id comes from script.Id with the wanted number, and the event's input and action lines
  // quote those returned values, so the blocks refer to one another consistently.
  MissionScript& script = w.script;
  const std::string unit = "unit " + IntToStr(formation_id);
  const std::string desc = "desc " + Quoted("");
  auto id = [&](ScriptIds::Kind kind, int wanted) { return IntToStr(script.Id(kind, wanted)); };

  const std::string throttle = id(ScriptIds::kTrigger, 999);
  const std::string warp = id(ScriptIds::kAction, 999);
  // Warp trigger: fires while throttle exceeds 80; its event is marked repeat with time 30.
  script.triggers += ScriptBlock("trigger id " + throttle, {script.NameLine("Trigger999"), unit, "throttle gt 80"});
  script.events += ScriptBlock("event id " + id(ScriptIds::kEvent, 999),
                               {script.NameLine("Event999"), "input id " + throttle, "action { id " + warp + "}",
                                "time 30", "flags repeat", desc});
  script.actions += ScriptBlock("action id " + warp, {"type enable_warp"});

  const std::string brakes = id(ScriptIds::kTrigger, 998);
  const std::string waypoint = id(ScriptIds::kTrigger, 997);
  const std::string home = id(ScriptIds::kAction, 998);
  script.triggers +=
      ScriptBlock("trigger id " + brakes, {script.NameLine("TriggerBrakes998"), unit, "wheel_brakes gt 10"});
  script.triggers +=
      ScriptBlock("trigger id " + waypoint, {script.NameLine("TriggerWaypoint997"), unit, "waipoint_reached eq 2"});
  // The homing event needs both triggers at once: brakes above 10 and waypoint 2 reached.
  script.events += ScriptBlock(
      "event id " + id(ScriptIds::kEvent, 998),
      {script.NameLine("Event998"), "input id " + brakes + " and id " + waypoint, "action { id " + home + "}", desc});
  script.actions += ScriptBlock("action id " + home, {"type alt_route", unit});
}

}  // namespace

// Range is checked before category, so k = 8 fails for every category. Category 1 ignores the
// table: k = 3 gives (-1500, -3000).
std::array<int, 2> PlayerSlotOffset(int category, int k) {
  static constexpr std::array<std::array<int, 2>, kFormationSlots> kOffsets = {
      {{0, 0}, {-1000, -500}, {1000, -500}, {0, -1000}, {-1000, -1000}, {-1500, -1500}, {-500, -1500}, {-1000, -2000}}};
  if (k < 0 || k >= kFormationSlots) throw TooManyAircraft();
  if (category == 1) return {-500 * k, -1000 * k};
  std::array<int, 2> offset = kOffsets[static_cast<std::size_t>(k)];
  for (int& value : offset) {
    // Integer multiply then divide: -1000 * 5 / 4 = -1250 and -500 * 3 / 2 = -750.
    if (category == 5) value = value * 5 / 4;  // x 1.25, truncated towards zero
    if (category == 2) value = value * 3 / 2;  // x 1.5, truncated towards zero
  }
  return offset;
}

// Each later rule overwrites the earlier one, so an intercept row gives "2" whatever the orders
// say. Category 2 sets mission_state to 2 first, which keeps a bomber's strike at "128".
std::string PlayerFormationDirective(WorkState& work, int category) {
  int& mission_state = work.player_plan.mission_state;
  if (category == 2) mission_state = 2;
  std::string directive = "32";
  if (Contains(work.orders, "Fly a strike")) directive = "128";
  if (Contains(work.orders, "Fly a strike") && mission_state > 3) directive = "2048";
  if (Contains(work.orders, "Fly a sweep")) directive = "8";
  // A row index below kNoRow counts as a chosen row.
  if (work.escort_row < kNoRow) directive = "16";
  if (work.intercept_row < kNoRow) directive = "2";
  return directive;
}

void PlayerFlightOutput(Qzd& q) {
  WorkState& w = q.work;
  Row& v = PlayerRow(q);
  const int size = v.plan.flight_size;
  const int f = w.player_plan.formation;
  // Checked before WriteUnit, so a refused flight leaves air_text and unit_counter unchanged.
  if (size >= kFormationSlots) throw TooManyAircraft();  // refused before anything is written

  // k runs from 0 to size inclusive, writing size + 1 units; a negative size writes none.
  for (int k = 0; k <= size; ++k) WriteUnit(q, v, k);

  std::string& t = w.air_text;
  AppendLine(t, "[formation." + IntToStr(f) + "]");
  AppendLine(t, "id=" + IntToStr(6000 + f));
  // Triggers already in the script that name "XXXX" are pointed at this formation's id, 6000 + f.
  ReplaceAll(w.script.triggers, "XXXX", IntToStr(6000 + f));
  AppendLine(t, "type=air");
  AppendLine(t, "waypoint_path_id=" + IntToStr(5000 + f));
  AppendLine(t, "alternate_path_id=" + IntToStr(5001 + f));
  AppendLine(t, "directive=" + PlayerFormationDirective(w, v.category));
  AppendLine(t, "players_formation=1");
  AppendLine(t, "formation_type=1");
  AppendLine(t, "points=2");

  // Rewinding by size and then incrementing before each slot makes 9077 + counter equal each
  // unit's id. With counter 15 and size 3 it becomes 12, the slots use 9090 to 9093, and it ends
  // at 16. With size -1 it ends one higher than it started.
  w.unit_counter -= size;
  for (int k = 0; k <= size; ++k) {
    ++w.unit_counter;
    const std::array<int, 2> offset = PlayerSlotOffset(v.category, k);
    // Slot line: unit id, 0, the x and y offsets, then -10 per slot index.
    AppendLine(t, "unit_id_position." + IntToStr(k) + "=" + IntToStr(9077 + w.unit_counter) + ",0," +
                      IntToStr(offset[0]) + "," + IntToStr(offset[1]) + "," + IntToStr(-10 * k));
  }

  // The planned path text is appended verbatim, followed by one blank line.
  t += w.player_plan.path_text;
  t += "\r\n";

  WriteScript(w, 6000 + f);
}

std::string PlayerUnitTypeText(const WorkState& work) {
  const int v = work.player_row;
  // A player_row outside 0 to kRows-1 gives an empty unit family instead of reading a row.
  const std::string family = v >= 0 && v < kRows ? work.At(v).unit_family : std::string();
  std::string text;
  AppendLine(text, "[unit_type.0]");
  AppendLine(text, "type_id=3800");
  AppendLine(text, "unit_family=" + family);
  AppendLine(text, "name=" + work.player.aircraft);
  AppendLine(text, "");
  return text;
}

}  // namespace qzd
