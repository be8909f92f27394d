// Fixed-size tables of the text-window programs, indexed by Number (rounded half to
// even) through the Runtime: an index outside the bounds is failure 9 and the access
// goes to a scratch cell that is reset each time, so a store is skipped and a read
// gives the empty value. Table2::Peek, Cell and Row reach cells inside the bounds directly.
#pragma once

#include <vector>

#include "textfile/runtime.h"

namespace textfile {

template <typename T>
class Table {
 public:
  Table(Runtime& rt, long long lo, long long hi) : rt_(rt), lo_(lo), hi_(hi), cells_(hi - lo + 1) {}
  T& operator[](Number index) {
    auto i = rt_.Index(index, lo_, hi_);
    if (!i) {
      scratch_ = T{};
      return scratch_;
    }
    return cells_[static_cast<std::size_t>(*i - lo_)];
  }
  void Reset() {
    for (auto& c : cells_) c = T{};
  }
  long long lo() const { return lo_; }
  long long hi() const { return hi_; }

 private:
  Runtime& rt_;
  long long lo_, hi_;
  std::vector<T> cells_;
  T scratch_{};
};

template <typename T>
class Table2 {
 public:
  Table2(Runtime& rt, long long row_lo, long long row_hi, long long col_lo, long long col_hi)
      : rt_(rt),
        row_lo_(row_lo),
        row_hi_(row_hi),
        col_lo_(col_lo),
        col_hi_(col_hi),
        cells_((row_hi - row_lo + 1) * (col_hi - col_lo + 1)) {}
  T& operator()(Number row, Number col) {
    auto r = rt_.Index(row, row_lo_, row_hi_);
    auto c = r ? rt_.Index(col, col_lo_, col_hi_) : std::nullopt;
    if (!r || !c) {
      scratch_ = T{};
      return scratch_;
    }
    return cells_[static_cast<std::size_t>((*r - row_lo_) * (col_hi_ - col_lo_ + 1) + (*c - col_lo_))];
  }
  // A cell at whole indexes inside the bounds, past the runtime (no failure, no pending
  // test; an index outside throws std::out_of_range): for a loop whose indexes are
  // known to stay inside.
  const T& Peek(long long row, long long col) const { return cells_.at(Offset(row, col)); }
  T& Cell(long long row, long long col) { return cells_.at(Offset(row, col)); }
  // The cells of a row inside the bounds, column by column from the first: Row(r)[c]
  // is Cell(r, c + first column).
  T* Row(long long row) { return &Cell(row, col_lo_); }
  void Reset() {
    for (auto& c : cells_) c = T{};
  }

 private:
  std::size_t Offset(long long row, long long col) const {
    return static_cast<std::size_t>((row - row_lo_) * (col_hi_ - col_lo_ + 1) + (col - col_lo_));
  }

  Runtime& rt_;
  long long row_lo_, row_hi_, col_lo_, col_hi_;
  std::vector<T> cells_;
  T scratch_{};
};

}  // namespace textfile
