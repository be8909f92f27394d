// HeldFile: a file that one stretch of a command rewrites again and again with nothing
// else changed in between (QZD's squadron update and then its moves of one squadron
// after another), put on the disk once instead of at every rewrite. Between Hold and
// Release, Write of the held name first makes the host's CheckWritable test (a missing
// folder, a folder in the way or a write-protected file fails there, as the write
// would), then keeps the bytes; Read of it gives them back as the host would. Release
// writes the last bytes once (as Host::WriteFile: durable) and stops holding. Other
// names, and every name while nothing is held, go to the host at once. The command
// releases the file before it changes any other file and before a failure leaves the
// command, so the files after a complete command or a failure are those that a write
// at every rewrite leaves (but for a disk that fills up meanwhile, found at the release).
#pragma once

#include <optional>
#include <string>

#include "platform/host.h"

namespace platform {

class HeldFile {
 public:
  // Starts holding `name` (the name as the writers give it).
  void Hold(const std::string& name);
  std::string Read(const Host& host, const std::string& name) const;
  void Write(Host& host, const std::string& name, const std::string& bytes);
  // Writes what was kept, if anything; does nothing while nothing is held.
  void Release(Host& host);

 private:
  bool holding_ = false;
  std::string name_;
  std::optional<std::string> bytes_;
};

}  // namespace platform
