// StagingHost: a Host over another one that makes a command's file changes take effect
// together or not at all.
//
// While nothing is staged every call goes to the other host. Between Stage and Commit or
// Discard, the changes of files (WriteFile, WriteScratchFile, DeleteFile, RenameFile,
// RenameOver) are kept in memory and not made; every call sees the files as they would
// then be (Resolve, FileExists, FindFiles, ReadFile). Each change first fails as the
// other host would fail it at that moment (a missing folder, a folder in the way, a
// write-protected file, a missing file to delete or rename, a name already taken), so a
// command stops at the same change with the same message as without staging. Folders are
// created at once (CreateFolder is not staged); names match without regard to case, as
// the other host resolves them.
//
// Commit makes the kept changes on the other host through a journal, in this order:
//   1. the journal, listing every change, written as `prepared`;
//   2. each new file written beside its file, as ".~" + its name + ".commit" (a scratch
//      name, which no listing shows);
//   3. the journal renamed to `committed`: from here on the changes are made;
//   4. each new file renamed over its file, each deleted file deleted;
//   5. the journal deleted.
// A failure in 1 to 3 (a full disk) removes what was written and leaves every file as
// it was; the failure then names the file it was writing for. A process cut off at any
// moment leaves the files as before or, once RecoverCommit has run, as after: a prepared
// journal is undone (its scratch files removed), a committed one finished.
// Discard drops the kept changes. Commit with nothing kept writes nothing.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "platform/host_wrapper.h"

namespace platform {

// Where a commit keeps its journal: a prepared and a committed name (full names, in a
// folder that the changes lie in or above, normally the program's main folder).
struct Journal {
  std::string prepared;
  std::string committed;
};

class StagingHost : public HostWrapper {
 public:
  using HostWrapper::HostWrapper;

  // Starts keeping changes (any kept earlier are dropped).
  void Stage();
  bool Staging() const { return staging_; }
  // Makes the kept changes and stops keeping; fails as described above.
  void Commit(const Journal& journal);
  // Drops the kept changes and stops keeping.
  void Discard();

  std::string Resolve(const std::string& name) const override;
  bool FileExists(const std::string& name) const override;
  std::vector<std::string> FindFiles(const std::string& pattern) const override;
  std::string ReadFile(const std::string& name) const override;
  void WriteFile(const std::string& name, const std::string& bytes) override;
  void WriteScratchFile(const std::string& name, const std::string& bytes) override { WriteFile(name, bytes); }
  void DeleteFile(const std::string& name) override;
  void RenameFile(const std::string& from, const std::string& to) override;
  void RenameOver(const std::string& from, const std::string& to) override;

 private:
  struct Change {
    std::string path;                          // the host path the change is made at
    std::shared_ptr<const std::string> bytes;  // the new content; null: the file is deleted
  };
  // The host path a name is changed at: the file it resolves to (in its case), or
  // where it would be created.
  std::string PathOf(const std::string& name) const;
  const Change* Find(const std::string& name) const;
  // Find, failing as the other host's ReadFile would for a file the command deleted.
  const Change* Present(const std::string& name) const;
  std::shared_ptr<const std::string> Bytes(const std::string& name) const;
  // Fails as the other host's DeleteFile would for a missing file.
  void NeedFile(const std::string& name) const;
  void Keep(const std::string& name, std::shared_ptr<const std::string> bytes);

  bool staging_ = false;
  std::map<std::string, Change> changes_;  // by the lower-case host path
  // The lower-case bare names of the changes: a name whose bare name none has needs no
  // look-up (most reads of a command are of files it does not change).
  std::set<std::string> bare_names_;
};

// Keeps the changes of one command (Stage at the start); they are dropped when the
// command leaves without Commit, by a failure or otherwise.
class StagedCommand {
 public:
  explicit StagedCommand(StagingHost& host) : host_(host) { host_.Stage(); }
  ~StagedCommand() {
    if (host_.Staging()) host_.Discard();
  }
  StagedCommand(const StagedCommand&) = delete;
  StagedCommand& operator=(const StagedCommand&) = delete;
  void Commit(const Journal& journal) { host_.Commit(journal); }

 private:
  StagingHost& host_;
};

// The start of a program that commits through `journal`: finishes a commit that was cut
// off after its journal was committed, or undoes one cut off before. True when there
// was one. A change that cannot be made is left for the next start, and its failure
// goes on to the caller.
bool RecoverCommit(Host& host, const Journal& journal);

}  // namespace platform
