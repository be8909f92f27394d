// The pilot log: the simulator's record of the pilot the player flies the campaign
// as (PilotLog\<pilot>.log). Files > Pilot chooses it (`OpenPilot` dialog, confirmed
// by `OpenPilotCanClose`); `LoadPilotLog` runs at that choice and in every
// generation: it runs the campaign step first, refuses a dead or captured pilot,
// keeps the pilot's allegiance line (which the player's squadron must share), raises
// the wingmen's skills from their scores and rewrites the log.
//
// Pilot log lines read: 1 must contain "[pilot info]"; 3 is the allegiance line;
// any later line with "deceased=1" or "captured=1" refuses the pilot; a later line
// containing "wingman" opens a section of seven lines whose lines +2, +3, +4 hold
// three counts at fixed columns (16-18, 15-17, 14-16) and +6 is "skill=" + digit.
// Sections have no limit in number.
#pragma once

#include <string>

#include "generator/core/pilot_state.h"

namespace qzd {

struct Qzd;

// The pilot-log load: the campaign step, then the log of the stored path (a relative
// one taken from the main folder; nothing more when there is no such file): title panel
// "Pilot: <name>", allegiance line, wingmen's skills, the log rewritten.
void LoadPilotLog(Qzd& q);

// A wingman's new skill: the score a + b + c x 0.5 (truncated; below 0 counts as 0),
// its square root truncated, never below the old skill, at most 4, and never below
// the squadron's skill.
int WingmanSkill(int a, int b, int c, int old_skill, int squadron_skill);

}  // namespace qzd
