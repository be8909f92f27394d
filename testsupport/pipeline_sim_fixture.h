// Test helper for the generation tests on the small simulator folder of
// generator/pipeline/testdata/pipeline/sim (campaign "Test", pilot "Hollis"): UsePipelineSim
// points a Qzd at a copy of it, and the Generation fixture runs on such a copy with the
// golden files of testdata/pipeline/expected.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "generator/core/qzd.h"
#include "generator/simulator/nations.h"
#include "platform/host.h"
#include "testsupport/temp_folder.h"

namespace qzd {

// Copies the folder into `tmp` as "sim" and points q at the copy: main and campaign
// folders, the pilot log, and the generator seeded with `seed`.
inline void UsePipelineSim(Qzd& q, const testsupport::TempFolder& tmp, std::uint32_t seed) {
  tmp.CopyTree(std::string(SUITE_SOURCE_DIR) + "/generator/pipeline/testdata/pipeline/sim", "sim");
  q.settings.main_folder = tmp.At("sim") + "\\";
  q.settings.campaign_folder = q.settings.main_folder + "qzd_campaign\\Test";
  q.settings.pilot_log_path = q.settings.main_folder + "PilotLog\\Hollis.log";
  q.random.set_seed(seed);
}

namespace {

inline const std::string kData = std::string(SUITE_SOURCE_DIR) + "/generator/pipeline/testdata/pipeline";

std::string ReadSource(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// A copy of the small simulator folder of testdata/pipeline/sim on disk, with QZD's
// settings pointing at it and a fixed seed.
class Generation : public ::testing::Test {
 protected:
  Generation() : host_(platform::NewDiskHost()), q_(*host_) {
    UsePipelineSim(q_, tmp_, 20240101);
    CountryCfg(q_);  // as the start-up does
  }

  std::string Campaign(const std::string& name) const { return tmp_.Read("sim/qzd_campaign/Test/" + name); }

  // What a generation of the fixture must write, kept in testdata/pipeline/expected. With
  // SUITE_UPDATE_GOLDEN=1 in the environment the files are written there instead (then
  // check every line of them by hand before committing).
  void ExpectGolden(const std::string& name, const std::string& actual) const {
    const std::string path = kData + "/expected/" + name;
    if (std::getenv("SUITE_UPDATE_GOLDEN")) {
      std::ofstream(path, std::ios::binary) << actual;
      return;
    }
    ASSERT_TRUE(std::ifstream(path)) << "missing golden file " << path;
    const std::string expected = ReadSource(path);
    EXPECT_EQ(actual, expected) << "differs from " << path;
  }

  testsupport::TempFolder tmp_;
  std::unique_ptr<platform::Host> host_;
  Qzd q_;
};

}  // namespace

}  // namespace qzd
