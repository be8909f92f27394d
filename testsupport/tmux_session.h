// A terminal for tests that run a text-window program for real: a tmux server of its
// own (a private -L socket named for the process), one 80 by 25 session started with a
// shell command in a folder, keys sent with send-keys, the screen read back with
// capture-pane. The server and its socket go with the object.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

class TmuxSession {
 public:
  // `tag` names the socket, e.g. the program under test.
  explicit TmuxSession(const std::string& tag);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // True when the tmux program can be run.
  static bool Available();
  // `text` in single quotes for the shell.
  static std::string Quote(const std::string& text);

  // Starts `shell_command` (run by the shell) in `folder`, with no tmux configuration
  // read; false when tmux refused.
  bool Start(const std::string& shell_command, const std::string& folder = "/") const;
  // Sends tmux key names separated by blanks ("Enter", "BSpace", "y", ...).
  void Keys(const std::string& keys) const;
  // The visible screen as capture-pane prints it, one line per row.
  std::string Screen() const;
  // True while the command runs (the session ends with it).
  bool Alive() const;
  // The process id of the command, 0 when there is none.
  int PanePid() const;
  // Ends the session as a closed terminal does (the command gets a hang-up).
  void KillSession() const;

  // Waits for the screen to show `text`; false when the hang limit (hang_limit.h) passed.
  bool WaitFor(const std::string& text) const;
  // Waits for the screen to show one of `texts`; returns that screen, or "" when the
  // hang limit passed.
  std::string WaitForAny(const std::vector<std::string>& texts) const;
  // Waits for the command to end; false when the hang limit passed.
  bool WaitForEnd() const;

 private:
  int Run(const std::string& arguments) const;
  std::string Output(const std::string& arguments) const;

  std::string socket_;
};

}  // namespace testsupport
