// Installation rating, airfield names and plane caps of squadrons.qzd.
#include "preproc/plane_caps.h"

#include <algorithm>
#include <cmath>

#include "textfile/number.h"

namespace zorv {
namespace {

constexpr std::string_view kAllegiance = "allegiance=";

}  // namespace

// units counts the "[unit." headers per nation, and status sums that nation's one-character lines
// inside a unit. Both use the allegiance in effect, which the caller's variable keeps across
// files.
NationTable InstallationRating(const Lines& infrastructures, float& allegiance, const FaultReport& fault) {
  NationTable units{};
  NationTable status{};
  bool inside_unit = false;
  for (const std::string& line : infrastructures) {
    if (line.starts_with(kAllegiance)) allegiance = textfile::NumberValue(After(line, kAllegiance.size()));
    if (line.starts_with("[unit.")) {
      inside_unit = true;
      if (auto nation = TableIndex(allegiance, kNationCount))
        units[*nation] += 1.0f;
      else
        fault(kSubscriptOutOfRange);
    }
    // A status line is any line exactly one character long between a "[unit." header and
    // "position_pbh". "1" adds 1 and "0" adds nothing.
    if (line.size() == 1 && inside_unit) {
      if (auto nation = TableIndex(allegiance, kNationCount))
        status[*nation] += textfile::NumberValue(line);
      else
        fault(kSubscriptOutOfRange);
    }
    // This closes the unit, so one-character lines after it are not counted until the next header.
    if (line.starts_with("position_pbh")) inside_unit = false;
  }
  NationTable ratio{};
  for (int nation = 0; nation < kNationCount; ++nation)
    ratio[nation] = units[nation] == 0.0f ? 1.0f : status[nation] / units[nation];
  return ratio;
}

std::vector<std::string> ReadRunwayNames(const Lines& runways) {
  std::vector<std::string> names;
  for (const std::string& line : runways)
    if (line.starts_with("name=")) names.push_back(After(line, 5));
  return names;
}

float CapForRatio(float ratio) {
  // Ratio 0.75 gives 6.5, which floors to 6, so the cap is 5.
  const float product = ratio * 8.0f + 0.5f;
  const float cap = std::floor(product) - 1.0f;
  // The product falls below 1 only for ratios under 0.0625. That gives -1, which is raised to 0
  // here.
  return cap < 0.0f ? 0.0f : cap;
}

bool OptionMarkOn(const std::string& option_marks, std::size_t position) {
  // Position 0 or any position past the end reads as off, so a short mark string turns later
  // options off.
  return position >= 1 && position <= option_marks.size() && option_marks[position - 1] == '+';
}

Lines PlaneCapping(const Lines& squadrons, const NationTable& ratio, const std::vector<std::string>& airfields,
                   const std::string& option_marks, float& allegiance, const FaultReport& fault) {
  Lines result;
  result.reserve(squadrons.size());
  // Stays set until the next "base=" line, so every "planes=" line after it in that stretch is
  // capped.
  bool based_at_airfield = false;
  for (const std::string& line : squadrons) {
    if (line.starts_with(kAllegiance)) allegiance = textfile::NumberValue(After(line, kAllegiance.size()));
    if (line.starts_with("base=")) {
      const std::string base = After(line, 5);
      // Compared exactly, without trimming, against the runway names.
      based_at_airfield = std::find(airfields.begin(), airfields.end(), base) != airfields.end();
    }
    if (based_at_airfield && line.starts_with("planes=")) {
      // Only the last character is read, so "planes=12" counts as 2.
      float planes = textfile::NumberValue(line.substr(line.size() - 1));
      float cap = 8.0f;
      if (auto nation = TableIndex(allegiance, kNationCount)) {
        if (OptionMarkOn(option_marks, 3)) cap = CapForRatio(ratio[*nation]);
      } else {
        fault(kSubscriptOutOfRange);
      }
      // The count is only ever lowered: "planes=9" with cap 8 becomes "planes=8".
      planes = std::min(planes, cap);
      result.push_back("planes=" + NumberTextWithoutBlank(planes));
    } else {
      result.push_back(line);
    }
  }
  return result;
}

}  // namespace zorv
