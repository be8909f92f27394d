// DebriefLosses: the names the last flight's debrief lists as lost, by kind. Rebuilt by
// every generation's debrief reading; read by the squadron, task-force and installation
// updates.
#pragma once

#include <string>
#include <vector>

namespace qzd {

struct DebriefLosses {
  // Whether this generation takes the last flight's results: false when a generation has
  // taken them before, or when they belong to another campaign (flight_note.h). Clear
  // keeps it.
  bool apply = true;
  std::vector<std::string> shot_down;    // lines with " was shot down." (aircraft)
  std::vector<std::string> knocked_out;  // " knocked out." and " was sunk." (ships, vehicles)
  std::vector<std::string> destroyed;    // " was destroyed." (installations)

  void Clear() {
    shot_down.clear();
    knocked_out.clear();
    destroyed.clear();
  }
};

}  // namespace qzd
