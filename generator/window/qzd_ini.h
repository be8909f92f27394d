// qzd.ini, QZD's settings file: 13 lines without keys, each ended by CR LF: the
// campaign folder, the pilot log path, "True" or "False" for the nine option marks
// (Action Warp, Clouds On, Take Offs, AI Landings, Front Movement, Small Squadrons,
// Night, Fix Squad Skill, Pilot Names), the squadron density text and the object
// density text. Rewritten whole into the main folder after every change of an option,
// a density, the campaign or the pilot; read from there at start-up by the main window.
// The campaign folder and the pilot log are written as they were read or chosen: a
// relative one stays relative (it is taken from the main folder, settings.h), so the file
// can move with the folder. A folder chosen in the campaign list, and a log chosen in
// Files > Pilot, is stored relative to the main folder when it lies below it
// (StoredBelowMainFolder, settings.h), so that a copy of the simulator folder names its own campaign
// and its own pilot log, not the original's.
#pragma once

#include <string>
#include <vector>

#include "generator/core/qzd.h"

namespace qzd {

// The 13 lines of qzd.ini for these settings.
std::vector<std::string> SettingsLines(const Settings& s);
// qzd.ini in the main folder (before the start-up has set it: in the folder QZD started
// in, which is the same), whatever folder is current.
std::string IniFile(const Settings& s);
// Writes SettingsLines to IniFile.
void WriteIni(Qzd& q);

// Sets SquadronDensity (ObjectDensity) from the density text: "Full" 0, "Dense" 2,
// "Moderate" 4 (3), "Sparse" 7 (6); any other text leaves the number as it is.
void ApplySquadronDensity(Settings& s);
void ApplyObjectDensity(Settings& s);

}  // namespace qzd
