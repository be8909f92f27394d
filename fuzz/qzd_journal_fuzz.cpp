// Fuzz target: the journal of a generation's changes (qzd.journal in the main folder), as
// a generation cut off while it made its changes leaves it; QZD's start-up finishes it.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::StartUpWith("qzd.journal", fuzz::Bytes(data, size));
  return 0;
}
