// Failure: the one error type of the suite. It carries the English message that the
// user sees (in QZD's error box, or in the text window's error box with a code).
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message, int code = 0) : std::runtime_error(message), code_(code) {}
  // A numeric error code where the layer that failed has one (the text window's
  // error box shows it); 0 when there is none.
  int code() const { return code_; }

 private:
  int code_;
};

}  // namespace platform
