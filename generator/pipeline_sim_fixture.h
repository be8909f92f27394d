// Test helper for the generation tests on the small simulator folder of
// generator/testdata/pipeline/sim (campaign "Test", pilot "Hollis").
#pragma once

#include <cstdint>
#include <string>

#include "generator/qzd.h"
#include "platform/testsupport/temp_folder.h"

namespace qzd {

// Copies the folder into `tmp` as "sim" and points q at the copy: main and campaign
// folders, the pilot log, and the generator seeded with `seed`.
inline void UsePipelineSim(Qzd& q, const testsupport::TempFolder& tmp, std::uint32_t seed) {
  tmp.CopyTree(std::string(SUITE_SOURCE_DIR) + "/generator/testdata/pipeline/sim", "sim");
  q.settings.main_folder = tmp.At("sim") + "\\";
  q.settings.campaign_folder = q.settings.main_folder + "qzd_campaign\\Test";
  q.settings.pilot_log_path = q.settings.main_folder + "PilotLog\\Hollis.log";
  q.random.set_seed(seed);
}

}  // namespace qzd
