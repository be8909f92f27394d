// The lines of steady files, kept per command.
#include "platform/steady_files.h"

#include "platform/textlines.h"

namespace platform {

// Outside any command (open_ is zero) every call reads the file afresh and nothing is kept.
SteadyFiles::Lines SteadyFiles::Read(const Host& host, const std::string& name) {
  if (open_ == 0) return std::make_shared<const std::vector<std::string>>(ReadLines(host, name));
  // operator[] adds a null entry for a name not yet read; a null entry means the file is read now.
  Lines& kept = kept_[name];
  if (!kept) {
    try {
      kept = std::make_shared<const std::vector<std::string>>(ReadLines(host, name));
    } catch (...) {
      // Erases that null entry so a failed read is not kept and the next call tries again.
      kept_.erase(name);
      throw;
    }
  }
  return kept;
}

SteadyFiles::Command::Command(Host& host, SteadyFiles& files) : folders_(host), files_(files) { ++files_.open_; }

SteadyFiles::Command::~Command() {
  // Commands may overlap; only the last one to end forgets what was kept.
  if (--files_.open_ == 0) {
    files_.kept_.clear();
    files_.derived_.clear();
    files_.made_.clear();
  }
}

}  // namespace platform
