// The point of a waypoint line, cut by the text operations of the text window's layer, and
// the test of a whole-number reply.
#include "postproc/line_tests.h"

namespace korvane {

bool PointOf(std::string_view line, std::string& lat, std::string& lon) {
  Number lat_start = Position(line, "N", 1);
  if (lat_start == 0) lat_start = Position(line, "S", 1);
  Number lon_start = Position(line, "E", 1);
  if (lon_start == 0) lon_start = Position(line, "W", 1);
  Number alt_mark = Position(line, "+", 1);
  if (alt_mark == 0) return false;
  lat = Mid(line, lat_start, lon_start - 2 - lat_start);
  lon = Mid(line, lon_start, alt_mark - 2 - lon_start);
  return true;
}

bool IsWholeNumber(std::string_view reply) {
  std::size_t i = 0;
  while (i < reply.size() && reply[i] == ' ') ++i;
  if (i < reply.size() && (reply[i] == '+' || reply[i] == '-')) ++i;
  const std::size_t digits = i;
  while (i < reply.size() && reply[i] >= '0' && reply[i] <= '9') ++i;
  if (i == digits) return false;
  while (i < reply.size() && reply[i] == ' ') ++i;
  return i == reply.size();
}

}  // namespace korvane
