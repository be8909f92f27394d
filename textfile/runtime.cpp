// The step runtime: pending failures, the error box, window and file operations per step.
#include "textfile/runtime.h"

#include "platform/failure.h"
#include "platform/textlines.h"
#include "textfile/error_codes.h"
#include "textfile/reply_editor.h"

namespace textfile {

namespace {

// While the program waits for the user, kept folders are forgotten (the user may change
// them meanwhile), and kept again when the wait is over.
class FoldersForgottenWhileWaiting {
 public:
  // Remembers whether folders were kept when the wait began and turns keeping off only in that
  // case, so the destructor restores exactly the earlier state.
  explicit FoldersForgottenWhileWaiting(TextFiles& files) : host_(files.host()), kept_(files.FoldersKept()) {
    if (kept_) host_.KeepFolders(false);
  }
  // Runs on every exit from the waiting block, also when the face's call throws, so keeping is
  // back on before Report or NextKey throws ProgramEnd.
  ~FoldersForgottenWhileWaiting() {
    if (kept_) host_.KeepFolders(true);
  }
  FoldersForgottenWhileWaiting(const FoldersForgottenWhileWaiting&) = delete;
  FoldersForgottenWhileWaiting& operator=(const FoldersForgottenWhileWaiting&) = delete;

 private:
  platform::Host& host_;
  bool kept_;
};

// Never zero: when the face gives no closed flag, closed_flag_ points here, so every At() calls
// Report, which then asks face_.Closed().
const volatile std::sig_atomic_t kAskTheFace = 1;

}  // namespace

// The start folder is the host's current folder at construction until SetStartFolder replaces it.
Runtime::Runtime(platform::Host& host, WindowFace& face)
    : files_(host),
      face_(face),
      closed_flag_(face.ClosedFlag() != nullptr ? face.ClosedFlag() : &kAskTheFace),
      start_folder_(host.CurrentFolder()) {}

// The screen is shown first so the box appears over the current text. A failure with no file gets
// no file line; otherwise the host path is shortened against start_folder_, e.g.
// "/sim/campaigns/TIME" with start folder "/sim" shows as "campaigns/TIME". A No while the window
// is closed counts as kClosed.
void Runtime::Report() {
  if (pending_ != 0) {
    int code = pending_;
    // Cleared before the box so that, after a Yes, the operations of the next step run again.
    pending_ = 0;
    face_.Show(screen_);
    bool yes = false;
    {
      FoldersForgottenWhileWaiting waiting(files_);
      const std::string file = failed_file_.empty() ? "" : platform::ShownFileName(failed_file_, start_folder_);
      yes = face_.ErrorBox(ErrorBoxCaption(code), ErrorBoxText(failed_step_, code, file));
    }
    if (!yes) throw ProgramEnd{face_.Closed() ? Outcome::kClosed : Outcome::kDeclined};
  }
  // Also reached when At() called Report only because the closed flag was set, with no failure
  // pending.
  if (face_.Closed()) throw ProgramEnd{Outcome::kClosed};
}

// Screen output is skipped while a failure is pending, so text after a failure in the same step
// never appears.
void Runtime::ClearScreen() {
  if (pending_) return;
  screen_.Clear();
}

void Runtime::PrintText(const std::string& text, bool line_end) {
  if (pending_) return;
  screen_.Print(text, line_end);
}

void Runtime::PrintNumber(Number value) {
  if (pending_) return;
  // The number's text gets one trailing blank; in the tests PrintNumber(2) after "wingman " gives
  // "wingman  2 ".
  screen_.Print(NumberText(value) + " ", false);
}

// Not guarded by pending_. A closed window ends the program at once, even in the middle of a
// reply.
int Runtime::NextKey() {
  face_.Show(screen_);
  int key = 0;
  {
    FoldersForgottenWhileWaiting waiting(files_);
    key = face_.NextKey();
  }
  if (key == kWindowClosed) throw ProgramEnd{Outcome::kClosed};
  return key;
}

// Only the characters the editor appended are echoed, found by comparing the typed length before
// and after, since one tab can append several blanks. Example: keys "a,b", backspace, Enter: the
// comma is refused, "b" is removed, the row shows "? a" and "a" is returned.
std::string Runtime::AskLine(const std::string& prompt) {
  if (pending_) return "";
  screen_.Print(prompt + "? ", false);
  ReplyEditor editor;
  for (;;) {
    std::size_t before = editor.Typed().size();
    switch (editor.Key(static_cast<unsigned char>(NextKey()))) {
      case ReplyEditor::Effect::kAppended:
        for (std::size_t i = before; i < editor.Typed().size(); ++i) screen_.PutChar(editor.Typed()[i]);
        break;
      case ReplyEditor::Effect::kRemoved:
        screen_.BackSpace();
        break;
      case ReplyEditor::Effect::kEnter:
        screen_.NewLine();
        face_.Show(screen_);
        return editor.Result();
      case ReplyEditor::Effect::kNone:
        break;
    }
  }
}

// The pending failure is reported first, so a No ends without the prompt. Only row 25 is blanked,
// keeping other output visible; earlier keys are discarded so a key typed before the prompt does
// not end it.
void Runtime::EndPrompt() {
  Report();
  files_.CloseAll();
  screen_.ClearRow(Screen::kRows);
  screen_.Print("Press any key to continue", false);
  face_.DiscardKeys();
  NextKey();
  throw ProgramEnd{Outcome::kEndPrompt};
}

// Each file operation follows one pattern: nothing happens while a failure is pending, and a
// nonzero TextFiles code becomes the pending failure with its file.
void Runtime::OpenForReading(const std::string& name, int number) {
  if (pending_) return;
  FailOnFile(files_.OpenForReading(name, number));
}

void Runtime::OpenForWriting(const std::string& name, int number) {
  if (pending_) return;
  FailOnFile(files_.OpenForWriting(name, number));
}

void Runtime::OpenScratchForWriting(const std::string& name, int number) {
  if (pending_) return;
  FailOnFile(files_.OpenScratchForWriting(name, number));
}

std::string Runtime::ReadLine(int number) {
  std::string line;
  if (pending_) return line;
  FailOnFile(files_.ReadLine(number, line));
  return line;
}

// Cleared first so a skipped read leaves no earlier line in a reused buffer.
void Runtime::ReadLine(int number, std::string& line) {
  line.clear();
  if (pending_) return;
  FailOnFile(files_.ReadLine(number, line));
}

void Runtime::WriteNumberLine(int number, Number value) {
  if (pending_) return;
  FailOnFile(files_.WriteLine(number, NumberText(value) + " "));
}

std::string Runtime::ReadTextItem(int number) {
  std::string item;
  if (pending_) return item;
  FailOnFile(files_.ReadTextItem(number, item));
  return item;
}

Number Runtime::ReadNumberItem(int number) {
  Number value = 0;
  if (pending_) return value;
  FailOnFile(files_.ReadNumberItem(number, value));
  return value;
}

// Unlike the direct files_.CloseAll in EndPrompt and RunProgram, this one is skipped while a
// failure is pending.
void Runtime::CloseAll() {
  if (pending_) return;
  FailOnFile(files_.CloseAll());
}

void Runtime::DeleteFiles(const std::string& pattern) {
  if (pending_) return;
  FailOnFile(files_.DeleteFiles(pattern));
}

void Runtime::RenameFile(const std::string& from, const std::string& to) {
  if (pending_) return;
  FailOnFile(files_.RenameFile(from, to));
}

void Runtime::RenameOver(const std::string& from, const std::string& to) {
  if (pending_) return;
  FailOnFile(files_.RenameOver(from, to));
}

void Runtime::CheckReplaceable(const std::string& name) {
  if (pending_) return;
  FailOnFile(files_.CheckReplaceable(name));
}

void Runtime::ReplaceFile(const std::string& name, const std::vector<std::string>& lines) {
  if (pending_) return;
  FailOnFile(files_.ReplaceFile(name, platform::JoinLines(lines)));
}

// A platform::Failure carrying code 0 also becomes 5. Its file then replaces the name Fail
// cleared, so the box can name it.
void Runtime::RunCommand(const std::string& command_line) {
  if (pending_) return;
  if (!runner_) {
    Fail(kIllegalFunctionCall);
    return;
  }
  try {
    runner_(files_.host(), command_line);
  } catch (const platform::Failure& e) {
    Fail(e.code() != 0 ? e.code() : kIllegalFunctionCall);
    failed_file_ = e.file();
  }
}

// The outcome stays kEndPrompt when the program returns normally. The final At(0) reports a
// failure pending from the last step, which can still end as kDeclined or kClosed. Closing and
// scratch saving follow only a normal return or a ProgramEnd.
Outcome RunProgram(Runtime& rt, const std::function<void(Runtime&)>& program) {
  Outcome outcome = Outcome::kEndPrompt;
  const platform::KeptFolders kept(rt.host());  // but while the program waits for the user
  try {
    program(rt);
    rt.At(0);
  } catch (const ProgramEnd& end) {
    outcome = end.outcome;
  }
  rt.files().CloseAll();
  rt.files().PutScratchOnDisk();
  return outcome;
}

}  // namespace textfile
