// Text files as lines: splitting bytes at CR LF or LF, joining with CR LF.
#include "platform/textlines.h"

#include <algorithm>

namespace platform {

namespace {

// At most `count` lines of `bytes`, with room made for `room` of them.
template <typename Line>
std::vector<Line> Split(const std::string& bytes, std::size_t count, std::size_t room) {
  std::vector<Line> lines;
  lines.reserve(room);
  std::size_t start = 0;
  // Bytes ending in LF give no empty last line, since start then reaches the end: "a\r\nb\n" gives
  // "a", "b"; empty bytes give no lines.
  while (start < bytes.size() && lines.size() < count) {
    std::size_t end = bytes.find('\n', start);
    if (end == std::string::npos) {
      lines.emplace_back(bytes.data() + start, bytes.size() - start);
      break;
    }
    std::size_t stop = end;
    // Only a CR right before the LF is dropped; the stop > start check keeps an empty line from
    // looking before its own start.
    if (stop > start && bytes[stop - 1] == '\r') --stop;
    lines.emplace_back(bytes.data() + start, stop - start);
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::vector<std::string> SplitFirstLines(const std::string& bytes, std::size_t count) {
  // The reserve is capped at 64 so a large count allocates nothing up front.
  return Split<std::string>(bytes, count, std::min<std::size_t>(count, 64));
}

std::vector<std::string> SplitLines(const std::string& bytes) {
  // The LF count plus one bounds the lines from above, so it never cuts the split short: "a\nb\n"
  // counts 3 and yields 2.
  const std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
  return Split<std::string>(bytes, lines, lines);
}

// The views point into `bytes` and are valid only while that string lives unchanged.
std::vector<std::string_view> SplitLineViews(const std::string& bytes) {
  const std::size_t lines = static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
  return Split<std::string_view>(bytes, lines, lines);
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string out;
  for (const auto& l : lines) {
    out += l;
    // The last line gets CR LF too, so splitting the joined text gives the same lines back.
    out += kCrLf;
  }
  return out;
}

std::vector<std::string> ReadLines(const Host& host, const std::string& name) {
  return SplitLines(host.ReadFile(name));
}

void WriteLines(Host& host, const std::string& name, const std::vector<std::string>& lines) {
  host.WriteFile(name, JoinLines(lines));
}

const std::string& LineAt(const std::vector<std::string>& lines, std::size_t i) {
  // An index past the end gives a static empty string, valid for the whole program.
  static const std::string empty;
  return i < lines.size() ? lines[i] : empty;
}

}  // namespace platform
