// The squadron update of Generate Mission: reads squadrons.qzd, checks the player's
// record against the chosen pilot, starts the mission header, applies the losses of
// the last flown mission (the debrief's shot-down list and the event log), replaces
// lost pilots with new names, lets every pilot's skill and aggression drift, switches
// squadrons to their later aircraft when its date has come, works out each squadron's
// aircraft count and flight size, and rewrites squadrons.qzd before any planning.
//
// Leaves in q.work the player's values and one row per squadron (after the task-force
// rows, in file order; the last one is the player's row, which gets the campaign date
// as its start date). Random draws, per pilot slot in slot and file order: for every
// hit the name draws and Random(squadron skill + 1); the same for an empty name; then
// three Random(20) for the drift; release 6.1 then draws the flight size, Random(3),
// once per squadron. Every failure leaves squadrons.qzd as it was.
#pragma once

namespace qzd {

struct Qzd;

// The whole step ("Squadron Generation" in the title panel first).
void SquadronUpdate(Qzd& q);

}  // namespace qzd
