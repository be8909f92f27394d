// HostBase: what the disk and the in-memory host share. Subclasses give two
// primitives on host paths ("/"-separated, absolute): the kind of an entry and the
// names in a folder; name resolution, wildcard search and the current folder are here.
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"

namespace platform {

// The folder that holds a host path ("/" for an entry of the root, and for "/").
std::string ParentOf(const std::string& path);

// Case-insensitive "*" and "?" match of a whole name.
bool MatchesPattern(const std::string& pattern, const std::string& name);

class HostBase : public Host {
 public:
  std::string CurrentFolder() const override { return current_; }
  void SetCurrentFolder(const std::string& name) override;
  std::string Resolve(const std::string& name) const override;
  bool FileExists(const std::string& name) const override;
  bool FolderExists(const std::string& name) const override;
  std::vector<std::string> FindFiles(const std::string& pattern) const override;
  std::vector<std::string> ListFolders(const std::string& name) const override;

 protected:
  enum class Kind { kNone, kFile, kFolder };
  virtual Kind KindOf(const std::string& path) const = 0;
  virtual std::vector<std::string> Children(const std::string& folder) const = 0;

  std::string current_ = "/";
};

}  // namespace platform
