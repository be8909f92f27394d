// The two nation lists and the table that picks one by release.
#include "generator/core/nation_table.h"

#include <cstddef>

#include "generator/core/text.h"
#include "platform/failure.h"

namespace qzd {

namespace {

// Out-of-range const lookups get this single static Nation, so the reference they return stays
// valid: its name is empty, its alliance 0 and its pools empty.
const Nation& NoNation() {
  static const Nation none;
  return none;
}

}  // namespace

// Trim is used only for the emptiness test, and "Unknown" is compared untrimmed, so " Unknown"
// still counts as listed.
bool ListedNation(const std::string& name) { return !Trim(name).empty() && name != "Unknown"; }

const std::string& NamePool::Empty() {
  static const std::string empty;
  return empty;
}

std::string& NamePool::operator[](std::size_t place) {
  // The range check comes before any growth, so place 100 throws and the pool is left untouched.
  if (place >= size()) throw platform::Failure("Name pool place " + IntToStr(static_cast<long long>(place)) + " is not in 0 to 99.");
  // The pool grows only to the place asked for, with empty strings before it; storing at place 3
  // in an empty pool leaves four entries. A later call that grows the pool can invalidate a
  // reference returned earlier.
  if (place >= names_.size()) names_.resize(place + 1);
  return names_[place];
}

NamePool& NamePool::operator=(std::initializer_list<std::string> names) {
  if (names.size() > size()) throw platform::Failure("A name pool holds 100 names.");
  // Assignment replaces the whole vector, so a shorter list makes every later place read empty
  // again.
  names_.assign(names);
  return *this;
}

const Nation& CountryFileNations::operator[](int country) const {
  return Valid(country) ? nations_[static_cast<std::size_t>(country)] : NoNation();
}

Nation* CountryFileNations::Find(int country) {
  return Valid(country) ? &nations_[static_cast<std::size_t>(country)] : nullptr;
}

int CountryFileNations::CountryNamed(const std::string& name, int country) const {
  if (!ListedNation(name)) return country;
  // The loop does not stop at a match, so the last equal name wins: "Poland" at 12 and 14 gives
  // 14.
  for (int i = 0; i < kNationCount; ++i)
    if (nations_[static_cast<std::size_t>(i)].name == name) country = i;
  return country;
}

const std::array<FixedNationList::Entry, 9>& FixedNationList::Named() {
  static const std::array<Entry, 9> named = {{
      {1, "Britain", 1},
      {2, "Germany", -1},
      {3, "United States", 1},
      {4, "Japan", -1},
      {5, "Russia", 1},
      {6, "Italy", -1},
      {10, "Australia", 1},
      {13, "Poland", 1},
      {16, "Romania", -1},
  }};
  return named;
}

FixedNationList::FixedNationList() {
  // Every entry first takes its own country number as its alliance, so an unnamed country such as
  // 7 stores 7. The named entries then overwrite theirs, and country 0 keeps 0.
  for (int c = 0; c < kCountries; ++c) nations_[static_cast<std::size_t>(c)].alliance = c;
  nations_[0].name = "None";
  for (const Entry& e : Named()) {
    Nation& n = nations_[static_cast<std::size_t>(e.country)];
    n.name = e.name;
    n.alliance = e.alliance;
  }
}

const Nation& FixedNationList::operator[](int country) const {
  return country >= 0 && country < kCountries ? nations_[static_cast<std::size_t>(country)] : NoNation();
}

Nation* FixedNationList::Find(int country) {
  return country >= 0 && country < kCountries ? &nations_[static_cast<std::size_t>(country)] : nullptr;
}

// Alliance searches Named, not nations_, so numbers outside 0 to 19 (99, -3) also come back as
// themselves.
int FixedNationList::Alliance(int country) const {
  for (const Entry& e : Named())
    if (e.country == country) return e.alliance;
  return country;  // "None" (0) and every number the list does not hold
}

int FixedNationList::KnownAlliance(int country) const {
  for (const Entry& e : Named())
    if (e.country == country) return e.alliance;
  return 0;
}

int FixedNationList::CountryNamed(const std::string& name, int country) const {
  const int named = CountryOf(name);
  // CountryOf's -1 means "not one of the nine", and then the record keeps the number it had.
  return named >= 0 ? named : country;
}

int FixedNationList::CountryOf(const std::string& name) {
  for (const Entry& e : Named())
    if (name == e.name) return e.country;
  return -1;
}

int NationTable::NeededAlliance(int country, const char* refusal) const {
  const int alliance = Alliance(country);
  // Only a list that refuses unallied nations throws. The fixed list returns 0 here only for
  // country 0, and the country number itself for an unnamed one.
  if (alliance == 0 && List().RefusesUnallied()) throw platform::Failure(refusal);
  return alliance;
}

const NationList& NationTable::List() const {
  // The release is read at each call, and any release other than k61 uses the country file's list.
  if (release_ == Release::k61) return fixed_;
  return country_file_;
}

NationList& NationTable::List() {
  if (release_ == Release::k61) return fixed_;
  return country_file_;
}

}  // namespace qzd
