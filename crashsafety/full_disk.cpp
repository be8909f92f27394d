#include "crashsafety/full_disk.h"

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <vector>

#include "crashsafety/watched_host.h"
#include "platform/failure.h"
#include "platform/textlines.h"
#include "testsupport/temp_folder.h"

namespace crashsafety {

namespace {

constexpr const char* kDiskOptions = "size=16m,mode=0700";

std::string Why(const std::string& what) { return what + ": " + std::strerror(errno); }

bool WriteProcFile(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool done = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
  ::close(fd);
  return done;
}

// Takes this process into a mount namespace of its own (through a user namespace that
// maps this user to root when it is not root) and mounts a small tmpfs at `at`. "" when
// done, else why not.
std::string MountSmallDisk(const std::string& at) {
  if (::unshare(CLONE_NEWNS) != 0) {
    const uid_t uid = ::geteuid();
    const gid_t gid = ::getegid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return Why("no mount namespace of its own");
    WriteProcFile("/proc/self/setgroups", "deny");
    if (!WriteProcFile("/proc/self/uid_map", "0 " + std::to_string(uid) + " 1") ||
        !WriteProcFile("/proc/self/gid_map", "0 " + std::to_string(gid) + " 1"))
      return Why("no user mapping in a user namespace");
  }
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return Why("mounts not made private");
  if (::mount("tmpfs", at.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, kDiskOptions) != 0) return Why("no tmpfs mounted");
  return "";
}

struct Space {
  std::uint64_t free = 0;  // blocks free
  std::uint64_t block = 1;
};

Space FreeSpace(const std::string& disk) {
  struct statvfs st {};
  if (::statvfs(disk.c_str(), &st) != 0) throw platform::Failure(Why("statvfs " + disk));
  return Space{st.f_bavail, st.f_frsize ? st.f_frsize : st.f_bsize};
}

std::uint64_t Blocks(std::size_t bytes, std::uint64_t block) { return (bytes + block - 1) / block; }

// Counts the writes of a run and the ones the disk refuses. Before write number
// `fill_at` (counted from 0), the disk fills up, as when another program takes its space:
// a ballast file leaves free only half of the blocks the write needs.
class FillingHost : public platform::HostWrapper {
 public:
  FillingHost(platform::Host& target, std::string disk, std::size_t fill_at)
      : HostWrapper(target), disk_(std::move(disk)), fill_at_(fill_at) {}
  void WriteFile(const std::string& name, const std::string& bytes) override;
  std::size_t writes() const { return sizes_.size(); }
  std::size_t size(std::size_t write) const { return sizes_[write]; }
  int refused() const { return refused_; }

 private:
  std::string disk_;
  std::size_t fill_at_;
  std::vector<std::size_t> sizes_;
  int refused_ = 0;
};

void Clear(const std::string& disk) {
  for (const auto& entry : std::filesystem::directory_iterator(disk)) std::filesystem::remove_all(entry.path());
}

// Fills the disk with a ballast file until `keep` blocks are free.
void KeepFree(const std::string& disk, std::uint64_t keep) {
  const Space space = FreeSpace(disk);
  if (space.free <= keep) return;
  const std::string ballast = disk + "/ballast";
  const int fd = ::open(ballast.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) throw platform::Failure(Why("ballast"));
  struct stat st {};
  ::fstat(fd, &st);
  const int failed = ::posix_fallocate(fd, st.st_size, static_cast<off_t>((space.free - keep) * space.block));
  ::close(fd);
  if (failed != 0) throw platform::Failure("ballast: " + std::string(std::strerror(failed)));
}

void FillingHost::WriteFile(const std::string& name, const std::string& bytes) {
  if (sizes_.size() == fill_at_) KeepFree(disk_, Blocks(bytes.size(), FreeSpace(disk_).block) / 2);
  sizes_.push_back(bytes.size());
  try {
    target().WriteFile(name, bytes);
  } catch (const platform::Failure& failure) {
    if (std::string(failure.what()) == "Disk full") ++refused_;
    throw;
  }
}

// The folders of the runs on the disk: the files under root, the ballast beside it.
struct Disk {
  std::string mount;
  std::string root;
  std::string folder;  // where the program runs
};

struct Trial {
  RunResult run;
  int refused = 0;
  Files end;
};

Trial Run(const FullDiskCase& c, const Disk& disk, std::size_t fill_at, bool go_on) {
  Clear(disk.mount);
  auto real = platform::NewDiskHost();
  WriteTree(*real, disk.root, c.start(disk.root));
  FillingHost host(*real, disk.mount, fill_at);
  Trial trial;
  trial.run = c.run(host, disk.folder, go_on);
  trial.refused = host.refused();
  trial.end = ReadDiskTree(disk.root);
  return trial;
}

// Every case on the mounted disk.
FullDiskReport FillTheMountedDisk(const FullDiskCase& c, const std::string& mount) {
  FullDiskReport report;
  const Disk disk{mount, mount + "/c", c.run_folder.empty() ? mount + "/c" : mount + "/c/" + c.run_folder};
  auto real = platform::NewDiskHost();
  const Files start = c.start(disk.root);
  WriteTree(*real, disk.root, start);
  RecordingHost recorder(*real, disk.root, start);
  FillingHost counting(recorder, mount, static_cast<std::size_t>(-1));
  // The files before the run and at the end of each of its commands.
  std::vector<Files> ends = {start};
  {
    const CommandEnds taking([&] { ends.push_back(ReadDiskTree(disk.root)); });
    for (const std::string& box : c.run(counting, disk.folder, true).boxes)
      report.problems.push_back("the run on an empty disk showed " + box);
  }
  ends.push_back(ReadDiskTree(disk.root));
  const RunRecord record{start, ends.back(), recorder.contents(), recorder.removed()};

  for (std::size_t i = 0; i < counting.writes(); ++i) {
    if (counting.size(i) == 0) continue;  // takes no block: never refused
    for (const bool go_on : {false, true}) {
      if (go_on && !c.can_go_on) continue;
      ++report.cases;
      const Trial trial = Run(c, disk, i, go_on);
      const std::string where = "disk full at write " + std::to_string(i) + (go_on ? ", Yes to every box: " : ": ");
      Problems found;
      if (trial.refused == 0) found.push_back("no write was refused");
      if (trial.run.boxes.empty()) found.push_back("no box was shown");
      Problems kept;
      if (go_on) {
        kept = c.check(start, trial.end, recorder.contents());
      } else {
        kept = c.whole_commands ? FilesNotAsACommandLeftThem(trial.end, ends) : FilesNotWhole(trial.end, record);
      }
      for (Problems more : {ScratchFilesLeft(trial.end), kept})
        found.insert(found.end(), more.begin(), more.end());
      for (const std::string& problem : found) report.problems.push_back(where + problem);
    }
  }
  return report;
}

}  // namespace

FullDiskReport FillTheDiskAtEveryWrite(const FullDiskCase& c) {
  testsupport::TempFolder tmp;
  const std::string mount = tmp.At("disk");
  std::filesystem::create_directory(mount);
  const std::string answer = tmp.At("report");

  // The child mounts the disk, runs every case and writes its report: the cases, or
  // "skipped", then the problems, one a line.
  const pid_t child = ::fork();
  if (child == 0) {
    std::vector<std::string> lines;
    try {
      const std::string why = MountSmallDisk(mount);
      if (!why.empty()) {
        lines = {"skipped", "cannot mount a small tmpfs here (" + why + ")"};
      } else {
        const FullDiskReport report = FillTheMountedDisk(c, mount);
        lines.push_back(std::to_string(report.cases));
        lines.insert(lines.end(), report.problems.begin(), report.problems.end());
      }
    } catch (const std::exception& e) {
      lines = {"0", std::string("the full-disk runs failed: ") + e.what()};
    }
    platform::NewDiskHost()->WriteFile(answer, platform::JoinLines(lines));
    ::_exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  FullDiskReport report;
  if (status != 0 || !tmp.Exists("report")) {
    report.problems.push_back("the full-disk runs ended abnormally (status " + std::to_string(status) + ")");
    return report;
  }
  const std::vector<std::string> lines = platform::SplitLines(tmp.Read("report"));
  if (!lines.empty() && lines[0] == "skipped") {
    report.skipped = lines.size() > 1 ? lines[1] : "cannot mount a small tmpfs here";
    return report;
  }
  report.cases = lines.empty() ? 0 : std::stoul(lines[0]);
  report.problems.assign(lines.begin() + (lines.empty() ? 0 : 1), lines.end());
  return report;
}

}  // namespace crashsafety
