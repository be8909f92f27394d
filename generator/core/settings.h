// QZD's program-wide settings: folders, pilot log, the nine option marks and the two
// densities. Kept in qzd.ini (13 lines) by the main window.
#pragma once

#include <string>

namespace qzd {

struct Settings {
  std::string main_folder;      // the simulator's main folder, with a trailing "\"
  std::string campaign_folder;  // no trailing "\"
  std::string pilot_log_path;   // may be empty or a bare folder such as "C:\"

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

  // campaign folder + "\" + name
  std::string CampaignFile(const std::string& name) const { return campaign_folder + "\\" + name; }
  // main folder + relative name (the main folder ends in "\")
  std::string MainFile(const std::string& name) const { return main_folder + name; }
};

}  // namespace qzd
