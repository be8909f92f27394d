// Application: runs the window's event handlers as the message loop does. A handler
// that fails (platform::Failure or any std::exception) stops where it was and its
// message goes to the error box: an error icon, an OK button, the program file's name
// as the title and "." appended to a message whose last character sorts above "."; a
// failure of the file layer names its file on the next line, relative to the folder the
// program was started in (the Host's current folder when the Application is made) when
// it lies below it.
// The error box and the open dialog's file chooser are interfaces: tests keep the
// recording box and the scripted chooser that an Application starts with; the Qt
// drawing (formkit/qt) puts in real ones.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/host.h"

namespace formkit {

class OpenDialog;

// The default error box's title for a program file: its name without folder and
// extension, the first letter as is and the rest in lower case ("QZD.exe" -> "QZD" -> "Qzd").
std::string ErrorBoxTitle(const std::string& program_file);
// The message as the box shows it: "." appended when the last character sorts above ".".
std::string ErrorBoxText(const std::string& message);

class ErrorBox {
 public:
  virtual ~ErrorBox() = default;
  // Shows a box with an error icon and an OK button; returns when it is closed.
  virtual void Show(const std::string& title, const std::string& text) = 0;
};

struct ShownBox {
  std::string title;
  std::string text;
};

// Keeps every box it was asked to show.
class RecordingErrorBox : public ErrorBox {
 public:
  void Show(const std::string& title, const std::string& text) override { shown.push_back({title, text}); }
  std::vector<ShownBox> shown;
};

class FileChooser {
 public:
  virtual ~FileChooser() = default;
  // Asks for one existing file with the dialog's title, filter, default extension and
  // initial folder. Returns the chosen file's full name, or nothing when cancelled.
  virtual std::optional<std::string> Choose(const OpenDialog& dialog) = 0;
};

// Answers from a script, in order; cancels when the script is used up. Keeps the
// titles of the dialogs it was asked for.
class ScriptedFileChooser : public FileChooser {
 public:
  std::optional<std::string> Choose(const OpenDialog& dialog) override;
  std::deque<std::optional<std::string>> answers;
  std::vector<std::string> asked;  // the dialogs' titles
};

class Application {
 public:
  Application(platform::Host& host, const std::string& program_file);
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  platform::Host& host() const { return host_; }
  const std::string& error_title() const { return error_title_; }

  // What started a handler: a command (a click, a choice, a key that presses a
  // control, the window's activation) or typing into a text.
  enum class Input { kCommand, kTyping };

  // Runs one event handler. A failure stops it and shows the error box; returns
  // false then. A handler run from inside another one (code calling an event) runs
  // directly and its failure goes on to the outer handler. After each outermost
  // handler, before any error box (so the window shows what the handler left while the
  // box is open), after_event runs, and after a command after_command (the Qt drawing
  // brings its widgets up to date in the first and drops, in the second, the clicks
  // and keys that came while the command ran; typed text keeps its keys).
  bool Run(const std::function<void()>& handler, Input input = Input::kCommand);
  std::function<void()> after_event;
  std::function<void()> after_command;

  // The boxes and the chooser in use; by default the recording box and the scripted
  // chooser below.
  ErrorBox& error_box() const { return *error_box_; }
  void set_error_box(ErrorBox* box) { error_box_ = box ? box : &recorded_; }
  FileChooser& file_chooser() const { return *chooser_; }
  void set_file_chooser(FileChooser* chooser) { chooser_ = chooser ? chooser : &scripted_; }

  RecordingErrorBox& recorded_boxes() { return recorded_; }
  ScriptedFileChooser& scripted_chooser() { return scripted_; }

 private:
  platform::Host& host_;
  std::string error_title_;
  std::string start_folder_;
  int depth_ = 0;
  RecordingErrorBox recorded_;
  ScriptedFileChooser scripted_;
  ErrorBox* error_box_ = &recorded_;
  FileChooser* chooser_ = &scripted_;
};

}  // namespace formkit
