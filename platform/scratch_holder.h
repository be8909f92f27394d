// ScratchHolder: a Host over another one that keeps the scratch files of one command
// (WriteScratchFile: files the program reads back, renames or deletes itself before it
// ends) in memory instead of writing them to the other host.
//  - WriteScratchFile first makes the other host's CheckWritable test of the name, so a
//    missing folder, a folder in the way or a write-protected file fails as the write
//    would; then the bytes are held. (A disk that is full is only found when a file is
//    put on it.)
//  - A held file is seen by every call as a file of the folder: ReadFile, FileExists,
//    FindFiles, Resolve. It stands for a file of the other host of the same name, if
//    there is one: deleting or renaming it deletes that file too.
//  - RenameFile of a held file keeps it held under its new name. RenameOver of a held
//    file over a file that is not held writes it to the other host with WriteFile
//    (durable: the file outlives the command), in one piece, and the old name is gone.
//    WriteFile of a held name writes it there and stops holding it.
//  - PutOnDisk writes what is still held with the other host's WriteScratchFile, so a
//    command that ends leaves the files it would have left. A command cut off before
//    its end leaves none of its scratch files.
//  - While folders are kept (Host::KeepFolders: nothing but the program changes them),
//    the bytes of a file read from the other host are kept too, and read again only
//    after the program changes that name through this host (writes, deletes or renames
//    it) or the folders stop being kept.
// Names of held files match without regard to case, as the other host resolves them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/host_wrapper.h"

namespace platform {

class ScratchHolder : public HostWrapper {
 public:
  using HostWrapper::HostWrapper;

  std::string Resolve(const std::string& name) const override;
  bool FileExists(const std::string& name) const override;
  std::vector<std::string> FindFiles(const std::string& pattern) const override;
  std::string ReadFile(const std::string& name) const override;
  void WriteFile(const std::string& name, const std::string& bytes) override;
  void WriteScratchFile(const std::string& name, const std::string& bytes) override;
  void DeleteFile(const std::string& name) override;
  void RenameFile(const std::string& from, const std::string& to) override;
  void RenameOver(const std::string& from, const std::string& to) override;
  void KeepFolders(bool keep) override;

  // Writes every held file to the other host and stops holding them. A file that
  // cannot be written is dropped (it was scratch), and the others are still written.
  void PutOnDisk();
  bool Holds(const std::string& name) const { return held_.count(Key(name)) != 0; }
  // Whether folders are kept (KeepFolders(true) more often than KeepFolders(false)).
  bool KeepsFolders() const { return keep_ > 0; }
  // WriteScratchFile taking the bytes over, without a copy.
  void HoldScratch(const std::string& name, std::string bytes);
  // The bytes of a file, shared without a copy (they never change: a new write of the
  // name makes new bytes): a held file's, the kept ones, or read from the other host
  // (failing as its ReadFile) and kept while folders are kept.
  std::shared_ptr<const std::string> Bytes(const std::string& name) const;

 private:
  struct Held {
    std::string path;  // PathOf the name it was held under
    std::shared_ptr<const std::string> bytes;
  };
  // The host path of a name: its folder resolved, its last component as given.
  std::string PathOf(const std::string& name) const;
  // PathOf in lower case.
  std::string Key(const std::string& name) const;
  // Removes the other host's file of a held name, if it has one.
  void DropShadowed(const std::string& name);
  // Holds the bytes of `found` under `path` instead, and removes the other host's file
  // of its old name, if it has one.
  void MoveHeld(std::map<std::string, Held>::iterator found, std::string path);
  // Forgets the kept bytes of a name about to change.
  void Forget(const std::string& name);

  std::map<std::string, Held> held_;  // by Key
  int keep_ = 0;                      // KeepFolders depth
  // Bytes read from the other host while folders are kept, by its path for the name.
  mutable std::map<std::string, std::shared_ptr<const std::string>> kept_reads_;
};

}  // namespace platform
