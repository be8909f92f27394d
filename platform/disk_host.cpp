// The real file system behind Host. Rewrites go to a scratch file beside the target
// that is then renamed over it, so a crash or a full disk never leaves a file cut short.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstring>
#include <set>

#include "platform/host_base.h"

namespace platform {

namespace {

// "I/O error" with its number and the cause in words, as the system states it (in
// English whatever the user's language: every other text of the programs is English).
std::string IoErrorMessage(int err) {
  std::string cause = ::strerrordesc_np(err) != nullptr ? ::strerrordesc_np(err) : "";
  if (!cause.empty()) cause[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(cause[0])));
  return "I/O error " + std::to_string(err) + (cause.empty() ? "" : ": " + cause);
}

// The failure of a system call on `path`, in the texts the programs show. A cause that
// has no text of the programs' own is told in words after its number.
[[noreturn]] void FailFromErrno(int err, const std::string& path) {
  switch (err) {
    case ENOENT:
      throw Failure("File not found", 2, path);
    case ENOTDIR:
      throw Failure("Path not found", 3, path);
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      throw Failure("File access denied", 5, path);
    case ENOSPC:
    case EDQUOT:
      throw Failure("Disk full", 101, path);
    case EEXIST:
      throw Failure("File exists", 80, path);
    default:
      throw Failure(IoErrorMessage(err), err, path);
  }
}

// A failed rename: a missing source names the source, anything else the target.
[[noreturn]] void FailRename(int err, const std::string& src, const std::string& dst) {
  FailFromErrno(err, err == ENOENT ? src : dst);
}

// The bare name of a host path.
std::string LastComponent(const std::string& path) { return path.substr(path.find_last_of('/') + 1); }

class DiskHost : public HostBase {
 public:
  DiskHost() {
    char buf[PATH_MAX];
    if (getcwd(buf, sizeof buf)) current_ = buf;
  }

  std::string ReadFile(const std::string& name) const override {
    const std::string path = Resolve(name);
    if (KeptKindOf(path) == Kind::kFolder) throw Failure("File access denied", 5, path);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) FailFromErrno(errno, path);
    // Read straight into a string of the file's size (one more byte, to see the end in
    // the same read), growing it should the file be longer than it said.
    struct stat st {};
    std::size_t room = ::fstat(fd, &st) == 0 && st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 65536;
    std::string out(room, '\0');
    std::size_t size = 0;
    for (;;) {
      if (size == out.size()) out.resize(out.size() * 2);
      const ssize_t n = ::read(fd, out.data() + size, out.size() - size);
      if (n < 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        FailFromErrno(err, path);
      }
      if (n == 0) break;
      size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    out.resize(size);
    return out;
  }

  void WriteFile(const std::string& name, const std::string& bytes) override { Write(name, bytes, true); }
  void WriteScratchFile(const std::string& name, const std::string& bytes) override { Write(name, bytes, false); }

  // Writes beside and renames over; a durable write reaches the disk before the rename.
  void Write(const std::string& name, const std::string& bytes, bool durable) {
    CheckWritable(name);
    const std::string path = Resolve(name);
    const ForgetAfter forget(*this, path);
    const std::string folder = ParentOf(path);
    struct stat st {};
    mode_t mode = 0644;
    if (!KnownAbsent(path) && ::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;
    const std::string prefix = ".~" + LastComponent(path) + ".";
    RemoveStaleScratch(folder, prefix);
    std::string scratch = (folder == "/" ? "/" : folder + "/") + prefix + "XXXXXX";
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) FailFromErrno(errno, path);
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        ::unlink(scratch.c_str());
        FailFromErrno(err, path);
      }
      done += static_cast<std::size_t>(n);
    }
    ::fchmod(fd, mode);
    if ((durable && ::fsync(fd) != 0) || ::close(fd) != 0) {
      const int err = errno;
      ::unlink(scratch.c_str());
      FailFromErrno(err, path);
    }
    if (::rename(scratch.c_str(), path.c_str()) != 0) {
      const int err = errno;
      ::unlink(scratch.c_str());
      FailFromErrno(err, path);
    }
  }

  void CheckWritable(const std::string& name) const override {
    const std::string path = Resolve(name);
    const std::string folder = ParentOf(path);
    if (KeptKindOf(folder) != Kind::kFolder) throw Failure("Path not found", 3, path);
    if (KeptKindOf(path) == Kind::kFolder || WriteProtected(path)) throw Failure("File access denied", 5, path);
    if (!writable_folders_.count(folder)) {
      if (::access(folder.c_str(), W_OK | X_OK) != 0) FailFromErrno(errno, path);
      if (Keeping()) writable_folders_.insert(folder);
    }
  }

  void KeepFolders(bool keep) override {
    HostBase::KeepFolders(keep);
    if (!Keeping()) writable_folders_.clear();
  }

  void DeleteFile(const std::string& name) override {
    const std::string path = Resolve(name);
    const ForgetAfter forget(*this, path);
    const Kind kind = KeptKindOf(path);
    if (kind == Kind::kNone) throw Failure("File not found", 2, path);
    if (kind == Kind::kFolder || WriteProtected(path)) throw Failure("File access denied", 5, path);
    if (::unlink(path.c_str()) != 0) FailFromErrno(errno, path);
  }

  void RenameFile(const std::string& from, const std::string& to) override {
    const std::string src = Resolve(from);
    if (KeptKindOf(src) == Kind::kNone) throw Failure("File not found", 2, src);
    const std::string dst = Resolve(to);
    const ForgetAfter forget_from(*this, src), forget_to(*this, dst);
    if (KeptKindOf(dst) != Kind::kNone) throw Failure("File exists", 80, dst);
    if (KeptKindOf(ParentOf(dst)) != Kind::kFolder) throw Failure("Path not found", 3, dst);
    if (::renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) != 0) {
      if (errno != EINVAL && errno != ENOSYS) FailRename(errno, src, dst);
      // The file system cannot refuse atomically; the test above stands.
      if (::rename(src.c_str(), dst.c_str()) != 0) FailRename(errno, src, dst);
    }
  }

  void RenameOver(const std::string& from, const std::string& to) override {
    const std::string src = Resolve(from);
    if (KeptKindOf(src) != Kind::kFile) throw Failure("File not found", 2, src);
    const std::string dst = Resolve(to);
    const ForgetAfter forget_from(*this, src), forget_to(*this, dst);
    if (KeptKindOf(ParentOf(dst)) != Kind::kFolder) throw Failure("Path not found", 3, dst);
    if (KeptKindOf(dst) == Kind::kFolder || WriteProtected(dst)) throw Failure("File access denied", 5, dst);
    if (::rename(src.c_str(), dst.c_str()) != 0) FailRename(errno, src, dst);
  }

  void CreateFolder(const std::string& name) override {
    const std::string path = Resolve(name);
    const ForgetAfter forget(*this, path);
    if (KeptKindOf(path) == Kind::kFolder) return;
    if (path != "/" && KeptKindOf(ParentOf(path)) != Kind::kFolder) CreateFolder(ParentOf(path));
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) FailFromErrno(errno, path);
  }

 protected:
  Kind KindOf(const std::string& path) const override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Kind::kNone;
    if (S_ISDIR(st.st_mode)) return Kind::kFolder;
    if (S_ISREG(st.st_mode)) return Kind::kFile;
    return Kind::kNone;
  }

  // Whether the kept listing already says that no file is at `path` (so that no look-up
  // on the disk is needed to tell); false when folders are not kept.
  bool KnownAbsent(const std::string& path) const { return Keeping() && KeptKindOf(path) != Kind::kFile; }

  // A file that this user may not change: no write permission for its owner (the
  // read-only mark; root too is refused), or none for this user.
  bool WriteProtected(const std::string& path) const {
    struct stat st {};
    if (KnownAbsent(path) || ::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return (st.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
  }

  // Removes the scratch files that a cut-off rewrite left: `prefix` and six characters.
  void RemoveStaleScratch(const std::string& folder, const std::string& prefix) {
    for (const std::string& n : KeptChildren(folder)) {
      if (n.size() == prefix.size() + 6 && n.starts_with(prefix) && IsRewriteScratch(n)) {
        const std::string scratch = (folder == "/" ? "/" : folder + "/").append(n);
        const ForgetAfter forget(*this, scratch);
        ::unlink(scratch.c_str());
      }
    }
  }

  std::vector<std::string> Children(const std::string& folder) const override {
    std::vector<std::string> out;
    DIR* d = ::opendir(folder.c_str());
    if (!d) return out;
    while (const dirent* e = ::readdir(d)) {
      if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
      out.emplace_back(e->d_name);
    }
    ::closedir(d);
    return out;
  }

 private:
  // Folders found open to this user's writes, remembered while folders are kept.
  mutable std::set<std::string> writable_folders_;
};

}  // namespace

std::unique_ptr<Host> NewDiskHost() { return std::make_unique<DiskHost>(); }

}  // namespace platform
