// The squadron editor's record logic, below the window: one record of squadrons.qzd
// loaded into the editor's fields, written back by Save Squad, and (for the player's
// record) campaign.qzd written with the date, end date, side and front of the editor.
//
// The editor keeps the file around the record as two texts: the leading text (every
// line before the record, its header line included) and the trailing text (every line
// after its planes= line), each line followed by CR LF. Saving writes the leading text,
// the record's lines as the editor writes them and the trailing text, so the rest of
// the file comes back as it was read.
//
// Record lines read, after the header: name= (characters 6 to 35, trimmed), startdt=
// (other records only), allegiance= (country number in characters 12-13), type_id=,
// update=, type_id=, base=, skill=, planes=. Saving always writes "planes=8".
//
// A save is refused until the opening and a load have both run to their end: after a
// failed opening or load the texts and fields are half built, and writing them would
// damage squadrons.qzd and campaign.qzd. After a failed opening only a new opening
// helps, and the refusal says so (with the failure that stopped the opening). A save
// also refuses a date whose month is not one of the twelve names, whose day is not 1 to
// 28 or whose year is not in the year box's list, naming the date, and writes nothing
// then.
//
// A record's roster (the lines after its planes= line up to the first empty one) belongs
// to the nation the record was loaded with. A save that writes another nation writes
// eight unnamed pilots of skill 0 and aggression 0 in its place (the next generation
// names them); choosing other nations in between changes nothing as long as the record's
// own nation is saved.
#pragma once

#include <string>
#include <vector>

namespace qzd {

struct Qzd;

inline constexpr const char* kPlayerSquadron = "Player Squadron";
inline constexpr const char* kCurrentDateLabel = "Campaign Current Date";
inline constexpr const char* kActivationDateLabel = "Squadron Activation Date";

// "01".."12" -> "January".."December" (anything else: "January"), and back (anything
// else: "01"); both compare exactly.
std::string GetMonth(const std::string& number);
std::string UnGetMonth(const std::string& name);

// The editor's lists: the Squadron ID items ("Player Squadron", "Squadron.0" to
// "Squadron.30"), the skill names for skill 0 to 4, the month names, the days "01" to
// "28" and the years 1914 to 1919 and 1938 to 1953.
std::vector<std::string> SquadronIdItems();
const std::vector<std::string>& SkillNames();
std::vector<std::string> MonthNames();
std::vector<std::string> DayItems();
std::vector<std::string> YearItems();

// A date as three boxes show it: month name, day text and year text.
struct EditorDate {
  std::string month;
  std::string day;
  std::string year;
};

// What the panel's fields hold (the texts of the controls).
struct SquadronFields {
  std::string squadron;        // SquadBox: which record
  std::string name;            // SqNmEdit
  std::string skill;           // SkillBox
  std::string aircraft;        // PlyrSqPlane, the starting aircraft
  std::string later_aircraft;  // PlyrSq2Plane
  EditorDate replacement;      // RepoMonth/Day/Year
  std::string nation;          // NationComboBox
  std::string airfield;        // AirfieldBox
  std::string side;            // PlyrSideEdit (player record only)
  EditorDate current;          // StartMonth/Day/Year (player record only)
  EditorDate activation;       // ActiveMonth/Day/Year (other records only)
  EditorDate end;              // EndMonth/Day/Year (player record only)
  bool player_fields = true;   // side, current and end date shown; activation date hidden
  std::string date_label = kCurrentDateLabel;
};

// The editor's state between loading and saving.
struct SquadronEditing {
  std::string leading;      // the lines before the record, its header included
  std::string trailing;     // the lines after its planes= line
  int country = 0;          // the chosen country number
  int loaded_country = -1;  // the country number the record was loaded with; -1 for a new record
  std::string skill_digit;
  bool player = true;  // the record loaded is the player's

  // The campaign as the opening's campaign step left it: the side word (flipped by
  // the side field), the orientation, the moved front and the fixed coordinates.
  std::string side_word;
  std::string orientation;
  std::string front_pos;
  std::string fixed0;
  std::string fixed1;

  bool opened = false;          // the opening ran to its end
  std::string opening_failure;  // the message that stopped the last opening, if one did
  bool loaded = false;          // the last load ran to its end
};

// Opening, first part: the editor state emptied, the record named by
// fields.squadron loaded (LoadSquadronRecord), then the campaign step run with
// campaign.qzd left as it is; the side, current date and end date fields filled from
// it. The caller builds the airfield list and box, then calls FinishOpening.
void OpenSquadronEditor(Qzd& q, SquadronEditing& e, SquadronFields& f);
void FinishOpening(SquadronEditing& e);

// Loads the record named by fields.squadron into the fields and the editor state, or
// prepares a new "Squadron.N" record when no line holds its header. Fails with
// "File not found" without squadrons.qzd, with the integer conversion message for a
// number field that is no integer, and with the Country.cfg message for a nation of
// alliance 0 (release 6.31; release 6.1 refuses no nation).
void LoadSquadronRecord(Qzd& q, SquadronEditing& e, SquadronFields& f);

// Save Squad: squadrons.qzd rewritten whole, and campaign.qzd for the player record.
// The nation box's text picks the country number; a text that names no nation (emptied,
// or typed only in part) keeps the number loaded or saved last. When a record other than
// the player's that was read from the file is saved with another country number than it
// was loaded with, its roster becomes eight unnamed pilots and an empty line, and the
// rest of the file after the record follows, trimmed at both ends. A new record is saved
// with that roster whatever its nation.
void SaveSquadronRecord(Qzd& q, SquadronEditing& e, const SquadronFields& f);

// A click on the side field: its text, lower case without blanks, flips to the other
// side word of the campaign's orientation ("north" <-> "South", "east" <-> "West" and
// so on); any other text, a side word of the other orientation among them, changes
// nothing.
void FlipSide(SquadronEditing& e, SquadronFields& f);

}  // namespace qzd
