// WindowFace: what the text window shows and what it hears, behind one interface so
// that the programs run the same in a terminal (TerminalWindow) and in tests
// (ScriptedWindow). The runtime (textfile/runtime.h) owns the Screen and calls:
//  - Show(screen) whenever the user should see the screen as it stands (before every
//    wait for a key and before the error box);
//  - NextKey() to wait for one key: a byte 0-255 (Enter 13, Backspace 8, Tab 9), or
//    kWindowClosed once the window has been closed (close button, hang-up);
//  - DiscardKeys() to drop keys typed ahead (the end prompt);
//  - ErrorBox(caption, text): the modal Yes/No box; true for Yes. A window closed
//    while the box is up answers No;
//  - Closed(): whether the window has been closed meanwhile; ClosedFlag(), when the
//    face gives one, holds the same answer as a flag (nonzero once closed), so that
//    the runtime can test it at every step without a call.
#pragma once

#include <csignal>
#include <string>

#include "textfile/screen.h"

namespace textfile {

constexpr int kWindowClosed = -1;

class WindowFace {
 public:
  virtual ~WindowFace() = default;
  virtual void Show(const Screen& screen) = 0;
  virtual int NextKey() = 0;
  virtual void DiscardKeys() = 0;
  virtual bool ErrorBox(const std::string& caption, const std::string& text) = 0;
  virtual bool Closed() const = 0;
  virtual const volatile std::sig_atomic_t* ClosedFlag() const { return nullptr; }
};

}  // namespace textfile
