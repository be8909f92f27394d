// Names drawn straight from the nation's pools.
#include "generator/simulator/pool_names.h"

#include <cstddef>

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/simulator/nations.h"

namespace qzd {

namespace {

// The name at `place` of a pool; empty beyond its end.
template <typename Pool>
const std::string& At(const Pool& pool, int place) {
  // The shared empty string lets the caller keep a reference that stays valid after return, and a
  // place outside the pool gives that string instead of indexing past the end.
  static const std::string kNone;
  if (place < 0 || static_cast<std::size_t>(place) >= pool.size()) return kNone;
  return pool[static_cast<std::size_t>(place)];
}

}  // namespace

std::string PoolName(Qzd& q, int country, const std::string& row_name, int slot, int places) {
  const Nation& nation = q.nations[country];
  // Both places are drawn before either is checked, first name first, so every call takes exactly
  // two draws from the random stream, even when the fallback name is returned.
  const int f = q.random(places);
  const int s = q.random(places);
  const std::string& first = At(nation.first_names, f);
  const std::string& last = At(nation.last_names, s);
  // For example, row "VF-5" and slot 3 with an empty surname pool give "VF-5_3".
  if (first.empty() || last.empty()) return row_name + "_" + IntToStr(slot);
  return first + " " + last;
}

std::string NewSlotName(Qzd& q, int country, const std::string& row_name, int slot, int places) {
  // Only release 6.1 uses `places`; every other release goes through GetPilotName and ignores it.
  if (q.release == Release::k61) return PoolName(q, country, row_name, slot, places);
  return GetPilotName(q, country, row_name, slot);
}

}  // namespace qzd
