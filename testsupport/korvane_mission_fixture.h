// KORVANE's hand-made test missions (postproc/testdata), kept with LF line ends and
// read with CR LF ones, as QZD writes its missions. For the tests of this folder.
#pragma once

#include <string>

#include "platform/host.h"
#include "testsupport/crlf.h"

namespace korvane::fixtures {

// The mission of postproc/testdata/<name>, with CR LF line ends.
inline std::string Mission(const std::string& name) {
  return testsupport::LfToCrlf(
      platform::NewDiskHost()->ReadFile(std::string(SUITE_SOURCE_DIR) + "/postproc/testdata/" + name));
}

}  // namespace korvane::fixtures
