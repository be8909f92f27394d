// The one limit a test waits for before it takes a program, a window or a terminal to be
// hung. It catches a hang and nothing else: a test never times the program (speed is the
// benchmark's), so the limit stands far above what the slowest loaded machine needs for
// any single wait of the suite.
#pragma once

#include <chrono>
#include <thread>

namespace testsupport {

inline constexpr std::chrono::seconds kHangLimit{120};

// Runs `step` until `done()` holds or the hang limit has passed; returns done().
template <typename Done, typename Step>
bool WaitUntil(Done done, Step step) {
  const auto give_up = std::chrono::steady_clock::now() + kHangLimit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > give_up) return done();
    step();
  }
  return true;
}

// A short pause between two looks at something a test waits for.
inline void Pause() { std::this_thread::sleep_for(std::chrono::milliseconds(100)); }

}  // namespace testsupport
