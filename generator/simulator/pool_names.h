// New names for pilots and vehicle crews as release 6.1 draws them: straight from the
// nation's name pools (the built-in pools of NameGenerator), without draw ranges.
#pragma once

#include <string>

namespace qzd {

struct Qzd;

// The squadron update draws from places 0 to 29 of both pools, the ship update from
// places 0 to 24.
inline constexpr int kPilotNamePlaces = 30;
inline constexpr int kVehicleNamePlaces = 25;

// A new display name for slot `slot` of a row whose nation is `country` and whose name is
// `row_name`: the first name at place Random(places) of the nation's first names, a blank,
// and the surname at place Random(places) of its surnames (always both draws, first name
// first). A nation without names there (such as one whose pools are empty) gives the row's
// name, "_" and the slot number instead, so the slot never holds a name of one blank,
// which the next update would take for an empty slot and count as lost again.
std::string PoolName(Qzd& q, int country, const std::string& row_name, int slot, int places);

// The name of a new pilot or vehicle crew as the run's release draws it: release 6.1
// straight from the pools (PoolName over `places`), 6.31 through GetPilotName's ranges.
std::string NewSlotName(Qzd& q, int country, const std::string& row_name, int slot, int places);

}  // namespace qzd
