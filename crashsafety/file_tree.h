// A folder tree as a map of files (relative path with "/" separators -> bytes), read
// from and written to any Host. The crash-safety tests copy the sample into a folder
// with it, take the state of the folder between runs and compare states.
#pragma once

#include <map>
#include <string>

#include "platform/host.h"

namespace crashsafety {

using Files = std::map<std::string, std::string>;

// Every regular file under `root` (a host path), read through `host`.
Files ReadTree(const platform::Host& host, const std::string& root);
// Every regular file under `root` on the disk, read past the Host (which does not list
// the scratch files of its atomic rewrite).
Files ReadDiskTree(const std::string& root);
// Writes every file of `files` under `root`, creating the folders on the way.
void WriteTree(platform::Host& host, const std::string& root, const Files& files);
// The files of `files` under the relative folder `folder` ("" for all), with the
// folder taken off their paths.
Files SubTree(const Files& files, const std::string& folder);

// The sample simulator folder of the source tree, to stand under `root`. Its qzd.ini names
// the campaign folder relative to the main folder, as the campaign list stores a folder
// below it, so the files are the same wherever they stand.
Files SampleFiles(const std::string& root);

// A scratch file of the Host's atomic rewrite (platform::IsRewriteScratch of its name).
bool IsRewriteScratch(const std::string& path);
// ZORV's folder listing "director": made anew by every run, empty while it is made
// (the listing is created first so that it lists itself), read by nothing else.
bool IsFolderListing(const std::string& path);

}  // namespace crashsafety
