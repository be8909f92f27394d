// The reply line of AskLine: which keys are taken and what the reply comes to.
#include "textfile/reply_editor.h"

namespace textfile {

namespace {

// A quoted reply stays valid while its closing quote is missing or is the last character; an
// unquoted reply is invalid once it holds a comma. E.g. "\"a,b\"" is valid, "\"a\"b" is not.
bool Valid(const std::string& s) {
  if (!s.empty() && s[0] == '"') {
    std::size_t close = s.find('"', 1);
    return close == std::string::npos || close + 1 == s.size();
  }
  return s.find(',') == std::string::npos;
}

}  // namespace

bool ReplyEditor::Append(char c) {
  // The character is appended on trial and removed again when the reply becomes invalid.
  if (typed_.size() >= kMaxLength) return false;
  typed_.push_back(c);
  if (!Valid(typed_)) {
    typed_.pop_back();
    return false;
  }
  return true;
}

ReplyEditor::Effect ReplyEditor::Key(unsigned char key) {
  if (key == 13) return Effect::kEnter;
  if (key == 8) {
    if (typed_.empty()) return Effect::kNone;
    typed_.pop_back();
    return Effect::kRemoved;
  }
  if (key == 9) {
    bool any = false;
    // At least one blank goes in, then more until the length is a multiple of 8: length 3 gets 5
    // blanks and length 8 gets 8. The limit or a closing quote stops it early.
    do {
      if (!Append(' ')) break;
      any = true;
    } while (typed_.size() % 8 != 0);
    return any ? Effect::kAppended : Effect::kNone;
  }
  // Bytes from 128 up are not control codes and go to Append.
  if (key < 32 || key == 127) return Effect::kNone;
  return Append(static_cast<char>(key)) ? Effect::kAppended : Effect::kNone;
}

std::string ReplyEditor::Result() const {
  if (!typed_.empty() && typed_[0] == '"') {
    std::size_t close = typed_.find('"', 1);
    // An unclosed quote gives everything after the opening quote.
    return close == std::string::npos ? typed_.substr(1) : typed_.substr(1, close - 1);
  }
  return typed_;
}

}  // namespace textfile
