// KORVANE's rewrite passes and the mission's replacement (steps 103 to 106, 900 to 1210,
// 1600 to 1602). Each pass keeps the number of lines.
//  - DirectivePass: Missionx to Missionxx (which then takes the name Missionx): every
//    flight's directive line becomes its decided one, and an escort's seven waypoint
//    lines after its path's "id=" line become its strike flight's edited route.
//  - PayloadPass: Missionx to Missionxx (Missionx deleted): patrols and escorts carry
//    "payload=1", and a patrol's "waypoint.3=512" becomes a plain waypoint.
//  - StartPointPass: the mission and Missionxx, in step, to Missionx (Missionxx deleted):
//    flights of the player's base keep their own "waypoint.0=" line from the mission.
//  - ReplaceMission: a result written whole in this run (no file step failed) takes the
//    mission's place in one rename over it; the mission is at every moment QZD's or the
//    finished one.
//  - RestoreInterruptedResult: a mission missing beside a Missionxx (a run stopped
//    between deleting the mission and renaming its result) is put back from it; true
//    when it was, and the run then ends.
#pragma once

#include "postproc/run_state.h"

namespace korvane {

void DirectivePass(textfile::Runtime& rt, RunState& run);
void PayloadPass(textfile::Runtime& rt, RunState& run);
void StartPointPass(textfile::Runtime& rt, RunState& run);
void ReplaceMission(textfile::Runtime& rt, RunState& run);
bool RestoreInterruptedResult(textfile::Runtime& rt, RunState& run);

}  // namespace korvane
