// Fixed-size tables of the text-window programs, indexed by Number (rounded half to
// even) through the Runtime: an index outside the bounds is failure 9 and the access
// goes to a scratch cell that is reset each time, so a store is skipped and a read
// gives the empty value.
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
  Table2(Runtime& rt, long long rowLo, long long rowHi, long long colLo, long long colHi)
      : rt_(rt),
        rowLo_(rowLo),
        rowHi_(rowHi),
        colLo_(colLo),
        colHi_(colHi),
        cells_((rowHi - rowLo + 1) * (colHi - colLo + 1)) {}
  T& operator()(Number row, Number col) {
    auto r = rt_.Index(row, rowLo_, rowHi_);
    auto c = r ? rt_.Index(col, colLo_, colHi_) : std::nullopt;
    if (!r || !c) {
      scratch_ = T{};
      return scratch_;
    }
    return cells_[static_cast<std::size_t>((*r - rowLo_) * (colHi_ - colLo_ + 1) + (*c - colLo_))];
  }
  void Reset() {
    for (auto& c : cells_) c = T{};
  }

 private:
  Runtime& rt_;
  long long rowLo_, rowHi_, colLo_, colHi_;
  std::vector<T> cells_;
  T scratch_{};
};

}  // namespace textfile
