// The geometry operations on whole positions (a latitude and a longitude): each applies
// the coordinate operation of coords.h to the latitude, then to the longitude, so a
// jitter draws for the latitude first. Failures are those of coords.h.
#pragma once

#include <cstdint>
#include <string>

#include "generator/core/coords.h"
#include "generator/core/work_state.h"

namespace qzd {

// Halfway from a to b (CreateWayPoint), with the letters of a.
inline Position Midpoint(const Position& a, const Position& b) {
  return {CreateWayPoint(a.lat, b.lat), CreateWayPoint(a.lon, b.lon)};
}

// Both coordinates jittered (WayPoints): the latitude's two draws, then the longitude's.
inline Position Jitter(Random& random, const Position& p) {
  Position out;
  out.lat = WayPoints(random, p.lat);
  out.lon = WayPoints(random, p.lon);
  return out;
}

// The latitude moved by one offset, the longitude by another (WayDrift).
inline Position Drift(const Position& p, const std::string& lat_offset, const std::string& lon_offset) {
  return {WayDrift(p.lat, lat_offset), WayDrift(p.lon, lon_offset)};
}

// CalcDistance from a to b, in 1/10,000 degree.
inline std::int64_t Distance(const Position& a, const Position& b) { return CalcDistance(a.lat, a.lon, b.lat, b.lon); }

// DistanceCheck from a to b: the text "1" (in range) or "0".
inline std::string RangeCheck(const Position& a, const Position& b, const std::string& range_code, int year) {
  return DistanceCheck(a.lat, a.lon, b.lat, b.lon, range_code, year);
}

// Both coordinate texts equal.
inline bool SamePosition(const Position& a, const Position& b) { return a.lat == b.lat && a.lon == b.lon; }

// Either coordinate text empty.
inline bool HasEmptyCoordinate(const Position& p) { return p.lat.empty() || p.lon.empty(); }

}  // namespace qzd
