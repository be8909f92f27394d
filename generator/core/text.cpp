// Text helpers with the conversions' failure messages.
#include "generator/core/text.h"

#include <cctype>
#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>

namespace qzd {

// Only spaces are skipped before the number, and nothing may follow the digits, so " 42" converts
// but "42 " and "4 2" fail. The magnitude is built in a long long and the sign is applied at the
// end.
int StrToInt(const std::string& s) {
  auto fail = [&]() -> int { throw ConversionFailure("'" + s + "' is not a valid integer value"); };
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool negative = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  // A sign with nothing after it, as in "+", fails here.
  if (i >= s.size()) return fail();
  long long value = 0;
  int base = 10;
  if (s[i] == '$') {
    base = 16;
    ++i;
  } else if (s[i] == '0' && i + 1 < s.size() && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    base = 16;
    i += 2;
  }
  // A hex prefix with no digits after it, as in "$" or "0x", fails here.
  if (i >= s.size()) return fail();
  for (; i < s.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    int digit;
    if (std::isdigit(c))
      digit = c - '0';
    else if (base == 16 && std::isxdigit(c))
      digit = std::tolower(c) - 'a' + 10;
    else
      return fail();
    value = value * base + digit;
    // This stops a long digit string before it can overflow the long long. The bound is INT_MAX +
    // 1, so "-2147483648" gets through: its magnitude 2147483648 passes, and negating it gives
    // INT_MIN.
    if (value > static_cast<long long>(INT_MAX) + 1) return fail();
  }
  if (negative) value = -value;
  // "2147483648" passes the loop but fails here, because unsigned it stays one above INT_MAX.
  if (value > INT_MAX || value < INT_MIN) return fail();
  return static_cast<int>(value);
}

double StrToFloat(const std::string& s) {
  auto fail = [&]() -> double { throw ConversionFailure("'" + s + "' is not a valid floating point value"); };
  // Unlike StrToInt, blanks and control characters are trimmed from both ends.
  const std::string t = Trim(s);
  if (t.empty()) return fail();
  // Only digits, one ".", a sign and an exponent are allowed; strtod alone would
  // also take "inf", "nan" and hex forms.
  for (char c : t) {
    if (!(std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '+' || c == '-' || c == 'e' || c == 'E'))
      return fail();
  }
  // errno is cleared so an ERANGE left by an earlier call does not fail this one. strtod must use
  // up the whole trimmed text: in "1.2.3" it stops at the second ".", so the text fails.
  errno = 0;
  char* end = nullptr;
  const double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || errno == ERANGE) return fail();
  return v;
}

std::string IntToStr(long long v) { return std::to_string(v); }

Decimal::Decimal(long long v) {
  // 24 characters hold any long long, since the longest is 20 characters with the minus sign.
  length_ = static_cast<std::size_t>(std::to_chars(digits_, digits_ + sizeof digits_, v).ptr - digits_);
}

std::string Trim(const std::string& s) { return std::string(TrimView(s)); }

std::string_view TrimView(std::string_view s) {
  std::size_t b = 0, e = s.size();
  while (b < e && static_cast<unsigned char>(s[b]) <= ' ') ++b;
  while (e > b && static_cast<unsigned char>(s[e - 1]) <= ' ') --e;
  return s.substr(b, e - b);
}

std::string Copy(const std::string& s, int index, int count) {
  // An index below 1 counts as 1, so Copy("abc", 0, 2) gives "ab". substr cuts a count that runs
  // past the end.
  if (index < 1) index = 1;
  if (count <= 0 || static_cast<std::size_t>(index) > s.size()) return std::string();
  return s.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

int Pos(std::string_view needle, std::string_view hay) {
  // std::string_view::find reports an empty needle at position 0, which would count as a match
  // once 1 is added, so an empty needle is answered before the search.
  if (needle.empty()) return 0;
  const auto p = hay.find(needle);
  return p == std::string_view::npos ? 0 : static_cast<int>(p) + 1;
}

bool StartsWith(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && s.compare(0, prefix.size(), prefix) == 0;
}

std::string LowerCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string UpperCase(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Only 0 to 9 get the zero. A negative value such as -3 comes back as "-3".
std::string TwoDigits(int v) { return (v >= 0 && v < 10 ? "0" : "") + std::to_string(v); }

}  // namespace qzd
