// KORVANE, the mission post-processor: one run over Mission.mis in the program's
// folder (the Runtime's Host current folder), as a list of numbered steps on the text
// window (textfile/runtime.h). The step numbers shown after "Line:" in the error box
// are fixed per phase: 100 start and banner, 200 summary scan and CAP question,
// 300 TIME, 400 runway scan, 500 first rewrite pass (Mission.mis to Missionx),
// 600 bases and display names, 700 strike route collection, 800 CAP counting,
// keeping and escort assignment, 900 directive pass, 1000 payload pass, 1100 summary
// texts, 1200 start-point pass, 1300 target points, 1400 plan screen, 1500 payload
// dialogue, 1600 final replacement (1620 the next run's completion of a replacement
// cut off), 1700 end prompt.
//
// Files: Mission.mis (found as "Mission.MIS" at the start, the exact name winning over a
// twin in another case, and that one file read by every pass; replaced at the end by
// one rename of the finished result over it, and only when every pass read and wrote
// its files whole), capcfg (the number of patrols to keep per base; 999 keeps half,
// rounded up), TIME (the time line given to the previous mission, replaced only
// together with the mission, through its next line beside it as "TIMEx." and the finished
// mission's digest: see rewrite_passes.h),
// scratch files Missionx and Missionxx (none left after a complete run). Every pass
// writes its copy as a scratch file, which the run holds in memory
// (textfile::TextFiles): the payload dialogue's Missionxx reaches the disk, durably and
// in one piece, when it is renamed over the mission; a run that ends otherwise leaves
// its scratch files on the disk as they stand, and a run cut off leaves none.
#pragma once

#include "postproc/run_state.h"
#include "textfile/runtime.h"

namespace korvane {

class Korvane {
 public:
  explicit Korvane(textfile::Runtime& rt);
  // The whole run, ending with the end prompt (or earlier, see Runtime).
  void Run();

 private:
  textfile::Runtime& rt_;
  RunState run_;
};

}  // namespace korvane
