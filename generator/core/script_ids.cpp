// Ids and names of the script blocks, each given once per generation.
#include "generator/core/script_ids.h"

namespace qzd {

int ScriptIds::Take(Kind kind, int wanted) {
  std::unordered_set<int>& taken = taken_[kind];
  if (taken.insert(wanted).second) return wanted;
  int& next = next_moved_[kind];
  while (!taken.insert(next).second) ++next;
  return next++;
}

std::string ScriptIds::TakeName(const std::string& wanted) {
  if (names_.insert(wanted).second) return wanted;
  for (int n = 2;; ++n) {
    std::string name = wanted + "_" + std::to_string(n);
    if (names_.insert(name).second) return name;
  }
}

void ScriptIds::Clear() {
  for (auto& taken : taken_) taken.clear();
  next_moved_.fill(kMovedIds);
  names_.clear();
}

}  // namespace qzd
