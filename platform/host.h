// Host: the one way the suite touches files. Names are Windows-style: "\" and "/"
// both separate folders; a relative name is taken from the current folder, which
// this layer holds (tests never call chdir). Each component of a name resolves
// without regard to case when the exact name is not there; an exact match wins.
// Writing to a name that matches an existing file in another case writes that file.
//
// Two implementations: the real disk (DiskHost) and an in-memory tree (MemoryHost)
// for tests. Failures are platform::Failure with the texts the programs show:
// "File not found", "Path not found", "File access denied", "File exists", "I/O error".
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/failure.h"

namespace platform {

class Host {
 public:
  virtual ~Host() = default;

  // The current folder as an absolute host path with "/" separators, no trailing "/"
  // (but "/" itself). SetCurrentFolder resolves `name` and fails with
  // "Path not found" when it is no folder.
  virtual std::string CurrentFolder() const = 0;
  virtual void SetCurrentFolder(const std::string& name) = 0;

  // Resolve a Windows-style name to the host path of an existing entry, or to the
  // path it would be created at (existing folders resolved, the last component as
  // given). Never fails.
  virtual std::string Resolve(const std::string& name) const = 0;

  virtual bool FileExists(const std::string& name) const = 0;    // a regular file
  virtual bool FolderExists(const std::string& name) const = 0;  // a folder

  // Regular files matching a pattern such as "C:\sim\aircraft\*.dp" or "*.qzd"
  // ("*" and "?" wildcards, case-insensitive, in the last component only).
  // Returns the bare file names, sorted by byte order of their lower-case form.
  virtual std::vector<std::string> FindFiles(const std::string& pattern) const = 0;
  // Sub-folder names of a folder, sorted the same way ("." and ".." left out).
  virtual std::vector<std::string> ListFolders(const std::string& name) const = 0;

  // Whole-file access. ReadFile fails with "File not found" when there is no such
  // file. WriteFile creates or replaces atomically (written beside, then renamed
  // over, so the file is as before or complete), failing with "Path not found" when
  // the folder is missing and "File access denied" for a folder or a write-protected
  // file. Scratch files of an earlier rewrite of the same file that was cut off are
  // removed; no listing shows scratch files (see IsRewriteScratch).
  virtual std::string ReadFile(const std::string& name) const = 0;
  virtual void WriteFile(const std::string& name, const std::string& bytes) = 0;
  // WriteFile for a scratch file that the program itself reads back, renames or
  // deletes later in the same command: written beside and renamed over in the same
  // way (a program that stops leaves it as before or complete), but without waiting
  // for the bytes to reach the disk, so after a power loss it may be short. A file
  // that outlives the command, or takes the place of one that does, is written with
  // WriteFile. Hosts without the difference write as WriteFile does.
  virtual void WriteScratchFile(const std::string& name, const std::string& bytes) { WriteFile(name, bytes); }
  // Fails as WriteFile would before it writes anything (missing folder, a folder or a
  // write-protected file in the way, a folder where no file can be created); changes
  // nothing.
  virtual void CheckWritable(const std::string& name) const = 0;

  // DeleteFile fails with "File not found", and with "File access denied" for a
  // write-protected file (one without write permission for its owner, or for this
  // user). RenameFile fails with "File not found" when `from` is missing and "File
  // exists" when `to` exists (no replacing). RenameOver renames `from` over an
  // existing `to` in one step (the file `to` is at every moment the old one or the
  // new one); it fails as RenameFile for a missing `from`, and as DeleteFile would for
  // a `to` that is a folder or write-protected.
  virtual void DeleteFile(const std::string& name) = 0;
  virtual void RenameFile(const std::string& from, const std::string& to) = 0;
  virtual void RenameOver(const std::string& from, const std::string& to) = 0;
  // Creates a folder and any missing folders above it; an existing folder is fine.
  virtual void CreateFolder(const std::string& name) = 0;

  // While a command runs, nothing but the program itself changes the folders it uses.
  // Between KeepFolders(true) and KeepFolders(false) (pairs may nest) a host may
  // remember which names exist in a folder and of what kind, and it forgets what it
  // remembered of a name whenever the program creates, replaces, renames or deletes it
  // through the host. Results are the same as without; only the repeated look-ups go.
  virtual void KeepFolders(bool keep) = 0;
};

// Folders kept for the life of the object (one command).
class KeptFolders {
 public:
  explicit KeptFolders(Host& host) : host_(host) { host_.KeepFolders(true); }
  ~KeptFolders() { host_.KeepFolders(false); }
  KeptFolders(const KeptFolders&) = delete;
  KeptFolders& operator=(const KeptFolders&) = delete;

 private:
  Host& host_;
};

// The real file system. The current folder starts as the process's.
std::unique_ptr<Host> NewDiskHost();
// An empty in-memory tree with the folder "/" current.
std::unique_ptr<Host> NewMemoryHost();

// Joins a folder and a name with one "\" (the folder may end in "\" or "/").
std::string JoinName(const std::string& folder, const std::string& name);
// The last component of a Windows-style name (after the last "\" or "/").
std::string BaseName(const std::string& name);
// Everything before the last "\" or "/" ("" when there is none).
std::string FolderOf(const std::string& name);
// Whether a bare file name is a scratch file of WriteFile's atomic rewrite
// (".~" + the file's name + "." + six characters).
bool IsRewriteScratch(const std::string& name);

}  // namespace platform
