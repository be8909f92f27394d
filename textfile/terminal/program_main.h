// RunInTerminal: the main routine of a text-window program (korvane, zorv). It makes
// the folder of the program file as invoked the current folder (a link to the program
// placed in another folder makes that folder the program's), opens the text window in
// the terminal and runs the program's steps on the disk. Its error boxes name a file
// relative to the folder the user started the program in.
#pragma once

#include <functional>

#include "textfile/runtime.h"

namespace textfile {

// Returns the process's exit code (0: the programs have no exit code of their own).
int RunInTerminal(int argc, char** argv, const std::function<void(Runtime&)>& program);

}  // namespace textfile
