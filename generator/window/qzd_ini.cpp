// qzd.ini: the settings lines, the densities and the pilot caption.
#include "generator/window/qzd_ini.h"

#include "generator/core/text.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

const char* Mark(bool on) { return on ? "True" : "False"; }

}  // namespace

// Each setting is known only by its position among the 13 lines, so reordering or inserting an
// entry here shifts every later setting in the file.
std::vector<std::string> SettingsLines(const Settings& s) {
  return {s.campaign_folder,    s.pilot_log_path,        Mark(s.action_warp),    Mark(s.clouds_on),
          Mark(s.take_offs),    Mark(s.landings),        Mark(s.front_movement), Mark(s.small_squadrons),
          Mark(s.night),        Mark(s.fix_squad_skill), Mark(s.pilot_names),    s.squadron_density_text,
          s.object_density_text};
}

std::string IniFile(const Settings& s) { return platform::JoinName(s.MainOrStartFolder(), files::kQzdIni); }

// Rewrites the whole file from the current settings each time; nothing already in the file is kept
// or merged.
void WriteIni(Qzd& q) { platform::WriteLines(q.host, IniFile(q.settings), SettingsLines(q.settings)); }

// The text must match exactly, case included: "dense" or "Dense " matches none of the four and
// keeps the previous number.
void ApplySquadronDensity(Settings& s) {
  const std::string& t = s.squadron_density_text;
  if (t == "Full") s.squadron_density = 0;
  if (t == "Dense") s.squadron_density = 2;
  if (t == "Moderate") s.squadron_density = 4;
  if (t == "Sparse") s.squadron_density = 7;
}

// The four texts are the same as for squadrons, but "Moderate" and "Sparse" give 3 and 6 here, not
// 4 and 7.
void ApplyObjectDensity(Settings& s) {
  const std::string& t = s.object_density_text;
  if (t == "Full") s.object_density = 0;
  if (t == "Dense") s.object_density = 2;
  if (t == "Moderate") s.object_density = 3;
  if (t == "Sparse") s.object_density = 6;
}

}  // namespace qzd
