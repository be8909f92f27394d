// Fuzz target: an aircraft description file (aircraft\a6m2\a6m2.dp) read for the
// aircraft's data, its long-range gun payload and the payload of a flight of each unit
// family against a target of each kind.
#include <cstddef>
#include <cstdint>

#include "fuzz/fuzz_support.h"
#include "generator/simulator/aircraft_data.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  qzd::Qzd& q = fuzz::QzdBefore(fuzz::Stage::kCampaign, "aircraft/a6m2/a6m2.dp", fuzz::Bytes(data, size));
  qzd::AircraftData read;
  fuzz::Reported([&] { qzd::ReadAircraftData(q, "a6m2", read); });
  fuzz::Reported([&] { qzd::CheckLongRange(q, "a6m2"); });
  for (const char* family : {"1", "2"})
    for (const char* code : {"1", "2", "222"}) fuzz::Reported([&] { qzd::GetPayload(q, "a6m2", family, code); });
  return 0;
}
