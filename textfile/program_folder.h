// The program folder: the folder of the program file as the user invoked it. A text-
// window program makes it the Host's current folder before its first step, so a link
// to the program placed in another folder (the simulator's campaigns folder) makes
// that folder the program's folder: the last link is not resolved.
#pragma once

#include <string>

#include "platform/host.h"

namespace textfile {

// The program file's path cut at its last "\" or "/" (the separator dropped) or just
// after its last ":" (the colon kept), whichever comes last; "" when it has neither.
std::string ProgramFolderOf(const std::string& program_path);

// argv[0] as a path: kept when it holds a "/" (relative ones joined to the Host's
// current folder), else looked up in the folders of `path_variable` (":"-separated,
// as the shell found it). The last link is left as it is.
std::string InvokedProgramPath(const platform::Host& host, const std::string& argv0, const std::string& path_variable);

// WindowStart's folder rule: makes the folder of the invoked program the Host's
// current folder (left unchanged when there is none or it cannot be entered).
void EnterProgramFolder(platform::Host& host, const std::string& argv0, const std::string& path_variable);

}  // namespace textfile
