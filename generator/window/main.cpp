// qzd: the campaign generator's window program, release 6.31 (reads the simulator's
// country file).
#include "generator/window/window_program.h"

int main(int argc, char** argv) { return qzd::RunWindowProgram(argc, argv, qzd::kQzd); }
