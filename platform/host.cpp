// Shared parts of both hosts: Windows-style name handling, case-insensitive
// resolution and wildcard search over two primitives (what kind of entry a host
// path is, and the names in a folder).
#include "platform/host_base.h"

#include <algorithm>
#include <cctype>

namespace platform {

// Each char goes through unsigned char before std::tolower, so bytes above 127 are passed as
// non-negative values rather than negative chars.
std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// Splits on either separator and drops empty parts, so "a//b\" gives {"a","b"}. A leading
// separator leaves no trace here, so Resolve checks for it itself.
std::vector<std::string> Components(const std::string& name) {
  std::vector<std::string> parts;
  std::string cur;
  for (char c : name) {
    if (IsSeparator(c)) {
      if (!cur.empty()) parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  if (!cur.empty()) parts.push_back(cur);
  return parts;
}

// Keeps the root from producing "//name".
std::string Child(const std::string& folder, const std::string& name) {
  return folder == "/" ? "/" + name : folder + "/" + name;
}

// Only the latest star is remembered. On a mismatch the star is made to swallow one more character
// of `s`, and matching retries from just after the star. For "*.qzd" against "a.qzd", the first
// retry skips "a", then ".qzd" matches.
bool WildMatch(const char* pat, const char* s) {
  // Iterative "*" and "?" matching with backtracking to the last star.
  const char* star = nullptr;
  const char* after = nullptr;
  while (*s) {
    if (*pat == '?' || (*pat != '*' && *pat == *s)) {
      ++pat;
      ++s;
    } else if (*pat == '*') {
      star = pat++;
      after = s;
    } else if (star) {
      pat = star + 1;
      s = ++after;
    } else {
      return false;
    }
  }
  while (*pat == '*') ++pat;
  return *pat == 0;
}

}  // namespace

// Names with the same lower-case form fall back to byte order, so the result is the same whatever
// order they came in. "Ships.qzd" sorts before "ships.qzd" because 'S' is less than 's'.
void SortNames(std::vector<std::string>& names) {
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    return la != lb ? la < lb : a < b;
  });
}

namespace {

bool SameIgnoringCase(const std::string& a, const std::string& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

// The name of `names` equal to `part` without regard to case that comes first in the
// listing order (SortNames), or "" when there is none: of names with the same
// lower-case form, the least by byte order.
std::string FirstCaseTwin(const std::vector<std::string>& names, const std::string& part) {
  const std::string* first = nullptr;
  for (const auto& n : names)
    if (SameIgnoringCase(n, part) && (first == nullptr || n < *first)) first = &n;
  return first == nullptr ? std::string() : *first;
}

}  // namespace

// An empty folder yields the bare name.
std::string JoinName(const std::string& folder, const std::string& name) {
  if (folder.empty()) return name;
  if (IsSeparator(folder.back())) return folder + name;
  return folder + "\\" + name;
}

std::string BaseName(const std::string& name) {
  const auto p = name.find_last_of("\\/");
  return p == std::string::npos ? name : name.substr(p + 1);
}

std::string FolderOf(const std::string& name) {
  const auto p = name.find_last_of("\\/");
  return p == std::string::npos ? std::string() : name.substr(0, p);
}

// Only "/" counts as a separator here. "/a" and "/" both give "/", and "/a/b" gives "/a".
std::string ParentOf(const std::string& path) {
  const auto p = path.find_last_of('/');
  if (p == std::string::npos || p == 0) return "/";
  return path.substr(0, p);
}

std::string ShownFileName(const std::string& file, const std::string& start_folder) {
  // Requires the file to be strictly longer than the folder plus "/". A file equal to the start
  // folder stays whole, and "/home/pilot/si" is no prefix of "/home/pilot/sim/...".
  if (start_folder.empty() || start_folder == "/") return file;
  const std::string below = start_folder + "/";
  if (file.size() > below.size() && file.compare(0, below.size(), below) == 0) return file.substr(below.size());
  return file;
}

std::string ShownPlace(const Failure& failure, const std::string& start_folder) {
  if (failure.file().empty()) return std::string();
  std::string place = ShownFileName(failure.file(), start_folder);
  if (failure.line() > 0) place += ", line " + std::to_string(failure.line());
  return place;
}

bool IsRewriteScratch(const std::string& name) {
  // The ".~" prefix plus at least one character of name, a dot and six characters needs at least
  // 10 bytes. In ".~ships.qzd.Ab12Cd" (18 bytes), index 11 is the dot.
  return name.size() >= 10 && name.compare(0, 2, ".~") == 0 && name[name.size() - 7] == '.';
}

bool MatchesPattern(const std::string& pattern, const std::string& name) {
  return WildMatch(Lower(pattern).c_str(), Lower(name).c_str());
}

void PutInListing(std::vector<std::string>& names, const std::string& folder_key, const std::string& pattern,
                  const std::vector<KeptFile>& kept) {
  const std::string mask = BaseName(pattern);
  bool added = false;
  for (const KeptFile& file : kept) {
    // `folder_key` is already lower case, so each kept file's folder is lowered before comparing.
    if (Lower(ParentOf(file.path)) != folder_key) continue;
    const std::string name = BaseName(file.path);
    if (!MatchesPattern(mask, name)) continue;
    const auto listed =
        std::find_if(names.begin(), names.end(), [&](const std::string& n) { return Lower(n) == Lower(name); });
    if (!file.present && listed != names.end()) names.erase(listed);
    if (file.present && listed == names.end()) {
      names.push_back(name);
      added = true;
    }
  }
  // Erasing keeps the existing order, so only an append needs a new sort.
  if (added) SortNames(names);
}

std::string HostBase::Resolve(const std::string& name) const {
  // Cache keys are names as given, which depend on the current folder; SetCurrentFolder clears the
  // cache when that folder changes.
  if (keep_ > 0) {
    const auto it = resolved_.find(name);
    if (it != resolved_.end()) return it->second.path;
  }
  // A name with no leading separator starts from the current folder, even an empty one.
  std::string path = (!name.empty() && IsSeparator(name[0])) ? "/" : CurrentFolder();
  // Once a component is missing, nothing below it can exist. Later components are then taken as
  // given without more look-ups.
  bool exists = true;  // while every component so far exists, look for case twins
  for (const std::string& part : Components(name)) {
    if (part == ".") continue;
    if (part == "..") {
      // ParentOf("/") is "/", so ".." never climbs above the root.
      path = ParentOf(path);
      continue;
    }
    std::string next = Child(path, part);
    // An exact name that exists wins; only a missing one is looked for among the folder's names
    // ignoring case.
    if (exists && KeptKindOf(next) == Kind::kNone) {
      std::string found;
      if (KeptKindOf(path) == Kind::kFolder) found = FirstCaseTwin(KeptChildren(path), part);
      if (found.empty())
        exists = false;
      else
        next = Child(path, found);
    }
    path = next;
  }
  // The entry keeps the resolved path with its kind not yet known; KindOfName fills the kind in
  // later.
  if (keep_ > 0) resolved_.emplace(name, Resolved{path});
  return path;
}

HostBase::Kind HostBase::KindOfName(const std::string& name) const {
  // While keeping, Resolve always leaves an entry for `name`, so the second find after it cannot
  // miss.
  if (keep_ == 0) return KindOf(Resolve(name));
  auto it = resolved_.find(name);
  if (it == resolved_.end()) {
    Resolve(name);
    it = resolved_.find(name);
  }
  Resolved& r = it->second;
  if (!r.kind_known) {
    r.kind = KeptKindOf(r.path);
    r.kind_known = true;
  }
  return r.kind;
}

bool HostBase::FileExists(const std::string& name) const { return KindOfName(name) == Kind::kFile; }

bool HostBase::FolderExists(const std::string& name) const { return KindOfName(name) == Kind::kFolder; }

std::vector<std::string> HostBase::FindFiles(const std::string& pattern) const {
  const auto p = pattern.find_last_of("\\/");
  // The folder part keeps its trailing separator: "nowhere\*.qzd" gives "nowhere\" and "*.qzd".
  // Components drops the empty tail, and a bare mask searches ".".
  const std::string folder = p == std::string::npos ? std::string(".") : pattern.substr(0, p + 1);
  const std::string mask = p == std::string::npos ? pattern : pattern.substr(p + 1);
  const std::string dir = Resolve(folder);
  std::vector<std::string> out;
  if (KeptKindOf(dir) != Kind::kFolder) return out;
  for (const auto& n : KeptChildren(dir)) {
    // Sub-folders and rewrite scratch files are left out even when they match the mask.
    if (MatchesPattern(mask, n) && !IsRewriteScratch(n) && KeptKindOf(Child(dir, n)) == Kind::kFile) out.push_back(n);
  }
  SortNames(out);
  return out;
}

std::vector<std::string> HostBase::ListFolders(const std::string& name) const {
  const std::string dir = Resolve(name);
  std::vector<std::string> out;
  if (KeptKindOf(dir) != Kind::kFolder) return out;
  for (const auto& n : KeptChildren(dir)) {
    if (KeptKindOf(Child(dir, n)) == Kind::kFolder) out.push_back(n);
  }
  SortNames(out);
  return out;
}

void HostBase::SetCurrentFolder(const std::string& name) {
  const std::string dir = Resolve(name);
  // The code 3 and the resolved path go into the Failure.
  if (KeptKindOf(dir) != Kind::kFolder) throw Failure("Path not found", 3, dir);
  // Resolved names are relative to the current folder, so they go when it changes.
  if (dir != current_) resolved_.clear();
  current_ = dir;
}

void HostBase::KeepFolders(bool keep) {
  // A counter lets pairs nest. Only when it drops to zero (or below, clamped) are all three caches
  // dropped.
  keep_ += keep ? 1 : -1;
  if (keep_ > 0) return;
  keep_ = 0;
  kinds_.clear();
  children_.clear();
  resolved_.clear();
}

HostBase::Kind HostBase::KeptKindOf(const std::string& path) const {
  if (keep_ == 0) return KindOf(path);
  const auto it = kinds_.find(path);
  if (it != kinds_.end()) return it->second;
  // A kNone result is remembered too. A file made behind the host's back stays unseen until Forget
  // or the end of keeping.
  return kinds_[path] = KindOf(path);
}

std::vector<std::string> HostBase::KeptChildren(const std::string& folder) const {
  if (keep_ == 0) return Children(folder);
  const auto it = children_.find(folder);
  if (it != children_.end()) return it->second;
  return children_[folder] = Children(folder);
}

namespace {

// Erases `path` and every key below it ("path/...").
template <typename Map>
void EraseTree(Map& map, const std::string& path) {
  map.erase(path);
  // For "/" the prefix "/" covers every absolute key. Keys starting with the prefix form one
  // contiguous run in the ordered map, starting at lower_bound.
  const std::string prefix = path == "/" ? "/" : path + "/";
  for (auto it = map.lower_bound(prefix); it != map.end() && it->first.compare(0, prefix.size(), prefix) == 0;)
    it = map.erase(it);
}

}  // namespace

void HostBase::Forget(const std::string& path) {
  if (keep_ == 0) return;
  // Any resolved name may pass through `path`, so all of them go.
  resolved_.clear();
  EraseTree(kinds_, path);
  EraseTree(children_, path);
  // The folder's kept listing stays, brought up to date for this one name by asking
  // for its kind again (one look-up instead of listing the folder anew).
  const auto folder = children_.find(ParentOf(path));
  // The root is in no folder's listing.
  if (folder == children_.end() || path == "/") return;
  const std::string name = path.substr(path.find_last_of('/') + 1);
  std::vector<std::string>& names = folder->second;
  // Removing the name first, then adding it back only if KindOf (asked anew, its entry erased
  // above) finds it, leaves it listed at most once. The listing is left unsorted; FindFiles and
  // ListFolders sort what they return.
  names.erase(std::remove(names.begin(), names.end(), name), names.end());
  if (KeptKindOf(path) != Kind::kNone) names.push_back(name);
}

}  // namespace platform
