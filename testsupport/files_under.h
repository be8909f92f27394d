// Every file under a folder, as paths relative to it with "/" separators, and what a run
// added to it or took from it: for tests that check which files a run left behind.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>

namespace testsupport {

inline std::set<std::string> FilesUnder(const std::string& root) {
  std::set<std::string> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file()) files.insert(std::filesystem::relative(entry.path(), root).generic_string());
  return files;
}

// Every file under a folder with its bytes (scratch files that no listing shows too): for
// tests that check a run changed nothing.
inline std::map<std::string, std::string> FileContents(const std::string& root) {
  std::map<std::string, std::string> files;
  for (const std::string& file : FilesUnder(root)) {
    std::ifstream in(root + "/" + file, std::ios::binary);
    files[file] = std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  return files;
}

// The files under `root` that `before` does not list, and those of `before` gone.
inline std::set<std::string> FilesAdded(const std::string& root, const std::set<std::string>& before) {
  std::set<std::string> added;
  for (const std::string& file : FilesUnder(root))
    if (!before.count(file)) added.insert(file);
  return added;
}
inline std::set<std::string> FilesGone(const std::string& root, const std::set<std::string>& before) {
  std::set<std::string> gone;
  for (const std::string& file : before)
    if (!std::filesystem::exists(root + "/" + file)) gone.insert(file);
  return gone;
}

// What the user's cycle adds to a copy of the sample simulator folder: the missions QZD
// writes into campaigns\ and missions\ with its note of the flight results taken,
// KORVANE's patrol count and ZORV's listing.
inline const std::set<std::string>& SampleCycleFiles() {
  static const std::set<std::string> files = {"campaigns/Mission.dyn", "campaigns/Mission.mis",
                                              "campaigns/capcfg",      "missions/Mission.dyn",
                                              "missions/Mission.mis",  "qzd.flight",
                                              "qzd_campaign/Guadalcanal/director"};
  return files;
}

}  // namespace testsupport
