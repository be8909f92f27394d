// ScriptedWindow: keys and error-box answers from a script, screens and boxes logged.
#include "textfile/scripted_window.h"

namespace textfile {

ScriptedWindow::ScriptedWindow(std::string keys, std::deque<bool> answers)
    : keys_(std::move(keys)), answers_(std::move(answers)), last_(Screen::kRows) {}

void ScriptedWindow::Show(const Screen& screen) { last_ = screen.Rows(); }

int ScriptedWindow::NextKey() {
  // The screen is recorded before the closed test, so the screen at the moment the script runs out
  // is logged too; a screen equal to the last snapshot is not added again.
  if (snapshots_.empty() || snapshots_.back() != last_) snapshots_.push_back(last_);
  if (closed_ || next_ >= keys_.size()) {
    // Once closed, the window stays closed: keys added later with AddKeys are not read.
    closed_ = 1;
    return kWindowClosed;
  }
  // The cast keeps a byte above 127 in the range 128 to 255 instead of a negative value.
  return static_cast<unsigned char>(keys_[next_++]);
}

bool ScriptedWindow::ErrorBox(const std::string& caption, const std::string& text) {
  // A box is logged even when the window is closed or no answer is queued.
  boxes_.push_back(caption + "|" + text);
  if (closed_ || answers_.empty()) return false;
  bool yes = answers_.front();
  answers_.pop_front();
  return yes;
}

std::vector<std::string> ScriptedWindow::LastScreen() const { return last_; }

}  // namespace textfile
