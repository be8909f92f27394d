// Fuzz target for a whole generation: the input takes the place of one campaign file
// (FUZZ_FILE, relative to the simulator folder) and Generate Mission runs from its first
// step to the mission files (generation_support.h). The build makes one target per
// campaign file from this source.
#include <cstddef>
#include <cstdint>

#include "fuzz/generation_support.h"
#include "fuzz/line_mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::FuzzGeneration(FUZZ_FILE, data, size);
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t max_size,
                                               unsigned int seed) {
  return fuzz::MutateGeneration(data, size, max_size, seed);
}

extern "C" std::size_t LLVMFuzzerCustomCrossOver(const std::uint8_t* data1, std::size_t size1,
                                                 const std::uint8_t* data2, std::size_t size2, std::uint8_t* out,
                                                 std::size_t max_out_size, unsigned int seed) {
  return fuzz::CrossOverLines(data1, size1, data2, size2, out, max_out_size, seed);
}

// A generation makes and frees thousands of texts: a small quarantine lets the allocator
// reuse freed memory (still catching a use soon after a free) instead of touching new pages.
extern "C" const char* __asan_default_options() { return "quarantine_size_mb=16"; }
