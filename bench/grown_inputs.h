// Grown inputs for the speed measurements and the read-count test: the sample campaign
// grown to the limits of the campaign formats, and QZD-style missions of any number of
// flights up to KORVANE's table size, of up to eight aircraft each. Everything is built
// from the sample's own records (renumbered and renamed), so the files keep the layouts
// the three programs read.
#pragma once

#include <string>
#include <vector>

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
// A flight's formation numbers its slots with one digit: at most 8 aircraft.
inline constexpr int kMaxAircraft = 8;
// The sample's campaign folder below the main folder.
inline constexpr const char* kCampaign = "qzd_campaign\\Guadalcanal";

// The sample's own counts (task forces and squadrons: 13 rows; runways without carriers).
inline constexpr int kSampleTaskForces = 3;
inline constexpr int kSampleSquadrons = 10;
inline constexpr int kSampleRunways = 6;

// How far a campaign is grown. `transfers`: every added squadron is based on an airfield
// that is no longer in the campaign, so the generation moves each one (a rewrite of
// squadrons.qzd per squadron) before planning its mission, strikes included.
struct Growth {
  int task_forces = kTaskForces;
  int squadrons = kSquadrons;
  int runways = kRunways;
  bool transfers = false;
  int Rows() const { return task_forces + squadrons; }
};

// Step `step` of `steps` evenly spaced sizes from the sample (step 0) to the limits.
Growth GrowthStep(int step, int steps, bool transfers);

// Grows the copy of sample/ at `main_folder` (a host name) in place: ships.qzd and
// taskforces.qzd to `task_forces` task forces, every one at sea on a path long enough to
// keep it there through the generation (so every one reaches the mission), squadrons.qzd
// and squadz.qzd to `squadrons` squadrons, runways.qzd to `runways` runways, each new one
// with its airbases.dat entry.
void GrowCampaign(platform::Host& host, const std::string& main_folder, const Growth& growth = {});

// A squadrons.qzd's lines grown to `squadrons` records: the "[player squadron]" record
// stays first and the last squadron (the player's) last; the others are taken in turn and
// renumbered, their copies renamed with " <n>" and, for each n that is a multiple of
// `move_every` (0: none), based at `lost_base`, an airfield the campaign does not hold, so
// that the generation moves the copy (a forced transfer).
std::vector<std::string> GrowSquadronLines(const std::vector<std::string>& lines, int squadrons,
                                           const std::string& lost_base, int move_every);

// A mission as QZD writes it (CR LF lines) with `flights` air flights of `aircraft`
// aircraft each (1 to kMaxAircraft; anything else gives four): AI patrols and strikes each
// from a runway of its own, the player's patrol last, and flights - 1 runways.
std::string MissionText(int flights, int aircraft = 4);

}  // namespace bench
