// The release a run of the generator behaves as. Both programs are built from the same
// sources: `qzd` runs as release 6.31, `qzd61` as the older release 6.1. The release is
// chosen once, when the program starts, and read where a rule of the two differs.
#pragma once

namespace qzd {

enum class Release {
  k631,  // qzd: reads the simulator's country file
  k61,   // qzd61: nations and pilot names built in, older squadron and ship arithmetic
};

}  // namespace qzd
