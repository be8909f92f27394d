// Test fixture for the generator's tests on the sample simulator folder: a fresh copy
// of sample/ in a temporary folder ("sim"), a disk host, and a Qzd whose main folder
// is the copy and whose campaign folder is its Guadalcanal campaign. A suite uses it
// under its own name: `using MySuite = SampleFolderTest;`.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generator/core/qzd.h"
#include "platform/host.h"
#include "testsupport/temp_folder.h"

namespace qzd {

class SampleFolderTest : public ::testing::Test {
 protected:
  SampleFolderTest() : host(platform::NewDiskHost()), q(*host) {
    tmp.CopyTree(std::string(SUITE_SOURCE_DIR) + "/sample", "sim");
    q.settings.main_folder = tmp.At("sim") + "\\";
    q.settings.campaign_folder = q.settings.main_folder + "qzd_campaign\\Guadalcanal";
  }

  testsupport::TempFolder tmp;
  std::unique_ptr<platform::Host> host;
  Qzd q;
};

}  // namespace qzd
