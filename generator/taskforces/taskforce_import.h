// Import > Task Forces: builds the campaign's taskforces.qzd from a mission file of the
// simulator's missions folder (typically laid out in the mission builder). Every unit
// type of unit family 3 (ground vehicles), 5 (ships) or 7 (carriers), in file order,
// becomes one record with the waypoint path of the same number:
//
//   [unit_type.<j>]               j = 0, 1, 2 ... (record j goes with record j of ships.qzd)
//   name=<DP name>                the mission's name line, unchanged
//   unit_family=<3|5|7>           the mission's unit family line, unchanged
//   category=<CategoryInfo>       empty when the DP has none
//   allegiance=<InfrastructureInfo>
//   waypoint=<last path index>    points less one; -1 without points or without a path
//   [waypoint_path.<j>]           always present, also for a type without a path section
//   waypoint.<i>=<lat>',<lon>'    i = 0, 1, 2 ...
//   (empty line)
//
// Any number of unit types is taken. The mission is read by its file name only, from
// the main folder's missions folder.
#pragma once

#include <string>
#include <vector>

namespace qzd {

struct Qzd;

// The mission open dialog (`OpenInfrastructures`, shared with the installation
// import) opens at this folder, relative to the current folder.
inline constexpr const char* kOpenMissionInitialDir = "Missions";

// What both imports (task forces, installations) share. A campaign file an import replaces
// must be there before the dialog opens: fails with "The <name> file was not found.  Please
// ensure that a campaign has been selected." and the line that says how to choose one.
void RequireCampaignFileForImport(const Qzd& q, const std::string& name);
// The lines of the mission chosen in the dialog: the file of that name in the main folder's
// missions folder; fails with "The file being imported must be in the Mission folder." when
// it is not there.
std::vector<std::string> MissionToImport(const Qzd& q, const std::string& chosen_file);

// Step 1 of the command, before the dialog: fails when the campaign folder holds no
// taskforces.qzd (a campaign needs one, possibly empty, before it can import).
void RequireTaskforcesFile(const Qzd& q);

// The rest of the command, for the file chosen in the dialog: reads the mission of that
// name in the missions folder, replaces taskforces.qzd and shows
// "Task Force file successfully created." in the title panel.
void ImportTaskForces(Qzd& q, const std::string& chosen_file);

// The text of taskforces.qzd made from the lines of a mission file.
std::string TaskforcesFromMission(Qzd& q, const std::vector<std::string>& mission);

}  // namespace qzd
