// The folder listing that stands in for "dir > director": 8.3 short names and listing lines.
#include "preproc/folder_listing.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/failure.h"
#include "platform/textlines.h"

namespace zorv {
namespace {

bool ShortNameCharacter(unsigned char c) {
  return c >= 128 || std::isalnum(c) || (c != 0 && std::strchr("!#$%&'()-@^_`{}~", c) != nullptr);
}

std::string Lowercase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

std::string Capitals(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool ValidShortName(const std::string& name) {
  const std::size_t dot = name.find('.');
  const std::string base = name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
  if (base.empty() || base.size() > 8 || extension.size() > 3) return false;
  if (dot != std::string::npos && extension.empty()) return false;
  auto usable = [](const std::string& part) {
    return std::all_of(part.begin(), part.end(),
                       [](char c) { return ShortNameCharacter(static_cast<unsigned char>(c)); });
  };
  return usable(base) && usable(extension);
}

// Blanks and dots removed, other characters that a short name cannot hold turned into "_".
std::string UsableCharacters(const std::string& part) {
  std::string result;
  for (char c : part) {
    if (c == ' ' || c == '.') continue;
    result += ShortNameCharacter(static_cast<unsigned char>(c)) ? c : '_';
  }
  return Capitals(result);
}

std::string Padded(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : text + std::string(width - text.size(), ' ');
}

std::string Trimmed(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string EntryLine(const std::string& short_name, const std::string& size_or_dir, const std::string& long_name) {
  const std::size_t dot = short_name.find('.');
  const std::string base = short_name.substr(0, dot);
  const std::string extension = dot == std::string::npos ? "" : short_name.substr(dot + 1);
  std::string size = size_or_dir;
  if (size != "<DIR>")
    size = std::string(size.size() < 13 ? 13 - size.size() : 0, ' ') + size;
  else
    size = Padded(size, 13);
  return Padded(base, 8) + " " + Padded(extension, 3) + " " + size + " " + long_name;
}

}  // namespace

std::string ShortName(const std::string& long_name, const std::set<std::string>& taken) {
  if (ValidShortName(long_name)) return Capitals(long_name);
  std::string name = long_name;
  name.erase(0, std::min(name.find_first_not_of('.'), name.size()));  // leading dots go
  const std::size_t last_dot = name.rfind('.');
  const std::string base = UsableCharacters(name.substr(0, last_dot));
  const std::string extension =
      last_dot == std::string::npos ? "" : UsableCharacters(name.substr(last_dot + 1)).substr(0, 3);
  for (int number = 1;; ++number) {
    const std::string tail = "~" + std::to_string(number);
    const std::string candidate =
        base.substr(0, std::min<std::size_t>(6, 8 - tail.size())) + tail + (extension.empty() ? "" : "." + extension);
    if (taken.count(candidate) == 0) return candidate;
  }
}

std::vector<std::string> ListingLines(const platform::Host& host, const std::string& empty_file) {
  struct Entry {
    std::string name;
    bool folder;
  };
  std::vector<Entry> entries;
  for (const std::string& folder : host.ListFolders(".")) entries.push_back({folder, true});
  std::vector<std::string> files = host.FindFiles("*");
  // The file shown empty: the one of its name here, else a new one among the others.
  std::string empty_name;
  if (!empty_file.empty()) {
    const std::string path = host.Resolve(empty_file);
    const std::string folder = platform::FolderOf(path);
    if ((folder.empty() ? "/" : folder) == host.CurrentFolder()) empty_name = platform::BaseName(path);
  }
  if (!empty_name.empty() && std::find(files.begin(), files.end(), empty_name) == files.end()) {
    files.push_back(empty_name);
    std::sort(files.begin(), files.end(), [](const std::string& a, const std::string& b) {
      const std::string la = Lowercase(a), lb = Lowercase(b);
      return la != lb ? la < lb : a < b;
    });
  }
  for (const std::string& file : files) entries.push_back({file, false});
  // Valid 8.3 names first take their own short names; the others are numbered around them.
  std::set<std::string> taken;
  for (const Entry& entry : entries)
    if (ValidShortName(entry.name)) taken.insert(Capitals(entry.name));
  std::vector<std::string> lines;
  for (const Entry& entry : entries) {
    std::string short_name = entry.name;
    if (ValidShortName(entry.name)) {
      short_name = Capitals(entry.name);
    } else {
      short_name = ShortName(entry.name, taken);
      taken.insert(short_name);
    }
    std::string size = "<DIR>";
    if (!entry.folder && entry.name == empty_name) {
      size = "0";
    } else if (!entry.folder) {
      try {
        size = std::to_string(host.ReadFile(entry.name).size());
      } catch (const platform::Failure&) {
        size = "0";  // listed all the same, as a file that cannot be read
      }
    }
    lines.push_back(EntryLine(short_name, size, entry.name));
  }
  return lines;
}

std::optional<ListedEntry> ReadListingLine(const std::string& line) {
  if (line.size() < 13 || line[8] != ' ' || line[12] != ' ') return std::nullopt;
  const std::string base = Trimmed(line.substr(0, 8));
  const std::string extension = Trimmed(line.substr(9, 3));
  if (base.empty()) return std::nullopt;
  ListedEntry entry;
  entry.short_name = extension.empty() ? base : base + "." + extension;
  entry.folder = line.compare(13, 5, "<DIR>") == 0;
  return entry;
}

void RunCommandLine(platform::Host& host, const std::string& command_line) {
  const std::size_t arrow = command_line.find('>');
  const std::string command = Capitals(Trimmed(command_line.substr(0, arrow)));
  const std::string target = arrow == std::string::npos ? "" : Trimmed(command_line.substr(arrow + 1));
  if (command != "DIR" || target.empty() || target.find('>') != std::string::npos)
    throw platform::Failure("Illegal function call", 5);
  // The redirection is the interpreter's business: when the file cannot be written the
  // command ends without a listing, and the caller finds no file.
  // The file is written once, with the listing that shows it as the redirection has
  // just made it (empty). When the listing cannot be written the file is left empty.
  try {
    host.CheckWritable(target);
  } catch (const platform::Failure&) {
    return;
  }
  try {
    host.WriteFile(target, platform::JoinLines(ListingLines(host, target)));
  } catch (const platform::Failure&) {
    try {
      host.WriteFile(target, "");
    } catch (const platform::Failure&) {
    }
  }
}

}  // namespace zorv
