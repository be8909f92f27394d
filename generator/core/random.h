// The generator's pseudo-random numbers: a 32-bit linear congruential generator,
// seed := seed * 134775813 + 1 (mod 2^32); Random(n) advances the seed and returns
// the upper 32 bits of seed * n, so 0..n-1 (Random(0) gives 0 and still advances).
// A test may have every draw recorded (its range and its result) to check the order of
// the draws a routine makes.
#pragma once

#include <cstdint>
#include <vector>

namespace qzd {

class Random {
 public:
  explicit Random(std::uint32_t seed = 0) : seed_(seed) {}

  struct Draw {
    int range;   // the n of Random(n)
    int result;  // what it gave
    bool operator==(const Draw&) const = default;
  };

  int operator()(int n) {
    seed_ = seed_ * 134775813u + 1u;
    const int result =
        n <= 0 ? 0 : static_cast<int>((static_cast<std::uint64_t>(seed_) * static_cast<std::uint32_t>(n)) >> 32);
    if (record_) record_->push_back({n, result});
    return result;
  }

  // From now on every draw is appended to `draws` (nullptr stops the recording).
  void Record(std::vector<Draw>* draws) { record_ = draws; }

  std::uint32_t seed() const { return seed_; }
  void set_seed(std::uint32_t seed) { seed_ = seed; }
  // Seeds from the milliseconds since midnight, UTC.
  void Randomize();

 private:
  std::uint32_t seed_;
  std::vector<Draw>* record_ = nullptr;
};

}  // namespace qzd
