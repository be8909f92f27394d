// Hosts that watch the file-changing calls of a run (WriteFile, DeleteFile, RenameFile,
// CreateFolder) for the crash-safety tests.
//  - RecordingHost numbers the moments at which a run can be killed: before each such
//    call and, for a write of two bytes or more, halfway through its bytes. It also
//    keeps every content that each file (relative to a root) was given, so a state
//    taken after a kill can be checked file by file: each file holds a content that
//    the uninterrupted run gave it at some moment (or had at the start).
//  - KillingHost ends the process at one of those moments, as a kill would: _exit()
//    before the call, or, halfway through a write, a file-size limit that makes the
//    system end the process inside its write (SIGXFSZ), leaving what the disk holds.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "crashsafety/file_tree.h"
#include "platform/host_wrapper.h"

namespace crashsafety {

struct KillPoint {
  std::size_t call = 0;  // index of the file-changing call
  bool mid_write = false;
  std::string what;  // "WriteFile campaign.qzd, halfway"
};

// Exit status of a process killed before a call; one that runs past its kill point
// ends with kNotKilled.
constexpr int kKilledStatus = 77;
constexpr int kNotKilled = 78;

class RecordingHost : public platform::HostWrapper {
 public:
  RecordingHost(platform::Host& target, std::string root, const Files& start);

  void WriteFile(const std::string& name, const std::string& bytes) override;
  void DeleteFile(const std::string& name) override;
  void RenameFile(const std::string& from, const std::string& to) override;
  void RenameOver(const std::string& from, const std::string& to) override;
  void CreateFolder(const std::string& name) override;

  const std::vector<KillPoint>& points() const { return points_; }
  // Files (relative paths) the run deleted or renamed away at some moment.
  const std::set<std::string>& removed() const { return removed_; }
  // Every content each file (relative path) held during the run.
  const std::map<std::string, std::set<std::string>>& contents() const { return contents_; }

 private:
  std::string Relative(const std::string& name) const;
  void Call(const std::string& what, bool writes_bytes);
  void Renamed(const std::string& from, const std::string& to, bool over);

  std::string root_;
  std::size_t calls_ = 0;
  std::vector<KillPoint> points_;
  std::map<std::string, std::set<std::string>> contents_;
  std::set<std::string> removed_;
};

class KillingHost : public platform::HostWrapper {
 public:
  KillingHost(platform::Host& target, KillPoint point) : HostWrapper(target), point_(std::move(point)) {}

  void WriteFile(const std::string& name, const std::string& bytes) override;
  void DeleteFile(const std::string& name) override;
  void RenameFile(const std::string& from, const std::string& to) override;
  void RenameOver(const std::string& from, const std::string& to) override;
  void CreateFolder(const std::string& name) override;

 private:
  // Ends the process when call number `calls_` is the kill point (before it).
  void Before();
  std::size_t calls_ = 0;
  KillPoint point_;
};

// What an uninterrupted run did to the files, for judging a state taken after a kill.
struct RunRecord {
  Files start;                                         // the files before the run
  Files end;                                           // and after it
  std::map<std::string, std::set<std::string>> given;  // every content each file held
  std::set<std::string> removed;                       // files it deleted or renamed away
};

// Tells whether every file of `state` is whole (scratch files of the atomic rewrite and
// ZORV's folder listing left out); the problems found, one per file. A file is whole
// when it holds a content the run gave it; an empty one only when it was empty at the
// start or the end (an emptied file that the run then filled again was cut). A file
// there at the start and the end that is missing is reported too, unless the run itself
// removes it for a while (the run's next start puts it back).
std::vector<std::string> FilesNotWhole(const Files& state, const RunRecord& run);

// Tells whether every file of `state` is as some command of a run left it (scratch files
// and ZORV's folder listing left out): `ends` are the files before the run and at the end
// of each of its commands. A file that a command changed twice and that holds the first
// change (a command stopped half-way) is reported, and so is one missing that every end
// has.
std::vector<std::string> FilesNotAsACommandLeftThem(const Files& state, const std::vector<Files>& ends);
}  // namespace crashsafety
