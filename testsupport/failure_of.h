// FailureOf: the message of the platform::Failure that a piece of test code throws, or
// "(no failure)" when it throws none. FailureShown: the same with the line an error box
// shows under the message (the failure's file and line, relative to a start folder).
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

template <typename F>
std::string FailureShown(F&& f, const std::string& start_folder) {
  try {
    f();
  } catch (const platform::Failure& e) {
    return std::string(e.what()) + "\n" + platform::ShownPlace(e, start_folder);
  }
  return "(no failure)";
}

}  // namespace testsupport
