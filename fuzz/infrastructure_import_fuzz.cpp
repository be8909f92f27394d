// Fuzz target: a mission file read by QZD's installation import (missions\Fuzz.mis),
// which makes infrastructures.qzd from it.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "generator/installations/infrastructure_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qzd::Qzd& q = fuzz::QzdBefore(fuzz::Stage::kCampaign, "missions/Fuzz.mis", fuzz::Bytes(data, size));
  fuzz::Reported([&] { qzd::ImportInfrastructures(q, "Fuzz.mis"); });
  return 0;
}
