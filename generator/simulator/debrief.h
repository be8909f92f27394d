// The last flight as the simulator recorded it: the debrief text
// (main folder + missions\debrief.txt) and the event log (main folder + events.log).
// Neither file is changed; which campaign has taken them is noted apart
// (flight_note.h), and a generation that does not take them (q.debrief.apply false)
// finds no losses in them and no bonus.
//
// ReadDebrief fills DebriefLosses from the lines the mission's debrief actions wrote
// ("<name> was shot down.", "<name> was sunk.", "<name> was knocked out.",
// "<name> was destroyed.") and sets the campaign's ObjectiveBonus from the debrief's
// last line. An entry is the line up to and including the blank before the " was "
// of its loss phrase, so a name holding "was" stays whole. The lists grow as needed.
#pragma once

#include "generator/core/debrief_losses.h"

namespace qzd {

struct Qzd;

// The debrief reading of a generation: empties q.debrief, reads the debrief text when
// it exists, and shows "Log Loaded and Parsed". For every line, ObjectiveBonus
// (q.campaign.objective_bonus) becomes 50000 when the line contains
// "Objectives achieved." and 0 otherwise, so the last line decides; a missing or empty
// debrief leaves it unchanged. When the results are not taken, the lists stay empty and
// ObjectiveBonus becomes 0 (the bonus went with the generation that took them). A file
// that exists but cannot be read fails with the file layer's message.
void ReadDebrief(Qzd& q);

// Lowers `planes` (the player's planes count as the squadron update read it) by one for
// every friendly aircraft lost: a line holding "victim_type=1" whose next line holds
// "isfriendly=True". Nothing happens when the event log is missing or the results are
// not taken.
void EventLog(Qzd& q, int& planes);

}  // namespace qzd
