// The watchdog of runs that might hang: a run that never ends fails the test program with
// its name; runs that end, on any number of threads at once, pass untouched.
#include "testsupport/hang_watch.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>
#include <vector>

namespace testsupport {
namespace {

TEST(HangWatchDeathTest, ARunThatNeverEndsFailsNamingIt) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The run never ends: after the hang limit the watchdog fires, however slow the machine.
  EXPECT_DEATH(
      {
        HangWatch watch("case qzd.ini, cut after line 3");
        std::promise<void> never;
        never.get_future().wait();
      },
      "hung: case qzd\\.ini, cut after line 3");
}

TEST(HangWatch, RunsThatEndPassOnEveryThread) {
  std::vector<std::thread> workers;
  for (int w = 0; w < 4; ++w)
    workers.emplace_back([w] {
      for (int run = 0; run < 200; ++run) {
        HangWatch watch("run " + std::to_string(w) + "." + std::to_string(run));
      }
    });
  for (std::thread& w : workers) w.join();
  SUCCEED();
}

}  // namespace
}  // namespace testsupport
