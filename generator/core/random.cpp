// Seeding the random generator from the clock.
#include "generator/core/random.h"

#include <chrono>

namespace qzd {

void Random::Randomize() {
  using namespace std::chrono;
  const auto now = system_clock::now();
  const auto since_midnight = now - floor<days>(now);
  seed_ = static_cast<std::uint32_t>(duration_cast<milliseconds>(since_midnight).count());
}

}  // namespace qzd
