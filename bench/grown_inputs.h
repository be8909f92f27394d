// Grown inputs for the speed measurements and the read-count test: the sample campaign
// grown to the limits of the campaign formats, and QZD-style missions of any number of
// flights up to KORVANE's table size. Everything is built from the sample's own records
// (renumbered and renamed), so the files keep the layouts the three programs read.
#pragma once

#include <string>

#include "platform/host.h"

namespace bench {

// The limits the grown campaign reaches: task forces and squadrons share 65 rows (the
// squadrons' last one is the player's), the airfield list holds 65 airfields (runways
// and the sample's two places).
inline constexpr int kTaskForces = 31;
inline constexpr int kSquadrons = 34;
inline constexpr int kRunways = 63;  // fewer by the carriers of the sample's task forces
// KORVANE's tables hold 55 flights.
inline constexpr int kMaxFlights = 55;
// The sample's campaign folder below the main folder.
inline constexpr const char* kCampaign = "qzd_campaign\\Guadalcanal";

// Grows the copy of sample/ at `main_folder` (a host name) in place: ships.qzd and
// taskforces.qzd to kTaskForces task forces, squadrons.qzd and squadz.qzd to kSquadrons
// squadrons, runways.qzd to kRunways runways, each new one with its airbases.dat entry.
void GrowCampaign(platform::Host& host, const std::string& main_folder);

// A mission as QZD writes it (CR LF lines) with `flights` air flights of four aircraft:
// AI patrols and strikes each from a runway of its own, the player's patrol last, and
// flights - 1 runways.
std::string MissionText(int flights);

}  // namespace bench
