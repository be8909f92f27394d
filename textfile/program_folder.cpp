#include "textfile/program_folder.h"

#include "platform/failure.h"

namespace textfile {

std::string ProgramFolderOf(const std::string& programPath) {
  std::size_t sep = programPath.find_last_of("\\/");
  std::size_t colon = programPath.find_last_of(':');
  if (sep == std::string::npos && colon == std::string::npos) return "";
  if (colon != std::string::npos && (sep == std::string::npos || colon > sep)) return programPath.substr(0, colon + 1);
  if (sep == 0) return programPath.substr(0, 1);  // a program in the root folder
  return programPath.substr(0, sep);
}

std::string InvokedProgramPath(const platform::Host& host, const std::string& argv0, const std::string& pathVariable) {
  auto absolute = [&](const std::string& p) {
    return (!p.empty() && p[0] == '/') ? p : host.CurrentFolder() + "/" + p;
  };
  if (argv0.find('/') != std::string::npos) return absolute(argv0);
  std::size_t start = 0;
  while (start <= pathVariable.size()) {
    std::size_t end = pathVariable.find(':', start);
    if (end == std::string::npos) end = pathVariable.size();
    std::string dir = pathVariable.substr(start, end - start);
    if (dir.empty()) dir = ".";
    std::string candidate = dir + "/" + argv0;
    if (host.FileExists(candidate)) return absolute(candidate);
    start = end + 1;
  }
  return absolute(argv0);
}

void EnterProgramFolder(platform::Host& host, const std::string& argv0, const std::string& pathVariable) {
  std::string folder = ProgramFolderOf(InvokedProgramPath(host, argv0, pathVariable));
  if (folder.empty()) return;
  try {
    host.SetCurrentFolder(folder);
  } catch (const platform::Failure&) {
  }
}

}  // namespace textfile
