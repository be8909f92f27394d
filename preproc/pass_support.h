// Pieces shared by ZORV's passes over the campaign files: a file as its lines, the
// report of a fault met on one line (the program shows its error box for it), the
// per-nation tables (nations 0 to 24) and the rule that turns a number into a table
// index (rounded half to even, checked against the table's bounds).
#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zorv {

using Lines = std::vector<std::string>;

// Called with an error code (9: "Subscript out of range") for a line on which a pass
// meets a fault. Returning lets the pass go on with its next line; the program may end
// the run instead by throwing.
using FaultReport = std::function<void(int code)>;

constexpr int kSubscriptOutOfRange = 9;

constexpr int kNationCount = 25;  // nations 0 to 24
using NationTable = std::array<float, kNationCount>;

// The index that `value` names in a table of `size` entries (0 to size - 1): rounded to
// the nearest whole number, halves to the even one; nothing when it falls outside.
std::optional<int> TableIndex(float value, int size);

// The rest of a line after its first `key_length` characters ("" when it is shorter).
std::string After(const std::string& line, std::size_t key_length);
// A number's text without its leading blank ("3" for 3, "-1" for -1).
std::string NumberTextWithoutBlank(float value);

}  // namespace zorv
