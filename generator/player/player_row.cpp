/*
 * Looks up the player's row and airfield in the work state and fails with a message for the user
 * when either is missing. It also builds a second front line square around a position and computes
 * a time of flight from a distance and a speed.
 */
#include "generator/player/player_row.h"

#include "generator/core/coords.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "platform/failure.h"

namespace qzd {

int PlayerRowIndex(const Qzd& q) {
  const int v = q.work.player_row;
  // A negative player_row means no squadron record followed the player's.
  if (v < 0)
    throw platform::Failure(
        "The squadrons.qzd file holds no squadron record besides the player's.  At least one [squadron.] record must "
        "follow the player's squadron.");
  return v;
}

Row& PlayerRow(Qzd& q) { return q.work.At(PlayerRowIndex(q)); }

const RunwayRecord& PlayerAirfield(const Qzd& q) {
  const int m = q.work.player_plan.home_airfield;
  // Any index outside 0 to LastIndex, -1 included, fails before the list is indexed.
  if (m < 0 || m > q.airfields.LastIndex())
    throw platform::Failure("Warning: There is no matching runway for the player's squadron.");
  return q.airfields.entries[static_cast<std::size_t>(m)];
}

const std::string& FrontAxisCoordinate(const Qzd& q, const RunwayRecord& airfield) {
  return q.campaign.orientation == "EW" ? airfield.base_lon : airfield.base_lat;
}

std::string SecondFrontSquare(const Position& p, const SquareOffsets& offsets) {
  std::string text;
  AppendLine(text, "[frontline.1]");
  // One waypoint line per offset pair, numbered from 0.
  for (std::size_t i = 0; i < offsets.size(); ++i)
    AppendLine(text, "waypoint." + std::to_string(i) + "=" + WayDrift(p.lat, offsets[i][0]) + "," +
                         WayDrift(p.lon, offsets[i][1]));
  AppendLine(text, "");
  return text;
}

long long TravelTime(long long distance, const std::string& speed) {
  const int s = StrToInt(speed);
  // A speed that parses to 0 stops here, before the division.
  if (s == 0) throw platform::Failure("Floating point division by zero");
  // The quotient is truncated: a distance of 1000 at speed 165 gives 6.06, so 6.
  return static_cast<long long>(static_cast<double>(distance) / s);
}

}  // namespace qzd
