// Highest route position per nation digit and the ship route advance of ships.qzd.
#include "preproc/route_advance.h"

#include "preproc/plane_caps.h"
#include "textfile/number.h"

namespace zorv {
namespace {

constexpr std::string_view kAllegiance = "allegiance=";
constexpr std::string_view kWaypoint = "waypoint=";

}  // namespace

// Entries start at 0, so negative positions never count and a nation without records reports 0.
NationTable MaxWaypointScan(const Lines& ships, float& allegiance, const FaultReport& fault) {
  NationTable highest{};
  for (const std::string& line : ships) {
    if (line.starts_with(kAllegiance)) allegiance = textfile::NumberValue(After(line, kAllegiance.size()));
    if (line.starts_with(kWaypoint)) {
      const float position = textfile::NumberValue(After(line, kWaypoint.size()));
      if (auto nation = TableIndex(allegiance, kNationCount)) {
        if (position > highest[*nation]) highest[*nation] = position;
      } else {
        fault(kSubscriptOutOfRange);
      }
    }
  }
  return highest;
}

Lines WaypointAdvance(const Lines& ships, const NationTable& highest, const std::string& option_marks,
                      float& allegiance, const FaultReport& fault) {
  const bool advance = OptionMarkOn(option_marks, 4);
  // The last character is used whatever the string's length; for the default "-----" that is
  // position 5.
  const bool also_in_port = !option_marks.empty() && option_marks.back() == '+';
  Lines result;
  result.reserve(ships.size());
  for (const std::string& line : ships) {
    if (line.starts_with(kAllegiance)) allegiance = textfile::NumberValue(After(line, kAllegiance.size()));
    const bool in_port = line.starts_with("waypoint=0");
    if (line.starts_with(kWaypoint) && advance && (!in_port || also_in_port)) {
      const float position = textfile::NumberValue(After(line, kWaypoint.size()));
      if (auto nation = TableIndex(allegiance, kNationCount)) {
        // Only positions below or above the highest are rewritten. With highest 5, "waypoint=3"
        // becomes "waypoint=5", and a line already at 5 keeps its own text.
        if (position != highest[*nation]) {
          result.push_back(std::string(kWaypoint) + NumberTextWithoutBlank(highest[*nation]));
          // Skips the push of the original line below.
          continue;
        }
      } else {
        // After the fault the line falls through and stays as it is.
        fault(kSubscriptOutOfRange);
      }
    }
    result.push_back(line);
  }
  return result;
}

}  // namespace zorv
