// Failure: the one error type of the suite. It carries the English message that the
// user sees (in QZD's error box, or in the text window's error box with a code) and,
// for a failure of the file layer, the file it concerns, which the boxes name on a line
// of its own under the message; a failure met in one line of a file (a field that is no
// number) names that line there too: "<file>, line <n>".
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace platform {

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message, int code = 0, std::string file = {}, std::size_t line = 0)
      : std::runtime_error(message), code_(code), file_(std::move(file)), line_(line) {}
  // A numeric error code where the layer that failed has one (the text window's
  // error box shows it); 0 when there is none.
  int code() const { return code_; }
  // The host path of the file (or folder) the failure concerns, as the host resolved
  // it: absolute, "/"-separated, each existing folder and file spelled as the folder
  // holding it spells it, a missing one as the program named it. Empty when the
  // failure concerns no file.
  const std::string& file() const { return file_; }
  // The 1-based line of file() the failure was met in; 0 when it concerns the file as a
  // whole (or no file).
  std::size_t line() const { return line_; }

 private:
  int code_;
  std::string file_;
  std::size_t line_;
};

// How a box names a failure's file to the user: relative to the folder the program was
// started in (`start_folder`, a host path) when the file lies below it, so the user can
// type it where he stands; the whole host path otherwise (or when the program was
// started in "/").
std::string ShownFileName(const std::string& file, const std::string& start_folder);
// The line a box shows under a failure's message: ShownFileName of its file, followed by
// ", line " and its line when it has one; "" when it names no file.
std::string ShownPlace(const Failure& failure, const std::string& start_folder);

}  // namespace platform
