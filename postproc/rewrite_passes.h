// KORVANE's rewrite passes and the mission's replacement (steps 103 to 105, 900 to 1210,
// 1600 to 1625). Each pass keeps the number of lines.
//  - DirectivePass: Missionx to Missionxx (which then takes the name Missionx): every
//    flight's directive line becomes its decided one, and an escort's seven waypoint
//    lines after its path's "id=" line become its strike flight's edited route.
//  - PayloadPass: Missionx to Missionxx (Missionx deleted): patrols and escorts carry
//    "payload=1", and a patrol's "waypoint.3=512" becomes a plain waypoint.
//  - StartPointPass: the mission and Missionxx, in step, to Missionx (Missionxx deleted):
//    flights of the player's base keep their own "waypoint.0=" line from the mission.
//  - ReplaceMission: a result written whole in this run (no file step failed) takes the
//    mission's place in one rename over it, and TIME takes its next line together with
//    it: TIME's next line is written beside first, under a name that notes the finished
//    mission, then the mission is replaced and TIME after it. A failure before the
//    mission is replaced undoes the rest, so the mission and TIME are both as they were
//    or both replaced.
//  - RecoverReplacement: TIME's next line left by a run cut off during that replacement
//    is found: when the mission in place is the one its name notes, it takes TIME's
//    place, and true is returned (the run then ends); otherwise it is removed and the
//    run goes on.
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
bool RecoverReplacement(textfile::Runtime& rt, RunState& run);
bool RestoreInterruptedResult(textfile::Runtime& rt, RunState& run);

}  // namespace korvane
