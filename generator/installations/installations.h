// The campaign's installations: fixed ground objects (unit family 4) with a side, a
// position and an intact or destroyed state kept in infrastructures.qzd from mission to
// mission. `ObjectsGenerator` runs in every generation after the player's flight and the
// escort: it checks every object name for a description file, marks the installations
// the last debrief reports destroyed, repairs some at random, places a random selection
// of the intact ones on their owner's side of the front into the mission (each with a
// script that reports its destruction) and rewrites the file with the new states.
//
// infrastructures.qzd (CR LF lines; records only, one per installation type):
//   [unit_type.<k>]            k = 0, 1, 2 ... (not read)
//   name=<DP name>
//   allegiance=<country>       two characters from column 12
//   <units>                    the number of units that follow
//   (empty)
// and per unit:
//   [unit.<n>]                 n counted over the whole file; the debrief names it so
//   1 | 0                      intact | destroyed (always one character)
//   <key of 13 characters><latitude>
//   <key of 13 characters><longitude>
//   <third position line>
//   position_pbh...
//   (empty)
//
// Installation units take the unit numbers after the aircraft (id 1000 + N), their
// types the sections after the aircraft types (type id 4200 + k); script ids follow
// the unit number (trigger N, event N + 200, action N + 100), so they repeat beyond
// about 100 units, a limit of the mission format.
#pragma once

#include <string>

namespace qzd {

struct Qzd;

// True when an object name has a description file: aircraft\<name>\<name>.dp, any *.dp
// in aircraft\<name>\, ships\<name>\<name>.dp or objects_dp\<name>.dp.
bool HasObjectDp(const Qzd& q, const std::string& name);

// The description check of infrastructures.qzd (`path`): returns when every line holding
// "name" names an object with a description file; otherwise asks for the installation
// picker with the first missing name and fails with the message that names it. A missing
// file fails with "File not found".
void CheckInfrastructureDP(Qzd& q, const std::string& path);

// Generate Mission's installation step: fills the work state's installation texts and
// script blocks (the unit and unit-type counters are left as the aircraft left them),
// deletes infrastructures.bak in the campaign folder and rewrites infrastructures.qzd in
// one piece, so the file is at every moment the old or the new one. Release 6.1 first
// stops when an infrastructures.bak lies in the current folder ("Unable to create backup
// file as one already exists.  Please rename or delete the infrastructures.bak file and
// run again.", the file untouched).
void ObjectsGenerator(Qzd& q);

// The start of a generation: when the campaign folder has no infrastructures.qzd but
// holds an infrastructures.bak, as a rewrite cut off between its backup and the new file
// leaves them, the backup takes the file's name again, before anything else is read or
// written. A backup in any other folder is left where it is: it may be another
// campaign's.
void RestoreInfrastructures(Qzd& q);

}  // namespace qzd
