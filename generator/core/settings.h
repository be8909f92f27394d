// QZD's program-wide settings: folders, pilot log, the nine option marks and the two
// densities. Kept in qzd.ini (13 lines) by the main window.
#pragma once

#include <string>

#include "platform/host.h"

namespace qzd {

struct Settings {
  // The folder QZD started in (the current folder then, a host path): the simulator's
  // main folder, where qzd.ini lies. The window sets it when it is made.
  std::string start_folder;
  std::string main_folder;  // the simulator's main folder, with a trailing "\"; set by the start-up
  // The campaign folder and the pilot log as qzd.ini stores them (the folder with no
  // trailing "\"). A relative one is taken from the main folder (FromMainFolder), never
  // from the current folder, which the folder lists and the dialogs change.
  std::string campaign_folder;
  std::string pilot_log_path;  // may be empty or a bare folder such as "C:\"

  // The option marks, as checked in a new window.
  bool action_warp = true;
  bool clouds_on = true;
  bool take_offs = true;
  bool landings = true;
  bool front_movement = true;
  bool small_squadrons = true;
  bool night = false;
  bool fix_squad_skill = false;
  bool pilot_names = true;

  int squadron_density = 0;           // 1-in-N chance that an AI squadron flies (0: always)
  int object_density = 0;             // 1-in-N chance that an installation unit is placed (0: always)
  std::string squadron_density_text;  // text of the squadron density box
  std::string object_density_text;    // text of the object density box

  // The main folder, or the folder QZD started in while the start-up has not set it.
  std::string MainOrStartFolder() const { return main_folder.empty() ? start_folder : main_folder; }
  // A name as qzd.ini stores it, to open: a relative one ("qzd_campaign\Cactus",
  // "PilotLog\Briggs.LOG") taken from the main folder; an empty one, or one from the root
  // ("/games/..."), as it stands.
  std::string FromMainFolder(const std::string& stored) const {
    const bool relative = !stored.empty() && stored[0] != '/' && stored[0] != '\\';
    return relative ? platform::JoinName(MainOrStartFolder(), stored) : stored;
  }
  // The campaign folder, a relative one taken from the main folder.
  std::string CampaignFolder() const { return FromMainFolder(campaign_folder); }
  // The pilot log to read and rewrite, a relative one taken from the main folder.
  std::string PilotLogFile() const { return FromMainFolder(pilot_log_path); }
  // campaign folder + "\" + name
  std::string CampaignFile(const std::string& name) const { return CampaignFolder() + "\\" + name; }
  // main folder + relative name (the main folder ends in "\")
  std::string MainFile(const std::string& name) const { return main_folder + name; }
};

// A chosen folder or file as qzd.ini keeps it: `chosen` (a folder of the campaign list, a
// file of the pilot dialog: a full name, "\" or "/" separating) below the main folder is
// kept as the part after it with "\" separators, as the sample ships its campaign
// ("qzd_campaign\Cactus", "PilotLog\Briggs.LOG"); anywhere else, or through "." or "..",
// `chosen` as it stands. FromMainFolder gives it back.
std::string StoredBelowMainFolder(const Settings& s, const std::string& chosen);

}  // namespace qzd
