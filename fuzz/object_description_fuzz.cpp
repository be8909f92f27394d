// Fuzz target: an object description file (objects_dp\hangar_jp.dp) read for the
// object's allegiance and category, as the installations and the task-force import do.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "generator/simulator/aircraft_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qzd::Qzd& q = fuzz::QzdBefore(fuzz::Stage::kCampaign, "objects_dp/hangar_jp.dp", fuzz::Bytes(data, size));
  fuzz::Reported([&] { qzd::InfrastructureInfo(q, "hangar_jp"); });
  fuzz::Reported([&] { qzd::CategoryInfo(q, "hangar_jp"); });
  return 0;
}
