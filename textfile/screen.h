// Screen: the 80 by 25 character screen of the text window with its cursor (row and
// column from 1). Print follows the window's rules:
//  - fit rule: when the cursor is not in column 1 and a non-empty text does not fit in
//    the rest of the row, output moves to the start of the next row;
//  - after column 80 output continues at column 1 of the next row; a text that fills
//    column 80 leaves the cursor "past" it (Column() == 81) so that a line end or the
//    next non-empty text moves on without an empty row;
//  - moving below row 25 scrolls the screen up one row, the cursor stays on row 25;
//  - CR, LF or CR LF inside a text start a new row.
// Bytes are stored as given (no code page conversion).
#pragma once

#include <array>
#include <string>
#include <vector>

namespace textfile {

class Screen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  Screen();
  void Clear();  // blank screen, cursor at row 1, column 1
  void Print(const std::string& text, bool line_end);
  void NewLine();
  // Echo of one typed character at the cursor (wrapping, no fit rule).
  void PutChar(char c);
  // Removes the character before the cursor (reply editing), stepping back a row at column 1.
  void BackSpace();
  // Blanks row `row` and puts the cursor at its column 1.
  void ClearRow(int row);

  int Row() const { return row_; }
  int Column() const { return col_; }
  // Row r (1 to 25) as 80 characters, or with trailing blanks removed.
  std::string RowText(int r) const;
  std::string RowTrimmed(int r) const;
  // All 25 rows, trailing blanks removed.
  std::vector<std::string> Rows() const;

 private:
  void Put(char c);
  std::array<std::string, kRows> cells_;
  int row_ = 1;
  int col_ = 1;
};

}  // namespace textfile
