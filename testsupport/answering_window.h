// AnsweringWindow: a scripted text window that types a reply the first time the screen
// shows a question's text, and Enter at every other key request (up to `enters` of them).
// For running KORVANE or ZORV whole when the questions they ask depend on the files.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "textfile/scripted_window.h"

namespace testsupport {

class AnsweringWindow : public textfile::ScriptedWindow {
 public:
  // Each pair: a text of the question's screen and the reply to type (Enter is added).
  explicit AnsweringWindow(std::vector<std::pair<std::string, std::string>> replies, std::size_t enters)
      : ScriptedWindow(std::string(enters, '\r')), replies_(std::move(replies)), answered_(replies_.size()) {}

  int NextKey() override {
    for (std::size_t i = 0; i < replies_.size() && pending_.empty(); ++i)
      if (!answered_[i] && Shows(replies_[i].first)) {
        answered_[i] = true;
        pending_ = replies_[i].second + "\r";
      }
    if (pending_.empty()) return ScriptedWindow::NextKey();
    const char key = pending_.front();
    pending_.erase(0, 1);
    return key;
  }

 private:
  bool Shows(const std::string& text) const {
    for (const std::string& row : LastScreen())
      if (row.find(text) != std::string::npos) return true;
    return false;
  }

  std::vector<std::pair<std::string, std::string>> replies_;
  std::vector<bool> answered_;
  std::string pending_;
};

}  // namespace testsupport
