// Nations and pilot names. The NationTable holds, for each country number 0 to 24,
// the nation's name, its alliance (+1 Allied, -1 Axis, 0 none) and its pools of
// first names and surnames, all read from the simulator's country.cfg by
// CountryCfg. A country number outside 0 to 24, wherever it comes from, reads as a
// nation with no name, alliance 0 and no names (so the callers' "not in the
// Country.cfg file" messages follow). Reading never clears the table: an entry the
// file does not mention keeps what an earlier reading put there.
#pragma once

#include <array>
#include <string>
#include <vector>

namespace qzd {

struct Qzd;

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

// Reads main folder + "country.cfg" into q.nations. Fails with
// "The CFS2 Country.Cfg file is not found." when the file is missing, and with the
// integer conversion message when a country number is no integer (entries read so
// far stay). Lines whose country number lies outside 0 to 24 are ignored, and so are
// the name lists of such a nation section.
void CountryCfg(Qzd& q);

// The nation's name for a country number (empty outside 0 to 24).
std::string SetCountry(const Qzd& q, int country);

// The squadron editor's nation box: the table's names in country-number order,
// leaving out names that are empty after trimming or exactly "Unknown"; the first
// item is the selected one (item_index -1 when there is none). Puts "NationBox"
// into the fourth debug label.
struct NationBox {
  std::vector<std::string> items;
  int item_index = -1;
};
NationBox BuildNationBox(Qzd& q);

// A new display name for pilot or ship slot `slot` (0 to 7) of a row whose nation is
// `country` and whose name is `row_name`: first name, a blank and surname drawn from
// the nation's pools (two draws, four when the first pair finds an empty name), or
// row_name + "_" + slot when the pools give no pair. The caller empties the slot's
// name and stores the result in it.
std::string GetPilotName(Qzd& q, int country, const std::string& row_name, int slot);
// The same for slot `slot` of the current row of the work state (q.work.current_row):
// writes the new name into that slot.
void GetPilotName(Qzd& q, int slot);

// Fills places 0 to 30 of both name pools of the countries 1, 2, 3, 4, 5, 6, 13, 15
// and 16 with built-in names; sets no draw ranges. Not called by this release.
void NameGenerator(Qzd& q);

}  // namespace qzd
