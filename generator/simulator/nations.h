// Nations and pilot names. In release 6.31 the NationTable holds, for each country
// number 0 to 24, the nation's name, its alliance (+1 Allied, -1 Axis, 0 none) and its
// pools of first names and surnames, all read from the simulator's country.cfg by
// CountryCfg. Release 6.1 reads no country file: its nations are built in
// (core/nation_table.h) and NameGenerator fills their pools. A country number outside 0 to 24, wherever it comes from,
// reads as a nation with no name, alliance 0 and no names (so the callers' "not in the Country.cfg file" messages
// follow). Reading never clears the table: an entry the file does not mention keeps what an earlier reading put there.
#pragma once

#include <string>
#include <vector>

#include "generator/core/nation_table.h"

namespace qzd {

struct Qzd;

// The stop for a player's nation in no alliance (the squadron update and the editor).
inline constexpr char kPlayerNationMissing[] = "The nation begin played by the player is not in the Country.cfg file.";

// Reads main folder + "country.cfg" into q.nations. Fails with
// "The CFS2 Country.Cfg file is not found." when the file is missing, and with the
// integer conversion message when a country number is no integer (entries read so
// far stay). Lines whose country number lies outside 0 to 24 are ignored, and so are
// the name lists of such a nation section.
void CountryCfg(Qzd& q);

// The nation's name for a country number: empty where the table names none (release
// 6.1: "None" for 0, no name for a number the built-in list does not hold).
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
// and 16 with built-in names (release 6.1: without 15), the same names each time; sets
// no draw ranges. Release 6.1 runs it in every generation; release 6.31 never does.
void NameGenerator(Qzd& q);

}  // namespace qzd
