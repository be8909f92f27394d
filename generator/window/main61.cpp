// qzd61: the campaign generator's window program, release 6.1 (nations and pilot names
// built in, no country file).
#include "generator/window/window_program.h"

int main(int argc, char** argv) { return qzd::RunWindowProgram(argc, argv, qzd::kQzd61); }
