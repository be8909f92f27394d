// Numbers of the text-window programs: every numeric variable is a single-precision
// float. NumberText writes one as the programs print and store it (a leading blank or
// "-", at most 7 significant digits, exponent form outside the fixed range);
// NumberValue reads the number a text begins with (blanks and tabs skipped anywhere,
// "&H"/"&O" prefixes, exponent letters D/E/d/e; no number in front gives 0).
// RoundIndex turns a number into a table index or a count: nearest integer, halves to
// the even neighbour, clamped to a safe range for values far outside any table.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace textfile {

using Number = float;

std::string NumberText(Number value);
Number NumberValue(std::string_view text);

// Reads a number the way NumberValue does from the start of `text` and returns how
// many bytes the number (blanks within included) took; 0 when no number stands there.
std::size_t ScanNumber(std::string_view text, Number& value);

// Nearest integer, halves to even; results are clamped to +-1e9 (NaN gives 0). A whole
// number within the clamp, the common case of a table index, is taken as it is.
long long RoundAnyIndex(Number value);
inline long long RoundIndex(Number value) {
  if (value >= -1e9f && value <= 1e9f) {
    const auto whole = static_cast<long long>(value);
    if (static_cast<Number>(whole) == value) return whole;
  }
  return RoundAnyIndex(value);
}

}  // namespace textfile
