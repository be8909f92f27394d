/*
 * RecordingHost forwards each file-changing call to the wrapped host, numbers the calls, and notes
 * every content each relative path receives and every path removed. KillingHost numbers the same
 * calls in the same way and ends the process at a chosen point. A KillPoint taken from a recording
 * therefore selects the same call in a later run that makes the same calls in the same order.
 * FilesNotWhole and FilesNotAsACommandLeftThem judge the files read after an interruption, the
 * first against a recording and the second against the snapshots taken at command ends.
 */
#include "crashsafety/watched_host.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace crashsafety {

RecordingHost::RecordingHost(platform::Host& target, std::string root, const Files& start)
    : HostWrapper(target), root_(std::move(root)) {
  // Start contents are seeded so that a file the run never reached still counts as given.
  for (const auto& [path, bytes] : start) contents_[path].insert(bytes);
}

std::string RecordingHost::Relative(const std::string& name) const {
  const std::string path = Resolve(name);
  // This is a prefix test: with root /t/ref, "/t/ref/data.txt" gives "data.txt", and a path
  // outside the root stays whole.
  return path.rfind(root_ + "/", 0) == 0 ? path.substr(root_.size() + 1) : path;
}

void RecordingHost::Call(const std::string& what, bool writes_bytes) {
  // A halfway point shares its call index with the before point, e.g. writing "" and then
  // "new\r\n" gives three points: call 0, call 1, and call 1 halfway.
  points_.push_back(KillPoint{calls_, false, what});
  if (writes_bytes) points_.push_back(KillPoint{calls_, true, what + ", halfway"});
  ++calls_;
}

void RecordingHost::WriteFile(const std::string& name, const std::string& bytes) {
  // With fewer than two bytes, half the size rounds to zero, leaving no partial write to stop.
  Call("WriteFile " + Relative(name), bytes.size() >= 2);
  target().WriteFile(name, bytes);
  contents_[Relative(name)].insert(bytes);
}

void RecordingHost::DeleteFile(const std::string& name) {
  Call("DeleteFile " + Relative(name), false);
  removed_.insert(Relative(name));
  target().DeleteFile(name);
}

void RecordingHost::Renamed(const std::string& from, const std::string& to, bool over) {
  Call(std::string(over ? "RenameOver " : "RenameFile ") + Relative(from) + " " + Relative(to), false);
  // The source is read before the rename so that the target's new content can be recorded; a
  // missing source records an empty string.
  const std::string bytes = target().FileExists(from) ? target().ReadFile(from) : std::string();
  removed_.insert(Relative(from));
  if (over)
    target().RenameOver(from, to);
  else
    target().RenameFile(from, to);
  contents_[Relative(to)].insert(bytes);
}

void RecordingHost::RenameFile(const std::string& from, const std::string& to) { Renamed(from, to, false); }

void RecordingHost::RenameOver(const std::string& from, const std::string& to) { Renamed(from, to, true); }

void RecordingHost::CreateFolder(const std::string& name) {
  Call("CreateFolder " + Relative(name), false);
  target().CreateFolder(name);
}

void KillingHost::Before() {
  // Every call increments `calls_`, matching RecordingHost's numbering; mid-write points are
  // handled in WriteFile instead.
  if (calls_++ == point_.call && !point_.mid_write) _exit(kKilledStatus);
}

void KillingHost::WriteFile(const std::string& name, const std::string& bytes) {
  // `here` is taken before Before increments `calls_`.
  const bool here = calls_ == point_.call && point_.mid_write;
  Before();
  if (here) {
    // The system ends the process when the write passes this size.
    const rlimit no_core{0, 0};
    // SIGXFSZ normally dumps core; with the core limit at zero, no core file is written.
    setrlimit(RLIMIT_CORE, &no_core);
    // A 5-byte write gets a 2-byte limit, so the system ends the process once the write tries to
    // pass 2 bytes.
    const rlimit half{bytes.size() / 2, bytes.size() / 2};
    setrlimit(RLIMIT_FSIZE, &half);
    target().WriteFile(name, bytes);
    // A write that finishes without the signal exits kNotKilled, which the harness reports as not
    // killed there.
    _exit(kNotKilled);
  }
  target().WriteFile(name, bytes);
}

void KillingHost::DeleteFile(const std::string& name) {
  Before();
  target().DeleteFile(name);
}

void KillingHost::RenameFile(const std::string& from, const std::string& to) {
  Before();
  target().RenameFile(from, to);
}

void KillingHost::RenameOver(const std::string& from, const std::string& to) {
  Before();
  target().RenameOver(from, to);
}

void KillingHost::CreateFolder(const std::string& name) {
  Before();
  target().CreateFolder(name);
}

std::vector<std::string> FilesNotWhole(const Files& state, const RunRecord& run) {
  std::vector<std::string> problems;
  const auto empty_in = [](const Files& files, const std::string& path) {
    const auto it = files.find(path);
    return it != files.end() && it->second.empty();
  };
  for (const auto& [path, bytes] : state) {
    if (IsRewriteScratch(path) || IsFolderListing(path)) continue;
    // Emptiness is checked before `given`: with start "old\r\n", a run that writes "" and then
    // "new\r\n" leaves "" in `given`, yet an empty file here is reported.
    if (bytes.empty() && !empty_in(run.start, path) && !empty_in(run.end, path)) {
      problems.push_back(path + " is empty");
      continue;
    }
    const auto known = run.given.find(path);
    if (known == run.given.end() || !known->second.count(bytes))
      problems.push_back(path + " holds " + std::to_string(bytes.size()) +
                         " bytes that the run never gave it (cut, emptied or mixed)");
  }
  // A file is reported as gone only when it is in both the start and the end and the run never
  // removed it.
  for (const auto& [path, bytes] : run.start)
    if (!state.count(path) && run.end.count(path) && !run.removed.count(path)) problems.push_back(path + " is gone");
  return problems;
}

std::vector<std::string> FilesNotAsACommandLeftThem(const Files& state, const std::vector<Files>& ends) {
  std::vector<std::string> problems;
  for (const auto& [path, bytes] : state) {
    if (IsRewriteScratch(path) || IsFolderListing(path)) continue;
    // A file passes when some snapshot holds exactly these bytes, e.g. with snapshots "old\r\n"
    // and "new\r\n", "half\r\n" (6 bytes) is reported.
    const bool left = std::any_of(ends.begin(), ends.end(), [&](const Files& end) {
      const auto it = end.find(path);
      return it != end.end() && it->second == bytes;
    });
    if (!left)
      problems.push_back(path + " holds " + std::to_string(bytes.size()) +
                         " bytes that no command left it with (changed half-way through a command)");
  }
  // Only paths present in every snapshot are required to exist.
  std::set<std::string> always;
  for (const Files& end : ends)
    for (const auto& [path, bytes] : end)
      if (std::all_of(ends.begin(), ends.end(), [&](const Files& e) { return e.count(path) > 0; }))
        always.insert(path);
  for (const std::string& path : always)
    if (!state.count(path) && !IsFolderListing(path)) problems.push_back(path + " is gone");
  return problems;
}

}  // namespace crashsafety
