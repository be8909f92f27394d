// Ship route advance. Every record of ships.qzd names its nation ("allegiance=" and the
// nation number, 0 to 24) and its route position ("waypoint=" and the number). With
// option mark 4 on, every record of a nation is moved to the highest route position that
// any record of that nation has reached; records in port ("waypoint=0") stay there
// unless the last character of the option marks is "+" as well.
//
// The allegiance in effect carries over from the file read before, so the passes take
// it by reference.
#pragma once

#include <string>

#include "preproc/pass_support.h"

namespace zorv {

// Per nation, the highest route position of its records (0 when it has none). A route
// position under a nation outside 0 to 24 is reported as fault 9 and not compared.
NationTable MaxWaypointScan(const Lines& ships, float& allegiance, const FaultReport& fault);

// The "waypoint=" lines moved to their nation's highest position, as the option marks
// ask (a line under a nation outside the table is reported as fault 9 and stays).
Lines WaypointAdvance(const Lines& ships, const NationTable& highest, const std::string& option_marks,
                      float& allegiance, const FaultReport& fault);

}  // namespace zorv
