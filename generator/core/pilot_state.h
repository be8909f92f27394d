// PilotLog: what the generator keeps from the last pilot log loaded in this run of the
// program (its allegiance line, which the player's squadron must share), and the title
// panel's pilot caption.
#pragma once

#include <string>

namespace qzd {

// What the generator keeps from the last pilot log loaded in this run of the program.
struct PilotLog {
  std::string allegiance_line;  // line 3 of the log; empty before any log was read
  bool read = false;            // a log has been read in this run
};

// The refusal of a pilot whose allegiance the player's squadron does not share, or of a
// generation with no pilot log to read.
std::string SelectPilotMessage();

// The title panel's caption for a pilot log path: "Pilot: " + the file name less its
// last four characters (the extension).
std::string PilotLogCaption(const std::string& pilot_log_path);
// The same, or "No Pilot Chosen" when it leaves exactly "Pilot: " (a path that names no
// file, such as "" or "C:\").
std::string PilotCaption(const std::string& pilot_log_path);

}  // namespace qzd
