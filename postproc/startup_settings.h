// KORVANE's start, before the mission is rewritten (steps 110 to 303).
//  - Banner: the version banner and a pause for Enter.
//  - CapQuestion: the mission's last summary line gives the mode marks (its characters
//    20 to 23); ">+" there (two squadron files in use) takes 1 as the answer without
//    asking, else the user is asked for the number of patrols to keep per base, and
//    asked again, under a line saying what is expected, until the answer is empty or a
//    whole number. A non-empty answer is stored in capcfg as its number; capcfg is read
//    in every case into the count to keep (999: each base keeps half of its patrols,
//    rounded up).
//  - MissionTime: TIME holds the time line given to the previous mission; this mission
//    gets the other one of "time=09:00" and "time=13:00" (none when TIME holds neither),
//    and TIME's next line is that one ("time=09:00" when it held neither), written
//    only together with the mission (rewrite_passes.h).
#pragma once

#include "postproc/run_state.h"

namespace korvane {

void Banner(textfile::Runtime& rt);
void CapQuestion(textfile::Runtime& rt, RunState& run);
void MissionTime(textfile::Runtime& rt, RunState& run);

}  // namespace korvane
