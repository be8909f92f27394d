// Sequential text files over the Host: numbered open files, line and item reads, lines
// collected for writing, deletion by pattern and renaming, with their failure codes.
#include "textfile/text_files.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/failure.h"
#include "textfile/error_codes.h"

namespace textfile {

namespace {

// Maps a host failure to a code by its message text; any other message gives `fallback`.
int CodeOf(const platform::Failure& f, int fallback) {
  std::string m = f.what();
  if (m == "File not found") return kFileNotFound;
  if (m == "Path not found") return kPathNotFound;
  if (m == "File access denied") return kPermissionDenied;
  return fallback;
}

bool IsLineStop(char c) { return c == '\r' || c == '\n' || c == 26; }

// The first CR, LF or byte 26 in [from, end), or end. Eight bytes are looked at a time:
// every stop byte is below 27, and the first byte below 27 in a word is told by the
// lowest flag of the word's test (bytes in memory order on a little-endian machine).
const char* LineStop(const char* from, const char* end) {
#if defined(__SSE2__)
  // Sixteen bytes at a time: a byte is below 27 when its unsigned minimum with 26 is
  // itself (every stop byte is); the block's first such byte that is a stop ends the line.
  const __m128i kBelow = _mm_set1_epi8(26);
  // A byte is flagged when its unsigned minimum with 26 equals itself, so tabs and other low bytes
  // are flagged as well; the mask's bits are tried from the lowest, and a block whose flagged
  // bytes are all non-stops is passed whole.
  while (end - from >= 16) {
    const __m128i block = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from));
    unsigned mask = static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(_mm_min_epu8(block, kBelow), block)));
    for (; mask != 0; mask &= mask - 1) {
      const char* const low = from + std::countr_zero(mask);
      if (IsLineStop(*low)) return low;
    }
    from += 16;
  }
#endif
  constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
  constexpr std::uint64_t kHighs = 0x8080808080808080ULL;
  if constexpr (std::endian::native == std::endian::little) {
    while (end - from >= 8) {
      std::uint64_t word;
      std::memcpy(&word, from, sizeof word);
      // Sets a byte's high bit for each byte below 27, but a borrow can also flag bytes above the
      // first real one, so only the lowest flag is trusted. With "a\tb\r" at the start of a word,
      // the tab at offset 1 is flagged first; it is no stop, so the scan restarts at offset 2.
      const std::uint64_t low_bytes = (word - kOnes * 27) & ~word & kHighs;
      if (low_bytes == 0) {
        from += 8;
        continue;
      }
      const char* low = from + std::countr_zero(low_bytes) / 8;
      if (IsLineStop(*low)) return low;
      from = low + 1;
    }
  }
  while (from != end && !IsLineStop(*from)) ++from;
  // A line with no stop ends at `end`, so a last line without an end is returned whole.
  return from;
}

}  // namespace

// "C:x" gives the drive code because the drive test runs before the general colon test, while
// "ab:c" gives kBadFileName.
int CheckFileName(const std::string& name, bool wildcards_allowed) {
  if (name.empty()) return kBadFileName;
  for (unsigned char c : name) {
    if (c < 32 || c == '<' || c == '>' || c == '"' || c == '|') return kBadFileName;
    if (!wildcards_allowed && (c == '*' || c == '?')) return kBadFileName;
  }
  if (name.size() >= 2 && name[1] == ':') return kDeviceUnavailable;
  if (name.find(':') != std::string::npos) return kBadFileName;
  return 0;
}

TextFiles::~TextFiles() { CloseAll(); }

bool TextFiles::OpenName(const std::string& resolved) const {
  for (const auto& [n, f] : open_)
    if (f.resolved == resolved) return true;
  return false;
}

int TextFiles::OpenForReading(const std::string& name, int number) {
  OpenFile f;
  f.name = name;
  f.resolved = holder_.Resolve(name);
  // The name is noted before the number is checked, so a later NotOpen on this number names this
  // file even when this opening fails.
  Tried(number, f.resolved);
  if (!ValidNumber(number)) return Failed(kBadFileNameOrNumber, f.resolved);
  if (IsOpen(number)) return Failed(kFileAlreadyOpen, f.resolved);
  if (int c = CheckFileName(name)) return Failed(c, f.resolved);
  // A name with a folder part whose folder is missing gives kPathNotFound; a bare name, or one
  // whose folder exists, gives kFileNotFound.
  if (!holder_.FileExists(name)) {
    std::string folder = platform::FolderOf(name);
    if (!folder.empty() && !holder_.FolderExists(folder)) return Failed(kPathNotFound, f.resolved);
    return Failed(kFileNotFound, f.resolved);
  }
  try {
    f.read = holder_.Bytes(name);  // a scratch file of the run is read where it is held
  } catch (const platform::Failure& e) {
    return Failed(CodeOf(e, kFileNotFound), f.resolved);
  }
  // A file whose first byte is 26 counts as ended at once, so the first read gives kInputPastEnd.
  if (!f.in().empty() && f.in()[0] == 26) f.ended = true;
  // slots_ holds a pointer into the map node; std::map nodes keep their address while other
  // entries are added, and CloseAll clears both containers together.
  slots_[static_cast<std::size_t>(number)] = &(open_[number] = std::move(f));
  return 0;
}

int TextFiles::OpenForWriting(const std::string& name, int number) {
  OpenFile f;
  f.name = name;
  f.writing = true;
  f.resolved = holder_.Resolve(name);
  Tried(number, f.resolved);
  if (!ValidNumber(number)) return Failed(kBadFileNameOrNumber, f.resolved);
  if (IsOpen(number)) return Failed(kFileAlreadyOpen, f.resolved);
  if (int c = CheckFileName(name)) return Failed(c, f.resolved);
  // A name that is a folder is refused here, before the host is asked whether it can be written.
  if (holder_.FolderExists(name)) return Failed(kPathFileAccessError, f.resolved);
  // The same file already open under another number, for reading or for writing, is refused.
  if (OpenName(f.resolved)) return Failed(kFileAlreadyOpen, f.resolved);
  // The file stays as it is until CloseAll puts the new lines in it in one piece; here
  // only whether it can be written is tested.
  try {
    holder_.CheckWritable(name);
  } catch (const platform::Failure& e) {
    return Failed(CodeOf(e, kFileNotFound), f.resolved);
  }
  slots_[static_cast<std::size_t>(number)] = &(open_[number] = std::move(f));
  return 0;
}

int TextFiles::OpenScratchForWriting(const std::string& name, int number) {
  const int code = OpenForWriting(name, number);
  // The slot is set whenever the opening returned 0, so it can be dereferenced here.
  if (code == 0) slots_[static_cast<std::size_t>(number)]->scratch = true;
  return code;
}

int TextFiles::Check(int number, bool for_writing, OpenFile*& file) {
  OpenFile* const f = Find(number);
  if (f == nullptr) return NotOpen(number);
  // Reading a file opened for writing, or the reverse, gives kBadFileMode.
  if (f->writing != for_writing) return Failed(kBadFileMode, f->resolved);
  file = f;
  return 0;
}

// Needs f.pos at a CR or LF. CR LF and LF CR count as one line end, but CR CR is two.
void TextFiles::ConsumeLineEnd(OpenFile& f) {
  const std::string& d = f.in();
  char c = d[f.pos++];
  if (f.pos < d.size()) {
    char n = d[f.pos];
    if ((c == '\r' && n == '\n') || (c == '\n' && n == '\r')) ++f.pos;
  }
  // A byte 26 right after the line end ends the file.
  if (f.pos < d.size() && d[f.pos] == 26) f.ended = true;
}

std::string_view TextFiles::TakeLine(OpenFile& f) {
  // The line runs to the first CR, LF or byte 26, whichever comes first; its end is
  // passed as ConsumeLineEnd does.
  const char* const data = f.in().data();
  const char* const end = data + f.in().size();
  const char* const begin = data + f.pos;
  const char* p = LineStop(begin, end);
  const std::string_view line(begin, static_cast<std::size_t>(p - begin));
  if (p != end) {
    // The byte 26 is not passed, so f.pos stays on it; the ended flag alone keeps later reads at
    // the end.
    if (*p == 26) {
      f.ended = true;
    } else {
      const char stop = *p++;
      // stop is CR or LF, so the XOR matches only the other one of the two: after CR (13) only LF
      // (10), after LF only CR.
      if (p != end && (*p ^ stop) == ('\r' ^ '\n')) ++p;  // CR LF or LF CR
      if (p != end && *p == 26) f.ended = true;
    }
  }
  f.pos = static_cast<std::size_t>(p - data);
  return line;
}

void TextFiles::MakeRoom(std::string& data, std::size_t more) const {
  // With an empty buffer, a request of 12 bytes and a 5000-byte file open for reading, 5000 bytes
  // are reserved, so a copying pass grows the buffer at most a few times.
  std::size_t room = std::max(data.size() + more, 2 * data.capacity());
  for (const auto& [n, f] : open_)
    if (!f.writing) room = std::max(room, f.in().size());
  data.reserve(room);
}

int TextFiles::ReadLine(int number, std::string& line) {
  std::string_view view;
  const int code = ReadLineView(number, view);
  line.assign(view);
  return code;
}

std::size_t TextFiles::ItemStop(const OpenFile& f) {
  const std::string& d = f.in();
  std::size_t stop = f.pos;
  while (stop < d.size() && d[stop] != 26 && d[stop] != ',' && d[stop] != '\r' && d[stop] != '\n') ++stop;
  return stop;
}

void TextFiles::PassItemEnd(OpenFile& f) {
  f.pos = ItemStop(f);
  const std::string& d = f.in();
  // At the data's end there is nothing to pass, and End then reports the file ended.
  if (f.pos >= d.size()) return;
  if (d[f.pos] == 26) {
    f.ended = true;
    return;
  }
  if (d[f.pos] == ',') {
    ++f.pos;
    return;
  }
  ConsumeLineEnd(f);
}

int TextFiles::ReadTextItem(int number, std::string& item) {
  item.clear();
  OpenFile* f = nullptr;
  if (int c = Check(number, false, f)) return c;
  if (End(*f)) return Failed(kInputPastEnd, f->resolved);
  const std::string& d = f->in();
  auto at_stop = [&](std::size_t p) { return p >= d.size() || d[p] == 26; };
  while (!at_stop(f->pos) && (d[f->pos] == ' ' || d[f->pos] == '\t')) ++f->pos;
  if (!at_stop(f->pos) && d[f->pos] == '"') {
    ++f->pos;
    while (!at_stop(f->pos) && d[f->pos] != '"') item.push_back(d[f->pos++]);
    if (!at_stop(f->pos)) ++f->pos;  // the closing quote
  } else {
    // For ` "a,b" x,7`, the quoted branch gives "a,b" and PassItemEnd then drops " x" and the
    // comma, so the next item is 7.
    item = d.substr(f->pos, ItemStop(*f) - f->pos);
    while (!item.empty() && (item.back() == ' ' || item.back() == '\t')) item.pop_back();
  }
  // Whatever follows the item up to its terminator is dropped, and the terminator is passed.
  PassItemEnd(*f);
  return 0;
}

int TextFiles::ReadNumberItem(int number, Number& value) {
  // On any failure, value is 0.
  value = 0;
  OpenFile* f = nullptr;
  if (int c = Check(number, false, f)) return c;
  if (End(*f)) return Failed(kInputPastEnd, f->resolved);
  // The scan sees only the item's own bytes, never the comma or line end that follows it.
  ScanNumber(std::string_view(f->in()).substr(f->pos, ItemStop(*f) - f->pos), value);
  PassItemEnd(*f);
  return 0;
}

int TextFiles::CloseAll() {
  int result = 0;
  for (auto& [n, f] : open_) {
    if (!f.writing) continue;
    try {
      // A scratch file's lines are moved to the holder, so they are no longer in f.data.
      if (f.scratch)
        holder_.HoldScratch(f.name, std::move(f.data));
      else
        holder_.WriteFile(f.name, f.data);
    } catch (const platform::Failure&) {
      // Only the first failing file is reported; the files after it are still written.
      if (result == 0) result = Failed(kPathFileAccessError, f.resolved);
    }
  }
  // Every file is closed even when a write failed, and numbers are freed for reuse.
  open_.clear();
  slots_.fill(nullptr);
  return result;
}

int TextFiles::DeleteFiles(const std::string& pattern) {
  // Wildcards are allowed here, unlike in the other operations.
  if (int c = CheckFileName(pattern, true)) return Failed(c, holder_.Resolve(pattern));
  std::vector<std::string> names;
  try {
    // An empty match list is treated the same as a failed search: kFileNotFound for the pattern.
    names = holder_.FindFiles(pattern);
  } catch (const platform::Failure&) {
    return Failed(kFileNotFound, holder_.Resolve(pattern));
  }
  if (names.empty()) return Failed(kFileNotFound, holder_.Resolve(pattern));
  std::string folder = platform::FolderOf(pattern);
  for (const std::string& n : names) {
    // FindFiles' names are joined to the pattern's folder so that they are resolved and deleted in
    // that folder.
    std::string name = folder.empty() ? n : platform::JoinName(folder, n);
    const std::string resolved = holder_.Resolve(name);
    // Deletion stops at the first open or failing file; files deleted before it stay deleted.
    if (OpenName(resolved)) return Failed(kFileAlreadyOpen, resolved);
    try {
      holder_.DeleteFile(name);
    } catch (const platform::Failure& e) {
      // A refused deletion is reported as kFileAlreadyOpen, the same code an open file gets.
      return Failed(std::string(e.what()) == "File access denied" ? kFileAlreadyOpen : kFileNotFound, resolved);
    }
  }
  return 0;
}

int TextFiles::RenameFile(const std::string& from, const std::string& to) {
  // Both names are checked before anything else; a drive name gives kIllegalFunctionCall rather
  // than kDeviceUnavailable.
  for (const std::string* n : {&from, &to}) {
    int c = CheckFileName(*n);
    if (c == kBadFileName) return Failed(kBadFileName, holder_.Resolve(*n));
    if (c != 0) return Failed(kIllegalFunctionCall, holder_.Resolve(*n));
  }
  const std::string source = holder_.Resolve(from);
  if (!holder_.FileExists(from)) return Failed(kFileNotFound, source);
  // A source that is open under any number is refused with kPathFileAccessError.
  if (OpenName(source)) return Failed(kPathFileAccessError, source);
  try {
    holder_.RenameFile(from, to);
  } catch (const platform::Failure& e) {
    std::string m = e.what();
    // The host may name the file it failed on; otherwise the target is named.
    const std::string file = e.file().empty() ? holder_.Resolve(to) : e.file();
    if (m == "File not found") return Failed(kFileNotFound, file);
    if (m == "File exists" || m == "File access denied" || m == "Path not found")
      return Failed(kPathFileAccessError, file);
    return Failed(kIllegalFunctionCall, file);
  }
  return 0;
}

int TextFiles::CheckReplaceable(const std::string& name) {
  const std::string resolved = holder_.Resolve(name);
  // A drive name becomes kIllegalFunctionCall; other bad names keep kBadFileName.
  if (int c = CheckFileName(name)) return Failed(c == kBadFileName ? kBadFileName : kIllegalFunctionCall, resolved);
  if (OpenName(resolved)) return Failed(kFileAlreadyOpen, resolved);
  try {
    holder_.CheckWritable(name);
  } catch (const platform::Failure& e) {
    const std::string m = e.what();
    if (m == "Path not found") return Failed(kPathNotFound, resolved);
    if (m == "File access denied") return Failed(kFileAlreadyOpen, resolved);  // as DeleteFiles on the file replaced
    return Failed(kPathFileAccessError, resolved);
  }
  return 0;
}

int TextFiles::RenameOver(const std::string& from, const std::string& to) {
  const std::string source = holder_.Resolve(from);
  if (int c = CheckFileName(from)) return Failed(c == kBadFileName ? kBadFileName : kIllegalFunctionCall, source);
  // The source is checked before the target, so a missing source gives 53 even when the target is
  // open.
  if (!holder_.FileExists(from)) return Failed(kFileNotFound, source);
  if (OpenName(source)) return Failed(kFileAlreadyOpen, source);
  // CheckReplaceable is called here so that the target's failures match what it reports on its
  // own.
  if (int c = CheckReplaceable(to)) return c;
  try {
    holder_.RenameOver(from, to);
  } catch (const platform::Failure& e) {
    const std::string m = e.what();
    const std::string file = e.file().empty() ? holder_.Resolve(to) : e.file();
    if (m == "File not found") return Failed(kFileNotFound, file);
    if (m == "File access denied") return Failed(kFileAlreadyOpen, file);  // as DeleteFiles on the file replaced
    return Failed(kPathFileAccessError, file);
  }
  return 0;
}

int TextFiles::ReplaceFile(const std::string& name, const std::string& bytes) {
  const std::string resolved = holder_.Resolve(name);
  if (int c = CheckFileName(name)) return Failed(c, resolved);
  // The folder test comes before the open test, so a folder name gives 75 even when something by
  // that name is open.
  if (holder_.FolderExists(name)) return Failed(kPathFileAccessError, resolved);
  if (OpenName(resolved)) return Failed(kFileAlreadyOpen, resolved);
  try {
    holder_.WriteFile(name, bytes);
  } catch (const platform::Failure& e) {
    return Failed(CodeOf(e, kPathFileAccessError), resolved);
  }
  return 0;
}

}  // namespace textfile
