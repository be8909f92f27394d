/*
 * Runs the program once uninterrupted behind a RecordingHost to number its kill points and collect
 * every content each file gets. It then forks one child per point, at most `workers` at a time.
 * Each child lays the start files into a folder of its own and forks a grandchild that runs behind
 * a KillingHost until it dies at the point. The child then judges the files left behind, runs the
 * program again (after an optional restart) and applies the case's checks. Children hand their
 * problems back through one report file per point, and the parent reads these in point order.
 */
#include "crashsafety/kill_harness.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <map>
#include <set>

#include "crashsafety/watched_host.h"
#include "platform/textlines.h"
#include "testsupport/temp_folder.h"

namespace crashsafety {

namespace {

using Contents = std::map<std::string, std::set<std::string>>;

// Bytes with the root folder's path replaced by a mark, so that states of runs in
// different folders compare (qzd.ini and the pilot log name the simulator folder).
std::string Unrooted(std::string bytes, const std::string& root) {
  // Every occurrence is replaced, e.g. root /t/point3 turns "/t/point3/QZD.ini" into
  // "<root>/QZD.ini", so a point's folder and the reference folder give equal bytes.
  for (std::size_t at = bytes.find(root); at != std::string::npos; at = bytes.find(root, at))
    bytes.replace(at, root.size(), "<root>");
  return bytes;
}

Files Unrooted(const Files& files, const std::string& root) {
  Files out;
  for (const auto& [path, bytes] : files) out[path] = Unrooted(bytes, root);
  return out;
}

// Contents that differ only in their root collapse into one entry of the set.
Contents Unrooted(const Contents& contents, const std::string& root) {
  Contents out;
  for (const auto& [path, all] : contents)
    for (const std::string& bytes : all) out[path].insert(Unrooted(bytes, root));
  return out;
}

void Add(Problems& to, const Problems& more) { to.insert(to.end(), more.begin(), more.end()); }

// One kill point, in a child process: the problems found.
Problems TryPoint(const KillCase& c, const KillPoint& point, const RunRecord& record, const std::string& root) {
  auto disk = platform::NewDiskHost();
  const Files start = c.start(root);
  WriteTree(*disk, root, start);
  const std::string folder = c.run_folder.empty() ? root : root + "/" + c.run_folder;

  // The kill ends only the grandchild, so this child survives to read and judge the disk it left.
  const pid_t killed = fork();
  if (killed == 0) {
    auto own = platform::NewDiskHost();
    KillingHost host(*own, point);
    // A run that throws or returns has passed its point without dying; it exits kNotKilled and is
    // reported below.
    try {
      c.run(host, folder);
    } catch (...) {
    }
    _exit(kNotKilled);
  }
  int status = 0;
  waitpid(killed, &status, 0);
  Problems problems;
  // KillingHost dies one of two ways: _exit(kKilledStatus) before a call, or SIGXFSZ from the
  // file-size limit in the middle of a write.
  const bool was_killed = (WIFEXITED(status) && WEXITSTATUS(status) == kKilledStatus) ||
                          (WIFSIGNALED(status) && WTERMSIG(status) == SIGXFSZ);
  if (!was_killed) {
    problems.push_back("the run was not killed there (status " + std::to_string(status) + ")");
    return problems;
  }
  // The state is unrooted, because the record was made with the reference folder's root replaced.
  Add(problems, FilesNotWhole(Unrooted(ReadDiskTree(root), root), record));

  Files restarted;
  // `restarted` is read before the second run changes the files, and stays empty when the case has
  // no restart.
  if (c.restart) {
    for (const std::string& box : c.restart(*disk, folder).boxes) problems.push_back("the restart showed " + box);
    restarted = ReadDiskTree(root);
  }
  for (const std::string& box : c.run(*disk, folder).boxes) problems.push_back("the next run showed " + box);
  const Files end = ReadDiskTree(root);
  Add(problems, ScratchFilesLeft(end));
  if (c.check) Add(problems, c.check(start, end));
  if (c.check_restart) Add(problems, c.check_restart(restarted, end));
  return problems;
}

}  // namespace

KillReport KillAtEveryPoint(const KillCase& c, int workers) {
  testsupport::TempFolder tmp;
  KillReport report;

  // The uninterrupted run: its kill points and the contents it gives the files.
  auto disk = platform::NewDiskHost();
  const std::string reference = tmp.At("reference");
  const Files start = c.start(reference);
  WriteTree(*disk, reference, start);
  RecordingHost recorder(*disk, reference, start);
  const RunResult first = c.run(recorder, c.run_folder.empty() ? reference : reference + "/" + c.run_folder);
  for (const std::string& box : first.boxes) report.problems.push_back("the uninterrupted run showed " + box);
  const RunRecord record{Unrooted(start, reference), Unrooted(ReadDiskTree(reference), reference),
                         Unrooted(recorder.contents(), reference), recorder.removed()};
  const std::vector<KillPoint>& points = recorder.points();
  report.points = points.size();

  // `running` maps a child's pid to its point index, and `statuses` maps a point index to its wait
  // status.
  std::map<pid_t, std::size_t> running;
  std::size_t next = 0;
  std::map<std::size_t, int> statuses;
  while (next < points.size() || !running.empty()) {
    // A child starts only while points remain and fewer than `workers` are running; otherwise the
    // loop waits for one to end.
    if (next < points.size() && static_cast<int>(running.size()) < workers) {
      const std::size_t i = next++;
      const pid_t child = fork();
      if (child == 0) {
        // The child never returns into the test: whatever happens, it ends here.
        try {
          const Problems found = TryPoint(c, points[i], record, tmp.At("point" + std::to_string(i)));
          platform::NewDiskHost()->WriteFile(tmp.At("report" + std::to_string(i)), platform::JoinLines(found));
        } catch (const std::exception& e) {
          platform::NewDiskHost()->WriteFile(tmp.At("report" + std::to_string(i)),
                                             std::string("the next run or a check failed: ") + e.what());
        }
        // _exit skips the destructors of the objects copied from the parent (such as `tmp`) and
        // anything registered with atexit.
        _exit(0);
      }
      running[child] = i;
      continue;
    }
    int status = 0;
    const pid_t done = waitpid(-1, &status, 0);
    if (done < 0) break;
    statuses[running[done]] = status;
    running.erase(done);
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    const std::string where = "killed at " + points[i].what + " (call " + std::to_string(points[i].call) + "): ";
    // A nonzero status or a missing report means the child ended before it could write its
    // findings.
    if (statuses[i] != 0 || !tmp.Exists("report" + std::to_string(i))) {
      report.problems.push_back(where + "the check itself ended abnormally (status " + std::to_string(statuses[i]) +
                                ")");
      continue;
    }
    for (const std::string& problem : platform::SplitLines(tmp.Read("report" + std::to_string(i))))
      report.problems.push_back(where + problem);
  }
  return report;
}

}  // namespace crashsafety
