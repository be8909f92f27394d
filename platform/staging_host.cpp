// A command's file changes kept in memory and made together through a journal.
#include "platform/staging_host.h"


#include "platform/host_base.h"
#include "platform/textlines.h"

namespace platform {

namespace {

// These words name each entry's kind in the journal: a write takes the next two lines, scratch
// then target, and a delete takes one.
constexpr const char* kWrite = "write";
constexpr const char* kDelete = "delete";

// One change as the journal lists it: a new file (its scratch beside it) or a deletion.
struct Entry {
  std::string target;
  std::string scratch;                       // "" for a deletion
  std::shared_ptr<const std::string> bytes;  // null for a deletion (and when read back)
};

// The root is joined without a doubled slash: ("/", "a") gives "/a", and ("/c", "a") gives "/c/a".
std::string Child(const std::string& folder, const std::string& name) {
  return (folder == "/" ? folder : folder + "/") + name;
}

// The scratch file a commit writes a file's new content to, beside it.
std::string ScratchFor(const std::string& path) { return Child(ParentOf(path), ".~" + BaseName(path) + ".commit"); }

// A host path as the journal lists it: relative to the journal's folder when it lies
// below it (so a copy of the folder tree finishes its own commit), else whole.
std::string Listed(const std::string& folder, const std::string& path) {
  // With folder "/c", "/c/d/x" is listed as "d/x", while "/c" itself and "/cx/y" stay whole.
  const std::string prefix = folder == "/" ? folder : folder + "/";
  return path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0 ? path.substr(prefix.size())
                                                                                      : path;
}

// Undoes Listed: a leading '/' marks a whole path, and anything else is joined to the folder, so
// "d/x" in "/c" gives "/c/d/x".
std::string Unlisted(const std::string& folder, const std::string& listed) {
  return !listed.empty() && listed[0] == '/' ? listed : Child(folder, listed);
}

std::string JournalText(const std::string& folder, const std::vector<Entry>& entries) {
  std::vector<std::string> lines;
  for (const Entry& e : entries) {
    if (e.bytes) {
      // The scratch name comes before the target, the order ReadJournal expects.
      lines.insert(lines.end(), {kWrite, Listed(folder, e.scratch), Listed(folder, e.target)});
    } else {
      lines.insert(lines.end(), {kDelete, Listed(folder, e.target)});
    }
  }
  return JoinLines(lines);
}

// The entries of a journal; what is not an entry is passed over.
std::vector<Entry> ReadJournal(const Host& host, const std::string& name, const std::string& folder) {
  const std::vector<std::string> lines = ReadLines(host, name);
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // An entry needs all its lines, none of them empty; a write cut off after its scratch line at
    // the end of the file is passed over.
    if (lines[i] == kWrite && i + 2 < lines.size() && !lines[i + 1].empty() && !lines[i + 2].empty()) {
      // The scratch is at i+1 and the target at i+2, put into Entry's field order.
      entries.push_back({Unlisted(folder, lines[i + 2]), Unlisted(folder, lines[i + 1]), nullptr});
      i += 2;
    } else if (lines[i] == kDelete && i + 1 < lines.size() && !lines[i + 1].empty()) {
      entries.push_back({Unlisted(folder, lines[i + 1]), "", nullptr});
      i += 1;
    }
  }
  return entries;
}

// Relative entries are joined to this folder: the journal name's own folder, or the current one
// for a bare name.
std::string JournalFolder(const Host& host, const std::string& journal_name) {
  const std::string folder = FolderOf(journal_name);
  return folder.empty() ? host.CurrentFolder() : host.Resolve(folder);
}

}  // namespace

// Starts a fresh set of changes, dropping any staged earlier.
void StagingHost::Stage() {
  changes_.clear();
  bare_names_.clear();
  staging_ = true;
}

// Drops the staged changes unwritten; later calls go straight to the other host.
void StagingHost::Discard() {
  changes_.clear();
  bare_names_.clear();
  staging_ = false;
}

std::string StagingHost::PathOf(const std::string& name) const {
  const Change* change = Find(name);
  return change ? change->path : target().Resolve(name);
}

// bare_names_ is a cheap filter: a name whose lower-cased last component was never staged gives
// null before the other host resolves it.
const StagingHost::Change* StagingHost::Find(const std::string& name) const {
  if (changes_.empty() || !bare_names_.count(Lower(BaseName(name)))) return nullptr;
  const auto found = changes_.find(Lower(target().Resolve(name)));
  return found == changes_.end() ? nullptr : &found->second;
}

std::string StagingHost::Resolve(const std::string& name) const {
  const Change* change = Find(name);
  return change ? change->path : target().Resolve(name);
}

bool StagingHost::FileExists(const std::string& name) const {
  const Change* change = Find(name);
  // A staged deletion reads as absent even when the other host still has the file.
  return change ? change->bytes != nullptr : target().FileExists(name);
}

std::vector<std::string> StagingHost::FindFiles(const std::string& pattern) const {
  std::vector<std::string> names = target().FindFiles(pattern);
  if (changes_.empty()) return names;
  const std::string folder = FolderOf(pattern);
  std::vector<KeptFile> kept;
  // Staged deletions go in as not present.
  for (const auto& [key, change] : changes_) kept.push_back({change.path, change.bytes != nullptr});
  PutInListing(names, Lower(folder.empty() ? target().CurrentFolder() : target().Resolve(folder)), pattern, kept);
  return names;
}

const StagingHost::Change* StagingHost::Present(const std::string& name) const {
  const Change* change = Find(name);
  // A staged deletion reads as missing, naming the staged path.
  if (change && !change->bytes) throw Failure("File not found", 2, change->path);
  return change;
}

std::shared_ptr<const std::string> StagingHost::Bytes(const std::string& name) const {
  const Change* change = Present(name);
  return change ? change->bytes : std::make_shared<const std::string>(target().ReadFile(name));
}

std::string StagingHost::ReadFile(const std::string& name) const {
  const Change* change = Present(name);
  return change ? *change->bytes : target().ReadFile(name);
}

// Keyed by lower-cased path, so a later change of the name replaces the earlier one; PathOf
// returns an already staged path, so the first spelling is kept.
void StagingHost::Keep(const std::string& name, std::shared_ptr<const std::string> bytes) {
  const std::string path = PathOf(name);
  bare_names_.insert(Lower(BaseName(path)));
  changes_[Lower(path)] = Change{path, std::move(bytes)};
}

void StagingHost::WriteFile(const std::string& name, const std::string& bytes) {
  if (!staging_) return target().WriteFile(name, bytes);
  // Refusals come now, not at Commit.
  target().CheckWritable(name);
  Keep(name, std::make_shared<const std::string>(bytes));
}

void StagingHost::NeedFile(const std::string& name) const {
  // A folder is refused first; then staged changes count, so a file made in this command exists
  // and a staged deletion does not.
  if (target().FolderExists(name)) throw Failure("File access denied", 5, target().Resolve(name));
  if (!FileExists(name)) throw Failure("File not found", 2, PathOf(name));
}

void StagingHost::DeleteFile(const std::string& name) {
  if (!staging_) return target().DeleteFile(name);
  NeedFile(name);
  // Only a file the other host has can be tested; one made within the command has nothing there to
  // test.
  if (target().FileExists(name)) target().CheckWritable(name);
  Keep(name, nullptr);
}

void StagingHost::RenameFile(const std::string& from, const std::string& to) {
  if (!staging_) return target().RenameFile(from, to);
  NeedFile(from);
  if (FileExists(to) || target().FolderExists(to)) throw Failure("File exists", 80, PathOf(to));
  target().CheckWritable(to);
  // Taken before Keep(from, nullptr) drops the staged bytes of from; the shared pointer keeps them
  // alive.
  std::shared_ptr<const std::string> bytes = Bytes(from);
  Keep(from, nullptr);
  Keep(to, std::move(bytes));
}

void StagingHost::RenameOver(const std::string& from, const std::string& to) {
  if (!staging_) return target().RenameOver(from, to);
  NeedFile(from);
  target().CheckWritable(to);
  std::shared_ptr<const std::string> bytes = Bytes(from);
  // A rename onto the same name, in any case, stages only the write, not a deletion as well.
  const bool same = Lower(PathOf(from)) == Lower(PathOf(to));
  if (!same) Keep(from, nullptr);
  Keep(to, std::move(bytes));
}

void StagingHost::Commit(const Journal& journal) {
  // Staging ends and the changes are taken out before anything is written, so the writes below go
  // straight to the other host and a throw leaves this host not staging.
  staging_ = false;
  std::map<std::string, Change> changes;
  changes.swap(changes_);
  bare_names_.clear();
  std::vector<Entry> entries;
  for (auto& [key, change] : changes) {
    // A file made and deleted again within the command was never there.
    if (!change.bytes && !target().FileExists(change.path)) continue;
    entries.push_back({change.path, change.bytes ? ScratchFor(change.path) : "", change.bytes});
  }
  // With nothing to change, no journal is written.
  if (entries.empty()) return;

  // 1 to 3: nothing is changed until the journal is committed; a failure on the way
  // takes back what was written.
  const std::string folder = JournalFolder(target(), journal.prepared);
  // The prepared journal reaches the other host before any scratch file does, so a stop after this
  // point leaves a list of scratch files to remove.
  target().WriteFile(journal.prepared, JournalText(folder, entries));
  std::vector<std::string> written;
  // Points at the entry being written, so a failure names its target rather than its scratch file.
  const Entry* writing = nullptr;
  try {
    for (const Entry& e : entries) {
      if (!e.bytes) continue;
      writing = &e;
      target().WriteFile(e.scratch, *e.bytes);
      written.push_back(e.scratch);
    }
    writing = nullptr;
    // This rename is the point of commit: before it, RecoverCommit removes the scratch files;
    // after it, RecoverCommit finishes the changes.
    target().RenameOver(journal.prepared, journal.committed);
  } catch (const Failure& failure) {
    for (const std::string& scratch : written) {
      // Clean-up is best effort: each failure is passed over so the rest still runs, and the
      // original failure is the one thrown.
      try {
        target().DeleteFile(scratch);
      } catch (const Failure&) {
      }
    }
    try {
      target().DeleteFile(journal.prepared);
    } catch (const Failure&) {
    }
    // Names the entry's target when a scratch write failed, else the file the failure named.
    throw Failure(failure.what(), failure.code(), writing ? writing->target : failure.file());
  }

  // 4, 5: every change is made, also after one that fails (the journal then stays, and
  // the next start makes what is left).
  std::optional<Failure> first;
  for (const Entry& e : entries) {
    try {
      if (e.bytes) {
        target().RenameOver(e.scratch, e.target);
      } else if (target().FileExists(e.target)) {
        target().DeleteFile(e.target);
      }
    } catch (const Failure& failure) {
      if (!first) first = failure;
    }
  }
  // The committed journal stays, so RecoverCommit can finish the rest.
  if (first) throw *first;
  // Removed only once every change is made.
  target().DeleteFile(journal.committed);
}

// Finishes a committed journal and undoes a prepared one; each step checks before acting, so
// running it again after a stop partway gives the same result. Returns whether either journal was
// there.
bool RecoverCommit(Host& host, const Journal& journal) {
  bool found = false;
  if (host.FileExists(journal.committed)) {
    found = true;
    for (const Entry& e : ReadJournal(host, journal.committed, JournalFolder(host, journal.committed))) {
      if (!e.scratch.empty()) {
        // A scratch file that is gone was renamed over its file already.
        if (host.FileExists(e.scratch)) host.RenameOver(e.scratch, e.target);
      } else if (host.FileExists(e.target)) {
        host.DeleteFile(e.target);
      }
    }
    // Removed only after its entries are made; a throw above leaves it for the next start.
    host.DeleteFile(journal.committed);
  }
  if (host.FileExists(journal.prepared)) {
    found = true;
    // A prepared journal was never committed, so only its scratch files are removed and the
    // targets stay as they were.
    for (const Entry& e : ReadJournal(host, journal.prepared, JournalFolder(host, journal.prepared)))
      if (!e.scratch.empty() && host.FileExists(e.scratch)) host.DeleteFile(e.scratch);
    host.DeleteFile(journal.prepared);
  }
  return found;
}

}  // namespace platform
