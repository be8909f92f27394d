// SeedFor: the first seed from which the generator's random numbers give the listed draws,
// each a range n and the result Random(n) must give (-1: any), in order. Tests use it to steer a
// routine through the branches its draws decide.
#pragma once

#include <cstdint>
#include <vector>

#include "generator/core/random.h"

namespace qzd {

inline std::uint32_t SeedFor(const std::vector<Random::Draw>& draws) {
  for (std::uint32_t seed = 0;; ++seed) {
    Random r(seed);
    bool all = true;
    for (const Random::Draw& d : draws) {
      const int got = r(d.range);
      if (d.result >= 0 && got != d.result) {
        all = false;
        break;
      }
    }
    if (all) return seed;
  }
}

}  // namespace qzd
