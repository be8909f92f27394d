// Tests on the mission's lines that several of KORVANE's passes make: a line that starts
// with or is a literal text, a directive of a strike flight, a number that is a row of
// the runway and flight tables, and the point of a "waypoint.3=" line; whether a reply is
// a whole number; with the text operations of the text window's layer that the passes use.
#pragma once

#include <cstring>
#include <string>
#include <string_view>

#include "postproc/run_state.h"
#include "textfile/text_ops.h"

namespace korvane {

using textfile::DropLeadingBlanks;
using textfile::Left;
using textfile::Length;
using textfile::Mid;
using textfile::NumberText;
using textfile::NumberValue;
using textfile::Position;
using textfile::Right;

// Whether `line` starts with / is the literal `text`: compares of a fixed size, inlined.
template <std::size_t N>
bool Starts(std::string_view line, const char (&text)[N]) {
  return line.size() >= N - 1 && std::memcmp(line.data(), text, N - 1) == 0;
}
template <std::size_t N>
bool Is(std::string_view line, const char (&text)[N]) {
  return line.size() == N - 1 && std::memcmp(line.data(), text, N - 1) == 0;
}

// Whether `n` is a whole number from `lo` to `hi` (told without a call to floor).
inline bool WholeIn(Number n, Number lo, Number hi) {
  return n >= lo && n <= hi && n == static_cast<Number>(static_cast<long long>(n));
}

// Whether a row of the runway and unit tables is `n` itself: a whole number inside them.
inline bool WholeRow(Number n) { return WholeIn(n, 0, static_cast<Number>(kLastRow)); }

inline bool IsStrike(const std::string& directive) {
  return directive == "directive=2048" || directive == "directive=128";
}

// Whether a reply is a whole number: digits with an optional sign before them, and
// blanks before and after (no other character, no point, no exponent).
bool IsWholeNumber(std::string_view reply);

// Latitude and longitude texts of a "waypoint.3=" line: from its first "N" (else "S")
// and its first "E" (else "W"), each up to two characters before the next one starts
// (the apostrophe and comma that close it), the longitude up to the first "+"; false,
// with both left as they were, when the line has no "+".
bool PointOf(std::string_view line, std::string& lat, std::string& lon);

}  // namespace korvane
