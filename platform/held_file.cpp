// A file's rewrites kept in memory and written once at the release.
#include "platform/held_file.h"

#include <utility>

namespace platform {

void HeldFile::Hold(const std::string& name) {
  holding_ = true;
  name_ = name;
  bytes_.reset();
}

std::string HeldFile::Read(const Host& host, const std::string& name) const {
  if (holding_ && bytes_ && name == name_) return *bytes_;
  return host.ReadFile(name);
}

void HeldFile::Write(Host& host, const std::string& name, const std::string& bytes) {
  if (holding_ && name == name_) {
    host.CheckWritable(name);
    bytes_ = bytes;
  } else
    host.WriteFile(name, bytes);
}

void HeldFile::Release(Host& host) {
  if (!holding_) return;
  holding_ = false;
  std::optional<std::string> bytes = std::move(bytes_);
  bytes_.reset();
  if (bytes) host.WriteFile(name_, *bytes);
}

}  // namespace platform
