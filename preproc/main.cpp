// zorv: the campaign pre-processor. Run from the campaign folder (the program file, or a
// link to it, lies there); it takes no arguments.
#include "preproc/zorv_program.h"
#include "textfile/terminal/program_main.h"

int main(int argc, char** argv) { return textfile::RunInTerminal(argc, argv, zorv::ZorvMain); }
