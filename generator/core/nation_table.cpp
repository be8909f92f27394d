// The nation table's bounds-checked access.
#include "generator/core/nation_table.h"

namespace qzd {

const Nation& NationTable::operator[](int country) const {
  static const Nation none;
  return Valid(country) ? nations_[static_cast<std::size_t>(country)] : none;
}

Nation* NationTable::Find(int country) {
  return Valid(country) ? &nations_[static_cast<std::size_t>(country)] : nullptr;
}

}  // namespace qzd
