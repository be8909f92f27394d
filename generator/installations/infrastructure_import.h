// Import > Infrastructures: builds the campaign's infrastructures.qzd (installations.h
// gives its layout) from a mission file of the simulator's missions folder, typically
// one laid out in the mission builder. Every unit type of unit family 4, in file order,
// becomes one record with all the units of that type: "[unit." + n + "]" (n counted over
// the whole file from 0), the status "1" and the four lines that follow the unit's type
// id line in the mission. Any number of unit types is taken. The mission is read by its
// file name only, from the main folder's missions folder.
#pragma once

#include <string>
#include <vector>

namespace qzd {

struct Qzd;

// Step 1 of the command, before the dialog: fails when the campaign folder holds no
// infrastructures.qzd (a campaign needs one, possibly empty).
void RequireInfrastructuresFile(const Qzd& q);

// The rest of the command, for the file chosen in the dialog: reads the mission of that
// name in the missions folder, replaces infrastructures.qzd and shows
// "Infrastructures file successfully created." in the title panel.
void ImportInfrastructures(Qzd& q, const std::string& chosen_file);

// The text of infrastructures.qzd made from the lines of a mission file.
std::string InfrastructuresFromMission(Qzd& q, const std::vector<std::string>& mission);

}  // namespace qzd
