// The run's shared state: its tables' bounds, its reset and the note of a failed file step.
#include "postproc/run_state.h"

#include "platform/file_names.h"

namespace korvane {

RunState::RunState(textfile::Runtime& rt)
    : runways(rt, 0, 55, 0, 2),
      units(rt, 0, 55, 0, 7),
      base_caps(rt, 0, 55, 0, 3),
      routes(rt, 0, 400),
      seven_points(rt, 0, 55) {}

void RunState::Reset(platform::Host& host) {
  // Every pass opens the mission file that this name finds now, of the twins that
  // differ in case only the exact one.
  mission = platform::BaseName(host.Resolve(files::kMissionAsRead));
  result_whole = true;
  summary_marks.clear();
  answer.clear();
  minimum_cap_count = 0;
  new_time_line.clear();
  next_time_setting.clear();
  runways.Reset();
  runway_count = 0;
  units.Reset();
  base_caps.Reset();
  base_count = 0;
  flight_count = 0;
  player_flight = 0;
  routes.Reset();
  route_count = 0;
  blocks.clear();
  seven_points.Reset();
}

void RunState::CheckFiles(const textfile::Runtime& rt) {
  if (rt.Pending() != 0) result_whole = false;
}

}  // namespace korvane
