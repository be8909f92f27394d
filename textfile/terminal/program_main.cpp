// The shared main routine of korvane and zorv: program folder, terminal window, disk.
#include "textfile/terminal/program_main.h"

#include <cstdlib>

#include "platform/host.h"
#include "textfile/program_folder.h"
#include "textfile/terminal/terminal_window.h"

namespace textfile {

int RunInTerminal(int argc, char** argv, const std::function<void(Runtime&)>& program) {
  auto host = platform::NewDiskHost();
  const std::string start_folder = host->CurrentFolder();
  const char* path = std::getenv("PATH");
  EnterProgramFolder(*host, argc > 0 && argv[0] != nullptr ? argv[0] : "", path != nullptr ? path : "");
  TerminalWindow window;
  Runtime rt(*host, window);
  rt.SetStartFolder(start_folder);
  RunProgram(rt, program);
  return 0;
}

}  // namespace textfile
