// Coordinates and geometry. A position is kept as the simulator's text, one
// CoordinateText per latitude or longitude: hemisphere letter, whole degrees, "*",
// a blank, minutes with decimals and an optional closing "'" (N35* 12.34'). These
// operations convert it to MicroDegrees (millionths of a degree, no hemisphere)
// only inside themselves. Conversions cut and never round, so a coordinate read and
// written back may lose 0.01 minute. The hemisphere letter is copied, never tested;
// distances are flat (Pythagoras on degrees). None of them keeps state.
//
// Text that is no coordinate fails with "'%s' is not a valid integer value"
// (platform::Failure) naming the degrees, minutes or fraction text at fault.
#pragma once

#include <cstdint>
#include <string>

#include "generator/core/random.h"

namespace qzd {

// Millionths of a degree, without hemisphere. Kept in 64 bits so that no text can
// overflow it.
using MicroDegrees = std::int64_t;

// CoordinateText to MicroDegrees; never 0 (a 0 becomes 1).
MicroDegrees FFloat(const std::string& coordinate);
// MicroDegrees to bare coordinate text: degrees, "* ", minutes with at most two
// decimals (cut), no letter and no "'"; e.g. 35205760 gives "35* 12.34".
std::string UnFFloat(MicroDegrees v);

// The hemisphere letter (first character) of a coordinate, or "" for empty text.
std::string CoordinateLetter(const std::string& coordinate);

// Jitter: moves the coordinate up by 1 to 39,999 micro-degrees (two draws:
// Random(3), then Random(20000)).
std::string WayPoints(Random& random, const std::string& coordinate);
// The two draws of WayPoints, for a caller that makes them before it knows the coordinate.
struct JitterDraws {
  int a = 0;  // Random(3) - 1
  int b = 0;  // Random(20000)
};
JitterDraws DrawJitter(Random& random);
// WayPoints with its draws made before.
std::string WayPoints(const JitterDraws& draws, const std::string& coordinate);
// Whether the point a quarter of the way from b to a, CreateWayPoint(CreateWayPoint(a, b),
// b), converts without failure, and so WayPoints on it: true when a begins with a letter
// and both midpoints lie above 0 and below 1,000 degrees. Fails as FFloat(a) and
// FFloat(b) do.
bool QuarterPointConverts(const std::string& a, const std::string& b);
// Moves the coordinate by a signed decimal offset in micro-degrees, e.g. "-100000".
std::string WayDrift(const std::string& coordinate, const std::string& offset);
// Halfway between a and b, with the letter of a.
std::string CreateWayPoint(const std::string& a, const std::string& b);
// Sign of FFloat(a) - FFloat(b): +1, 0 or -1. Callers pass a base or object
// coordinate as a and the front coordinate as b and compare with FrontSign.
int TestWayPoint(const std::string& a, const std::string& b);
int TestGroundPoint(const std::string& a, const std::string& b);

// Flat distance between (a1, b1) and (a2, b2), in 1/10,000 of a degree. Both
// positions give their coordinates in the same axis order.
std::int64_t CalcDistance(const std::string& a1, const std::string& b1, const std::string& a2, const std::string& b2);
// Range test by RangeCode ("1", "2", "4", "5", "10", "111", "T", "X") and the
// campaign year: "1" when in range, "0" when not.
std::string DistanceCheck(const std::string& a1, const std::string& b1, const std::string& a2, const std::string& b2,
                          const std::string& range_code, int year);

}  // namespace qzd
