// Installation rating and plane caps. infrastructures.qzd gives every nation (0 to 24)
// its share of intact installations; squadrons.qzd then has the "planes=" count of each
// squadron based at an airfield of runways.qzd capped: at 8, or, with option mark 3 on,
// at whole(ratio * 8 + 0.5) - 1 (7 when all is intact, 0 below a ratio of 0.1875).
// The count is read as the line's last character, one digit. Squadrons based anywhere
// else (a carrier, a place not in runways.qzd) keep their count.
//
// The allegiance in effect is set by each "allegiance=" line (the number after the key)
// and carries over from one file to the next, so the passes take it by reference.
#pragma once

#include <string>
#include <vector>

#include "preproc/pass_support.h"

namespace zorv {

// Per nation: the share of its installation units whose status line is "1" (the status
// sum over the unit count), or 1 when it has none. A unit or status line of a nation
// outside 0 to 24 is reported as fault 9 and not counted.
NationTable InstallationRating(const Lines& infrastructures, float& allegiance, const FaultReport& fault);

// The airfield names of runways.qzd: the rest of every line beginning "name=", as it stands.
std::vector<std::string> ReadRunwayNames(const Lines& runways);

// The cap for an intact ratio: whole(ratio * 8 + 0.5) - 1, at least 0, in single precision.
float CapForRatio(float ratio);

// True when the character at 1-based `position` of the option marks is "+".
bool OptionMarkOn(const std::string& option_marks, std::size_t position);

// Caps every "planes=" line of a squadron whose "base=" names one of `airfields` exactly.
// A based squadron whose allegiance lies outside 0 to 24 is reported as fault 9 and
// capped at 8.
Lines PlaneCapping(const Lines& squadrons, const NationTable& ratio, const std::vector<std::string>& airfields,
                   const std::string& option_marks, float& allegiance, const FaultReport& fault);

}  // namespace zorv
