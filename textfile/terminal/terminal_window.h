// TerminalWindow: the text window in a terminal (ncurses). The 80 by 25 screen is drawn
// at the terminal's top left; keys are read raw: Enter (CR or the keypad's Enter) gives
// 13, Backspace/Delete 8, Tab 9; cursor and function keys are dropped. The error box is
// drawn over the screen and answered with Y or N. A hang-up (SIGHUP) or the terminal
// going away counts as the window's close button. One instance at a time.
#pragma once

#include <string>

#include "textfile/window_face.h"

namespace textfile {

class TerminalWindow : public WindowFace {
 public:
  TerminalWindow();
  ~TerminalWindow() override;
  TerminalWindow(const TerminalWindow&) = delete;
  TerminalWindow& operator=(const TerminalWindow&) = delete;

  void Show(const Screen& screen) override;
  int NextKey() override;
  void DiscardKeys() override;
  bool ErrorBox(const std::string& caption, const std::string& text) override;
  bool Closed() const override;
  const volatile std::sig_atomic_t* ClosedFlag() const override;

 private:
  int RawKey();  // a curses key, or kWindowClosed
  Screen last_;
};

}  // namespace textfile
