// Failure: the one error type of the suite. It carries the English message that the
// user sees (in QZD's error box, or in the text window's error box with a code) and,
// for a failure of the file layer, the file it concerns, which the boxes name on a line
// of its own under the message.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message, int code = 0, std::string file = {})
      : std::runtime_error(message), code_(code), file_(std::move(file)) {}
  // A numeric error code where the layer that failed has one (the text window's
  // error box shows it); 0 when there is none.
  int code() const { return code_; }
  // The host path of the file (or folder) the failure concerns, as the host resolved
  // it: absolute, "/"-separated, each existing folder and file spelled as the folder
  // holding it spells it, a missing one as the program named it. Empty when the
  // failure concerns no file.
  const std::string& file() const { return file_; }

 private:
  int code_;
  std::string file_;
};

// How a box names a failure's file to the user: relative to the folder the program was
// started in (`start_folder`, a host path) when the file lies below it, so the user can
// type it where he stands; the whole host path otherwise (or when the program was
// started in "/").
std::string ShownFileName(const std::string& file, const std::string& start_folder);

}  // namespace platform
