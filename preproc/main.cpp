// zorv: the campaign pre-processor. Run from the campaign folder (the program file, or a
// link to it, lies there); it takes no arguments.
#include <cstdlib>
#include <string>

#include "platform/host.h"
#include "preproc/zorv_program.h"
#include "textfile/program_folder.h"
#include "textfile/runtime.h"
#include "textfile/terminal_window.h"

int main(int argc, char** argv) {
  auto host = platform::NewDiskHost();
  const char* path = std::getenv("PATH");
  textfile::EnterProgramFolder(*host, argc > 0 ? argv[0] : "", path != nullptr ? path : "");
  textfile::TerminalWindow window;
  textfile::Runtime rt(*host, window);
  textfile::RunProgram(rt, zorv::ZorvMain);
  return 0;
}
