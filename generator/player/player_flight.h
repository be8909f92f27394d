// The player's flight in the mission: once the player's orders and route are planned, it
// writes row v (the player's row) into the air text as one unit per aircraft (the first
// the player's own), the player's formation F (as the orders numbered it) with its slot
// lines, the main and alternate paths planned for it, and the player's script: time
// acceleration on at full throttle (trigger, event and action 999) and the turn for home
// onto the alternate path when the wheel brakes are set after waypoint 2 (triggers 998 and
// 997, event and action 998). It points the held-back enemy patrols'
// area triggers ("unit XXXX") at the player's formation.
//
// Units: "[unit.U]", id 9078 + U, type 3800, named "You", skill 3, no aggression; the
// first carries "is_player_aircraft=1". Every unit carries the row's payload code text,
// but an escort carries the number of the aircraft's long-range gun payload.
//
// Afterwards UnitCounter stands one above the player's last unit (the close escort takes
// one off before it numbers its own). A flight size below 0 writes no unit.
#pragma once

#include <array>
#include <string>

namespace qzd {

struct Qzd;
struct WorkState;

// Writes the player's flight, formation, paths and script. Fails with "No dp found for "
// + aircraft + "." when an escort's aircraft has no description file, and when the flight
// has more aircraft than the formation table holds (8).
void PlayerFlightOutput(Qzd& q);

// The formation directive of the player's flight: "32", or "128" for a strike ("2048"
// when it strikes a ship task force or a carrier group, MissionState above 3), "8" for a
// sweep, "16" for an escort, "2" for an intercept (a later rule wins). A category 2 flight
// first sets MissionState to 2, so a bomber's strike is always "128".
std::string PlayerFormationDirective(WorkState& work, int category);

// The offsets (x, y) of aircraft k (0 to 7) in the player's formation for an aircraft of
// this category: a fighter (1) in a line astern, the others in the player's table, which a
// category 5 aircraft widens by 1.25 and a category 2 aircraft by 1.5 (truncated).
std::array<int, 2> PlayerSlotOffset(int category, int k);

// "[unit_type.0]" for the player's aircraft: type id 3800, the unit family of row v (which
// the planning may have set to "2"), the player's aircraft name.
std::string PlayerUnitTypeText(const WorkState& work);

}  // namespace qzd
