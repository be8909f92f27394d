// korvane: the mission post-processor in a terminal. Runs in the folder of the program
// file as invoked (a link to it in the simulator's campaigns folder works there).
#include <cstdlib>

#include "platform/host.h"
#include "postproc/korvane.h"
#include "textfile/program_folder.h"
#include "textfile/runtime.h"
#include "textfile/terminal_window.h"

int main(int, char** argv) {
  auto host = platform::NewDiskHost();
  const char* path = std::getenv("PATH");
  textfile::EnterProgramFolder(*host, argv[0] ? argv[0] : "", path ? path : "");
  textfile::TerminalWindow window;
  textfile::Runtime rt(*host, window);
  korvane::Korvane program(rt);
  textfile::RunProgram(rt, [&](textfile::Runtime&) { program.Run(); });
  return 0;
}
