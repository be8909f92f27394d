// The crash-safety harness on toy programs: a rewrite that empties the file first and
// then writes it is caught (the file is empty after a kill in between, and on a full
// disk), a rewrite by the Host's own atomic write passes, and a command that writes a
// file twice, stopped between by a full disk, is caught where commands must change their
// files whole.
#include "crashsafety/kill_harness.h"

#include <gtest/gtest.h>

#include "crashsafety/full_disk.h"

namespace crashsafety {
namespace {

Files Start(const std::string&) { return {{"data.txt", "old\r\n"}}; }

RunResult EmptyThenWrite(platform::Host& host, const std::string& folder) {
  host.WriteFile(folder + "/data.txt", "");
  host.WriteFile(folder + "/data.txt", "new\r\n");
  return {};
}

RunResult TwoSteps(platform::Host& host, const std::string& folder) {
  host.WriteFile(folder + "/data.txt", "half\r\n");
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

TEST(KillHarness, CatchesAFileEmptiedBeforeItsRewrite) {
  const KillReport report = KillAtEveryPoint({Start, "", EmptyThenWrite, Checks});
  EXPECT_EQ(report.points, 3u);  // before each write, halfway through the second
  ASSERT_FALSE(report.problems.empty());
  EXPECT_EQ(report.problems.front(), "killed at WriteFile data.txt (call 1): data.txt is empty");
}

TEST(KillHarness, PassesAnAtomicRewrite) {
  const KillReport report = KillAtEveryPoint({Start, "", AtomicWrite, Checks});
  EXPECT_EQ(report.points, 2u);
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

TEST(KillHarness, FullDiskCatchesAFileEmptiedBeforeItsRewrite) {
  const FullDiskReport report = FillTheDiskAtEveryWrite(
      {Start, "",
       [](platform::Host& host, const std::string& folder, bool) { return Boxed(EmptyThenWrite, host, folder); }, false,
       nullptr});
  EXPECT_EQ(report.cases, 1u);
  ASSERT_EQ(report.problems.size(), 1u);
  EXPECT_EQ(report.problems.front(), "disk full at write 1: data.txt is empty");
}

TEST(KillHarness, FullDiskCatchesACommandStoppedHalfWayWhereCommandsAreWhole) {
  for (const bool whole : {false, true}) {
    const FullDiskReport report = FillTheDiskAtEveryWrite(
        {Start, "", [](platform::Host& host, const std::string& folder, bool) { return Boxed(TwoSteps, host, folder); },
         false, nullptr, whole});
    if (!report.skipped.empty()) GTEST_SKIP() << report.skipped;
    if (!whole) {
      EXPECT_TRUE(report.problems.empty()) << report.problems.front();
      continue;
    }
    ASSERT_EQ(report.problems.size(), 1u);
    EXPECT_EQ(report.problems.front(),
              "disk full at write 1: data.txt holds 6 bytes that no command left it with (changed half-way through a "
              "command)");
  }
}

}  // namespace
}  // namespace crashsafety
