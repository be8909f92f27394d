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

// The sample's squadrons.qzd made a bomber pilot's campaign (the pilot Haskell of
// VMSB-231): the player's record and the last squadron record are VMSB-231's, and VMF-223
// (the last record before) and VMF-224, a small copy of it, stand before it; the records
// are numbered again in file order.
inline std::string BomberCampaignSquadrons(std::string s) {
  const std::size_t a = s.rfind("[squadron.", s.find("name=VMSB-231"));
  const std::size_t b = s.find("[squadron.", a + 1);
  const std::string bombers = s.substr(a, b - a);
  s.erase(a, b - a);
  std::string small = s.substr(s.rfind("[squadron."));
  small.replace(small.find("VMF-223"), 7, "VMF-224");
  small.replace(small.find("planes="), 8, "planes=4");
  s += small + bombers;
  s.replace(s.find("name=VMF-223"), 12, "name=VMSB-231");
  s.replace(s.find("type_id=f4f4"), 12, "type_id=sbd3");
  int n = 0;
  for (std::size_t at = s.find("[squadron."); at != std::string::npos; at = s.find("[squadron.", at + 1))
    s.replace(at, s.find(']', at) - at + 1, "[squadron." + std::to_string(n++) + "]");
  return s;
}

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
