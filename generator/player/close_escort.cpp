/*
 * Escort clears the player's escort mark, then walks the squadron rows between the last task-force
 * row and the player's row v and hands each row that passes Qualifies to WriteEscort. WriteEscort
 * sets that mark on row v, so later rows fail Qualifies and only the first qualifying squadron
 * escorts. The chosen row takes the player's speed, route points and altitude plus 500. Its units,
 * formation and waypoint path are appended to the shared air text, using the formation and unit
 * counters in q.work.
 */
#include "generator/player/close_escort.h"

#include <string>

#include "generator/ai/ai_output.h"
#include "generator/core/positions.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/core/work_state.h"
#include "generator/simulator/aircraft_data.h"
#include "platform/failure.h"

namespace qzd {

namespace {

// WriteEscort writes flight_size + 1 planes, one per pilot slot, so flight_size must stay below
// this.
constexpr int kPilotSlots = 8;

// Squadron row r may escort the player's flight of row v.
bool Qualifies(Qzd& q, const Row& r, const Row& v) {
  const WorkState& w = q.work;
  // The escort != "1" test is what shuts out every row after the first escort, since WriteEscort
  // sets that mark. The range check passes only when DistanceCheck returns "1".
  return r.plan.active != 1 && r.category == 1 && r.allegiance_line == w.player.allegiance_line &&
         v.plan.escort != "1" && r.base == w.player.base && v.plan.flight_size > 1 &&
         DistanceCheck(v.plan.base.lat, v.plan.base.lon, v.plan.target.lat, v.plan.target.lon, "1", q.campaign.year) ==
             "1";
}

// A waypoint line of the escort's path.
std::string Waypoint(int n, const std::string& directive, const Position& p, int altitude, const std::string& tail) {
  return "waypoint." + IntToStr(n) + "=" + directive + ",1," + p.lat + "'," + p.lon + "',+" + IntToStr(altitude) +
         ",,,," + tail;
}

// Row r flies as the close escort of the player's flight.
void WriteEscort(Qzd& q, int r, int v) {
  WorkState& w = q.work;
  // f is the path number and f - 1 the formation section. Example: counter 6 gives f = 8, so
  // formation.7, id 6008 and path id 5008.
  const int f = (w.formation_counter += 2);

  if (!PlaneInfo(q, r)) StopForMissingAircraft(q, w.At(r).aircraft);
  Row& row = w.At(r);
  const int type = RegisterAircraftType(w, w.unit_type_text, row.aircraft, row.unit_family);

  Row& player = w.At(v);
  row.speed = player.speed;
  row.cruise_altitude = player.cruise_altitude + 500;
  for (Position SquadronPlan::*p : {&SquadronPlan::base, &SquadronPlan::target, &SquadronPlan::start,
                                    &SquadronPlan::out, &SquadronPlan::mid, &SquadronPlan::ret, &SquadronPlan::in})
    row.plan.*p = player.plan.*p;
  player.plan.escort = "1";

  const int size = row.plan.flight_size;
  if (size >= kPilotSlots)
    throw platform::Failure("The escort " + row.name + " has more aircraft than pilot slots (" + IntToStr(kPilotSlots) +
                            " at most).");
  std::string& t = w.air_text;
  std::vector<int> units;
  // flight_size counts the planes after the leader: a size of 3 writes units for k = 0 to 3, four
  // in all.
  for (int k = 0; k <= size; ++k) {
    units.push_back(AppendAircraftUnit(w, t, w.script, row, type, k, q.settings.pilot_names));
    AppendLine(t, "payload=" + CheckLongRange(q, row.aircraft).substr(0, 1));
    AppendLine(t, "");
  }

  AppendLine(t, "[formation." + IntToStr(f - 1) + "]");
  AppendLine(t, "id=" + IntToStr(6000 + f));
  AppendLine(t, "type=air");
  AppendLine(t, "waypoint_path_id=" + IntToStr(5000 + f));
  AppendLine(t, "directive=32");
  AppendLine(t, "hidden=0");
  AppendLine(t, "formation_type=2");
  // Each later plane sits 500, 1000 and 10 further back per place. Example: k = 1 with unit 21
  // gives "9099,0,-500,-1000,-10".
  for (int k = 0; k <= size; ++k)
    AppendLine(t, "unit_id_position." + IntToStr(k) + "=" + IntToStr(9078 + units[static_cast<std::size_t>(k)]) +
                      ",0," + IntToStr(-500 * k) + "," + IntToStr(-1000 * k) + "," + IntToStr(-10 * k));
  AppendLine(t, "");
  // The units ended at the escort's last one; the player's output left the counter one
  // above its last unit, and so does the escort.
  ++w.unit_counter;

  const std::string& speed = player.speed;
  const int a = row.cruise_altitude;
  const SquadronPlan& plan = row.plan;
  AppendLine(t, "[waypoint_path." + IntToStr(f) + "]");
  AppendLine(t, "id=" + IntToStr(5000 + f));
  // Only the start waypoint uses a quarter of the player's altitude (10000 gives +2500). The rest
  // fly at the escort's own altitude.
  AppendLine(t, Waypoint(0, "1", plan.start, player.cruise_altitude / 4, speed + ",00:02,0,0,1"));
  AppendLine(t, Waypoint(1, "1", plan.out, a, speed + ",,0,0,1"));
  AppendLine(t, Waypoint(2, "8", plan.mid, a, speed + ",00:00,0,0,1"));
  AppendLine(t, Waypoint(3, "1", plan.target, a, speed + ",00:02,0,0,1"));
  AppendLine(t, Waypoint(4, "16", plan.ret, a, speed + ",00:00,0,0,1"));
  AppendLine(t, Waypoint(5, "1", plan.in, a, speed + ",00:00,0,0,1"));
  AppendLine(t, Waypoint(6, "4096", plan.base, a, speed + ",,0,0,1"));
  AppendLine(t, "");

  w.ai_briefing = row.name + " flying close escort for your flight.  " + w.ai_briefing;
}

}  // namespace

void Escort(Qzd& q, int v) {
  WorkState& w = q.work;
  w.At(v).plan.escort.clear();
  --w.unit_counter;
  for (int r = w.last_taskforce_row + 1; r < v; ++r)
    if (Qualifies(q, w.At(r), w.At(v))) WriteEscort(q, r, v);
}

}  // namespace qzd
