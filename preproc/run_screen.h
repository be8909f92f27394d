// The instruction screen that ZORV shows before it touches any campaign file: the
// mission generation sequence, with the rows for the second squadron file when the
// exchange is on. One text per screen row, printed as they stand.
#pragma once

#include "preproc/pass_support.h"

namespace zorv {

Lines InstructionRows(bool swap_enabled);

}  // namespace zorv
