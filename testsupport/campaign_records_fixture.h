// Records of the campaign files in their layouts, for tests: a squadrons.qzd (and
// squadz.qzd) record, AI or the player's, and a ships.qzd record. Each field is given
// as its value; defaults are those of a US fighter squadron at Henderson.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

using RecordLines = std::vector<std::string>;

// squadrons.qzd: the header, name=, startdt= (AI records only), allegiance=, type_id=,
// update=, the later type_id=, base=, skill=, planes=, the roster lines, and an empty
// line when `blank_after`.
struct SquadronFields {
  int number = -1;  // -1: the player's record, "[player squadron]"
  std::string name;
  std::string startdt = "01/08/1942";
  std::string allegiance = "3";
  std::string aircraft = "f4f";
  std::string update = "15/03/1943";
  std::string later = "none";
  std::string base = "Henderson";
  std::string skill = "2";
  std::string planes = "5";
  RecordLines roster = {};
  bool blank_after = true;
};

inline RecordLines SquadronRecordLines(const SquadronFields& f) {
  RecordLines lines = {f.number < 0 ? "[player squadron]" : "[squadron." + std::to_string(f.number) + "]",
                       "name=" + f.name};
  if (f.number >= 0) lines.push_back("startdt=" + f.startdt);
  for (const std::string& line : {"allegiance=" + f.allegiance, "type_id=" + f.aircraft, "update=" + f.update,
                                  "type_id=" + f.later, "base=" + f.base, "skill=" + f.skill, "planes=" + f.planes})
    lines.push_back(line);
  lines.insert(lines.end(), f.roster.begin(), f.roster.end());
  if (f.blank_after) lines.push_back("");
  return lines;
}

// ships.qzd: the header, name=, startdt=, allegiance=, skill=, waypoint=, ships=, the
// ship lines and an empty line.
struct ShipFields {
  int number = 0;
  std::string name;
  std::string startdt = "01/08/1942";
  int allegiance = 2;
  int skill = 2;
  int waypoint = 0;
  int ships = 8;
  RecordLines ship_lines = {};
};

inline RecordLines ShipRecordLines(const ShipFields& f) {
  RecordLines lines = {"[squadron." + std::to_string(f.number) + "]",
                       "name=" + f.name,
                       "startdt=" + f.startdt,
                       "allegiance=" + std::to_string(f.allegiance),
                       "skill=" + std::to_string(f.skill),
                       "waypoint=" + std::to_string(f.waypoint),
                       "ships=" + std::to_string(f.ships)};
  lines.insert(lines.end(), f.ship_lines.begin(), f.ship_lines.end());
  lines.push_back("");
  return lines;
}

}  // namespace testsupport
