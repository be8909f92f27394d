// Kills a program at every moment of a run at which it changes a file, and runs it
// again: the crash-safety test of one program.
//
// An uninterrupted run on a fresh copy of the start state first numbers the kill
// points (crashsafety/watched_host.h) and keeps every content each file was given.
// Then, for every point, a child process copies the start state into a folder of its
// own, a grandchild runs the program there on the real disk and is killed at the
// point, and the child checks that every file holds a content the run gave it (nothing
// cut or emptied), runs the program again uninterrupted (it must show no box) and
// checks the end state: no scratch file of the atomic rewrite left, plus the program's
// own checks; a case may have the program started again (its start-up alone) before
// that run, and judge the files in between. A few children work at once.
#pragma once

#include <functional>
#include <string>

#include "crashsafety/campaign_checks.h"
#include "crashsafety/file_tree.h"
#include "crashsafety/program_runs.h"

namespace crashsafety {

struct KillCase {
  // The files the program starts on, laid out under `root` (a host path).
  std::function<Files(const std::string& root)> start;
  std::string run_folder;  // relative to the root: where the program runs
  ProgramRun run;          // answering Yes to the text window's boxes
  // The program's checks of the end state after the second run.
  std::function<Problems(const Files& start, const Files& end)> check;
  // When set, the program is first started again after the kill (`restart`, its start-up
  // alone, which must show no box), and `check_restart` judges the files as that start
  // left them (`restarted`) and as the second run left them.
  ProgramRun restart;
  std::function<Problems(const Files& restarted, const Files& end)> check_restart;
};

struct KillReport {
  std::size_t points = 0;  // kill points tried
  Problems problems;       // each prefixed with the kill point
};

KillReport KillAtEveryPoint(const KillCase& c, int workers = 4);

}  // namespace crashsafety
