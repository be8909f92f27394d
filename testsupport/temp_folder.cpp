// A temporary folder on disk for a test, removed at its end.
#include "testsupport/temp_folder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace testsupport {

TempFolder::TempFolder() {
  // mkdtemp overwrites the trailing XXXXXX inside templ's own buffer, so path_ takes the modified
  // string.
  std::string templ = (fs::temp_directory_path() / "suite-XXXXXX").string();
  if (!mkdtemp(templ.data())) throw std::runtime_error("mkdtemp failed");
  path_ = templ;
}

TempFolder::~TempFolder() {
  // The error_code overload keeps the destructor from throwing. A folder that cannot be removed is
  // left behind.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void TempFolder::Write(const std::string& relative, const std::string& bytes) const {
  const fs::path p = At(relative);
  // Creates any missing parent folders. trunc replaces an existing file's content.
  fs::create_directories(p.parent_path());
  std::ofstream out(p, std::ios::binary | std::ios::trunc);
  out << bytes;
}

std::string TempFolder::Read(const std::string& relative) const {
  std::ifstream in(At(relative), std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + At(relative));
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool TempFolder::Exists(const std::string& relative) const { return fs::exists(At(relative)); }

void TempFolder::CopyTree(const std::string& from, const std::string& relative) const {
  fs::create_directories(At(relative));
  // The target is made first. The contents of `from` land inside it, replacing files of the same
  // name.
  fs::copy(from, At(relative), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

}  // namespace testsupport
