// korvane: the mission post-processor in a terminal. Runs in the folder of the program
// file as invoked (a link to it in the simulator's campaigns folder works there).
#include "postproc/korvane.h"
#include "textfile/terminal/program_main.h"

int main(int argc, char** argv) {
  return textfile::RunInTerminal(argc, argv, [](textfile::Runtime& rt) { korvane::Korvane(rt).Run(); });
}
