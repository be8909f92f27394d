// Fuzz target for a generator step that reads one file of the sample: the input takes
// the place of that file (FUZZ_FILE, relative to the simulator folder) and the step
// (FUZZ_STAGE, a fuzz::Stage) runs on the state a generation has reached before it.
// The build makes one target per file from this source.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::FuzzStage(fuzz::Stage::FUZZ_STAGE, FUZZ_FILE, data, size);
}
