// Runs a program on a real disk that fills up: the full-disk half of the crash-safety
// test.
//
// The disk is a small tmpfs, mounted in a mount namespace of a child process of its own
// (as root, or as this user through a user namespace), so it is gone with the child;
// where the machine cannot mount one, the report says why and the test skips.
//
// An uninterrupted run on that disk counts the writes. Then, for each write in turn, the
// run is repeated on the same start files, and just before that write the disk fills up,
// as when another program takes its space: a ballast file leaves free only half of the
// blocks the write needs, so that the system refuses it ("Disk full") and, but for
// space freed by the run itself, every later one. Each such run is made twice: once
// answering No to the first box (QZD: stopping at the first command that shows one),
// where every file must hold its start content or one the run gave it, and for QZD be as
// it was or as a whole command of the uninterrupted run left it (a command stopped by
// the full disk changes a file whole or not at all); once answering Yes to every box,
// where the program's own checks must hold. In both, a box must have been shown, and no
// scratch file of the atomic rewrite may be left.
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
  // After answering No: every file as it was or as a whole command left it (QZD, whose
  // commands change their files whole or not at all), instead of holding any content the
  // run gave it (the text programs, whose passes the next run completes).
  bool whole_commands = false;
};

struct FullDiskReport {
  std::size_t cases = 0;
  Problems problems;
  std::string skipped;  // why no small disk could be mounted ("" when one was)
};

FullDiskReport FillTheDiskAtEveryWrite(const FullDiskCase& c);

}  // namespace crashsafety
