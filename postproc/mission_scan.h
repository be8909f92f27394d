// KORVANE's first look at the mission (steps 400 to 602).
//  - RunwayScan: every runway section's id (the last 4 characters of its "id=" line),
//    base_lat and base_lon, into the runway table.
//  - FirstRewritePass: the mission copied line by line to Missionx (as many lines), with
//    the new time line on every time line before 17:00 (kept when there is none), one
//    visibility line, and formation slot offsets re-laid by their tail; meanwhile one row
//    of the flight table per "type=air" line: its directive, base id (from "waypoint.6"
//    lines until the player's flight, then the player's own "waypoint.1"), formation id,
//    base position, first line and name key, the player's flight, a row of the base
//    table per runway, and "directive=32" for a flight whose waypoint 3 is its own
//    base's position (a patrol).
//  - BasesAndNames: a base table row for every base id of a flight not yet there, and
//    each flight's name key cut to the name shown on the plan screen.
#pragma once

#include "postproc/run_state.h"

namespace korvane {

void RunwayScan(textfile::Runtime& rt, RunState& run);
void FirstRewritePass(textfile::Runtime& rt, RunState& run);
void BasesAndNames(textfile::Runtime& rt, RunState& run);

}  // namespace korvane
