// The text operations of the text programs: left, right, middle parts, positions.
#include "textfile/text_ops.h"

namespace textfile {

Number Length(std::string_view text) { return static_cast<Number>(text.size()); }

// Left("abc", 5) gives "abc", because any count at or past the length returns the whole text. The
// cast to unsigned happens only after k is known to be positive, so it keeps its value.
std::string Left(std::string_view text, Number n) {
  long long k = RoundIndex(n);
  if (k <= 0) return "";
  if (static_cast<unsigned long long>(k) >= text.size()) return std::string(text);
  return std::string(text.substr(0, static_cast<std::size_t>(k)));
}

// Right takes the last k bytes from offset size - k, after the same clamping as Left. For example,
// Right("abcde", 2) starts at offset 3 and gives "de".
std::string Right(std::string_view text, Number n) {
  long long k = RoundIndex(n);
  if (k <= 0) return "";
  if (static_cast<unsigned long long>(k) >= text.size()) return std::string(text);
  return std::string(text.substr(text.size() - static_cast<std::size_t>(k)));
}

std::string Mid(std::string_view text, Number start, Number n) {
  long long s = RoundIndex(start);
  long long k = RoundIndex(n);
  // A start before 1 uses up part of the count. Mid("abcdef", -1, 4) becomes k = 4 - 2 = 2 with s
  // = 1, giving "ab".
  if (s < 1) {
    k -= 1 - s;
    s = 1;
  }
  if (k < 1 || s > static_cast<long long>(text.size())) return "";
  std::size_t from = static_cast<std::size_t>(s - 1);
  // The count is cut to the bytes left after `from`. Mid("abc", 2, 10) has from = 1 and 2 bytes
  // left, so it gives "bc".
  std::size_t count = static_cast<std::size_t>(std::min<long long>(k, static_cast<long long>(text.size() - from)));
  return std::string(text.substr(from, count));
}

std::string Mid(std::string_view text, Number start) {
  long long s = RoundIndex(start);
  if (s < 1) s = 1;
  if (s > static_cast<long long>(text.size())) return "";
  return std::string(text.substr(static_cast<std::size_t>(s - 1)));
}

std::string DropLeadingBlanks(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return std::string(text.substr(i));
}

Number Position(std::string_view text, std::string_view part, Number from) {
  long long f = RoundIndex(from);
  // Empty text is tested before an empty part, so Position("", "", 3) is 0. Position("ab", "", 3)
  // returns 3, because f is returned before it is clamped.
  if (text.empty()) return 0;
  if (part.empty()) return static_cast<Number>(f);
  if (f < 1) f = 1;
  if (f > static_cast<long long>(text.size())) return 0;
  std::size_t p = text.find(part, static_cast<std::size_t>(f - 1));
  // find gives a 0-based offset and adding 1 makes it 1-based. Position("abcbc", "bc", 3) searches
  // from offset 2, finds 3, and returns 4.
  return p == std::string_view::npos ? 0 : static_cast<Number>(p + 1);
}

}  // namespace textfile
