// Table indexes and line pieces shared by ZORV's passes.
#include "preproc/pass_support.h"

#include "textfile/number.h"

namespace zorv {

// Bounds are checked after rounding. -0.5 rounds to 0 and is kept, while 24.6 rounds to 25 and is
// refused for a size of 25.
std::optional<int> TableIndex(float value, int size) {
  const long long index = textfile::RoundIndex(value);
  if (index < 0 || index >= size) return std::nullopt;
  return static_cast<int>(index);
}

std::string After(const std::string& line, std::size_t key_length) {
  return line.size() > key_length ? line.substr(key_length) : std::string();
}

// Every leading blank is stripped, not only one. Text of blanks alone gives "".
std::string NumberTextWithoutBlank(float value) {
  std::string text = textfile::NumberText(value);
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? std::string() : text.substr(first);
}

}  // namespace zorv
