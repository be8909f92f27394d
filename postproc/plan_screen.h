// KORVANE's plan screen and payload dialogue (steps 1100 to 1101, 1300 to 1510).
//  - SummaryTexts: every flight's directive turned into its summary text (": strike at: "
//    and so on; another directive stays as it is), the player's flight's prefixed with
//    ": YOUR SQUADRON ".
//  - TargetPoints: each flight's point from its last long "waypoint.3=" line of Missionx;
//    a line without "+" ends the scan.
//  - PlanScreen: the flights of the player's base with name, summary text and point, and
//    a pause for Enter.
//  - PayloadDialogue: Missionx copied to Missionxx; every "payload=" line from the player
//    flight's first line on is offered ("player", then "wingman" and its number); an
//    answer that is neither empty nor a payload number (a whole number without a minus
//    sign: 0 and up) is asked for again under a line saying what is expected, and a
//    payload number replaces the line's value as typed.
#pragma once

#include "postproc/run_state.h"

namespace korvane {

void SummaryTexts(textfile::Runtime& rt, RunState& run);
void TargetPoints(textfile::Runtime& rt, RunState& run);
void PlanScreen(textfile::Runtime& rt, RunState& run);
void PayloadDialogue(textfile::Runtime& rt, RunState& run);

}  // namespace korvane
