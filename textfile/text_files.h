// TextFiles: the sequential text files of the text-window programs, over a
// platform::Host (names relative to the Host's current folder, resolved without
// regard to case). Every operation returns 0 or a failure code of error_codes.h.
//  - File numbers 1 to 255; a number names at most one open file, for reading or
//    for writing.
//  - Reading takes the whole file at opening. A line ends at CR, LF, CR LF or LF CR;
//    a byte 26 at the start of a line ends the file, one inside a line ends the line
//    and the file; a last line without an end is returned whole.
//  - Writing tests at opening that the file can be written, collects the lines and
//    puts them in the file at CloseAll (each followed by CR LF) in one piece: until
//    then an existing file keeps its content, and a missing one is not created.
//  - ReadTextItem/ReadNumberItem read comma-separated items as the programs' settings
//    files need them (quoted items, blanks and tabs skipped before an item).
//  - DeleteFiles takes * and ? in the last component; RenameFile refuses an
//    existing target (75).
// Reads at the end give "" or 0 with code 62.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/host.h"
#include "platform/scratch_holder.h"
#include "textfile/error_codes.h"
#include "textfile/number.h"

namespace textfile {

class TextFiles {
 public:
  explicit TextFiles(platform::Host& host) : holder_(host) {}
  ~TextFiles();
  TextFiles(const TextFiles&) = delete;
  TextFiles& operator=(const TextFiles&) = delete;

  int OpenForReading(const std::string& name, int number);
  int OpenForWriting(const std::string& name, int number);
  // OpenForWriting for a scratch file that the program itself reads back, renames or
  // deletes later in the run: CloseAll puts it in place with Host::WriteScratchFile,
  // which keeps it in memory (platform::ScratchHolder) until it takes the place of a
  // lasting file or the run ends (PutScratchOnDisk).
  int OpenScratchForWriting(const std::string& name, int number);
  int ReadLine(int number, std::string& line);
  // ReadLine without the copy: `line` views the file's bytes while the file stays open.
  int ReadLineView(int number, std::string_view& line) {
    line = {};
    OpenFile* const f = Find(number);
    if (f == nullptr) return NotOpen(number);
    if (f->writing) return Failed(kBadFileMode, f->resolved);
    if (End(*f)) return Failed(kInputPastEnd, f->resolved);
    line = TakeLine(*f);
    return 0;
  }
  int AtEnd(int number, bool& at_end) {  // at_end is true on failure
    at_end = true;
    const OpenFile* const f = Find(number);
    if (f == nullptr) return NotOpen(number);
    if (f->writing) return Failed(kBadFileMode, f->resolved);
    at_end = End(*f);
    return 0;
  }
  int WriteLine(int number, std::string_view text) {
    OpenFile* const f = Find(number);
    if (f == nullptr) return NotOpen(number);
    if (!f->writing) return Failed(kBadFileMode, f->resolved);
    if (f->data.capacity() - f->data.size() < text.size() + 2) MakeRoom(f->data, text.size() + 2);
    f->data.append(text).append("\r\n", 2);
    return 0;
  }
  int ReadTextItem(int number, std::string& item);
  int ReadNumberItem(int number, Number& value);
  int CloseAll();
  int DeleteFiles(const std::string& pattern);
  int RenameFile(const std::string& from, const std::string& to);
  // Renames `from` over the file `to` in one step: the end state of DeleteFiles(to)
  // followed by RenameFile(from, to) without the moment in between. Failures: 53 for a
  // missing `from`, 55 when `to` is open or write-protected (as DeleteFiles gives), 64
  // for a bad name, 75 for any other refusal.
  int RenameOver(const std::string& from, const std::string& to);
  // The failures RenameOver would give for the file it replaces, without renaming.
  int CheckReplaceable(const std::string& name);
  // Puts `bytes` in the file in one piece: the Host writes them beside and renames them
  // over, so the file is either as it was or complete. Failures as OpenForWriting
  // (75 when the Host refuses the write).
  int ReplaceFile(const std::string& name, const std::string& bytes);

  bool IsOpen(int number) const { return Find(number) != nullptr; }
  // The host path of the file that the last failing operation concerns, as the host
  // resolves its name ("" when it concerns none): the file opened, read, written,
  // deleted or renamed, and for a file number that is not open the file last opened, or
  // tried, under that number.
  const std::string& FailedFile() const { return failed_file_; }
  // The host the files are on, with the run's scratch files held (see above).
  platform::Host& host() { return holder_; }
  bool FoldersKept() const { return holder_.KeepsFolders(); }
  // Puts the scratch files that are still held on the host (the run is over).
  void PutScratchOnDisk() { holder_.PutOnDisk(); }

 private:
  struct OpenFile {
    std::string name;      // as given
    std::string resolved;  // host path, for "is it open" tests
    bool writing = false;
    bool scratch = false;  // written with Host::WriteScratchFile
    std::string data;      // bytes to write
    // Bytes read: shared with the scratch holder for a held file, else the file's own.
    std::shared_ptr<const std::string> read;
    std::size_t pos = 0;
    bool ended = false;
    const std::string& in() const { return *read; }
  };
  int Check(int number, bool for_writing, OpenFile*& file);
  // Returns `code` (nonzero), noting the file it concerns.
  int Failed(int code, std::string file) {
    failed_file_ = std::move(file);
    return code;
  }
  // The failure for a file number that is not open: 52, naming the file last tried on it.
  int NotOpen(int number) {
    return Failed(kBadFileNameOrNumber, ValidNumber(number) ? tried_[static_cast<std::size_t>(number)] : std::string());
  }
  // Notes the file that an opening tries under a number, whether it opens or not.
  void Tried(int number, const std::string& resolved) {
    if (ValidNumber(number)) tried_[static_cast<std::size_t>(number)] = resolved;
  }
  static bool ValidNumber(int number) { return number >= 1 && number <= kLastNumber; }
  // The line at f.pos of a file that is not at its end, moving past it and its end.
  static std::string_view TakeLine(OpenFile& f);
  // Room for `more` bytes in the lines of a file open for writing: at once as many as the
  // largest file open for reading holds (a pass mostly writes a copy of what it reads),
  // else twice as many as before.
  void MakeRoom(std::string& data, std::size_t more) const;
  static bool End(const OpenFile& f) { return f.ended || f.pos >= f.in().size(); }
  static void ConsumeLineEnd(OpenFile& f);
  // Where the item at f.pos ends: the first comma, line end or byte 26, or the data's end.
  static std::size_t ItemStop(const OpenFile& f);
  // Moves past the rest of an item and its terminator: a comma or a line end is passed,
  // a byte 26 ends the file.
  static void PassItemEnd(OpenFile& f);
  bool OpenName(const std::string& resolved) const;

  // The open file of a number, nullptr for none (or a number outside 1 to 255).
  OpenFile* Find(int number) const {
    return number >= 1 && number <= kLastNumber ? slots_[static_cast<std::size_t>(number)] : nullptr;
  }

  static constexpr int kLastNumber = 255;
  platform::ScratchHolder holder_;                  // the host the files are on
  std::map<int, OpenFile> open_;                    // in number order, for CloseAll
  std::array<OpenFile*, kLastNumber + 1> slots_{};  // the entries of open_ by number
  std::array<std::string, kLastNumber + 1> tried_;  // the file last opened or tried, by number
  std::string failed_file_;                         // see FailedFile
};

// 64 for a name that no file can have (empty, control characters, < > " | * ?),
// 68 for a drive name ("X:..."), else 0.
int CheckFileName(const std::string& name, bool wildcards_allowed = false);

}  // namespace textfile
