// Files > Pilot: the open dialog for a pilot log (`OpenPilot`) opens in the main folder's
// PilotLog folder; confirming a file (`OpenPilotCanClose`) stores its path in qzd.ini
// (relative to the main folder when it lies below it) and loads the log
// (player/pilot_log.h).
#pragma once

#include <string>

namespace qzd {

struct Qzd;

// The folder the Files > Pilot dialog opens in: the main folder's PilotLog folder.
std::string PilotLogFolder(const Qzd& q);

// Confirming a log in the dialog: stores the path (below the main folder relative to it,
// StoredBelowMainFolder) and rewrites qzd.ini; a file that is there but is no pilot log
// stores "C:\" instead, rewrites qzd.ini again and fails with "Not a valid Pilot Log
// File."; otherwise loads the log. A name of no existing file changes nothing more.
void OpenPilotCanClose(Qzd& q, const std::string& chosen_file);

}  // namespace qzd
