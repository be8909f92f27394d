// A file's rewrites kept in memory and written once at the release.
#include "platform/held_file.h"

#include <utility>

#include "platform/textlines.h"

namespace platform {

void HeldFile::Hold(const std::string& name) {
  holding_ = true;
  name_ = name;
  bytes_.reset();
  lines_.reset();
}

std::string HeldFile::Read(const Host& host, const std::string& name) const {
  // Kept bytes and lines are dropped, so the first Read after Hold gives the host's bytes.
  if (holding_ && lines_ && name == name_) return JoinLines(*lines_);
  if (holding_ && bytes_ && name == name_) return *bytes_;
  return host.ReadFile(name);
}

void HeldFile::Write(Host& host, const std::string& name, const std::string& bytes) {
  if (holding_ && name == name_) {
    // The test comes before the bytes are kept, so a refused write leaves the earlier kept bytes
    // unchanged.
    host.CheckWritable(name);
    bytes_ = bytes;
    lines_.reset();
  } else
    host.WriteFile(name, bytes);
}

void HeldFile::EditLines(Host& host, const std::string& name,
                         const std::function<void(std::vector<std::string>&)>& edit) {
  if (!holding_ || name != name_) {
    std::vector<std::string> lines = SplitLines(Read(host, name));
    edit(lines);
    Write(host, name, JoinLines(lines));
    return;
  }
  // The first held edit splits once; CheckWritable runs before lines_ is assigned, so a refusal
  // changes nothing kept.
  if (!lines_) {
    std::vector<std::string> lines = SplitLines(Read(host, name));
    host.CheckWritable(name);
    lines_ = std::move(lines);
    bytes_.reset();
  } else
    host.CheckWritable(name);
  edit(*lines_);
}

void HeldFile::Release(Host& host) {
  if (!holding_) return;
  // Holding ends before the write, so a failing WriteFile still leaves nothing held.
  holding_ = false;
  std::optional<std::string> bytes = std::move(bytes_);
  if (lines_) bytes = JoinLines(*lines_);
  bytes_.reset();
  lines_.reset();
  if (bytes) host.WriteFile(name_, *bytes);
}

}  // namespace platform
