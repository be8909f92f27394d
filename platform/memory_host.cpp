// An in-memory file tree behind Host, for tests: files and folders keyed by their
// host path, "/" always present.
#include <map>
#include <set>

#include "platform/host_base.h"

namespace platform {

namespace {

// Folders sit in an ordered set and files in an ordered map from host path to bytes; each method
// here that adds a path first refuses one the other kind already holds, so no path is both a
// folder and a file.
class MemoryHost : public HostBase {
 public:
  // The root is the only folder made here, and CreateFolder's walk up through missing parents
  // stops at it.
  MemoryHost() { folders_.insert("/"); }

  std::string ReadFile(const std::string& name) const override {
    const std::string path = Resolve(name);
    // A folder is tested before the files, so reading one is refused as access denied rather than
    // reported missing.
    if (folders_.count(path)) throw Failure("File access denied", 5, path);
    const auto it = files_.find(path);
    if (it == files_.end()) throw Failure("File not found", 2, path);
    return it->second;
  }

  void WriteFile(const std::string& name, const std::string& bytes) override {
    const std::string path = Resolve(name);
    // Made before any check, so its destructor runs on a refused write as well as a done one.
    const ForgetAfter forget(*this, path);
    // The parent must already exist; unlike CreateFolder, a write makes no folders on the way.
    if (!folders_.count(ParentOf(path))) throw Failure("Path not found", 3, path);
    if (folders_.count(path)) throw Failure("File access denied", 5, path);
    files_[path] = bytes;
  }

  // Makes WriteFile's two tests in the same order with the same failures, but writes nothing.
  void CheckWritable(const std::string& name) const override {
    const std::string path = Resolve(name);
    if (!folders_.count(ParentOf(path))) throw Failure("Path not found", 3, path);
    if (folders_.count(path)) throw Failure("File access denied", 5, path);
  }

  void DeleteFile(const std::string& name) override {
    const std::string path = Resolve(name);
    const ForgetAfter forget(*this, path);
    if (folders_.count(path)) throw Failure("File access denied", 5, path);
    if (!files_.erase(path)) throw Failure("File not found", 2, path);
  }

  void RenameFile(const std::string& from, const std::string& to) override {
    const std::string src = Resolve(from);
    const auto it = files_.find(src);
    // A missing source, or a folder given as the source, fails here, before the target name is
    // resolved.
    if (it == files_.end()) throw Failure("File not found", 2, src);
    const std::string dst = Resolve(to);
    const ForgetAfter forget_from(*this, src), forget_to(*this, dst);
    // Any existing target, file or folder, is refused before its parent is tested; RenameOver
    // below replaces a file instead.
    if (KindOf(dst) != Kind::kNone) throw Failure("File exists", 80, dst);
    if (!folders_.count(ParentOf(dst))) throw Failure("Path not found", 3, dst);
    // The bytes are moved out before erase, which ends the iterator.
    std::string bytes = std::move(it->second);
    files_.erase(it);
    files_[dst] = std::move(bytes);
  }

  void RenameOver(const std::string& from, const std::string& to) override {
    const std::string src = Resolve(from);
    const auto it = files_.find(src);
    if (it == files_.end()) throw Failure("File not found", 2, src);
    const std::string dst = Resolve(to);
    const ForgetAfter forget_from(*this, src), forget_to(*this, dst);
    if (!folders_.count(ParentOf(dst))) throw Failure("Path not found", 3, dst);
    if (folders_.count(dst)) throw Failure("File access denied", 5, dst);
    // Renaming a file onto its own path passes every check and leaves it as it was.
    if (dst == src) return;
    std::string bytes = std::move(it->second);
    files_.erase(it);
    files_[dst] = std::move(bytes);
  }

  void CreateFolder(const std::string& name) override {
    const std::string path = Resolve(name);
    const ForgetAfter forget(*this, path);
    if (KindOf(path) == Kind::kFolder) return;
    if (KindOf(path) == Kind::kFile) throw Failure("File exists", 80, path);
    // Missing parents are made top down by recursion: for "/c/d/e" with only "/" present, "/c" is
    // made, then "/c/d", then "/c/d/e".
    if (!folders_.count(ParentOf(path))) CreateFolder(ParentOf(path));
    folders_.insert(path);
  }

 protected:
  Kind KindOf(const std::string& path) const override {
    if (folders_.count(path)) return Kind::kFolder;
    if (files_.count(path)) return Kind::kFile;
    return Kind::kNone;
  }

  // Gives the bare names directly inside the folder, folders first and then files, each group in
  // sorted order.
  std::vector<std::string> Children(const std::string& folder) const override {
    std::vector<std::string> out;
    const std::string prefix = folder == "/" ? "/" : folder + "/";
    auto collect = [&](const std::string& path) {
      // With prefix "/c/", "/c/d" gives "d", while "/c/d/e" is passed over for the '/' after the
      // prefix; the size test keeps the folder itself out, as "/" under prefix "/".
      if (path.size() > prefix.size() && path.find('/', prefix.size()) == std::string::npos)
        out.push_back(path.substr(prefix.size()));
    };
    // The paths below the folder stand together in the ordered tables, from the prefix on.
    auto below = [&](const std::string& path) { return path.compare(0, prefix.size(), prefix) == 0; };
    // For "/c", both "/c" and "/c.x" sort before "/c/" and are never reached, and the walk stops
    // at the first path, such as "/c0", that does not start with the prefix.
    for (auto it = folders_.lower_bound(prefix); it != folders_.end() && below(*it); ++it) collect(*it);
    for (auto it = files_.lower_bound(prefix); it != files_.end() && below(it->first); ++it) collect(it->first);
    return out;
  }

 private:
  std::set<std::string> folders_;
  std::map<std::string, std::string> files_;
};

}  // namespace

std::unique_ptr<Host> NewMemoryHost() { return std::make_unique<MemoryHost>(); }

}  // namespace platform
