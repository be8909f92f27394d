// The close escort: when the player flies a bomber or other non-fighter, the first idle
// fighter squadron of the player's own nation at the player's airfield flies the player's
// route as close escort, 500 above it. Generate Mission calls `Escort` after the player's
// flight is written, and only when row v's aircraft category is above 1.
//
// The escort takes a flight of three aircraft or more (flight size above 1) and a target
// within the short fighter range ("1"); it exists only in the mission: its aircraft type
// (registered like an AI flight's), one unit per plane with its loss scripts, formation
// F' - 1 with id 6000 + F' and path F' (id 5000 + F'), F' being two above the player's
// formation, and one sentence at the front of the AI briefing. The chosen row keeps the
// player's plan for the rest of the generation; nothing goes to the campaign files.
//
// UnitCounter: the player's output leaves it one above the player's last unit; the escort
// first takes one off, so its units follow the player's directly, and it ends one above the
// escort's last unit. With no escort it stays at the player's last unit.
#pragma once

namespace qzd {

struct Qzd;

// Looks for the escort among the squadron rows before v and writes it. Fails with the
// missing-aircraft message ("No aircraft folder found for " ...) when the chosen
// squadron's aircraft has no description file, and with "No dp found for " + aircraft +
// "." from the payload reading.
void Escort(Qzd& q, int v);

}  // namespace qzd
