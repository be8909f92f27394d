// HostBase: what the disk and the in-memory host share. Subclasses give two
// primitives on host paths ("/"-separated, absolute): the kind of an entry and the
// names in a folder; name resolution, wildcard search and the current folder are here,
// and so is what a host remembers of the primitives while folders are kept
// (Host::KeepFolders), names resolved included: a subclass calls Forget for every name it creates, replaces,
// renames or deletes, whether the change succeeds or fails.
#pragma once

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/host.h"

namespace platform {

// The folder that holds a host path ("/" for an entry of the root, and for "/").
std::string ParentOf(const std::string& path);

// A name in lower case, as names are compared without regard to case.
std::string Lower(std::string s);

// Case-insensitive "*" and "?" match of a whole name.
bool MatchesPattern(const std::string& pattern, const std::string& name);

// Sorts bare names as listings give them: by byte order of their lower-case form.
void SortNames(std::vector<std::string>& names);

// A file that a host over another one keeps apart from it: its host path, and whether it
// is there (false: taken away).
struct KeptFile {
  const std::string& path;
  bool present;
};
// `names`, the other host's FindFiles of `pattern`, with the kept files put in: each one
// in the pattern's folder (`folder_key`, its host path in lower case) whose name matches
// the pattern is added when present and taken out when not; sorted again when one was
// added.
void PutInListing(std::vector<std::string>& names, const std::string& folder_key, const std::string& pattern,
                  const std::vector<KeptFile>& kept);

class HostBase : public Host {
 public:
  std::string CurrentFolder() const override { return current_; }
  void SetCurrentFolder(const std::string& name) override;
  std::string Resolve(const std::string& name) const override;
  bool FileExists(const std::string& name) const override;
  bool FolderExists(const std::string& name) const override;
  std::vector<std::string> FindFiles(const std::string& pattern) const override;
  std::vector<std::string> ListFolders(const std::string& name) const override;
  void KeepFolders(bool keep) override;

 protected:
  enum class Kind { kNone, kFile, kFolder };
  virtual Kind KindOf(const std::string& path) const = 0;
  virtual std::vector<std::string> Children(const std::string& folder) const = 0;

  // KindOf and Children, remembered while folders are kept.
  bool Keeping() const { return keep_ > 0; }
  Kind KeptKindOf(const std::string& path) const;
  std::vector<std::string> KeptChildren(const std::string& folder) const;
  // Forgets what is remembered of `path` and of everything below it; the kept listing
  // of its folder is brought up to date for its name.
  void Forget(const std::string& path);
  // Forgets `path` when it goes out of scope: a change made through the host forgets
  // its names however it ends (done, refused or failed half-way).
  class ForgetAfter {
   public:
    ForgetAfter(HostBase& host, std::string path) : host_(host), path_(std::move(path)) {}
    ~ForgetAfter() { host_.Forget(path_); }
    ForgetAfter(const ForgetAfter&) = delete;
    ForgetAfter& operator=(const ForgetAfter&) = delete;

   private:
    HostBase& host_;
    std::string path_;
  };

  std::string current_ = "/";

 private:
  int keep_ = 0;
  mutable std::map<std::string, Kind> kinds_;
  mutable std::map<std::string, std::vector<std::string>> children_;
  // The kind of the entry a name resolves to, through the two caches below.
  Kind KindOfName(const std::string& name) const;

  // Names resolved from the current folder, while folders are kept, with the kind of
  // their entry once asked for; forgotten with any change and with the current folder.
  struct Resolved {
    std::string path;
    bool kind_known = false;
    Kind kind = Kind::kNone;
  };
  mutable std::unordered_map<std::string, Resolved> resolved_;
};

}  // namespace platform
