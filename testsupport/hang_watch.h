// HangWatch: the watchdog of one run that a test makes and that might hang (a program on
// damaged input, say). Made when the run starts, destroyed when it has ended. A run that
// has not ended when the hang limit has passed is hung: the watchdog writes "hung: " and
// the run's name to stderr and ends the test program at once (a hung thread cannot be
// stopped), so the test fails naming the run. It times nothing: it waits for the run's
// end and fails only a run that does not come to one; a run that ends, however late,
// ends the wait. Several runs, on several threads, each have their own.
#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include "testsupport/hang_limit.h"

namespace testsupport {

class HangWatch {
 public:
  explicit HangWatch(std::string name)
      : watcher_([this, name = std::move(name)] {
          std::unique_lock<std::mutex> hold(lock_);
          if (ended_signal_.wait_for(hold, kHangLimit, [this] { return ended_; })) return;
          std::fprintf(stderr, "hung: %s\n", name.c_str());
          std::fflush(stderr);
          std::abort();
        }) {}
  ~HangWatch() {
    {
      std::lock_guard<std::mutex> hold(lock_);
      ended_ = true;
    }
    ended_signal_.notify_one();
    watcher_.join();
  }
  HangWatch(const HangWatch&) = delete;
  HangWatch& operator=(const HangWatch&) = delete;

 private:
  std::mutex lock_;
  std::condition_variable ended_signal_;
  bool ended_ = false;
  std::thread watcher_;  // last: starts once the members it uses are made
};

}  // namespace testsupport
