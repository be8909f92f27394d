// The three programs run whole, in process, on a Host, as the user runs them on a copy
// of the sample: what each test of this folder kills, starves of disk space or runs
// again. A run reports the boxes it showed.
//  - QZD in the simulator folder, either release: start-up, Files > Pilot on
//    Briggs.LOG, Generate Mission, Import > Task Forces from missions\SlotTaskForces.mis,
//    Import > Infrastructures from missions\Installations.mis. A command that shows a box
//    ends the run when `stop_at_box` is set (a user who reads the box stops).
//  - QZD's squadron editor (RunQzdEditor): start-up, Files > Edit, the player's record
//    saved as "Ace" (squadrons.qzd and campaign.qzd), Squadron.3 saved as "Veteran",
//    Close.
//  - QZD's pickers (RunQzdRepairs), on a campaign with names whose description files
//    are missing and a pilot chosen: Generate Mission, each time giving the picker it
//    asks for the name to put in place of the missing one (a6m2 for an aircraft, kagero
//    for a ship, objects_dp\hangar_jp.dp for an installation), until the installation
//    picker's repair (the last the generation meets) or a generation that asks for
//    none. The boxes of generations that ask for a picker are not reported.
//  - KORVANE in the campaigns folder: 3 patrols to keep, Enter at every other question
//    and at the end.
//  - ZORV in the campaign folder: Enter at the instructions, a key at the end.
// The text-window programs answer Yes to every error box when `answer_yes` is set
// (up to a few hundred boxes), No otherwise.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "generator/core/release.h"
#include "platform/host.h"

namespace crashsafety {

struct RunResult {
  std::vector<std::string> boxes;  // title or caption, "|", text (line breaks shown as " / ")
};

RunResult RunQzd(platform::Host& host, const std::string& sim_folder, bool stop_at_box,
                 qzd::Release release = qzd::Release::k631);
RunResult RunQzdEditor(platform::Host& host, const std::string& sim_folder);
RunResult RunQzdRepairs(platform::Host& host, const std::string& sim_folder);
RunResult RunKorvane(platform::Host& host, const std::string& folder, bool answer_yes);
RunResult RunZorv(platform::Host& host, const std::string& folder, bool answer_yes);

// A generation alone: start-up (qzd.ini names the pilot) and Generate Mission; and the
// start-up alone, as when the user starts QZD again after it was cut off.
RunResult RunQzdGeneration(platform::Host& host, const std::string& sim_folder,
                           qzd::Release release = qzd::Release::k631);
RunResult RunQzdStartUp(platform::Host& host, const std::string& sim_folder);

// One of the above with its choices made: runs in `folder`.
using ProgramRun = std::function<RunResult(platform::Host& host, const std::string& folder)>;

// While one lives, `ended` runs at the end of every command of the runs above: QZD's
// start-up and each of its commands (a menu command, a press, a choice in a picker), and
// a text program's whole run. The full-disk test takes the files there.
class CommandEnds {
 public:
  explicit CommandEnds(std::function<void()> ended);
  ~CommandEnds();
  CommandEnds(const CommandEnds&) = delete;
  CommandEnds& operator=(const CommandEnds&) = delete;
};

}  // namespace crashsafety
