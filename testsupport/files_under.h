// Every file under a folder, as paths relative to it with "/" separators: for tests that
// check which files a run added or left behind.
#pragma once

#include <filesystem>
#include <set>
#include <string>

namespace testsupport {

inline std::set<std::string> FilesUnder(const std::string& root) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.insert(std::filesystem::relative(entry.path(), root).generic_string());
  return files;
}

}  // namespace testsupport
