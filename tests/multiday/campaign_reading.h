// The campaign files, the mission and the simulator's records as the cycle test reads
// them: small readers written from the file layouts (by line position and key, as the
// programs find their fields), independent of the programs' own readers, so that a
// check compares what a program wrote with what its rules promise.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/textlines.h"

namespace cycle {

using Lines = std::vector<std::string>;

inline Lines LinesOf(const std::string& text) { return platform::SplitLines(text); }

inline std::string Trimmed(const std::string& s) {
  const std::size_t a = s.find_first_not_of(' ');
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

inline bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }
inline bool Contains(const std::string& s, const std::string& part) { return s.find(part) != std::string::npos; }

// The line at i, or "" past the end; the text from character `from` (0-based).
inline std::string At(const Lines& lines, std::size_t i, std::size_t from = 0) {
  return i < lines.size() && lines[i].size() > from ? lines[i].substr(from) : "";
}

// squadrons.qzd: the player's record and every squadron with its roster.
struct Pilot {
  int skill = 0;
  int aggression = 0;
  std::string name;
};
struct Squadron {
  std::string name;
  std::string allegiance;  // the country number as text
  int skill = 0;
  int planes = 0;
  std::vector<Pilot> roster;
  std::vector<std::string> roster_lines;
};
struct SquadronFile {
  std::string player_name;
  int player_planes = 0;
  std::vector<Squadron> squadrons;
};

inline SquadronFile ReadSquadrons(const std::string& text) {
  const Lines lines = LinesOf(text);
  SquadronFile file;
  file.player_name = Trimmed(At(lines, 1, 5));
  file.player_planes = std::stoi(At(lines, 8, 7));
  for (std::size_t i = 9; i < lines.size(); ++i) {
    if (!Contains(lines[i], "[squadron.")) continue;
    Squadron s;
    s.name = At(lines, i + 1, 5);
    s.allegiance = At(lines, i + 3, 11);
    s.skill = std::stoi(At(lines, i + 8, 6));
    s.planes = std::stoi(At(lines, i + 9, 7));
    for (std::size_t k = 0; k < 8; ++k) {
      const std::string line = At(lines, i + 10 + k);
      s.roster_lines.push_back(line);
      s.roster.push_back(
          {line.size() > 0 ? line[0] - '0' : -1, line.size() > 2 ? line[2] - '0' : -1, At(lines, i + 10 + k, 16)});
    }
    file.squadrons.push_back(s);
    i += 18;
  }
  return file;
}

// ships.qzd: every record with its route position, ships afloat and ship labels.
struct TaskForce {
  std::string header;
  std::string name;
  int waypoint = 0;
  int ships = 0;
  std::vector<std::string> labels;
  Lines lines;  // the record's 16 lines as they stand
};

inline std::string LabelOf(const std::string& ship_line) {
  const std::size_t blank = ship_line.find(' ');
  return blank == std::string::npos ? "" : Trimmed(ship_line.substr(blank, 30));
}

inline std::vector<TaskForce> ReadShips(const std::string& text) {
  const Lines lines = LinesOf(text);
  std::vector<TaskForce> records;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!StartsWith(lines[i], "[squadron.")) continue;
    TaskForce t;
    t.header = lines[i];
    t.name = At(lines, i + 1, 5);
    t.waypoint = std::stoi(Trimmed(At(lines, i + 5, 9)));
    t.ships = std::stoi(At(lines, i + 6, 6));
    for (std::size_t k = 0; k < 8; ++k) t.labels.push_back(LabelOf(At(lines, i + 7 + k)));
    for (std::size_t k = 0; k < 16; ++k) t.lines.push_back(At(lines, i + k));
    records.push_back(t);
    i += 15;
  }
  return records;
}

// taskforces.qzd: its sections, each from its "[unit_type." header to the next one.
inline std::vector<Lines> ReadTaskforceSections(const std::string& text) {
  std::vector<Lines> sections;
  for (const std::string& line : LinesOf(text)) {
    if (StartsWith(line, "[unit_type.")) sections.emplace_back();
    if (!sections.empty()) sections.back().push_back(line);
  }
  return sections;
}

// The last path index of a section: its "waypoint=" line.
inline int LastPathIndex(const Lines& section) {
  for (const std::string& line : section)
    if (StartsWith(line, "waypoint=")) return std::stoi(Trimmed(line.substr(9)));
  return -1;
}

// A coordinate text ("S8* 50.00'") in millionths of a degree, without its hemisphere.
inline std::int64_t MicroDegrees(const std::string& coordinate) {
  const std::size_t star = coordinate.find('*');
  const double degrees = std::stod(coordinate.substr(1, star - 1));
  const double minutes = std::stod(coordinate.substr(star + 1));
  return static_cast<std::int64_t>(std::llround((degrees + minutes / 60.0) * 1e6));
}

// campaign.qzd: the clock and the front.
struct Campaign {
  int hour = 0, day = 0, month = 0, year = 0;
  std::string first0, second0, first1, second1;  // the front's two points
};

inline void SplitPoint(const std::string& line, std::string& first, std::string& second) {
  const std::size_t comma = line.find(',');
  first = line.substr(11, comma - 11);
  second = Trimmed(line.substr(comma + 1));
}

inline Campaign ReadCampaign(const std::string& text) {
  const Lines lines = LinesOf(text);
  Campaign c;
  c.hour = std::stoi(At(lines, 0, 5).substr(0, 2));
  c.day = std::stoi(At(lines, 1, 5).substr(0, 2));
  c.month = std::stoi(At(lines, 1, 8).substr(0, 2));
  c.year = std::stoi(At(lines, 1, 11).substr(0, 4));
  SplitPoint(At(lines, 6), c.first0, c.second0);
  SplitPoint(At(lines, 7), c.first1, c.second1);
  return c;
}

// The pilot log's wingman sections: the three counts and the skill.
struct Wingman {
  int a = 0, b = 0, c = 0, skill = 0;
  std::size_t at = 0;  // the line of the section's header
};

inline std::vector<Wingman> ReadWingmen(const Lines& log) {
  std::vector<Wingman> wingmen;
  for (std::size_t i = 3; i < log.size(); ++i) {
    if (!Contains(log[i], "wingman")) continue;
    wingmen.push_back(
        {std::stoi(Trimmed(At(log, i + 2, 15).substr(0, 3))), std::stoi(Trimmed(At(log, i + 3, 14).substr(0, 3))),
         std::stoi(Trimmed(At(log, i + 4, 13).substr(0, 3))), std::stoi(At(log, i + 6, 6).substr(0, 1)), i});
    i += 6;
  }
  return wingmen;
}

// The debrief texts a mission's script reports (its "string" lines in the actions).
inline std::vector<std::string> DebriefTexts(const std::string& script) {
  std::vector<std::string> texts;
  for (const std::string& line : LinesOf(script)) {
    const std::size_t open = line.find("string \"");
    if (open == std::string::npos) continue;
    const std::size_t from = open + 8;
    texts.push_back(line.substr(from, line.rfind('"') - from));
  }
  return texts;
}

// The shot-down, knocked-out and destroyed entries of a debrief text: each line up to
// and including the blank before its phrase.
inline std::vector<std::string> Entries(const Lines& debrief, const std::string& phrase) {
  std::vector<std::string> entries;
  for (const std::string& line : debrief) {
    const std::size_t at = line.find(phrase);
    if (at != std::string::npos) entries.push_back(line.substr(0, at + 1));
  }
  return entries;
}

// The friendly aircraft an event log reports lost: a "victim_type=1" line followed by
// an "isfriendly=True" line (the line read as the follower is not tested itself).
inline int FriendlyLosses(const Lines& log) {
  int count = 0;
  for (std::size_t i = 0; i < log.size(); ++i)
    if (Contains(log[i], "victim_type=1")) {
      ++i;
      if (Contains(At(log, i), "isfriendly=True")) ++count;
    }
  return count;
}

// country.cfg: a nation's first names or surnames, in file order.
inline std::vector<std::string> NamePool(const std::string& country_cfg, int country, const std::string& key) {
  bool inside = false;
  for (const std::string& line : LinesOf(country_cfg)) {
    if (StartsWith(line, "[country.")) inside = line == "[country." + std::to_string(country) + "]";
    if (!inside || !StartsWith(line, key)) continue;
    std::vector<std::string> names;
    std::string rest = line.substr(key.size());
    for (std::size_t comma; (comma = rest.find(", ")) != std::string::npos; rest.erase(0, comma + 2))
      names.push_back(rest.substr(0, comma));
    if (!rest.empty()) names.push_back(rest);
    return names;
  }
  return {};
}

// The mission's name strings, by their number.
inline std::vector<std::string> NameStrings(const std::string& mission) {
  std::vector<std::string> names;
  for (const std::string& line : LinesOf(mission))
    if (StartsWith(line, "\"name_string.")) names.push_back(line.substr(line.find("\"=") + 2));
  return names;
}

// The mission's air formations but the player's: their units in order, each with its
// name (from the name strings), skill and aggression.
struct FlightUnit {
  std::string name;
  int skill = -1;
  int aggression = -1;
};

inline std::vector<std::vector<FlightUnit>> AiFlights(const std::string& mission) {
  const std::vector<std::string> strings = NameStrings(mission);
  std::vector<std::vector<FlightUnit>> flights;
  std::vector<FlightUnit> units;
  bool in_formation = false, air = false, player = false;
  auto close = [&] {
    if (in_formation && air && !player) flights.push_back(units);
    if (in_formation) units.clear();
    in_formation = air = player = false;
  };
  for (const std::string& line : LinesOf(mission)) {
    if (StartsWith(line, "[")) close();
    if (StartsWith(line, "[formation.")) in_formation = true;
    if (in_formation && line == "type=air") air = true;
    if (in_formation && line == "players_formation=1") player = true;
    if (StartsWith(line, "name=%name_string.")) units.push_back({strings.at(std::stoul(line.substr(18)))});
    if (!units.empty() && StartsWith(line, "skill=")) units.back().skill = std::stoi(line.substr(6));
    if (!units.empty() && StartsWith(line, "aggression=")) units.back().aggression = std::stoi(line.substr(11));
  }
  close();
  return flights;
}

// The "directive=" line of each formation of a mission, in file order.
inline std::vector<std::string> FormationDirectives(const std::string& mission) {
  std::vector<std::string> directives;
  bool in_formation = false;
  for (const std::string& line : LinesOf(mission)) {
    if (StartsWith(line, "[")) in_formation = StartsWith(line, "[formation.");
    if (in_formation && StartsWith(line, "directive=")) directives.push_back(line);
  }
  return directives;
}

}  // namespace cycle
