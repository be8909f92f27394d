// A fresh folder under the system's temporary folder for one test, removed with
// everything in it when the object goes. Helpers to write and read files there.
#pragma once

#include <string>

namespace testsupport {

class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  // Absolute host path, "/" separators, no trailing "/".
  const std::string& path() const { return path_; }
  // path() + "/" + relative name ("/" separators); folders on the way are created by Write.
  std::string At(const std::string& relative) const { return path_ + "/" + relative; }
  void Write(const std::string& relative, const std::string& bytes) const;
  std::string Read(const std::string& relative) const;
  bool Exists(const std::string& relative) const;
  // Copies a whole folder tree (such as the sample simulator folder) into relative.
  void CopyTree(const std::string& from, const std::string& relative) const;

 private:
  std::string path_;
};

}  // namespace testsupport
