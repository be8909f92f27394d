// TerminalWindow on ncurses: the screen drawn at the terminal's top left, raw keys, the
// error box drawn over the screen, and a hang-up taken as the close button.
#include "textfile/terminal/terminal_window.h"

#include <curses.h>
#include <signal.h>

#include <algorithm>
#include <vector>

namespace textfile {

namespace {

// Set by a hang-up or when the terminal has gone.
volatile sig_atomic_t g_closed = 0;

void OnHangup(int) { g_closed = 1; }

}  // namespace

TerminalWindow::TerminalWindow() {
  struct sigaction sa {};
  sa.sa_handler = OnHangup;
  sigemptyset(&sa.sa_mask);
  sa.sa_flags = 0;  // no SA_RESTART: a blocked read returns at once
  sigaction(SIGHUP, &sa, nullptr);
  initscr();
  raw();
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  curs_set(1);
  clear();
  refresh();
}

TerminalWindow::~TerminalWindow() { endwin(); }

bool TerminalWindow::Closed() const { return g_closed != 0; }

const volatile sig_atomic_t* TerminalWindow::ClosedFlag() const { return &g_closed; }

void TerminalWindow::Show(const Screen& screen) {
  last_ = screen;
  int rows = std::min(LINES, Screen::kRows);
  int cols = std::min(COLS, Screen::kColumns);
  for (int r = 1; r <= rows; ++r) {
    std::string text = screen.RowText(r);
    for (int c = 0; c < cols; ++c) {
      unsigned char ch = static_cast<unsigned char>(text[c]);
      mvaddch(r - 1, c, (ch < 32 || ch >= 127) ? '?' : ch);
    }
  }
  int cr = std::min(screen.Row(), rows) - 1;
  int cc = std::min(screen.Column(), cols) - 1;
  move(std::max(cr, 0), std::max(cc, 0));
  refresh();
}

int TerminalWindow::RawKey() {
  for (;;) {
    if (Closed()) return kWindowClosed;
    int k = getch();
    if (k == ERR) {
      g_closed = 1;  // hang-up or the terminal has gone
      return kWindowClosed;
    }
    if (k == KEY_RESIZE) {
      clear();
      Show(last_);
      continue;
    }
    return k;
  }
}

int TerminalWindow::NextKey() {
  for (;;) {
    int k = RawKey();
    if (k == kWindowClosed) return k;
    if (k == KEY_ENTER || k == '\r') return 13;
    if (k == KEY_BACKSPACE || k == 127 || k == 8) return 8;
    if (k >= 0 && k <= 255) return k;
    // cursor keys, function keys and the like are ignored
  }
}

void TerminalWindow::DiscardKeys() {
  if (!Closed()) flushinp();
}

bool TerminalWindow::ErrorBox(const std::string& caption, const std::string& text) {
  // The box's inside is at most the screen's width less its two borders and blanks: a
  // longer line (a long file name) goes on over the rows below.
  constexpr std::size_t kInside = Screen::kColumns - 4;
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::size_t piece = start;
    do {
      lines.push_back(text.substr(piece, std::min(kInside, end - piece)));
      piece += kInside;
    } while (piece < end);
    start = end + 1;
  }
  // A box taller than the screen loses rows after the message (the start of a name
  // that long), so that its end and the question stay in view.
  const std::size_t rows = Screen::kRows - 6;
  if (lines.size() > rows) lines.erase(lines.begin() + 2, lines.begin() + 2 + static_cast<long>(lines.size() - rows));
  lines.push_back("");
  lines.push_back("[Y]es   [N]o");
  std::size_t width = caption.size() + 2;  // the caption stands between two blanks
  for (const auto& l : lines) width = std::max(width, l.size());
  width = std::min<std::size_t>(width + 4, Screen::kColumns);
  int height = static_cast<int>(lines.size()) + 4;
  int top = std::max(0, (Screen::kRows - height) / 2);
  int left = std::max(0, (Screen::kColumns - static_cast<int>(width)) / 2);
  WINDOW* box = newwin(height, static_cast<int>(width), top, left);
  bool yes = false;
  if (box != nullptr) {
    werase(box);
    wborder(box, '|', '|', '-', '-', '+', '+', '+', '+');  // plain characters: readable in any terminal
    mvwaddnstr(box, 0, 2, (" " + caption + " ").c_str(), static_cast<int>(width) - 4);
    for (std::size_t i = 0; i < lines.size(); ++i)
      mvwaddnstr(box, static_cast<int>(i) + 2, 2, lines[i].c_str(), static_cast<int>(width) - 4);
    wrefresh(box);
  }
  for (;;) {
    int k = RawKey();
    if (k == kWindowClosed) break;
    if (k == 'y' || k == 'Y') {
      yes = true;
      break;
    }
    if (k == 'n' || k == 'N') break;
  }
  if (box != nullptr) delwin(box);
  touchwin(stdscr);
  if (!Closed()) Show(last_);
  return yes;
}

}  // namespace textfile
