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
//
// EditLines changes the file's lines in place. While the name is held it keeps the
// lines themselves: a run of edits splits the bytes once and joins them once (at a Read
// or the Release), so each edit costs what it changes, not the size of the file.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace platform {

class HeldFile {
 public:
  // Starts holding `name` (the name as the writers give it).
  void Hold(const std::string& name);
  std::string Read(const Host& host, const std::string& name) const;
  void Write(Host& host, const std::string& name, const std::string& bytes);
  // The same bytes as Write(host, name, JoinLines(lines)) where `edit` has changed `lines`,
  // the SplitLines of Read(host, name). A failed CheckWritable leaves the kept lines as
  // they were, as a failed Write does.
  void EditLines(Host& host, const std::string& name, const std::function<void(std::vector<std::string>&)>& edit);
  // Writes what was kept, if anything; does nothing while nothing is held.
  void Release(Host& host);

 private:
  bool holding_ = false;
  std::string name_;
  std::optional<std::string> bytes_;               // what was kept by Write
  std::optional<std::vector<std::string>> lines_;  // or, after EditLines, its lines
};

}  // namespace platform
