// The squadron editor's record logic: loading, preparing and saving a record (with the
// roster a nation change gives), and the side flip.
#include "generator/squadrons/squadron_editing.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "generator/campaign/campaign.h"
#include "generator/campaign/squadron_lines.h"
#include "generator/core/file_fields.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/simulator/nations.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

const std::string kCrLf(platform::kCrLf);

const std::array<const char*, 12> kMonths = {"January", "February", "March",     "April",   "May",      "June",
                                             "July",    "August",   "September", "October", "November", "December"};

// A record read by position: line i after the header, "" past the end of the file.
class LineReader {
 public:
  explicit LineReader(const std::vector<std::string>& lines) : lines_(lines) {}
  bool AtEnd() const { return next_ >= lines_.size(); }
  const std::string& Next() { return platform::LineAt(lines_, next_++); }
  std::size_t position() const { return next_; }

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
};

// A date field at fixed positions: day, month and year texts; each must be an integer.
EditorDate ReadDate(const std::string& line, int day_at, int month_at, int year_at) {
  const std::string day = Copy(line, day_at, 2);
  const std::string month = Copy(line, month_at, 2);
  const std::string year = Copy(line, year_at, 4);
  StrToInt(day);
  StrToInt(month);
  StrToInt(year);
  return {GetMonth(month), day, year};
}

std::string DefaultRoster() {
  std::string roster;
  for (int i = 0; i < 8; ++i) roster += "0 0 000 000 000" + kCrLf;
  return roster;
}

bool AllDigits(const std::string& s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  return true;
}

// The date as saved, DD/MM/YYYY; fails, naming the date, when the month is not one of
// the twelve names, the day is not 1 to 28 or the year is not one the year box lists (a
// campaign date outside them sends the generation wrong; a month taken as January moves
// it months back).
std::string SavedDate(const EditorDate& d, const std::string& which) {
  const std::vector<std::string> months = MonthNames();
  if (std::find(months.begin(), months.end(), d.month) == months.end())
    throw platform::Failure("The " + which + " has no valid month: \"" + d.month +
                            "\" is not a month of its list, January to December.");
  if (!AllDigits(d.day) || d.day.size() > 2 || StrToInt(d.day) < 1 || StrToInt(d.day) > 28)
    throw platform::Failure("The " + which + " has no valid day: \"" + d.day + "\" is not a day from 01 to 28.");
  const std::vector<std::string> years = YearItems();
  if (std::find(years.begin(), years.end(), d.year) == years.end())
    throw platform::Failure("The " + which + " has no valid year: \"" + d.year +
                            "\" is not a year of its list, 1914 to 1919 or 1938 to 1953.");
  return TwoDigits(StrToInt(d.day)) + "/" + UnGetMonth(d.month) + "/" + d.year;
}

// The trailing text of a record whose nation changed: eight unnamed pilots of skill 0
// and aggression 0 and an empty line in place of the roster, then the rest of the file
// from the first empty line after the record on, trimmed at both ends.
std::string WithDefaultRoster(const std::string& trailing) {
  std::string rest;
  bool from_empty = false;
  for (const std::string& line : platform::SplitLines(trailing)) {
    if (line.empty()) from_empty = true;
    if (from_empty) rest += line + kCrLf;
  }
  return DefaultRoster() + kCrLf + Trim(rest);
}

// Prepares record "Squadron.N" after the last line of the file.
void PrepareNewRecord(Qzd& q, SquadronEditing& e, SquadronFields& f, const std::vector<std::string>& lines, int count) {
  const std::string number = "Squadron." + IntToStr(count);
  f.squadron = number;
  f.name = number;
  f.later_aircraft = "none";
  f.nation = "Britain";
  e.country = 1;
  f.skill = SkillNames()[0];
  e.skill_digit = "0";
  f.replacement = {"January", "01", "1939"};
  f.activation = {"January", "01", "1939"};
  e.leading = platform::JoinLines(lines) + kCrLf + "[" + LowerCase(number) + "]" + kCrLf;
  // Saved with the roster a nation change gives, so the next generation can read it.
  e.trailing = DefaultRoster() + kCrLf;
  e.player = false;
  f.player_fields = false;
  f.date_label = kActivationDateLabel;
  q.face.trace[1] = IntToStr(count);
}

}  // namespace

std::string GetMonth(const std::string& number) {
  for (std::size_t i = 0; i < kMonths.size(); ++i)
    if (number == TwoDigits(static_cast<int>(i) + 1)) return kMonths[i];
  return kMonths[0];
}

std::string UnGetMonth(const std::string& name) {
  for (std::size_t i = 0; i < kMonths.size(); ++i)
    if (name == kMonths[i]) return TwoDigits(static_cast<int>(i) + 1);
  return "01";
}

std::vector<std::string> SquadronIdItems() {
  std::vector<std::string> items = {kPlayerSquadron};
  for (int i = 0; i <= 30; ++i) items.push_back("Squadron." + IntToStr(i));
  return items;
}

const std::vector<std::string>& SkillNames() {
  static const std::vector<std::string> names = {"Novice", "Average", "Experienced", "Veteran", "Ace"};
  return names;
}

std::vector<std::string> MonthNames() { return {kMonths.begin(), kMonths.end()}; }

std::vector<std::string> DayItems() {
  std::vector<std::string> days;
  for (int d = 1; d <= 28; ++d) days.push_back(TwoDigits(d));
  return days;
}

std::vector<std::string> YearItems() {
  std::vector<std::string> years;
  for (int y = 1914; y <= 1919; ++y) years.push_back(IntToStr(y));
  for (int y = 1938; y <= 1953; ++y) years.push_back(IntToStr(y));
  return years;
}

void LoadSquadronRecord(Qzd& q, SquadronEditing& e, SquadronFields& f) {
  e.loaded = false;
  e.player = true;
  e.loaded_country = -1;
  f.player_fields = true;
  f.date_label = kCurrentDateLabel;
  e.leading.clear();
  e.trailing.clear();

  const std::string path = q.settings.CampaignFile(files::kSquadrons);
  const std::vector<std::string> lines = ReadSquadronLines(q.host, path);
  const FileFields fields(q.host, path);
  const std::string key = "[" + LowerCase(f.squadron) + "]";
  int count = 0;
  for (const std::string& line : lines)
    if (Contains(line, "[squadron")) ++count;

  LineReader in(lines);
  bool found = false;
  while (!in.AtEnd()) {
    const std::string& line = in.Next();
    e.leading += line + kCrLf;
    if (Contains(line, key)) {
      found = true;
      break;
    }
  }
  if (!found) {
    PrepareNewRecord(q, e, f, lines, count);
    e.loaded = true;
    return;
  }

  f.name = Trim(Copy(in.Next(), 6, 30));
  if (f.squadron != kPlayerSquadron) {
    e.player = false;
    f.activation = fields.Line(in.position(), [&] { return ReadDate(in.Next(), 9, 12, 15); });
    f.player_fields = false;
    f.date_label = kActivationDateLabel;
  }
  e.country = fields.Line(in.position(), [&] { return StrToInt(Copy(in.Next(), 12, 2)); });
  e.loaded_country = e.country;
  f.nation = SetCountry(q, e.country);
  q.nations.NeededAlliance(e.country, kPlayerNationMissing);  // only its check
  f.aircraft = LowerCase(Copy(in.Next(), 9, 50));
  f.replacement = fields.Line(in.position(), [&] { return ReadDate(in.Next(), 8, 11, 14); });
  f.later_aircraft = LowerCase(Copy(in.Next(), 9, 50));
  const std::string& base = in.Next();
  f.airfield = Copy(base, 6, static_cast<int>(base.size()));
  const std::string& skill = in.Next();
  e.skill_digit = Copy(skill, 7, static_cast<int>(skill.size()));
  f.skill = e.skill_digit;
  for (std::size_t i = 0; i < SkillNames().size(); ++i)
    if (e.skill_digit == IntToStr(static_cast<int>(i))) f.skill = SkillNames()[i];
  // The plane count is read and not shown.
  fields.Line(in.position(), [&] { return StrToInt(Copy(in.Next(), 8, 3)); });

  while (!in.AtEnd()) e.trailing += in.Next() + kCrLf;
  e.loaded = true;
}

void OpenSquadronEditor(Qzd& q, SquadronEditing& e, SquadronFields& f) {
  e = SquadronEditing{};
  q.campaign.editor_open = true;
  f.squadron = kPlayerSquadron;
  LoadSquadronRecord(q, e, f);

  // The campaign step, with campaign.qzd left as it is while the editor is open.
  CampaignGenerator(q);
  const CampaignState& c = q.campaign;
  e.side_word = c.side_word;
  e.orientation = c.orientation;
  e.front_pos = c.front_pos;
  e.fixed0 = c.fixed0;
  e.fixed1 = c.fixed1;
  f.side = c.side_word;
  f.current = {GetMonth(Copy(c.date_line, 9, 2)), Copy(c.date_line, 6, 2), Copy(c.date_line, 12, 4)};
  const std::string end_line =
      platform::LineAt(platform::ReadLines(q.host, q.settings.CampaignFile(files::kCampaign)), 2);
  f.end = {GetMonth(Copy(end_line, 13, 2)), Copy(end_line, 10, 2), Copy(end_line, 16, 4)};
}

void FinishOpening(SquadronEditing& e) { e.opened = true; }

void SaveSquadronRecord(Qzd& q, SquadronEditing& e, const SquadronFields& f) {
  if (!e.opened) {
    std::string refusal =
        "The squadron record is not saved, as the editor did not open completely.  Correct what stopped the "
        "opening, then open the editor again with Files > Edit.";
    if (!e.opening_failure.empty()) refusal += "  The opening stopped at: " + e.opening_failure;
    throw platform::Failure(refusal);
  }
  if (!e.loaded)
    throw platform::Failure(
        "The squadron record was not loaded completely, so it is not saved.  Open the editor again or choose the "
        "record in the Squadron ID box.");

  // Every date is checked before anything is written.
  const std::string replacement = SavedDate(f.replacement, "Aircraft Replacement Date");
  std::string activation, current, end;
  if (e.player) {
    current = SavedDate(f.current, kCurrentDateLabel);
    end = SavedDate(f.end, "Campaign End Date");
  } else {
    activation = SavedDate(f.activation, kActivationDateLabel);
  }

  // A nation in no alliance would leave a record that neither the editor nor a generation
  // takes again: refused before anything is written.
  const int country = q.nations.CountryNamed(f.nation, e.country);
  const std::string unallied = "The Squadron Allegiance has no alliance: \"" + q.nations[country].name +
                               "\" is in no alliance of the Country.cfg file.";
  q.nations.NeededAlliance(country, unallied.c_str());
  e.country = country;
  for (std::size_t i = 0; i < SkillNames().size(); ++i)
    if (f.skill == SkillNames()[i]) e.skill_digit = IntToStr(static_cast<int>(i));

  std::vector<std::string> record = {"name=" + f.name};
  if (!e.player) record.push_back("startdt=" + activation);
  record.push_back("allegiance=" + IntToStr(e.country));
  record.push_back("type_id=" + f.aircraft);
  record.push_back("update=" + replacement);
  record.push_back("type_id=" + f.later_aircraft);
  record.push_back("base=" + f.airfield);
  record.push_back("skill=" + e.skill_digit);
  record.push_back("planes=8");
  // The pilots belong to the nation the record was loaded with: another nation gets
  // unnamed ones; the record's own nation, chosen again, keeps them.
  const bool other_nation = !e.player && e.loaded_country >= 0 && e.country != e.loaded_country;
  const std::string trailing = other_nation ? WithDefaultRoster(e.trailing) : e.trailing;
  q.host.WriteFile(q.settings.CampaignFile(files::kSquadrons), e.leading + platform::JoinLines(record) + trailing);

  if (!e.player) return;
  std::vector<std::string> campaign = {"time=00:00", "date=" + current, "end_date=" + end, "side=" + e.side_word,
                                       "",           "[frontline.0]"};
  if (e.side_word == "North" || e.side_word == "South") {
    campaign.push_back("waypoint.0=" + e.front_pos + "," + e.fixed0);
    campaign.push_back("waypoint.1=" + e.front_pos + "," + e.fixed1);
  } else {
    campaign.push_back("waypoint.0=" + e.fixed0 + "," + e.front_pos);
    campaign.push_back("waypoint.1=" + e.fixed1 + "," + e.front_pos);
  }
  campaign.push_back("");
  platform::WriteLines(q.host, q.settings.CampaignFile(files::kCampaign), campaign);
}

void FlipSide(SquadronEditing& e, SquadronFields& f) {
  std::string word;
  for (char c : LowerCase(f.side))
    if (c != ' ') word += c;
  std::string flipped;
  if (e.orientation == "NS" && word == "north") flipped = "South";
  if (e.orientation == "NS" && word == "south") flipped = "North";
  if (e.orientation == "EW" && word == "east") flipped = "West";
  if (e.orientation == "EW" && word == "west") flipped = "East";
  if (flipped.empty()) return;
  e.side_word = flipped;
  f.side = flipped;
}

}  // namespace qzd
