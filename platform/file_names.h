// Every file name of the suite in one place: the campaign files, the simulator's files
// and folders as the generator finds them under the main folder, the mission files, and
// the settings and scratch files of the three programs. Names are Windows-style ("\"
// separates) and resolve without regard to case; where a program opens a file under a
// spelling of its own (KORVANE reads "Mission.MIS"), that spelling is named here too.
#pragma once

#include <string>

namespace files {

// Campaign files, in the campaign folder.
inline constexpr const char* kCampaign = "campaign.qzd";
inline constexpr const char* kSquadrons = "squadrons.qzd";
inline constexpr const char* kShips = "ships.qzd";
inline constexpr const char* kTaskforces = "taskforces.qzd";
inline constexpr const char* kInfrastructures = "infrastructures.qzd";
inline constexpr const char* kInfrastructuresBackup = "infrastructures.bak";
inline constexpr const char* kRunways = "runways.qzd";
inline constexpr const char* kLocations = "Locations.qzd";
inline constexpr const char* kCampaignPicture = "cimage.jpg";
inline constexpr const char* kEditorAirfields = "airfields.txt";  // the squadron editor's scratch list
// A hand-made mission of the day: "Historic\Mission" + NN + "_" + YYYYMMDD (+ ".mis" or ".dyn").
inline std::string HistoricMission(const std::string& nation, const std::string& stamp) {
  return "Historic\\Mission" + nation + "_" + stamp;
}

// ZORV's alternate and scratch files, in the campaign folder.
inline constexpr const char* kAlternateSquadrons = "squadz.qzd";
inline constexpr const char* kExchangeSquadrons = "squady.qzd";
inline constexpr const char* kScratchShips = "shipsx.qzd";
inline constexpr const char* kScratchTaskforces = "task.qzd";
inline constexpr const char* kFolderListing = "director";

// QZD's settings, in the main folder (read from the current folder at start-up).
inline constexpr const char* kQzdIni = "qzd.ini";
// QZD's own notes, in the main folder: which flight's results the campaigns have taken,
// and the journal of a generation's changes while they are made (prepared, then
// committed; platform/staging_host.h).
inline constexpr const char* kFlightNote = "qzd.flight";
inline constexpr const char* kJournalPrepared = "qzd.journal.new";
inline constexpr const char* kJournalCommitted = "qzd.journal";

// The simulator's files, relative to its main folder.
inline constexpr const char* kAirbases = "info\\airbases.dat";
inline constexpr const char* kCountry = "country.cfg";
inline constexpr const char* kDebrief = "missions\\debrief.txt";
inline constexpr const char* kEventLog = "events.log";
inline constexpr const char* kPilotLogFolder = "PilotLog";
inline constexpr const char* kMissionsFolder = "missions\\";
inline constexpr const char* kCampaignsFolder = "campaigns\\";
inline std::string AircraftFolder(const std::string& name) { return "aircraft\\" + name; }
inline std::string AircraftDp(const std::string& name) { return AircraftFolder(name) + "\\" + name + ".dp"; }
inline std::string ShipDp(const std::string& name) { return "ships\\" + name + "\\" + name + ".dp"; }
inline std::string ObjectDp(const std::string& name) { return "objects_dp\\" + name + ".dp"; }

// The mission files, in the simulator's campaigns and missions folders.
inline constexpr const char* kMission = "Mission.mis";
inline constexpr const char* kMissionScript = "Mission.dyn";

// KORVANE's files, in the campaigns folder: the mission under the spelling of its first
// passes, its scratch copies and its settings; while the mission and TIME are replaced
// together, TIME's next line beside it, under a name that also notes the finished
// mission: "TIMEx." + the length and hash of its platform::Digest ("TIMEx.63265.ecac...").
inline constexpr const char* kMissionAsRead = "Mission.MIS";
inline constexpr const char* kMissionScratch = "Missionx";
inline constexpr const char* kMissionScratch2 = "Missionxx";
inline constexpr const char* kPatrolSetting = "capcfg";
inline constexpr const char* kTimeSetting = "TIME";
inline constexpr const char* kTimeSettingNextPattern = "TIMEx.*";
inline std::string TimeSettingNext(std::string digest) {
  for (char& c : digest)
    if (c == ' ') c = '.';
  return "TIMEx." + digest;
}
// Whether a bare name found by kTimeSettingNextPattern has that form (a file of the
// player's named alike is left alone).
inline bool IsTimeSettingNext(const std::string& name) {
  const std::size_t dot = name.find('.', 6);
  if (name.size() < 6 || dot == std::string::npos || dot == 6 || name.size() - dot - 1 != 16) return false;
  for (std::size_t i = 6; i < dot; ++i)
    if (name[i] < '0' || name[i] > '9') return false;
  for (std::size_t i = dot + 1; i < name.size(); ++i)
    if (!((name[i] >= '0' && name[i] <= '9') || (name[i] >= 'a' && name[i] <= 'f'))) return false;
  return true;
}

}  // namespace files
