// The state of one KORVANE run that its step groups share: the answers and settings of
// the start (mode marks, patrols to keep, the new time line), the tables that the scan
// fills and the later steps read and change (runways, flights, bases, strike routes),
// and whether the passes' files were all read and written whole. Tables index through
// the Runtime (textfile/table.h): an index outside them is failure 9. Reset empties
// everything and finds the mission file's name anew; it runs at the start and the end
// of every run.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"
#include "textfile/runtime.h"
#include "textfile/table.h"

namespace korvane {

using textfile::Number;

// File numbers of the passes: the input, the output, and the third file of the pass
// that reads two.
constexpr int kIn = 1;
constexpr int kOut = 2;
constexpr int kThird = 3;
constexpr long long kLastRow = 55;  // of the runway and unit tables

// One strike flight's route: the base id it flies from, where its entries stand in the
// route list, how many waypoint lines it collected and the flight given to it as escort
// (0 for none).
struct RouteBlock {
  Number head = 0;
  std::string base_id;
  Number lines = 0;
  Number escort = 0;
};

struct RunState {
  explicit RunState(textfile::Runtime& rt);
  // Empties every value and table; the mission is the file that "Mission.MIS" finds now.
  void Reset(platform::Host& host);
  // After a file step of the mission's passes: a failure there means the result is not
  // whole and the mission is not replaced in this run, whatever the answers.
  void CheckFiles(const textfile::Runtime& rt);

  std::string mission;  // the mission file's name as found at the start
  bool result_whole = true;
  std::string summary_marks;
  std::string answer;
  Number minimum_cap_count = 0;
  std::string new_time_line;
  std::string next_time_setting;          // TIME's line once the mission is replaced
  textfile::Table2<std::string> runways;  // rows 0-55: id, base_lat, base_lon
  Number runway_count = 0;
  textfile::Table2<std::string> units;  // rows 0-55, columns 0-7
  textfile::Table2<Number> base_caps;   // rows 0-55: 1 base id, 2 CAP count, 3 to keep
  Number base_count = 0;
  Number flight_count = 0;
  Number player_flight = 0;
  textfile::Table<std::string> routes;  // entries 1-400
  Number route_count = 0;
  std::vector<RouteBlock> blocks;
  textfile::Table<Number> seven_points;  // 1 when the flight's path holds waypoints 0 to 6
};

}  // namespace korvane
