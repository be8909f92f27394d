// ScriptedWindow: the window face for tests. Keys come from a script (a byte string:
// "\r" is Enter, "\b" Backspace, "\t" Tab); when the script runs out the window counts
// as closed. Error-box answers come from a queue (true = Yes); an empty queue answers
// No. Every box shown is logged as "caption|text", and the screen is recorded each
// time the program waits for a key (a snapshot is added only when it differs from the
// last one), so tests can read earlier screens as 25 rows of text.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "textfile/window_face.h"

namespace textfile {

class ScriptedWindow : public WindowFace {
 public:
  explicit ScriptedWindow(std::string keys = "", std::deque<bool> answers = {});

  void AddKeys(const std::string& keys) { keys_ += keys; }
  void AddAnswer(bool yes) { answers_.push_back(yes); }
  void CloseWindow() { closed_ = 1; }

  void Show(const Screen& screen) override;
  int NextKey() override;
  void DiscardKeys() override {}  // a script types each key when it is asked for
  bool ErrorBox(const std::string& caption, const std::string& text) override;
  bool Closed() const override { return closed_ != 0; }
  const volatile std::sig_atomic_t* ClosedFlag() const override { return &closed_; }

  const std::vector<std::string>& Boxes() const { return boxes_; }
  const std::vector<std::vector<std::string>>& Snapshots() const { return snapshots_; }
  // The latest screen shown, 25 rows with trailing blanks removed.
  std::vector<std::string> LastScreen() const;
  std::size_t KeysLeft() const { return keys_.size() - next_; }

 private:
  std::string keys_;
  std::size_t next_ = 0;
  std::deque<bool> answers_;
  volatile std::sig_atomic_t closed_ = 0;
  std::vector<std::string> boxes_;
  std::vector<std::vector<std::string>> snapshots_;
  std::vector<std::string> last_;
};

}  // namespace textfile
