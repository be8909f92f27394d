// squadrons.qzd, the campaign's air order of battle, split into its records.
//
// The file holds the player's record (its first nine lines, by position) and then one
// record per squadron: a line containing "[squadron.", nine more lines and eight
// roster lines. Lines between records belong to none and are not kept. Fields stand
// at fixed lines and character positions (the squadron editor writes them, the
// pre-processor reads them by position), so a record keeps its lines as read and the
// accessors below take each field the way the squadron update reads it. Number
// fields fail with the conversion message ("'%s' is not a valid integer value").
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace qzd {

inline constexpr int kPilotSlots = 8;
// What a line holds to open a squadron's record.
inline constexpr std::string_view kSquadronHeader = "[squadron.";

// One pilot of a squadron as the generation holds it.
struct PilotSlot {
  std::string name;    // display name, may be empty
  int skill = 0;       // 0 to 4
  int aggression = 0;  // 0 to 2
};

// A roster line: character 1 the skill digit, character 3 the aggression digit,
// characters 5 to 16 three fields that are not read, the display name from
// character 17 on.
PilotSlot ParseRosterLine(const std::string& line);
// The roster line as the update writes it: skill, blank, aggression, blank,
// "000 000 000 ", name.
std::string RosterLine(const PilotSlot& pilot);

// A date field DD/MM/YYYY read at fixed positions.
struct RecordDate {
  int day = 0;
  int month = 0;
  int year = 0;
};

// The player's record: lines 1 to 9 of the file.
struct PlayerRecord {
  enum Line { kHeader, kName, kAllegiance, kAircraft, kUpdate, kLaterAircraft, kBase, kSkill, kPlanes };
  std::array<std::string, 9> lines;

  std::string Name() const;  // characters 6 to 35, trimmed
  const std::string& AllegianceLine() const { return lines[kAllegiance]; }
  int CountryNumber() const;          // characters 12 and 13
  std::string Aircraft() const;       // characters 9 to 58, lower case
  RecordDate UpdateDate() const;      // "update=DD/MM/YYYY"
  bool HasNoLaterAircraft() const;    // the later-aircraft line holds "none"
  std::string LaterAircraft() const;  // characters 9 to 58, lower case
  std::string Base() const;           // characters 6 to the end
  std::string SkillText() const;      // characters 7 to the end
  int Planes() const;                 // characters 8 to 10, blanks removed
};

// One "[squadron." record: header, name, start date, allegiance, aircraft, update
// date, later aircraft, base, skill, planes, then the eight roster lines.
struct SquadronRecord {
  enum Line { kHeader, kName, kStartDate, kAllegiance, kAircraft, kUpdate, kLaterAircraft, kBase, kSkill, kPlanes };
  std::size_t first_line = 0;  // index of the header line in the file as read
  std::array<std::string, 10> lines;
  std::array<std::string, kPilotSlots> roster;

  std::string Name() const;       // characters 6 to the end, as they stand
  std::string StartDate() const;  // characters 9 to the end
  // The start date's day, month and year: characters 1-2, 4-5 and 7-10 of StartDate(),
  // as the planning reads them.
  RecordDate StartDateFields() const;
  const std::string& AllegianceLine() const { return lines[kAllegiance]; }
  int CountryNumber() const;     // characters 12 and 13
  std::string Aircraft() const;  // characters 9 to the end, lower case
  RecordDate UpdateDate() const;
  bool HasNoLaterAircraft() const;
  std::string LaterAircraft() const;  // characters 9 to 58, trimmed, lower case
  std::string Base() const;           // characters 6 to the end
  int Skill() const;                  // character 7
  int Planes() const;                 // characters 8 and 9
};

struct SquadronFile {
  PlayerRecord player;
  std::vector<SquadronRecord> squadrons;
};

// Splits the file's lines into records. Lines missing at the end of the file read as
// empty. A record takes its eighteen lines by position; after them, and between
// records, every line that does not contain "[squadron." is dropped, and one that does
// starts the next record (also right after a record's last roster line).
SquadronFile SplitSquadronFile(const std::vector<std::string>& lines);

// The file as the generator writes it: the player's nine lines and one empty line,
// then each squadron's eighteen lines and one empty line.
std::vector<std::string> SquadronFileLines(const SquadronFile& file);

// "planes=" and the count, the line the update writes in both kinds of record.
std::string PlanesLine(int planes);

}  // namespace qzd
