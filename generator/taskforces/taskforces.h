// Task forces in the mission, and their carriers in the airfield list.
//
// TaskforceGenerator runs both passes over the task forces of ships.qzd: the update of
// the file (UpdateShips, ships.h), then TaskforceOutput, which puts every task force at
// sea (route position above 0) into the mission:
//   - one unit type per DP name, in order of first use: "[unit_type.T]", type id 6040 + T,
//     T from 1 (FormationCounter goes up by one per type, so it ends at the last T - 1);
//   - one unit per ship afloat (label not "Sunk"), numbered on by UnitCounter, id 1000 + N,
//     named by its label, with a trigger N, event N + 200 and debrief action N + 100 that
//     report its loss (" was sunk.", or " was knocked out." for a vehicle column);
//   - one ground formation per task force (task-force formation counter F, id 6000 + F)
//     with a slot line per ship afloat, and its waypoint path (id 5000 + F): at most six
//     points of its route in taskforces.qzd from its present position on.
// It fills the rows' active flag, flight size, alliance, speed, route points 0 to 30
// (route point c is path point start + c, 29 and 30 are path points 0 and 1) and the unit
// ids of the carriers afloat, and gives the withdrawal text when the task force that
// carries the player's base has lost five or more ships.
//
// CarrierInfo appends every carrier afloat in an active task force to the airfield list,
// at the task force's present position, with its unit id as runway id.
#pragma once

namespace qzd {

struct Qzd;

// Both passes; leaves UnitCounter at the last ship unit (-1 without one), FormationCounter
// at the number of ship types less one and the task-force formation counter at the last
// task-force formation (-1 when no task force is at sea). Fails with the messages of
// UpdateShips, ShipInfo and "The nation in the QZD Taskforces file is not in the
// Country.cfg file." for a task force at sea whose nation has no alliance (release 6.31;
// release 6.1 goes on with the alliance its nation list gives).
void TaskforceGenerator(Qzd& q);

// The second pass alone (the first must have run in this generation).
void TaskforceOutput(Qzd& q);

// The carriers afloat of the active task forces into the airfield list.
void CarrierInfo(Qzd& q);

}  // namespace qzd
