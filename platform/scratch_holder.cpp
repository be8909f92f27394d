// Scratch files of one command held in memory over another host, put on it only when
// they take the place of a lasting file or outlive the command.
#include "platform/scratch_holder.h"


#include "platform/host_base.h"

namespace platform {

// Only the folder part goes through the other host's Resolve; the last component keeps its given
// spelling, so "MISSIONX" in current folder "/c" gives "/c/MISSIONX", and in "/" gives "/MISSIONX"
// with no doubled slash.
std::string ScratchHolder::PathOf(const std::string& name) const {
  // A bare name (the usual case) needs no look-up: the current folder is resolved.
  const std::string folder_name = FolderOf(name);
  const std::string folder = folder_name.empty() ? target().CurrentFolder() : target().Resolve(folder_name);
  return (folder == "/" ? folder : folder + "/") + BaseName(name);
}

// Lower-casing makes "Missionx" and "MISSIONX" one held file.
std::string ScratchHolder::Key(const std::string& name) const { return Lower(PathOf(name)); }

// A held name resolves to the path it was first held under, in whatever case it is asked for.
std::string ScratchHolder::Resolve(const std::string& name) const {
  // With nothing held, Key and its folder look-up are skipped.
  if (held_.empty()) return target().Resolve(name);
  const auto found = held_.find(Key(name));
  return found == held_.end() ? target().Resolve(name) : found->second.path;
}

bool ScratchHolder::FileExists(const std::string& name) const {
  return (!held_.empty() && Holds(name)) || target().FileExists(name);
}

std::vector<std::string> ScratchHolder::FindFiles(const std::string& pattern) const {
  std::vector<std::string> names = target().FindFiles(pattern);
  if (held_.empty()) return names;
  const std::string folder = FolderOf(pattern);
  std::vector<KeptFile> kept;
  // Every held file goes to PutInListing as present, together with the lower-cased folder that the
  // pattern names, or else the current folder.
  for (const auto& [key, held] : held_) kept.push_back({held.path, true});
  PutInListing(names, Lower(folder.empty() ? target().CurrentFolder() : target().Resolve(folder)), pattern, kept);
  return names;
}

std::string ScratchHolder::ReadFile(const std::string& name) const { return *Bytes(name); }

// Looks first at held files, then at bytes already read (only while folders are kept), and reads
// the other host last.
std::shared_ptr<const std::string> ScratchHolder::Bytes(const std::string& name) const {
  if (!held_.empty()) {
    const auto found = held_.find(Key(name));
    if (found != held_.end()) return found->second.bytes;
  }
  if (keep_ == 0) return std::make_shared<const std::string>(target().ReadFile(name));
  const std::string path = target().Resolve(name);
  // Kept reads are keyed by the other host's Resolve of the name, not by Key.
  const auto kept = kept_reads_.find(path);
  if (kept != kept_reads_.end()) return kept->second;
  auto bytes = std::make_shared<const std::string>(target().ReadFile(name));
  // Stored only after ReadFile has returned, so a read that throws keeps nothing.
  kept_reads_.emplace(path, bytes);
  return bytes;
}

void ScratchHolder::Forget(const std::string& name) {
  if (!kept_reads_.empty()) kept_reads_.erase(target().Resolve(name));
}

// A nesting count: true, true, false leaves 1 and still keeps; one more false reaches 0 and drops
// every kept read. A false below 0 is held at 0, and each call is still passed on.
void ScratchHolder::KeepFolders(bool keep) {
  keep_ += keep ? 1 : -1;
  if (keep_ <= 0) {
    keep_ = 0;
    kept_reads_.clear();
  }
  target().KeepFolders(keep);
}

void ScratchHolder::WriteFile(const std::string& name, const std::string& bytes) {
  // Both the hold and any kept bytes go before the durable write, so later reads find the other
  // host's file.
  held_.erase(Key(name));
  Forget(name);
  target().WriteFile(name, bytes);
}

void ScratchHolder::WriteScratchFile(const std::string& name, const std::string& bytes) { HoldScratch(name, bytes); }

void ScratchHolder::HoldScratch(const std::string& name, std::string bytes) {
  // Tested before anything changes, so a refused name is not held and its kept bytes stay.
  target().CheckWritable(name);
  Forget(name);
  auto shared = std::make_shared<const std::string>(std::move(bytes));
  const std::string key = Key(name);
  const auto found = held_.find(key);
  if (found != held_.end())
    found->second.bytes = std::move(shared);  // the name it was first held under stays
  else
    held_.emplace(key, Held{PathOf(name), std::move(shared)});
}

void ScratchHolder::DropShadowed(const std::string& path) {
  Forget(path);
  // A held file stands for the other host's file of the same name, so dropping the hold removes
  // that file too, if it exists.
  if (target().FileExists(path)) target().DeleteFile(path);
}

void ScratchHolder::DeleteFile(const std::string& name) {
  Forget(name);
  const auto found = held_.find(Key(name));
  // A name that is not held is deleted by the other host and fails as that host would.
  if (found == held_.end()) return target().DeleteFile(name);
  const std::string path = found->second.path;
  held_.erase(found);
  DropShadowed(path);
}

void ScratchHolder::RenameFile(const std::string& from, const std::string& to) {
  Forget(from);
  Forget(to);
  const auto found = held_.find(Key(from));
  if (found == held_.end()) {
    // A held target counts as existing even when the other host has no file of that name.
    if (Holds(to)) throw Failure("File exists", 80, Resolve(to));
    return target().RenameFile(from, to);
  }
  // FileExists sees both held files and the other host's files.
  if (FileExists(to)) throw Failure("File exists", 80, Resolve(to));
  target().CheckWritable(to);  // a missing folder fails as the rename would
  MoveHeld(found, PathOf(to));
}

void ScratchHolder::MoveHeld(std::map<std::string, Held>::iterator found, std::string path) {
  Held moved{std::move(path), std::move(found->second.bytes)};
  // Copied before erase, which ends the iterator.
  const std::string old_path = found->second.path;
  held_.erase(found);
  // Replaces any file already held under the new key, as happens when RenameOver moves one held
  // file onto another.
  held_[Lower(moved.path)] = std::move(moved);
  DropShadowed(old_path);
}

void ScratchHolder::RenameOver(const std::string& from, const std::string& to) {
  Forget(from);
  Forget(to);
  const auto found = held_.find(Key(from));
  if (found == held_.end()) {
    // Any hold on the target is dropped; if the other host has no file there, a plain rename puts
    // the source there.
    if (held_.erase(Key(to)) != 0 && !target().FileExists(to)) return target().RenameFile(from, to);
    return target().RenameOver(from, to);
  }
  target().CheckWritable(to);  // a folder or a write-protected file in the way fails as the rename would
  // Both names held: the move stays in memory, and Resolve keeps the target's held spelling.
  if (Holds(to)) return MoveHeld(found, Resolve(to));
  const std::string old_path = found->second.path;
  // Written before the hold ends, so a failed write leaves the source held.
  target().WriteFile(to, *found->second.bytes);
  held_.erase(found);
  DropShadowed(old_path);
}

void ScratchHolder::PutOnDisk() {
  std::map<std::string, Held> held;
  // Swapped out first, so nothing is held afterwards even when writes fail.
  held.swap(held_);
  for (const auto& [key, file] : held) {
    try {
      Forget(file.path);
      // Goes to the other host's WriteScratchFile, not to its WriteFile.
      target().WriteScratchFile(file.path, *file.bytes);
    } catch (const Failure&) {
    }
  }
}

}  // namespace platform
