// Text operations of the text-window programs. Texts are byte strings; positions
// count from 1; every count or position is a Number rounded as for a table index.
//   Left/Right: the first/last n bytes, clamped (n <= 0 gives "").
//   Mid: n bytes from `start`; a start below 1 shortens n by the difference; n < 1 or
//        a start past the end gives ""; the part is cut at the end of the text.
//   DropLeadingBlanks: removes blanks (32) at the start, tabs stay.
//   Position: first occurrence of `part` at or after `from`; 0 when none or `text`
//        is empty; an empty part gives `from`.
#pragma once

#include <string>
#include <string_view>

#include "textfile/number.h"

namespace textfile {

Number Length(std::string_view text);
std::string Left(std::string_view text, Number n);
std::string Right(std::string_view text, Number n);
std::string Mid(std::string_view text, Number start, Number n);
std::string Mid(std::string_view text, Number start);  // to the end of the text
std::string DropLeadingBlanks(std::string_view text);
Number Position(std::string_view text, std::string_view part, Number from = 1);

}  // namespace textfile
