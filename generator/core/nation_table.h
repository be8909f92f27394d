// The nation table: for each country number 0 to 24 the nation's name, its alliance
// (+1 Allied, -1 Axis, 0 none) and its pools of first names and surnames. A country
// number outside 0 to 24 reads as a nation with no name, alliance 0 and no names.
// Filled from the simulator's country file (simulator/nations.h).
#pragma once

#include <array>
#include <string>

namespace qzd {

constexpr int kNationCount = 25;      // country numbers 0 to 24
constexpr int kNamePoolPlaces = 100;  // places 0 to 99 of each name pool

struct Nation {
  std::string name;                                      // as the country file gives it; empty when it names none
  int alliance = 0;                                      // -1 under [alliance.0], +1 under [alliance.1], else 0
  std::array<std::string, kNamePoolPlaces> first_names;  // FirstNamePool
  std::array<std::string, kNamePoolPlaces> last_names;   // LastNamePool
  // A draw over range r picks one of the places 0 to r-1; a range below 1 picks place 0.
  int first_name_range = 0;  // place of the last stored first name minus 1
  int last_name_range = 0;   // place of the last stored surname minus 2
};

class NationTable {
 public:
  static bool Valid(int country) { return country >= 0 && country < kNationCount; }
  // The entry of a country number; an empty nation outside 0 to 24.
  const Nation& operator[](int country) const;
  // The entry to change, or nullptr outside 0 to 24.
  Nation* Find(int country);

  int Alliance(int country) const { return (*this)[country].alliance; }

 private:
  std::array<Nation, kNationCount> nations_;
};

}  // namespace qzd
