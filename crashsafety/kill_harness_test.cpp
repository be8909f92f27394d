// The crash-safety harness on toy programs: a rewrite made by deleting a file and
// writing it anew is caught (the file is gone after a kill in between, and a full disk
// loses it), a rewrite by the Host's own atomic write passes.
#include "crashsafety/kill_harness.h"

#include <gtest/gtest.h>

#include "crashsafety/full_disk.h"

namespace crashsafety {
namespace {

Files Start(const std::string&) { return {{"data.txt", "old\r\n"}}; }

RunResult DeleteThenWrite(platform::Host& host, const std::string& folder) {
  if (host.FileExists(folder + "/data.txt")) host.DeleteFile(folder + "/data.txt");
  host.WriteFile(folder + "/data.txt", "new\r\n");
  return {};
}

RunResult AtomicWrite(platform::Host& host, const std::string& folder) {
  host.WriteFile(folder + "/data.txt", "new\r\n");
  return {};
}

// A run that reports a refused write in a box, as the programs do.
RunResult Boxed(const ProgramRun& run, platform::Host& host, const std::string& folder) {
  try {
    return run(host, folder);
  } catch (const platform::Failure& failure) {
    return {{std::string("Toy|") + failure.what()}};
  }
}

Problems Checks(const Files& start, const Files& end) { return FilesLostOrEmptied(start, end); }

TEST(KillHarness, CatchesAFileDeletedBeforeItsRewrite) {
  const KillReport report = KillAtEveryPoint({Start, "", DeleteThenWrite, Checks});
  EXPECT_EQ(report.points, 3u);  // before the deletion, before the write, halfway through it
  // Killed after the deletion, the file is gone.
  ASSERT_FALSE(report.problems.empty());
  EXPECT_EQ(report.problems.front(), "killed at WriteFile data.txt (call 1): data.txt is gone");
}

TEST(KillHarness, PassesAnAtomicRewrite) {
  const KillReport report = KillAtEveryPoint({Start, "", AtomicWrite, Checks, false});
  EXPECT_EQ(report.points, 2u);
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

TEST(KillHarness, FullDiskCatchesAFileDeletedBeforeItsRewrite) {
  const FullDiskReport report = FillTheDiskAtEveryWrite(
      {Start, "",
       [](platform::Host& host, const std::string& folder, bool) { return Boxed(DeleteThenWrite, host, folder); },
       false, nullptr});
  EXPECT_EQ(report.cases, 1u);
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems.front(), "disk full at write 0: data.txt is gone");
}

}  // namespace
}  // namespace crashsafety
