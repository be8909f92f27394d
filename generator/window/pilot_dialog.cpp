// Files > Pilot: the dialog's folder and the confirmation of a chosen file.
#include "generator/window/pilot_dialog.h"

#include <vector>

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/player/pilot_log.h"
#include "generator/window/qzd_ini.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

const char* const kPilotMark = "[pilot info]";
const char* const kNotAPilotLog = "Not a valid Pilot Log File.";

}  // namespace

std::string PilotLogFolder(const Qzd& q) { return q.settings.MainFile(files::kPilotLogFolder); }

void OpenPilotCanClose(Qzd& q, const std::string& chosen_file) {
  // Below the main folder it is kept relative to it: a copy of the simulator folder then
  // generates with its own pilot log. The file itself is read by the name chosen.
  q.settings.pilot_log_path = StoredBelowMainFolder(q.settings, chosen_file);
  WriteIni(q);
  if (!q.host.FileExists(chosen_file)) return;
  const std::vector<std::string> lines = platform::ReadLines(q.host, chosen_file);
  if (!Contains(platform::LineAt(lines, 0), kPilotMark)) {
    q.settings.pilot_log_path = "C:\\";
    WriteIni(q);
    throw platform::Failure(kNotAPilotLog);
  }
  LoadPilotLog(q);
}

}  // namespace qzd
