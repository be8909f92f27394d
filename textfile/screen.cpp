// The 80 by 25 character screen: printing with its fit, wrap and scroll rules.
#include "textfile/screen.h"

namespace textfile {

// Cells start blank through Clear.
Screen::Screen() { Clear(); }

void Screen::Clear() {
  for (auto& r : cells_) r.assign(kColumns, ' ');
  row_ = 1;
  col_ = 1;
}

void Screen::NewLine() {
  col_ = 1;
  if (row_ == kRows) {
    // Rows move up one and the bottom row is blanked; the cursor stays on row 25.
    for (int r = 0; r + 1 < kRows; ++r) cells_[r] = cells_[r + 1];
    cells_[kRows - 1].assign(kColumns, ' ');
  } else {
    ++row_;
  }
}

void Screen::Put(char c) {
  // Wrapping waits for the next character, so a text ending in column 80 leaves column 81 and a
  // following line end gives no empty row.
  if (col_ > kColumns) NewLine();
  cells_[row_ - 1][col_ - 1] = c;
  ++col_;
}

void Screen::Print(const std::string& text, bool line_end) {
  // Fit rule: after "abc" the cursor is at column 4, and 78 characters exceed the 77 columns left,
  // so they start the next row.
  if (!text.empty() && col_ != 1 && static_cast<int>(text.size()) > kColumns + 1 - col_) NewLine();
  for (std::size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      // CR LF counts as one line end.
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
      NewLine();
    } else {
      Put(c);
    }
  }
  if (line_end) NewLine();
}

void Screen::PutChar(char c) { Put(c); }

// At column 1 it steps to column 80 of the row above; at row 1, column 1 nothing changes.
void Screen::BackSpace() {
  if (col_ > 1) {
    --col_;
  } else if (row_ > 1) {
    --row_;
    col_ = kColumns;
  } else {
    return;
  }
  cells_[row_ - 1][col_ - 1] = ' ';
}

void Screen::ClearRow(int row) {
  if (row < 1 || row > kRows) return;
  cells_[row - 1].assign(kColumns, ' ');
  // The cursor moves to the cleared row, as EndPrompt needs for row 25.
  row_ = row;
  col_ = 1;
}

std::string Screen::RowText(int r) const {
  if (r < 1 || r > kRows) return std::string(kColumns, ' ');
  return cells_[r - 1];
}

std::string Screen::RowTrimmed(int r) const {
  if (r < 1 || r > kRows) return "";
  const std::string& row = cells_[r - 1];
  const std::size_t last = row.find_last_not_of(' ');
  return last == std::string::npos ? std::string() : row.substr(0, last + 1);
}

std::vector<std::string> Screen::Rows() const {
  std::vector<std::string> out;
  out.reserve(kRows);
  for (int r = 1; r <= kRows; ++r) out.push_back(RowTrimmed(r));
  return out;
}

}  // namespace textfile
