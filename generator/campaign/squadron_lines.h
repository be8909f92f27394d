// squadrons.qzd's lines for the commands that take its records by line position: the
// campaign step (Generate Mission, choosing a pilot, opening the squadron editor) and the
// squadron editor's loading of a record. A line ends at CR LF or LF; a CR alone ends a
// line for the text editors and for ZORV but not for QZD, so a file whose lines end in a
// CR alone (as some editors save it) would show QZD one long line: the player's record
// empty and every squadron gone. Such a file is refused, with the same message for every
// command, before any line is taken. A CR LF file that holds a stray CR here and there is
// read as it stands.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace qzd {

// Whether most of the line ends of `bytes` are a CR alone (more CRs without an LF after
// them than LFs).
bool LinesEndInCrAlone(const std::string& bytes);

// The lines of squadrons.qzd (`name`, as the program names it); fails with the refusal
// above, naming the file under it, when its lines end in a CR alone, and with the file
// layer's failures.
std::vector<std::string> ReadSquadronLines(const platform::Host& host, const std::string& name);

}  // namespace qzd
