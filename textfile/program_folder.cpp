// The folder of the program file as invoked, made the Host's current folder at start.
#include "textfile/program_folder.h"

#include "platform/failure.h"

namespace textfile {

// E.g. "/usr/bin/zorv" gives "/usr/bin", "C:zorv" gives "C:", "/zorv" gives "/" and "zorv" gives
// "".
std::string ProgramFolderOf(const std::string& program_path) {
  std::size_t sep = program_path.find_last_of("\\/");
  std::size_t colon = program_path.find_last_of(':');
  if (sep == std::string::npos && colon == std::string::npos) return "";
  if (colon != std::string::npos && (sep == std::string::npos || colon > sep)) return program_path.substr(0, colon + 1);
  if (sep == 0) return program_path.substr(0, 1);  // a program in the root folder
  return program_path.substr(0, sep);
}

std::string InvokedProgramPath(const platform::Host& host, const std::string& argv0, const std::string& path_variable) {
  auto absolute = [&](const std::string& p) {
    // Relative paths are joined to the current folder without normalising, so "./x" stays in the
    // result.
    return (!p.empty() && p[0] == '/') ? p : host.CurrentFolder() + "/" + p;
  };
  if (argv0.find('/') != std::string::npos) return absolute(argv0);
  std::size_t start = 0;
  // The loop runs while start <= size, so an empty last entry after a trailing ":" is tried too;
  // empty entries mean ".".
  while (start <= path_variable.size()) {
    std::size_t end = path_variable.find(':', start);
    if (end == std::string::npos) end = path_variable.size();
    std::string dir = path_variable.substr(start, end - start);
    if (dir.empty()) dir = ".";
    std::string candidate = dir + "/" + argv0;
    if (host.FileExists(candidate)) return absolute(candidate);
    start = end + 1;
  }
  // When no folder on the path holds the program, argv0 is taken relative to the current folder.
  return absolute(argv0);
}

void EnterProgramFolder(platform::Host& host, const std::string& argv0, const std::string& path_variable) {
  std::string folder = ProgramFolderOf(InvokedProgramPath(host, argv0, path_variable));
  if (folder.empty()) return;
  // A Failure is swallowed so that the current folder stays as it was.
  try {
    host.SetCurrentFolder(folder);
  } catch (const platform::Failure&) {
  }
}

}  // namespace textfile
