// CuttingHost: a host that passes everything on to another, but for one change of a file:
// the `cut_at`-th write, deletion, rename or folder creation (counted from 0) throws
// testsupport::Cut instead of happening, and every change after it is dropped, as after
// the end of the process. Writes of the names in `full` fail with "Disk full". A test
// counts a whole run's changes with kNoCut, then cuts the run at each of them in turn.
#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <utility>

#include "platform/failure.h"
#include "platform/host_wrapper.h"

namespace testsupport {

struct Cut {};

inline constexpr std::size_t kNoCut = static_cast<std::size_t>(-1);

class CuttingHost : public platform::HostWrapper {
 public:
  CuttingHost(platform::Host& target, std::size_t cut_at, std::set<std::string> full = {})
      : HostWrapper(target), cut_at_(cut_at), full_(std::move(full)) {}

  void WriteFile(const std::string& name, const std::string& bytes) override {
    if (full_.count(name)) throw platform::Failure("Disk full", 101);
    if (Go()) HostWrapper::WriteFile(name, bytes);
  }
  void DeleteFile(const std::string& name) override {
    if (Go()) HostWrapper::DeleteFile(name);
  }
  void RenameFile(const std::string& from, const std::string& to) override {
    if (Go()) HostWrapper::RenameFile(from, to);
  }
  void RenameOver(const std::string& from, const std::string& to) override {
    if (Go()) HostWrapper::RenameOver(from, to);
  }
  void CreateFolder(const std::string& name) override {
    if (Go()) HostWrapper::CreateFolder(name);
  }
  std::size_t changes() const { return changes_; }
  bool cut() const { return changes_ > cut_at_; }

 private:
  bool Go() {
    const std::size_t n = changes_++;
    if (n < cut_at_) return true;
    if (n == cut_at_) throw Cut{};
    return false;
  }
  std::size_t cut_at_;
  std::set<std::string> full_;
  std::size_t changes_ = 0;
};

}  // namespace testsupport
