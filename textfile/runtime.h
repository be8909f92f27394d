// Runtime: the text window and text-file layer on which KORVANE and ZORV run as step
// lists from top to bottom.
//
// The error box names the file that a failing file operation concerns on a line of its
// own under the message (see ErrorBoxText), relative to the folder the user started the
// program in when it lies below it.
//
// Steps. A program marks the start of each step with At(number) and then calls the
// step's operation(s) on the returned runtime, so the code reads as the step list:
//     rt.At(40).OpenForReading("capcfg", 1);
//     minimum = rt.At(41).ReadNumberItem(1);
// A failing operation does not throw: it sets a pending failure code and returns its
// stated result ("" or 0 for a read at the end, true for an end test); while a failure
// is pending every further operation (table stores included) does nothing. The next
// At() (or EndPrompt) shows the error box ("Unhandled Error #<code>",
// "Line:<step of the failure>", the message, "Continue?"): Yes goes on with the new
// step, No ends the program at once (open files are closed, no end prompt). A window
// closed meanwhile (close button, terminal hang-up) ends the program at the next At(),
// or at once while a reply is edited.
//
// The program ends by throwing ProgramEnd, which RunProgram catches; RunProgram
// reports how it ended. Tables (textfile/table.h) index through Index(): an index
// outside the bounds is failure 9 and the store is skipped.
//
// RunCommand runs a command line through the CommandRunner the program installs (the
// interpreter is the program's business); with none installed it fails with code 5.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "textfile/error_codes.h"
#include "textfile/number.h"
#include "textfile/screen.h"
#include "textfile/text_files.h"
#include "textfile/window_face.h"

namespace textfile {

enum class Outcome { kEndPrompt, kDeclined, kClosed };

struct ProgramEnd {
  Outcome outcome;
};

// Runs one command line to its end, in the Host's current folder. A platform::Failure
// it throws becomes the failure code it carries (5 when it carries none).
using CommandRunner = std::function<void(platform::Host& host, const std::string& command_line)>;

class Runtime {
 public:
  Runtime(platform::Host& host, WindowFace& face);
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Ends the running step (error box for a pending failure) and starts step `step`.
  [[gnu::always_inline]] Runtime& At(int step) {
    if (pending_ != 0 || *closed_flag_ != 0) Report();
    step_ = step;
    return *this;
  }
  int CurrentStep() const { return step_; }
  // A failure that concerns no file (a table index, a pass cut short).
  void Fail(int code) {
    if (pending_ == 0 && code != 0) {
      pending_ = code;
      failed_step_ = step_;
      failed_file_.clear();
    }
  }
  // A failure of a file operation: the box names the file it concerns.
  void FailOnFile(int code) {
    if (pending_ == 0 && code != 0) {
      Fail(code);
      failed_file_ = files_.FailedFile();
    }
  }
  // A failure the program finds in a file's lines (no file operation failed): the box
  // names `name`, the file as the program names it.
  void FailInFile(int code, const std::string& name) {
    if (pending_ == 0 && code != 0) {
      Fail(code);
      failed_file_ = files_.host().Resolve(name);
    }
  }
  int Pending() const { return pending_; }

  // Window operations.
  void ClearScreen();
  void PrintText(const std::string& text, bool line_end = true);
  void PrintNumber(Number value);
  std::string AskLine(const std::string& prompt);
  [[noreturn]] void EndPrompt();

  // Text-file operations (file numbers 1 and 2 in the programs).
  void OpenForReading(const std::string& name, int number);
  void OpenForWriting(const std::string& name, int number);
  // For a scratch file the program reads back, renames or deletes later in the run
  // (see TextFiles::OpenScratchForWriting).
  void OpenScratchForWriting(const std::string& name, int number);
  std::string ReadLine(int number);
  // The same into `line`, whose storage a loop reuses from line to line.
  void ReadLine(int number, std::string& line);
  // The same as a view of the file's bytes, valid while the file stays open: for a pass
  // that tests its lines or writes them on as they are.
  std::string_view ReadLineView(int number) {
    std::string_view line;
    if (pending_ == 0) FailOnFile(files_.ReadLineView(number, line));
    return line;
  }
  bool AtEnd(int number) {
    bool at_end = true;
    if (pending_ == 0) FailOnFile(files_.AtEnd(number, at_end));
    return at_end;
  }
  void WriteLine(int number, std::string_view text) {
    if (pending_ == 0) FailOnFile(files_.WriteLine(number, text));
  }
  void WriteNumberLine(int number, Number value);
  std::string ReadTextItem(int number);
  Number ReadNumberItem(int number);
  void CloseAll();
  void DeleteFiles(const std::string& pattern);
  void RenameFile(const std::string& from, const std::string& to);
  void RenameOver(const std::string& from, const std::string& to);
  void CheckReplaceable(const std::string& name);
  // Replaces a whole file by `lines` (each followed by CR LF) in one piece.
  void ReplaceFile(const std::string& name, const std::vector<std::string>& lines);
  void RunCommand(const std::string& command_line);
  void SetCommandRunner(CommandRunner runner) { runner_ = std::move(runner); }

  // A table index: `value` rounded half to even; nullopt (with failure 9, unless a
  // failure is already pending) when outside lo..hi.
  std::optional<long long> Index(Number value, long long lo, long long hi) {
    if (pending_) return std::nullopt;
    const long long i = RoundIndex(value);
    if (i < lo || i > hi) {
      Fail(kSubscriptOutOfRange);
      return std::nullopt;
    }
    return i;
  }

  const Screen& screen() const { return screen_; }
  WindowFace& face() { return face_; }
  platform::Host& host() { return files_.host(); }
  // The folder the user started the program in (a host path; at first the Host's
  // current folder when the runtime is made): the error box names a failure's file
  // relative to it when the file lies below it.
  void SetStartFolder(std::string folder) { start_folder_ = std::move(folder); }
  TextFiles& files() { return files_; }

 private:
  void Report();
  int NextKey();

  TextFiles files_;
  WindowFace& face_;
  // The face's closed flag; for a face without one a flag always set, so that every
  // step asks the face (Report).
  const volatile std::sig_atomic_t* const closed_flag_;
  Screen screen_;
  int step_ = 0;
  int pending_ = 0;
  int failed_step_ = 0;
  std::string failed_file_;  // the host path of the file of the pending failure, or ""
  std::string start_folder_;
  CommandRunner runner_;
};

// Runs `program` (its steps and its EndPrompt) and tells how it ended. Open files are
// closed and the scratch files still held are put on the host in every case in which
// the program ends (not when something else is thrown through it). The folders are
// kept for the run but while it waits for the user.
Outcome RunProgram(Runtime& rt, const std::function<void(Runtime&)>& program);

}  // namespace textfile
