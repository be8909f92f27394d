// country.cfg into the nation table, nation names, the nation box and pilot names.
#include "generator/simulator/nations.h"

#include <algorithm>
#include <climits>
#include <string_view>

#include "generator/core/file_fields.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

// Splits a name list ("name, name, ...") into one pool from place 0, at most 100
// names; each stored name sets the draw range to its place less `range_offset`.
void StoreNames(Qzd& q, int country, const std::string& list, NamePool& pool, int& range, int range_offset) {
  // The list is read through views of it: a list holds a hundred names.
  std::string_view rest = list;
  std::string_view last;  // the last name stored
  int place = 0;
  while (!rest.empty() && place < kNamePoolPlaces) {
    rest = TrimView(rest);
    const std::size_t comma = rest.find(',');
    const std::string_view name = comma != std::string_view::npos ? rest.substr(0, comma) : rest;
    // The rest goes on after the name, its comma and the blank after the comma.
    rest = rest.substr(std::min(name.size() + 2, rest.size()));
    last = TrimView(name);
    pool[static_cast<std::size_t>(place)] = last;
    range = place - range_offset;
    ++place;
  }
  if (place > 0) q.face.trace[2] = std::string(last) + IntToStr(country) + "  " + IntToStr(country);
}

}  // namespace

void CountryCfg(Qzd& q) {
  const std::string path = q.settings.MainFile(files::kCountry);
  if (!q.host.FileExists(path)) throw platform::Failure("The CFS2 Country.Cfg file is not found.");
  const std::vector<std::string> lines = platform::ReadLines(q.host, path);
  const FileFields fields(q.host, path);

  int alliance = 0;
  // The nation that name lists go to; nullptr after a country number outside 0 to 24,
  // whose section is ignored.
  Nation* current = q.nations.Find(0);
  int country = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    std::string line = lines[i];
    if (!line.empty() && line[0] == ';') continue;
    const std::string lower = LowerCase(line);
    if (Contains(lower, "[alliance.0]")) alliance = -1;
    if (Contains(lower, "[alliance.1]")) alliance = 1;
    if (Contains(lower, "country.") && Contains(line, "=")) {
      country = fields.Int(i, Copy(line, Pos("=", line) + 1, 10));
      current = q.nations.Find(country);
      if (current != nullptr) current->alliance = alliance;
    }
    if (Contains(lower, "[country.")) {
      std::string number = Copy(line, 10, 2);
      if (Contains(number, "]")) number.pop_back();
      country = fields.Int(i, number);
      current = q.nations.Find(country);
      // The section's name line is read at once; the name-list tests below apply to it.
      ++i;
      line = platform::LineAt(lines, i);
      if (current != nullptr) current->name = Trim(Copy(line, 6, 30));
    }
    if (Contains(line, "first_names=") && current != nullptr)
      StoreNames(q, country, Copy(line, 13, INT_MAX), current->first_names, current->first_name_range, 1);
    if (Contains(line, "last_names=") && current != nullptr)
      StoreNames(q, country, Copy(line, 12, INT_MAX), current->last_names, current->last_name_range, 2);
  }
}

std::string SetCountry(const Qzd& q, int country) { return q.nations[country].name; }

NationBox BuildNationBox(Qzd& q) {
  NationBox box;
  for (int c = 0; c < kNationCount; ++c) {
    const std::string& name = q.nations[c].name;
    if (!ListedNation(name)) continue;
    box.items.push_back(name);
  }
  if (!box.items.empty()) box.item_index = 0;
  q.face.trace[3] = "NationBox";
  return box;
}

std::string GetPilotName(Qzd& q, int country, const std::string& row_name, int slot) {
  const Nation& nation = q.nations[country];
  // A draw always advances the generator; over a range below 1 it gives place 0.
  auto draw = [&](int range, int divisor) {
    const int place = q.random(range) / divisor;
    return place < kNamePoolPlaces ? static_cast<std::size_t>(place) : 0;
  };
  std::size_t f = draw(nation.first_name_range, 1);
  std::size_t s = draw(nation.last_name_range, 1);
  if (nation.first_names[f].empty() || nation.last_names[s].empty()) {
    f = draw(nation.first_name_range, 2);
    s = draw(nation.last_name_range, 2);
  }
  const std::string& first = nation.first_names[f];
  const std::string& last = nation.last_names[s];
  if (!first.empty() && !last.empty()) return first + " " + last;
  return row_name + "_" + IntToStr(slot);
}

void GetPilotName(Qzd& q, int slot) {
  Row& row = q.work.At(q.work.current_row);
  if (slot < 0 || slot >= static_cast<int>(row.slots.size()))
    throw platform::Failure("Slot " + IntToStr(slot) + " is not a pilot or ship slot (0 to 7).");
  Slot& s = row.slots[static_cast<std::size_t>(slot)];
  s.name.clear();
  s.name = GetPilotName(q, row.country, row.name, slot);
}

}  // namespace qzd
