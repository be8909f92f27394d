#include "preproc/pass_support.h"

#include <cmath>

#include "preproc/numbers_stub.h"

namespace zorv {

std::optional<int> TableIndex(float value, int size) {
  if (!(value > -1.0f && value < static_cast<float>(size) + 1.0f)) return std::nullopt;
  const float rounded = std::nearbyint(value);  // the default rounding: halves to even
  if (rounded < 0.0f || rounded >= static_cast<float>(size)) return std::nullopt;
  return static_cast<int>(rounded);
}

bool BeginsWith(std::string_view line, std::string_view key) {
  return line.size() >= key.size() && line.compare(0, key.size(), key) == 0;
}

bool EndsWith(std::string_view line, std::string_view tail) {
  return line.size() >= tail.size() && line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
}

std::string After(const std::string& line, std::size_t key_length) {
  return line.size() > key_length ? line.substr(key_length) : std::string();
}

std::string NumberTextWithoutBlank(float value) {
  std::string text = NumberText(value);
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace zorv
