// The flights of the AI squadrons in the mission: the aircraft unit types, one unit per
// plane with its loss scripts, the formation, the waypoint path, the held-back patrol and
// the warp switch-off scripts.
//
// RegisterAircraftType and AppendAircraftUnit are shared with the close escort: every
// aircraft type of the mission's AI and escort flights is registered through the one, and
// every aircraft unit but the player's is written through the other.
#pragma once

#include <string>

#include "generator/core/work_state.h"

namespace qzd {

struct Qzd;
struct AiRowState;

// The unit-type number n of `aircraft` (whose "type_id=" is 3801 + n): the last
// registered aircraft type of that exact name; else the unit-type counter goes up by one,
// the name is registered under the new number and the unit-type text receives
// "[unit_type." + (n + 1) + "]", "type_id=" + (3801 + n), "unit_family=" + `unit_family`,
// "name=" + `aircraft` and an empty line.
int RegisterAircraftType(SectionCounters& counters, std::string& unit_type_text, const std::string& aircraft,
                         const std::string& unit_family);

// Plane k of squadron `row` as the next unit U (the unit counter goes up by one): its
// lines "[unit.U]" .. "aggression=" into `air_text` (no payload line: the caller writes
// it), its name (pilot k's display name with Pilot Names on, else the squadron's name, a
// blank and k + 1) under U, and its scripts: trigger U (shot down), trigger U + 300
// (moving), event U + 200, debrief action U + 100. Returns U.
int AppendAircraftUnit(SectionCounters& counters, std::string& air_text, MissionScript& script, const Row& row,
                       int type, int k, bool pilot_names);

// The flight of planned AI row b ("AI Build Mission"): its units, formation and waypoint
// path, the held-back patrol or the scramble mark of a patrol and the warp switch-off of a
// strike; sets the row's directive text, appends the row's briefing sentence to the AI
// briefing text and leaves the unit counter at the flight's last unit. The formation's
// time line ("time=10:" or "time=00:" + the airfield's scramble counter) follows its slot
// lines.
void AiFlightOutput(Qzd& q, int b, AiRowState& s);

}  // namespace qzd
