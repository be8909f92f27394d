// Runs a program on a disk that fills up: the full-disk half of the crash-safety test.
//
// An uninterrupted run in memory measures the writes. Then, for each write in turn, the
// run is repeated with a disk that holds only the bytes written before it and half of
// its own (crashsafety/watched_host.h: that write and every later one fail with "Disk
// full"), twice: once answering No to the first box (QZD: stopping at the first command
// that shows one), where every file must hold its start content or one the run gave it;
// once answering Yes to every box, where the program's own checks must hold. In both, a
// box must have been shown.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>

#include "crashsafety/campaign_checks.h"
#include "crashsafety/file_tree.h"
#include "crashsafety/program_runs.h"
#include "platform/host.h"

namespace crashsafety {

struct FullDiskCase {
  std::function<Files(const std::string& root)> start;
  std::string run_folder;
  // The run; `go_on` answers Yes to the text window's boxes.
  std::function<RunResult(platform::Host& host, const std::string& folder, bool go_on)> run;
  bool can_go_on = true;  // false for QZD, whose run always stops at a box
  // Checks of the end state after going on past every box; `contents` are the contents
  // the uninterrupted run gave each file.
  std::function<Problems(const Files& start, const Files& end, const std::map<std::string, std::set<std::string>>&)>
      check;
};

struct FullDiskReport {
  std::size_t cases = 0;
  Problems problems;
};

FullDiskReport FillTheDiskAtEveryWrite(const FullDiskCase& c);

}  // namespace crashsafety
