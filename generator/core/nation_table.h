// The nation table: for each country number the nation's name, its alliance and its
// pools of first names and surnames. Two lists stand behind it, one per release:
// - CountryFileNations (release 6.31): country numbers 0 to 24, filled from the
//   simulator's country file (simulator/nations.h). Alliance +1 Allied, -1 Axis, 0 for
//   a nation in no alliance and for any number the file does not name.
// - FixedNationList (release 6.1): the nine nations built into the program, country
//   numbers 0 to 19 with name pools. A number the list does not hold keeps its own value
//   in place of the alliance (country 7 gives 7); KnownAlliance gives 0 for it.
// NationTable forwards every lookup to the list of the run's release, so a caller reads
// `q.nations.Alliance(country)` and `q.nations[country]` the same way in both.
// A country number outside a list's range reads as a nation with no name and no names.
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <vector>

#include "generator/core/release.h"

namespace qzd {

constexpr int kNationCount = 25;      // country numbers 0 to 24 of the country file
constexpr int kNamePoolPlaces = 100;  // places 0 to 99 of each name pool

// Whether the squadron editor's nation box lists a nation of the country file: its name
// is not empty after trimming and is not exactly "Unknown".
bool ListedNation(const std::string& name);

// A name pool: places 0 to 99, each a name or empty. Only the places up to the last one
// stored are held, so the many pools that stay empty take no memory.
class NamePool {
 public:
  static constexpr std::size_t size() { return kNamePoolPlaces; }
  // The name at a place; empty for a place never stored and for one beyond the pool.
  const std::string& operator[](std::size_t place) const { return place < names_.size() ? names_[place] : Empty(); }
  // The name at a place, to store; a place beyond the pool is refused.
  std::string& operator[](std::size_t place);
  // The names from place 0 on, every later place empty.
  NamePool& operator=(std::initializer_list<std::string> names);

 private:
  static const std::string& Empty();
  std::vector<std::string> names_;
};

struct Nation {
  std::string name;      // empty when the list names none
  int alliance = 0;      // what Alliance gives for the nation
  NamePool first_names;  // FirstNamePool
  NamePool last_names;   // LastNamePool
  // A draw over range r picks one of the places 0 to r-1; a range below 1 picks place 0.
  int first_name_range = 0;  // place of the last stored first name minus 1
  int last_name_range = 0;   // place of the last stored surname minus 2
};

// One release's list of nations.
class NationList {
 public:
  virtual ~NationList() = default;
  // The entry of a country number; an empty nation where the list has no entry.
  virtual const Nation& operator[](int country) const = 0;
  // The entry to change (its pools), or nullptr where the list has no entry.
  virtual Nation* Find(int country) = 0;
  // The alliance of a country number as the generator's steps read it.
  virtual int Alliance(int country) const = 0;
  // The alliance of a nation the list holds, 0 for any other number (the installations'
  // side of a country).
  virtual int KnownAlliance(int country) const = 0;
  // Whether a step that needs a nation's alliance stops for a nation in no alliance.
  virtual bool RefusesUnallied() const = 0;
  // The country number a nation name (the squadron editor's choice) stands for, or
  // `country` when the list has no such name.
  virtual int CountryNamed(const std::string& name, int country) const = 0;
};

// Release 6.31: the table the country file fills; every entry starts empty.
class CountryFileNations final : public NationList {
 public:
  static bool Valid(int country) { return country >= 0 && country < kNationCount; }
  const Nation& operator[](int country) const override;
  Nation* Find(int country) override;
  int Alliance(int country) const override { return (*this)[country].alliance; }
  int KnownAlliance(int country) const override { return Alliance(country); }
  bool RefusesUnallied() const override { return true; }
  // The last country number 0 to 24 whose entry has exactly this name, among the
  // nations the nation box lists (ListedNation); `country` for an empty text or any
  // other name, so a save never takes a nameless or "Unknown" entry's number.
  int CountryNamed(const std::string& name, int country) const override;

 private:
  std::array<Nation, kNationCount> nations_;
};

// Release 6.1: the built-in nations. Entries (and name pools) for country numbers 0 to 19;
// the pools stay empty until NameGenerator fills them.
class FixedNationList final : public NationList {
 public:
  static constexpr int kCountries = 20;  // country numbers 0 to 19
  struct Entry {
    int country;
    const char* name;
    int alliance;
  };
  // The nine named nations in country-number order, without "None" (country 0).
  static const std::array<Entry, 9>& Named();

  FixedNationList();
  const Nation& operator[](int country) const override;
  Nation* Find(int country) override;
  int Alliance(int country) const override;
  int KnownAlliance(int country) const override;
  bool RefusesUnallied() const override { return false; }
  // Only the nine names count ("None" does not).
  int CountryNamed(const std::string& name, int country) const override;
  // The country number of a named nation, or -1 when `name` is none of the nine names.
  static int CountryOf(const std::string& name);

 private:
  std::array<Nation, kCountries> nations_;
};

// The run's nation table: the list of the release the run behaves as. The release is
// read at every lookup, so it may be chosen after the table is built.
class NationTable {
 public:
  explicit NationTable(const Release& release) : release_(release) {}
  // A copy takes the other table's lists; it keeps reading its own run's release.
  NationTable(const NationTable&) = delete;
  NationTable& operator=(const NationTable& other) {
    country_file_ = other.country_file_;
    fixed_ = other.fixed_;
    return *this;
  }

  const Nation& operator[](int country) const { return List()[country]; }
  Nation* Find(int country) { return List().Find(country); }
  int Alliance(int country) const { return List().Alliance(country); }
  int KnownAlliance(int country) const { return List().KnownAlliance(country); }
  // The alliance a step needs of a country number: fails with `refusal` when it is 0 and
  // the run's list refuses a nation in no alliance (the country file's list does).
  int NeededAlliance(int country, const char* refusal) const;
  int CountryNamed(const std::string& name, int country) const { return List().CountryNamed(name, country); }

  const NationList& List() const;
  NationList& List();

 private:
  const Release& release_;
  CountryFileNations country_file_;
  FixedNationList fixed_;
};

}  // namespace qzd
