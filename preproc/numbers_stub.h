// Temporary stand-ins for the text window layer's number conversions (replaced by
// textfile's once it is on main).
#pragma once

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace zorv {

inline float NumberValue(const std::string& text) {
  std::string s;
  for (char c : text)
    if (c != ' ' && c != '\t') s += c;
  return static_cast<float>(std::strtod(s.c_str(), nullptr));
}

inline std::string NumberText(float v) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(v));
  std::string s = buf;
  return v < 0 ? s : " " + s;
}

}  // namespace zorv
