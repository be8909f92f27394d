// CR LF text for test fixtures: the suite's files end every line with CR LF.
#pragma once

#include <string>
#include <vector>

#include "platform/textlines.h"

namespace testsupport {

// The lines, each followed by CR LF.
inline std::string Crlf(const std::vector<std::string>& lines) { return platform::JoinLines(lines); }

// A text written with LF line ends (a test data file), each LF made CR LF.
inline std::string LfToCrlf(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

}  // namespace testsupport
