// KORVANE's strike routes, patrols and escorts (steps 700 to 830).
//  - CollectStrikeRoutes: Missionx read again: the waypoint lines of every strike and
//    anti-ship strike flight become a block of the route list (its base id, then its
//    points, waypoint 1 made to name the strike formation), up to the first short
//    "waypoint.0" line, which ends the flights; a flight whose path holds waypoints 0 to
//    6 in order is marked as able to fly an escort route. The flights counted here are
//    the flights of every later step.
//  - AssignEscorts: the patrols of each base counted; the route list turned into escort
//    routes (altitude raised by 2000, plain flight at the target points); the patrols
//    beyond the number to keep released ("available"), a base's first ones in file
//    order; then every strike block of seven points, in file order, given the
//    lowest-numbered available flight of its base with a full path as escort
//    ("assigned", "directive=16").
#pragma once

#include "postproc/run_state.h"

namespace korvane {

void CollectStrikeRoutes(textfile::Runtime& rt, RunState& run);
void AssignEscorts(textfile::Runtime& rt, RunState& run);

}  // namespace korvane
