// FailureOf: the message of the platform::Failure that a piece of test code throws, or
// "(no failure)" when it throws none.
#pragma once

#include <string>

#include "platform/failure.h"

namespace testsupport {

template <typename F>
std::string FailureOf(F&& f) {
  try {
    f();
  } catch (const platform::Failure& e) {
    return e.what();
  }
  return "(no failure)";
}

}  // namespace testsupport
