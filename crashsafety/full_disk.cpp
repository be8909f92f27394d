#include "crashsafety/full_disk.h"

#include "crashsafety/watched_host.h"

namespace crashsafety {

namespace {

constexpr const char* kRoot = "/c";

struct Trial {
  RunResult run;
  int refused = 0;
  Files end;
};

Trial Run(const FullDiskCase& c, std::size_t budget, bool go_on) {
  auto memory = platform::NewMemoryHost();
  WriteTree(*memory, kRoot, c.start(kRoot));
  FullDiskHost host(*memory, budget);
  const std::string folder = c.run_folder.empty() ? kRoot : std::string(kRoot) + "/" + c.run_folder;
  Trial trial;
  trial.run = c.run(host, folder, go_on);
  trial.refused = host.refused();
  trial.end = ReadTree(*memory, kRoot);
  return trial;
}

}  // namespace

FullDiskReport FillTheDiskAtEveryWrite(const FullDiskCase& c) {
  FullDiskReport report;
  auto memory = platform::NewMemoryHost();
  const Files start = c.start(kRoot);
  WriteTree(*memory, kRoot, start);
  RecordingHost recorder(*memory, kRoot, start);
  const std::string folder = c.run_folder.empty() ? kRoot : std::string(kRoot) + "/" + c.run_folder;
  for (const std::string& box : c.run(recorder, folder, true).boxes)
    report.problems.push_back("the run on an empty disk showed " + box);

  const RunRecord record{start, ReadTree(*memory, kRoot), recorder.contents(), recorder.removed()};
  std::size_t before = 0;
  const std::vector<std::size_t>& sizes = recorder.write_sizes();
  for (std::size_t i = 0; i < sizes.size(); before += sizes[i], ++i) {
    if (sizes[i] == 0) continue;
    const std::size_t budget = before + sizes[i] / 2;
    for (const bool go_on : {false, true}) {
      if (go_on && !c.can_go_on) continue;
      ++report.cases;
      const Trial trial = Run(c, budget, go_on);
      const std::string where = "disk full at write " + std::to_string(i) + (go_on ? ", Yes to every box: " : ": ");
      if (trial.refused == 0) report.problems.push_back(where + "no write was refused");
      if (trial.run.boxes.empty()) report.problems.push_back(where + "no box was shown");
      Problems found = FilesNotWhole(trial.end, record);
      if (go_on) {
        found = c.check(start, trial.end, recorder.contents());
      }
      for (const std::string& problem : found) report.problems.push_back(where + problem);
    }
  }
  return report;
}

}  // namespace crashsafety
