// Shared by the player's orders and routes: the player's row v, the player's airfield, the
// fighter test on the player's range code, and the titles the planning shows.
#pragma once

#include <array>
#include <string>

#include "generator/core/airfield_list.h"
#include "generator/core/work_state.h"

namespace qzd {

struct Qzd;

// The player's row v (the last squadron row). Fails with a clear message when squadrons.qzd
// held no squadron record besides the player's, so there is no row to plan.
int PlayerRowIndex(const Qzd& q);
Row& PlayerRow(Qzd& q);

// The player's airfield (HomeAirfield in the airfield list); fails when none was found.
const RunwayRecord& PlayerAirfield(const Qzd& q);

// The player's range code is a fighter's: "1" or "111".
inline bool FighterCode(const std::string& range_code) { return range_code == "1" || range_code == "111"; }

// The airfield's coordinate on the front axis: its longitude under "EW", else its latitude.
const std::string& FrontAxisCoordinate(const Qzd& q, const RunwayRecord& airfield);

// The airfield's base position.
inline Position AirfieldPosition(const RunwayRecord& a) { return {a.base_lat, a.base_lon}; }

// The offsets (latitude, longitude) of the four corners of a second front line's square.
using SquareOffsets = std::array<std::array<const char*, 2>, 4>;
// "[frontline.1]" and four corners around p, each coordinate drifted by its offset (latitude
// first on each line, no apostrophes), then an empty line.
std::string SecondFrontSquare(const Position& p, const SquareOffsets& offsets);

// A time of flight or sailing: Trunc(distance / speed), speed as a whole number; a speed of
// 0 stops with "Floating point division by zero".
long long TravelTime(long long distance, const std::string& speed);

}  // namespace qzd
