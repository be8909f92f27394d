// The player's orders and targets: the first half of the planning of the player's flight,
// run after the AI planning loop. It turns the last squadron row (row v, planned as an AI
// flight too) into the player's flight, finds the player's airfield (a carrier beyond the
// front gets a safe zone in a second front line, a lost carrier sends the squadron ashore
// and rewrites squadrons.qzd), and chooses the target and kind of mission in a fixed
// sequence of stages, each showing its name in the title panel, a later stage overwriting
// what an earlier one chose. It ends with the flight size, the patrol orders text and, for
// a fighter patrol, the target pulled towards home. The routes follow (player_routes.h).
//
// Reads: row v and the rows the AI loop planned (escort_row, intercept_row, targets, start
// positions, directives), the task-force rows, the airfield list with its sides, the
// campaign front and year, the options Small Squadrons and Night, the player's values.
// Leaves: row v's plan (base, target, target name, start, flight size, active flag), its
// aircraft data and cruise altitude, player_plan (formation F, range code, strike flag,
// mission state, target alliance, home airfield, runway id, airfield name, planes), the
// escort and intercept rows, enemy_taskforce (-1 or the enemy task force's row), the
// orders, carrier-loss and second front-line texts and the airfield string.
//
// Random draws, in order: Random(2) per candidate airfield of the patrol choice; Random(3)
// per own-alliance task force reaching that test in the ship strike; Random(3) per
// airfield other than the base in the sweep; Random(3) for the flight size; Random(2) in
// each of the 8 rounds that pull a fighter patrol's target home.
#pragma once

namespace qzd {

struct Qzd;

// Every stage below, in order. Fails with "The squadrons.qzd file holds no squadron record
// besides the player's ..." when there is no squadron row, with the missing-aircraft message
// when the player's aircraft has no folder, with "Warning: There is no matching runway for
// the player's squadron." when no airfield can take the player's squadron, and with the
// conversion and geometry failures of the values it reads.
void PlayerOrders(Qzd& q);

// The stages one by one, in the order PlayerOrders runs them. Each expects the earlier ones
// to have run in this generation.
void PlayerOrdersInitialization(Qzd& q);  // F, the resets, the player's aircraft, range code
void PlayerEscortChoice(Qzd& q);          // who may escort or intercept
void CarrierSafeZone(Qzd& q);             // the player's airfield; a carrier beyond the front
void CarrierSunkTransfer(Qzd& q);         // a lost carrier: a new home ashore; the base values
void EscortRange(Qzd& q);                 // an escort out of range is cancelled
void SelectPatrolCoordinates(Qzd& q);     // an enemy airfield or a far own place
void NoTargetFound(Qzd& q);               // else the player's own airfield
void ShipStrikeSweep(Qzd& q);             // a task force in range
void BomberIntercept(Qzd& q);             // an enemy bomber flight within reach
void SweepTarget(Qzd& q);                 // an airfield or place in range
void FlightSizeAndPatrolOrders(Qzd& q);   // flight size, patrol orders, start position
void SetPatrolWaypoints(Qzd& q);          // strike flag of a non-fighter; patrol target pulled home

}  // namespace qzd
