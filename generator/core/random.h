// The generator's pseudo-random numbers: a 32-bit linear congruential generator,
// seed := seed * 134775813 + 1 (mod 2^32); Random(n) advances the seed and returns
// the upper 32 bits of seed * n, so 0..n-1 (Random(0) gives 0 and still advances).
#pragma once

#include <cstdint>

namespace qzd {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0) : seed_(seed) {}

  int operator()(int n) {
    seed_ = seed_ * 134775813u + 1u;
    if (n <= 0) return 0;
    return static_cast<int>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(n)) >> 32);
  }

  std::uint32_t seed() const { return seed_; }
  void set_seed(std::uint32_t seed) { seed_ = seed; }
  // Seeds from the milliseconds since midnight, UTC.
  void Randomize();

 private:
  std::uint32_t seed_;
};

}  // namespace qzd
