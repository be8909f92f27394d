// The vocabulary of file damage that the hostile-input tests of the three programs share:
// each names one way a text file the program reads can be broken. A file is its lines
// (without their ends); the tests join them again, with CR LF unless a damage says else.
#pragma once

#include <algorithm>
#include <functional>
#include <regex>
#include <string>
#include <vector>

namespace testsupport::damage {

using Lines = std::vector<std::string>;
using LineChange = std::function<std::string(const std::string&)>;

// Every run of digits of `line` replaced by `with` ("$&" in `with` stands for the digits).
inline std::string ReplaceNumbers(const std::string& line, const std::string& with) {
  static const std::regex kDigits("[0-9]+");
  return std::regex_replace(line, kDigits, with);
}

// The value after the first "=" (the end of a line without one) made `extra` characters
// longer at its front.
inline std::string LongValue(const std::string& line, std::size_t extra = 300, char fill = 'W') {
  const std::size_t eq = line.find('=');
  if (eq == std::string::npos) return line + std::string(extra, fill);
  return line.substr(0, eq + 1) + std::string(extra, fill) + line.substr(eq + 1);
}

// The line made `extra` characters longer at its end.
inline std::string LongLine(const std::string& line, std::size_t extra = 300, char fill = 'W') {
  return line + std::string(extra, fill);
}

// The file cut after its first `count` lines (all of them when it has fewer).
inline Lines CutAfter(const Lines& lines, std::size_t count) {
  return Lines(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(count, lines.size())));
}

// The file without line `at` (from 0; as it is when it has no such line).
inline Lines Without(const Lines& lines, std::size_t at) {
  Lines less = lines;
  if (at < less.size()) less.erase(less.begin() + static_cast<std::ptrdiff_t>(at));
  return less;
}

// The file with line `at` there `times` times (from 0; as it is when it has no such line).
inline Lines Repeated(const Lines& lines, std::size_t at, std::size_t times) {
  Lines more = lines;
  if (at < more.size() && times > 0) more.insert(more.begin() + static_cast<std::ptrdiff_t>(at), times - 1, lines[at]);
  return more;
}

// The whole file `times` times over.
inline Lines Repeated(const Lines& lines, int times) {
  Lines all;
  for (int i = 0; i < times; ++i) all.insert(all.end(), lines.begin(), lines.end());
  return all;
}

// Every line changed by `change`.
inline Lines EveryLine(const Lines& lines, const LineChange& change) {
  Lines changed;
  for (const std::string& line : lines) changed.push_back(change(line));
  return changed;
}

// The bytes of the file with `end` after each line instead of CR LF ("\r", "\n",
// "\n\r", or a NUL byte before the CR LF).
inline std::string JoinedWith(const Lines& lines, const std::string& end) {
  std::string bytes;
  for (const std::string& line : lines) bytes += line + end;
  return bytes;
}

}  // namespace testsupport::damage
