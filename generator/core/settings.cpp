// A chosen name as qzd.ini keeps it: relative to the main folder below it.
#include "generator/core/settings.h"

#include <algorithm>

namespace qzd {

std::string StoredBelowMainFolder(const Settings& s, const std::string& chosen) {
  std::string main = s.MainOrStartFolder();
  while (!main.empty() && (main.back() == '\\' || main.back() == '/')) main.pop_back();
  std::replace(main.begin(), main.end(), '\\', '/');
  std::string name = chosen;
  std::replace(name.begin(), name.end(), '\\', '/');
  const std::string below = main + "/";
  if (main.empty() || name.size() <= below.size() || name.compare(0, below.size(), below) != 0) return chosen;
  std::string relative = name.substr(below.size());
  // "." or ".." would name another place from another main folder: kept in full.
  for (std::size_t at = 0; at <= relative.size();) {
    const std::size_t end = std::min(relative.find('/', at), relative.size());
    const std::string part = relative.substr(at, end - at);
    if (part == "." || part == "..") return chosen;
    at = end + 1;
  }
  std::replace(relative.begin(), relative.end(), '/', '\\');
  return relative;
}

}  // namespace qzd
