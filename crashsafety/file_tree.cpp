/*
 * Turns folder trees into maps of relative path to bytes and back: ReadTree walks a Host folder by
 * folder, ReadDiskTree walks the real disk directly, WriteTree lays a map down under a root, and
 * SubTree cuts one folder's files out of a map.
 */
#include "crashsafety/file_tree.h"

#include <filesystem>
#include <vector>

#include "platform/textlines.h"

namespace crashsafety {

namespace {

// Files of this folder go in under `prefix`, then each subfolder recurses with its name and "/"
// appended, so keys use "/" whatever the host.
void ReadFolder(const platform::Host& host, const std::string& folder, const std::string& prefix, Files& out) {
  for (const std::string& name : host.FindFiles(folder + "/*")) out[prefix + name] = host.ReadFile(folder + "/" + name);
  for (const std::string& sub : host.ListFolders(folder)) ReadFolder(host, folder + "/" + sub, prefix + sub + "/", out);
}

}  // namespace

Files ReadTree(const platform::Host& host, const std::string& root) {
  Files files;
  ReadFolder(host, root, "", files);
  return files;
}

Files ReadDiskTree(const std::string& root) {
  Files files;
  auto disk = platform::NewDiskHost();
  // Listing the disk directly also finds the rewrite's scratch files, which the Host hides.
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
    if (entry.is_regular_file()) {
      const std::string path = entry.path().generic_string();
      files[std::filesystem::relative(entry.path(), root).generic_string()] = disk->ReadFile(path);
    }
  return files;
}

void WriteTree(platform::Host& host, const std::string& root, const Files& files) {
  host.CreateFolder(root);
  for (const auto& [path, bytes] : files) {
    const std::string full = root + "/" + path;
    // Folders come first: "a/b/c.txt" under "/r" needs "/r/a/b".
    host.CreateFolder(platform::FolderOf(full));
    host.WriteFile(full, bytes);
  }
}

Files SubTree(const Files& files, const std::string& folder) {
  if (folder.empty()) return files;
  Files out;
  const std::string prefix = folder + "/";
  for (const auto& [path, bytes] : files)
    if (path.rfind(prefix, 0) == 0) out[path.substr(prefix.size())] = bytes;
  return out;
}

Files SampleFiles(const std::string& /*root*/) {
  auto disk = platform::NewDiskHost();
  Files files = ReadTree(*disk, std::string(SUITE_SOURCE_DIR) + "/sample");
  // Placeholder files of empty sample folders are not part of the tree.
  std::erase_if(files, [](const auto& file) { return platform::BaseName(file.first) == ".gitkeep"; });
  return files;
}

bool IsRewriteScratch(const std::string& path) { return platform::IsRewriteScratch(platform::BaseName(path)); }

bool IsFolderListing(const std::string& path) { return platform::BaseName(path) == "director"; }

}  // namespace crashsafety
