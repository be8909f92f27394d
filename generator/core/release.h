// The release a run of the generator behaves as. Both programs are built from the same
// sources: `qzd` runs as release 6.31, `qzd61` as the older release 6.1. The release is
// chosen once, when the program starts, and read where a rule of the two differs.
#pragma once

#include <algorithm>

namespace qzd {

enum class Release {
  k631,  // qzd: reads the simulator's country file
  k61,   // qzd61: nations and pilot names built in, older squadron and ship arithmetic
};

// A squadron's aircraft or a task force's ships afloat after a turn: one more joins, the
// turn's losses go, and the count stays within 0 to 8. Release 6.1 takes the losses off
// before the cap; 6.31 caps the reinforced count first.
inline int ReinforcedCount(Release release, int count, int losses) {
  if (release == Release::k61) return std::clamp(count - losses + 1, 0, 8);
  return std::max(std::min(count + 1, 8) - losses, 0);
}

}  // namespace qzd
