// Text helpers with the generator's rules: number conversion that fails with the
// messages the user sees, trimming, 1-based copies, and a substring test in which an
// empty needle never matches.
#pragma once

#include <string>
#include <string_view>

#include "platform/failure.h"

namespace qzd {

// The failure of a number conversion (StrToInt, StrToFloat and the coordinate conversion
// built on them): its message is the conversion's own; the reader of a file adds the
// file and line the text came from (FileFields).
class ConversionFailure : public platform::Failure {
 public:
  using Failure::Failure;
};

// Whole-text integer conversion (optional blanks before, optional sign, decimal
// digits, or "$" hex); fails with "'<s>' is not a valid integer value".
int StrToInt(const std::string& s);
// Floating-point conversion with "." as the decimal sign; fails with
// "'<s>' is not a valid floating point value".
double StrToFloat(const std::string& s);

std::string IntToStr(long long v);
// IntToStr's text of a whole number, held in place (no allocation) for appending.
class Decimal {
 public:
  explicit Decimal(long long v);
  operator std::string_view() const { return {digits_, length_}; }

 private:
  char digits_[24];
  std::size_t length_;
};
// Leading and trailing characters up to and including blank (control characters
// count as blanks) removed.
std::string Trim(const std::string& s);
// Trim on a view of the text.
std::string_view TrimView(std::string_view s);
// Characters from 1-based position `index`, at most `count` of them; never fails.
std::string Copy(const std::string& s, int index, int count);
// 1-based position of `needle` in `hay` (0 when absent, and always 0 for an empty needle).
int Pos(std::string_view needle, std::string_view hay);
// Contains with the same rule: an empty needle matches nothing.
inline bool Contains(std::string_view hay, std::string_view needle) { return Pos(needle, hay) > 0; }
bool StartsWith(std::string_view s, std::string_view prefix);
std::string LowerCase(std::string s);
std::string UpperCase(std::string s);
// Two digits with a leading zero for 0 to 9.
std::string TwoDigits(int v);

}  // namespace qzd
