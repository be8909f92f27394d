// JPEG decoding through libjpeg, for the pictures QZD shows.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, rows top to bottom
};

// Decodes JPEG bytes; fails on bad data with platform::Failure("JPEG error #" + the
// decoder's code + ": " + its words for it).
Picture DecodeJpeg(const std::string& bytes);

}  // namespace platform
