// The real file system behind Host. Rewrites go to a scratch file beside the target
// that is then renamed over it, so a crash or a full disk never leaves a file cut short.
#include <dirent.h>
#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstring>

#include "platform/host_base.h"

namespace platform {

namespace {

[[noreturn]] void FailFromErrno(int err) {
  switch (err) {
    case ENOENT:
      throw Failure("File not found", 2);
    case ENOTDIR:
      throw Failure("Path not found", 3);
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS:
      throw Failure("File access denied", 5);
    case ENOSPC:
    case EDQUOT:
      throw Failure("Disk full", 101);
    case EEXIST:
      throw Failure("File exists", 80);
    default:
      throw Failure("I/O error " + std::to_string(err), err);
  }
}

// A file that this user may not change: no write permission for its owner (the
// read-only mark; root too is refused), or none for this user.
bool WriteProtected(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  return (st.st_mode & S_IWUSR) == 0 || ::access(path.c_str(), W_OK) != 0;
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
    if (KeptKindOf(path) == Kind::kFolder) throw Failure("File access denied", 5);
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) FailFromErrno(errno);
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
        FailFromErrno(err);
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
    if (::stat(path.c_str(), &st) == 0) mode = st.st_mode & 07777;
    const std::string prefix = ".~" + LastComponent(path) + ".";
    RemoveStaleScratch(folder, prefix);
    std::string scratch = (folder == "/" ? "/" : folder + "/") + prefix + "XXXXXX";
    const int fd = ::mkstemp(scratch.data());
    if (fd < 0) FailFromErrno(errno);
    std::size_t done = 0;
    while (done < bytes.size()) {
      const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
      if (n < 0) {
        if (errno == EINTR) continue;
        const int err = errno;
        ::close(fd);
        ::unlink(scratch.c_str());
        FailFromErrno(err);
      }
      done += static_cast<std::size_t>(n);
    }
    ::fchmod(fd, mode);
    if ((durable && ::fsync(fd) != 0) || ::close(fd) != 0) {
      const int err = errno;
      ::unlink(scratch.c_str());
      FailFromErrno(err);
    }
    if (::rename(scratch.c_str(), path.c_str()) != 0) {
      const int err = errno;
      ::unlink(scratch.c_str());
      FailFromErrno(err);
    }
  }

  void CheckWritable(const std::string& name) const override {
    const std::string path = Resolve(name);
    const std::string folder = ParentOf(path);
    if (KeptKindOf(folder) != Kind::kFolder) throw Failure("Path not found", 3);
    if (KeptKindOf(path) == Kind::kFolder || WriteProtected(path)) throw Failure("File access denied", 5);
    if (::access(folder.c_str(), W_OK | X_OK) != 0) FailFromErrno(errno);
  }

  void DeleteFile(const std::string& name) override {
    const std::string path = Resolve(name);
    const ForgetAfter forget(*this, path);
    const Kind kind = KeptKindOf(path);
    if (kind == Kind::kNone) throw Failure("File not found", 2);
    if (kind == Kind::kFolder || WriteProtected(path)) throw Failure("File access denied", 5);
    if (::unlink(path.c_str()) != 0) FailFromErrno(errno);
  }

  void RenameFile(const std::string& from, const std::string& to) override {
    const std::string src = Resolve(from);
    if (KeptKindOf(src) == Kind::kNone) throw Failure("File not found", 2);
    const std::string dst = Resolve(to);
    const ForgetAfter forget_from(*this, src), forget_to(*this, dst);
    if (KeptKindOf(dst) != Kind::kNone) throw Failure("File exists", 80);
    if (KeptKindOf(ParentOf(dst)) != Kind::kFolder) throw Failure("Path not found", 3);
    if (::renameat2(AT_FDCWD, src.c_str(), AT_FDCWD, dst.c_str(), RENAME_NOREPLACE) != 0) {
      if (errno != EINVAL && errno != ENOSYS) FailFromErrno(errno);
      // The file system cannot refuse atomically; the test above stands.
      if (::rename(src.c_str(), dst.c_str()) != 0) FailFromErrno(errno);
    }
  }

  void RenameOver(const std::string& from, const std::string& to) override {
    const std::string src = Resolve(from);
    if (KeptKindOf(src) != Kind::kFile) throw Failure("File not found", 2);
    const std::string dst = Resolve(to);
    const ForgetAfter forget_from(*this, src), forget_to(*this, dst);
    if (KeptKindOf(ParentOf(dst)) != Kind::kFolder) throw Failure("Path not found", 3);
    if (KeptKindOf(dst) == Kind::kFolder || WriteProtected(dst)) throw Failure("File access denied", 5);
    if (::rename(src.c_str(), dst.c_str()) != 0) FailFromErrno(errno);
  }

  void CreateFolder(const std::string& name) override {
    const std::string path = Resolve(name);
    const ForgetAfter forget(*this, path);
    if (KeptKindOf(path) == Kind::kFolder) return;
    if (path != "/" && KeptKindOf(ParentOf(path)) != Kind::kFolder) CreateFolder(ParentOf(path));
    if (::mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) FailFromErrno(errno);
  }

 protected:
  Kind KindOf(const std::string& path) const override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return Kind::kNone;
    if (S_ISDIR(st.st_mode)) return Kind::kFolder;
    if (S_ISREG(st.st_mode)) return Kind::kFile;
    return Kind::kNone;
  }

  // Removes the scratch files that a cut-off rewrite left: `prefix` and six characters.
  void RemoveStaleScratch(const std::string& folder, const std::string& prefix) const {
    for (const std::string& n : KeptChildren(folder)) {
      if (n.size() == prefix.size() + 6 && n.starts_with(prefix) && IsRewriteScratch(n))
        ::unlink((folder == "/" ? "/" : folder + "/").append(n).c_str());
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
};

}  // namespace

std::unique_ptr<Host> NewDiskHost() { return std::make_unique<DiskHost>(); }

}  // namespace platform
