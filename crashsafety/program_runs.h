// The three programs run whole, in process, on a Host, as the user runs them on a copy
// of the sample: what each test of this folder kills, starves of disk space or runs
// again. A run reports the boxes it showed.
//  - QZD in the simulator folder: start-up, Files > Pilot on Briggs.LOG, Generate
//    Mission, Import > Task Forces from missions\SlotTaskForces.mis. A command that shows
//    a box ends the run when `stop_at_box` is set (a user who reads the box stops).
//  - KORVANE in the campaigns folder: 3 patrols to keep, Enter at every other question
//    and at the end.
//  - ZORV in the campaign folder: Enter at the instructions, a key at the end.
// The text-window programs answer Yes to every error box when `answer_yes` is set
// (up to a few hundred boxes), No otherwise.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace crashsafety {

struct RunResult {
  std::vector<std::string> boxes;  // title or caption, "|", text
};

RunResult RunQzd(platform::Host& host, const std::string& sim_folder, bool stop_at_box);
RunResult RunKorvane(platform::Host& host, const std::string& folder, bool answer_yes);
RunResult RunZorv(platform::Host& host, const std::string& folder, bool answer_yes);

// One of the above with its choices made: runs in `folder`.
using ProgramRun = std::function<RunResult(platform::Host& host, const std::string& folder)>;

}  // namespace crashsafety
