// ReplyEditor: the reply line that AskLine edits, without any screen. Keys are bytes:
//  - a character (32 and above) is appended unless the reply holds 255 characters or
//    the character would make the reply invalid (a comma outside double quotes, or
//    anything after a closing double quote); a refused key has no effect;
//  - a double quote as the first character opens a quoted reply; elsewhere it is an
//    ordinary character;
//  - Backspace (8) removes the last character; Tab (9) appends blanks up to the next
//    multiple of 8 characters (each blank under the same checks); Enter (13) ends the
//    reply; LF, 11, 12, 28 to 31 and other control codes are ignored.
// Result(): the text between the quotes of a quoted reply, else the text as typed.
#pragma once

#include <cstddef>
#include <string>

namespace textfile {

class ReplyEditor {
 public:
  static constexpr std::size_t kMaxLength = 255;

  enum class Effect { kNone, kAppended, kRemoved, kEnter };
  // Applies one key. For Tab, kAppended is returned when at least one blank went in;
  // Typed() then shows what was added.
  Effect Key(unsigned char key);

  const std::string& Typed() const { return typed_; }
  std::string Result() const;

 private:
  bool Append(char c);
  std::string typed_;
};

}  // namespace textfile
