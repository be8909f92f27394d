// The campaign step: campaign.qzd read, the clock advanced, the front moved, the file rewritten.
#include "generator/campaign/campaign.h"

#include <algorithm>
#include <string>
#include <vector>

#include "generator/campaign/record_headers.h"
#include "generator/campaign/squadron_lines.h"
#include "generator/core/file_fields.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/simulator/aircraft_data.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

using platform::kCrLf;

// The alliance of the nation named by an allegiance line ("allegiance=" + country
// number in characters 12-13), from the nation table; 0 while the table does not
// know the nation, and 0 for a country number that is no integer (the squadron
// update reports that one).
int AllianceOfAllegiance(const Qzd& q, const std::string& allegiance_line) {
  const std::string number = Trim(Copy(allegiance_line, 12, 2));
  if (number.empty()) return 0;
  for (char ch : number)
    if (ch < '0' || ch > '9') return 0;
  return q.nations.Alliance(std::stoi(number));
}

// Splits "waypoint.N=<first>,<second>": first = characters 12 up to the one before
// the first ","; second = everything after that ",", trimmed.
void SplitWaypoint(const std::string& line, std::string& first, std::string& second) {
  const int comma = Pos(",", line);
  first = Copy(line, 12, comma - 12);
  second = Trim(Copy(line, comma + 1, static_cast<int>(line.size())));
}

// The campaign date as read must be a date (day 01 to 31, month 01 to 12, a year of four
// digits): a month 00 would pass the weather and stop the generation later, after the
// files were rewritten. Refused before anything is written. A day 29 to 31 (which an
// editor of the file may store) is a date: the clock advance rolls it over into the next
// month, as it does every day past the campaign's 28.
void RefuseNoDate(const std::string& date_line, int day, int month) {
  std::string why;
  const std::string year = Copy(date_line, 12, 4);
  if (month < 1 || month > 12) why = "\"" + Copy(date_line, 9, 2) + "\" is not a month from 01 to 12";
  if (day < 1 || day > 31) why = "\"" + Copy(date_line, 6, 2) + "\" is not a day from 01 to 31";
  if (why.empty() &&
      (year.size() != 4 || !std::all_of(year.begin(), year.end(), [](char ch) { return ch >= '0' && ch <= '9'; })))
    why = "\"" + year + "\" is not a year of four digits";
  if (why.empty()) return;
  throw platform::Failure(std::string("The date line of ") + files::kCampaign + ", \"" + date_line +
                          "\", holds no date: " + why + ".  " + files::kCampaign + " has not been changed.");
}

}  // namespace

std::string MoveFront(Qzd& q, const std::string& coordinate) {
  CampaignState& c = q.campaign;
  const MicroDegrees v = FFloat(coordinate);
  const int year = c.year;
  MicroDegrees d = static_cast<MicroDegrees>(q.random(3) - 1) * 25000;
  if (year < 1939) d = -d;
  if (year >= 1939 && year <= 1941) d = static_cast<MicroDegrees>(2 - q.random(4)) * 100000;
  if (year == 1942) d = static_cast<MicroDegrees>(q.random(3) - 1) * 25000;
  if (year > 1943) d = static_cast<MicroDegrees>(q.random(4) - 2) * 50000;
  const int alliance = c.player_alliance;
  if ((alliance == 1 && c.front_sign == -1) || (alliance == -1 && c.front_sign == 1)) d = -d;
  const MicroDegrees bonus = c.objective_bonus * alliance;
  if (!q.settings.front_movement || year < 1920) d = 0;
  MicroDegrees r = v + d + bonus;
  if (r == 0) r = 1;
  return CoordinateLetter(coordinate) + UnFFloat(r);
}

bool CampaignEnded(const CampaignState& c) {
  if (c.year != c.end_year) return c.year > c.end_year;
  if (c.month != c.end_month) return c.month > c.end_month;
  return c.day > c.end_day;
}

void CampaignGenerator(Qzd& q) {
  CampaignState& c = q.campaign;
  platform::Host& host = q.host;

  // 1. The player's squadron file.
  const std::string squadrons = q.settings.CampaignFile(files::kSquadrons);
  if (!host.FileExists(squadrons))
    throw platform::Failure(
        std::string("The squadrons.qzd file was not found.  Please ensure that a campaign has been selected.") + kCrLf +
        "Open the File menu and select a campaign from the \"qzd_campaign\" folder.");

  // 2. The campaign picture is shown again; a picture that cannot be decoded stops the
  // step here, before any file is written.
  const std::string picture = q.settings.CampaignFile(files::kCampaignPicture);
  if (host.FileExists(picture) && q.face.show_campaign_picture) q.face.show_campaign_picture(picture);

  // 3. Head of the player's record.
  {
    const std::vector<std::string> lines = ReadSquadronLines(host, squadrons);
    CheckSquadronHeaders(lines);
    c.player_name_line = platform::LineAt(lines, 1);
    c.player_allegiance_line = platform::LineAt(lines, 2);
    c.player_aircraft = Trim(Copy(platform::LineAt(lines, 3), 9, 30));
    c.player_base = Trim(Copy(platform::LineAt(lines, 6), 6, 30));
    c.player_skill = Trim(Copy(platform::LineAt(lines, 7), 7, 3));
  }
  c.player_alliance = AllianceOfAllegiance(q, c.player_allegiance_line);
  // The player's aircraft data goes into row 0 of the work state.
  Row& row0 = q.work.At(0);
  row0.aircraft = LowerCase(c.player_aircraft);
  const bool found = PlaneInfo(q, 0);
  c.player_category = row0.category;
  if (!found) StopForMissingAircraft(q, c.player_aircraft);

  // 4. Player class.
  c.player_class = c.player_category == 1 ? "F" : "B";

  // 5, 6. The campaign file and its clock fields.
  const std::string campaign_file = q.settings.CampaignFile(files::kCampaign);
  if (!host.FileExists(campaign_file)) throw platform::Failure("The campaign file was not found.");
  const std::vector<std::string> in = platform::ReadLines(host, campaign_file);
  const std::string& time_line = platform::LineAt(in, 0);
  const std::string& date_line = platform::LineAt(in, 1);
  const std::string& end_line = platform::LineAt(in, 2);
  const FileFields fields(host, campaign_file);

  std::string hour_text = Copy(time_line, 6, 2);
  if (Contains(hour_text, ":")) hour_text = Copy(time_line, 6, 1);
  const int hour = fields.Int(0, hour_text);
  int day = fields.Int(1, Copy(date_line, 6, 2));
  int month = fields.Int(1, Copy(date_line, 9, 2));
  int year = fields.Int(1, Copy(date_line, 12, 4));
  c.end_day = fields.Int(2, Copy(end_line, 10, 2));
  c.end_month = fields.Int(2, Copy(end_line, 13, 2));
  c.end_year = fields.Int(2, Copy(end_line, 16, 4));
  RefuseNoDate(date_line, day, month);

  // 7. Clock advance.
  int f = hour + 4 + q.random(3);
  if (!q.settings.night && f > 14) {
    f = 5 + q.random(4);
    ++day;
  }
  if (q.settings.night && c.player_class == "B") f = 20 + q.random(4);
  if (q.settings.night && c.player_class == "F") {
    f = q.random(4);
    ++day;
  }
  if (day > 28) {
    day = 1;
    ++month;
  }
  if (month > 12) {
    month = 1;
    ++year;
  }
  c.day = day;
  c.month = month;
  c.year = year;
  c.mission_hour = TwoDigits(f) + ":00";
  c.date_line = "date=" + TwoDigits(day) + "/" + TwoDigits(month) + "/" + IntToStr(year);

  // 8. Lines 1 to 3.
  std::vector<std::string> out;
  out.push_back("time=" + c.mission_hour);
  out.push_back(c.date_line);
  out.push_back(end_line);

  // 9. The player's side.
  const std::string& side_line = platform::LineAt(in, 3);
  c.side_word = Trim(Copy(side_line, 6, 30));
  if (c.side_word == "North") {
    c.orientation = "NS";
    c.front_sign = -1;
  } else if (c.side_word == "South") {
    c.orientation = "NS";
    c.front_sign = 1;
  } else if (c.side_word == "East") {
    c.orientation = "EW";
    c.front_sign = 1;
  } else if (c.side_word == "West") {
    c.orientation = "EW";
    c.front_sign = -1;
  } else {
    throw platform::Failure("No player side (side=North/South/East/West) found in campaign.qzd.");
  }
  out.push_back(side_line);
  out.push_back("");

  // 10. The front line as read.
  const std::string& header = platform::LineAt(in, 5);
  const std::string& point0 = platform::LineAt(in, 6);
  const std::string& point1 = platform::LineAt(in, 7);
  c.front_line_text = header + kCrLf + point0 + kCrLf + point1 + kCrLf;
  out.push_back(header);
  std::string first0, second0, first1, second1;
  SplitWaypoint(point0, first0, second0);
  SplitWaypoint(point1, first1, second1);

  // 11. Front move: the front becomes a line of constant latitude ("NS") or
  // longitude ("EW") through the moved coordinate of point 0.
  if (c.orientation == "NS") {
    c.fixed0 = second0;
    c.fixed1 = second1;
    c.front_pos = fields.Line(6, [&] { return MoveFront(q, first0); });
    out.push_back("waypoint.0=" + c.front_pos + "," + second0);
    out.push_back("waypoint.1=" + c.front_pos + "," + second1);
  } else {
    c.fixed0 = first0;
    c.fixed1 = first1;
    c.front_pos = fields.Line(6, [&] { return MoveFront(q, second0); });
    out.push_back("waypoint.0=" + first0 + "," + c.front_pos);
    out.push_back("waypoint.1=" + first1 + "," + c.front_pos);
  }
  out.push_back("");

  // 12. Rewritten whole, unless the squadron editor is open.
  if (c.editor_open) return;
  platform::WriteLines(host, campaign_file, out);
}

}  // namespace qzd
