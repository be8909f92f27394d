// squadrons.qzd records: their lines, fields and roster.
#include "generator/squadrons/squadron_file.h"

#include <climits>

#include "generator/core/text.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

// Copy takes a 1-based start and a count. INT_MAX as the count takes everything from `from` to the
// end of the line, which is what the header's "characters N to the end" means.
std::string Rest(const std::string& line, int from) { return Copy(line, from, INT_MAX); }

// "update=" fills characters 1 to 7, so the day is at 8-9, the month at 11-12 and the year at
// 14-17. "update=15/03/1943" gives 15, 3 and 1943. Any part that is not a number fails in
// StrToInt.
RecordDate ReadUpdateDate(const std::string& line) {
  RecordDate d;
  d.day = StrToInt(Copy(line, 8, 2));
  d.month = StrToInt(Copy(line, 11, 2));
  d.year = StrToInt(Copy(line, 14, 4));
  return d;
}

// This lets the player's three-character planes field hold a padded count: "planes= 7 " is cut to
// " 7 " and parses as "7".
std::string WithoutBlanks(std::string s) {
  std::erase(s, ' ');
  return s;
}

}  // namespace

// Characters 2, 4 and 5 to 16 are skipped. An empty line fails on the skill digit. A short line
// such as "2 0" still parses, with an empty name.
PilotSlot ParseRosterLine(const std::string& line) {
  PilotSlot p;
  p.skill = StrToInt(Copy(line, 1, 1));
  p.aggression = StrToInt(Copy(line, 3, 1));
  p.name = Rest(line, 17);
  return p;
}

// Skill and aggression are one digit each, so the name lands again at character 17 and
// ParseRosterLine reads back what this writes. The three skipped fields are always written as
// zeros.
std::string RosterLine(const PilotSlot& pilot) {
  return IntToStr(pilot.skill) + " " + IntToStr(pilot.aggression) + " 000 000 000 " + pilot.name;
}

std::string PlanesLine(int planes) { return "planes=" + IntToStr(planes); }

// "name=" fills characters 1 to 5. The name is cut to 30 characters before Trim, so blanks inside
// it are kept.
std::string PlayerRecord::Name() const { return Trim(Copy(lines[kName], 6, 30)); }
int PlayerRecord::CountryNumber() const { return StrToInt(Copy(lines[kAllegiance], 12, 2)); }
std::string PlayerRecord::Aircraft() const { return LowerCase(Copy(lines[kAircraft], 9, 50)); }
RecordDate PlayerRecord::UpdateDate() const { return ReadUpdateDate(lines[kUpdate]); }
bool PlayerRecord::HasNoLaterAircraft() const { return Contains(lines[kLaterAircraft], "none"); }
std::string PlayerRecord::LaterAircraft() const { return LowerCase(Copy(lines[kLaterAircraft], 9, 50)); }
std::string PlayerRecord::Base() const { return Rest(lines[kBase], 6); }
std::string PlayerRecord::SkillText() const { return Rest(lines[kSkill], 7); }
// Unlike SquadronRecord::Planes, this reads three characters and removes their blanks before
// converting.
int PlayerRecord::Planes() const { return StrToInt(WithoutBlanks(Copy(lines[kPlanes], 8, 3))); }

std::string SquadronRecord::Name() const { return Rest(lines[kName], 6); }
std::string SquadronRecord::StartDate() const { return Rest(lines[kStartDate], 9); }
// Positions count within StartDate()'s text, not within the line: "01/08/1942" gives 1, 8 and
// 1942.
RecordDate SquadronRecord::StartDateFields() const {
  const std::string date = StartDate();
  return {StrToInt(Copy(date, 1, 2)), StrToInt(Copy(date, 4, 2)), StrToInt(Copy(date, 7, 4))};
}
int SquadronRecord::CountryNumber() const { return StrToInt(Copy(lines[kAllegiance], 12, 2)); }
std::string SquadronRecord::Aircraft() const { return LowerCase(Rest(lines[kAircraft], 9)); }
RecordDate SquadronRecord::UpdateDate() const { return ReadUpdateDate(lines[kUpdate]); }
bool SquadronRecord::HasNoLaterAircraft() const { return Contains(lines[kLaterAircraft], "none"); }
std::string SquadronRecord::LaterAircraft() const { return LowerCase(Trim(Copy(lines[kLaterAircraft], 9, 50))); }
std::string SquadronRecord::Base() const { return Rest(lines[kBase], 6); }
int SquadronRecord::Skill() const { return StrToInt(Copy(lines[kSkill], 7, 1)); }
// Only characters 8 and 9 are read, so "planes=125" gives 12.
int SquadronRecord::Planes() const { return StrToInt(Copy(lines[kPlanes], 8, 2)); }

SquadronFile SplitSquadronFile(const std::vector<std::string>& lines) {
  SquadronFile file;
  for (std::size_t k = 0; k < file.player.lines.size(); ++k) file.player.lines[k] = platform::LineAt(lines, k);
  std::size_t i = file.player.lines.size();
  while (i < lines.size()) {
    // Contains matches the header text anywhere in the line, not only at its start.
    if (!Contains(lines[i], kSquadronHeader)) {
      ++i;  // between records: belongs to no record
      continue;
    }
    SquadronRecord r;
    // This index into the input lets UpdateSquadron add record offsets to it when it names a
    // failing line.
    r.first_line = i;
    // i advances 18 times whatever the input's length. A record cut short is filled with empty
    // lines, and i can pass lines.size(), which ends the loop.
    for (auto& l : r.lines) l = platform::LineAt(lines, i++);
    for (auto& l : r.roster) l = platform::LineAt(lines, i++);
    file.squadrons.push_back(std::move(r));
    // The line after the last roster line is normally empty and dropped by the loop;
    // when it is the next record's header, the loop starts that record with it.
  }
  return file;
}

std::vector<std::string> SquadronFileLines(const SquadronFile& file) {
  std::vector<std::string> out(file.player.lines.begin(), file.player.lines.end());
  // first_line and the dropped lines play no part here. The output always has 10 lines plus 19 per
  // squadron, e.g. 48 for two squadrons.
  out.emplace_back();
  for (const auto& r : file.squadrons) {
    out.insert(out.end(), r.lines.begin(), r.lines.end());
    out.insert(out.end(), r.roster.begin(), r.roster.end());
    out.emplace_back();
  }
  return out;
}

}  // namespace qzd
