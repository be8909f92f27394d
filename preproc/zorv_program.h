// ZORV, the campaign pre-processor, as one run from top to bottom on the text window
// runtime, in the runtime's current folder (the campaign folder where the program
// lies): the folder listing through the command interpreter stand-in, the instruction
// screen and its Enter, the squadron-file exchange when squadz.qzd is there, the sunk
// ship-squadron pruning of ships.qzd and taskforces.qzd, the plane caps of
// squadrons.qzd and the ship route advance in ships.qzd, then the end prompt.
//
// Every failure shows the runtime's error box; after Yes the run goes on. A campaign
// file that cannot be read is left alone (the passes on it are skipped), and every
// file is rewritten whole, written beside and renamed over, so no run leaves a file
// empty or cut short.
#pragma once

#include "textfile/runtime.h"

namespace zorv {

// The program: installs the command interpreter stand-in, runs the steps and ends
// with the end prompt (throws textfile::ProgramEnd, as every program of the runtime).
void ZorvMain(textfile::Runtime& rt);

}  // namespace zorv
