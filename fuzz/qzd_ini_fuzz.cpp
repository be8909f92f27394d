// Fuzz target: qzd.ini, read by QZD's start-up (the form's activation: the settings
// lines, the densities, the campaign picture it names and country.cfg), with no window.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzz::StartUpWith("qzd.ini", fuzz::Bytes(data, size));
  return 0;
}
