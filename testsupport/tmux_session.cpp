// Drives a terminal program in a private tmux session: start, keys, screen, waits.
#include "testsupport/tmux_session.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "testsupport/hang_limit.h"

namespace testsupport {
namespace {

// Every object runs its own tmux server, so this one fixed session name cannot clash between
// objects.
constexpr const char* kSession = "test";

}  // namespace

TmuxSession::TmuxSession(const std::string& tag) {
  // The static counter gives each object in a process its own socket name, e.g. tag "zorv" in
  // process 1234 gives "zorv-test-1234-0", then "zorv-test-1234-1".
  static int counter = 0;
  socket_ = tag + "-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

TmuxSession::~TmuxSession() {
  // The server is killed first, then its socket file is unlinked at $TMUX_TMPDIR (or /tmp when
  // that is unset or empty) + "/tmux-<uid>/<socket>".
  Run("kill-server");
  const char* dir = std::getenv("TMUX_TMPDIR");
  const std::string socket_path =
      std::string(dir && *dir ? dir : "/tmp") + "/tmux-" + std::to_string(::getuid()) + "/" + socket_;
  ::unlink(socket_path.c_str());
}

// The shell's "command -v" exits with 0 only when it finds tmux.
bool TmuxSession::Available() { return std::system("command -v tmux >/dev/null 2>&1") == 0; }

std::string TmuxSession::Quote(const std::string& text) {
  std::string out = "'";
  // Each single quote becomes '\'' (close, escaped quote, reopen), e.g. it's becomes 'it'\''s'.
  for (char c : text) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

int TmuxSession::Run(const std::string& arguments) const {
  // All output is discarded; the result is std::system's status, 0 when tmux succeeded.
  return std::system(("tmux -L " + socket_ + " " + arguments + " >/dev/null 2>&1").c_str());
}

// Collects everything tmux writes to standard output and drops standard error; gives "" when popen
// fails.
std::string TmuxSession::Output(const std::string& arguments) const {
  std::string out;
  FILE* pipe = ::popen(("tmux -L " + socket_ + " " + arguments + " 2>/dev/null").c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  std::size_t n;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  ::pclose(pipe);
  return out;
}

bool TmuxSession::Start(const std::string& shell_command, const std::string& folder) const {
  // "-f /dev/null" keeps any tmux configuration out; "-d" starts the session detached with an 80
  // by 25 pane.
  return Run(std::string("-f /dev/null new-session -d -s ") + kSession + " -x 80 -y 25 -c " + Quote(folder) + " " +
             Quote(shell_command)) == 0;
}

// `keys` goes in unquoted, so the shell splits it at blanks into separate key names.
void TmuxSession::Keys(const std::string& keys) const { Run(std::string("send-keys -t ") + kSession + " " + keys); }

std::string TmuxSession::Screen() const { return Output(std::string("capture-pane -p -t ") + kSession); }

bool TmuxSession::Alive() const { return Run(std::string("has-session -t ") + kSession) == 0; }

int TmuxSession::PanePid() const {
  // atoi gives 0 when the output is empty or not a number, e.g. when no session exists.
  return std::atoi(Output(std::string("display-message -p -t ") + kSession + " '#{pane_pid}'").c_str());
}

void TmuxSession::KillSession() const { Run(std::string("kill-session -t ") + kSession); }

bool TmuxSession::WaitFor(const std::string& text) const { return !WaitForAny({text}).empty(); }

std::string TmuxSession::WaitForAny(const std::vector<std::string>& texts) const {
  std::string found;
  // WaitUntil's own result is ignored here: `found` stays empty only when no text ever appeared,
  // and it holds the whole screen, not the matched text.
  WaitUntil(
      [&] {
        const std::string screen = Screen();
        for (const std::string& text : texts)
          if (screen.find(text) != std::string::npos) found = screen;
        return !found.empty();
      },
      Pause);
  return found;
}

bool TmuxSession::WaitForEnd() const {
  return WaitUntil([&] { return !Alive(); }, Pause);
}

}  // namespace testsupport
