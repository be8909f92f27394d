// HostWrapper: a Host that passes every call on to another one. A test host that
// watches or changes a few calls derives from it and overrides only those.
// WriteScratchFile is not passed on: it reaches the wrapper's own WriteFile, so a
// host that watches writes sees every write, and the target writes it durably.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"

namespace platform {

class HostWrapper : public Host {
 public:
  explicit HostWrapper(Host& target) : target_(&target) {}
  explicit HostWrapper(std::unique_ptr<Host> owned) : owned_(std::move(owned)), target_(owned_.get()) {}

  Host& target() const { return *target_; }

  std::string CurrentFolder() const override { return target_->CurrentFolder(); }
  void SetCurrentFolder(const std::string& name) override { target_->SetCurrentFolder(name); }
  std::string Resolve(const std::string& name) const override { return target_->Resolve(name); }
  bool FileExists(const std::string& name) const override { return target_->FileExists(name); }
  bool FolderExists(const std::string& name) const override { return target_->FolderExists(name); }
  std::vector<std::string> FindFiles(const std::string& pattern) const override { return target_->FindFiles(pattern); }
  std::vector<std::string> ListFolders(const std::string& name) const override { return target_->ListFolders(name); }
  std::string ReadFile(const std::string& name) const override { return target_->ReadFile(name); }
  void WriteFile(const std::string& name, const std::string& bytes) override { target_->WriteFile(name, bytes); }
  void DeleteFile(const std::string& name) override { target_->DeleteFile(name); }
  void CheckWritable(const std::string& name) const override { target_->CheckWritable(name); }
  void RenameFile(const std::string& from, const std::string& to) override { target_->RenameFile(from, to); }
  void RenameOver(const std::string& from, const std::string& to) override { target_->RenameOver(from, to); }
  void CreateFolder(const std::string& name) override { target_->CreateFolder(name); }
  void KeepFolders(bool keep) override { target_->KeepFolders(keep); }

 private:
  std::unique_ptr<Host> owned_;
  Host* target_;
};

}  // namespace platform
