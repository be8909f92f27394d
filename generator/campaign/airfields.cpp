// The airfield list's generators: runways.qzd with the airbase data file, then Locations.qzd.
#include "generator/campaign/airfields.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "generator/core/coords.h"
#include "generator/core/file_fields.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/core/work_state.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/steady_files.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

using platform::kCrLf;

// The whole number of a decimal text, truncated toward zero ("12.9" gives "12").
std::string TruncatedNumber(const std::string& text) {
  const double v = StrToFloat(text);
  if (!(std::fabs(v) < 1e15)) throw ConversionFailure("'" + text + "' is not a valid floating point value");
  return IntToStr(static_cast<long long>(std::trunc(v)));
}

// "base_lat=N21 18.87" becomes "base_lat=N21* 18.87".
std::string ReformatCoordinateLine(const std::string& line) {
  const int blank = Pos(" ", line);
  return Copy(line, 1, blank - 1) + "* " + Trim(Copy(line, blank + 1, 14));
}

// The keys an airbase data line may hold, one flag each.
enum RunwayKey : unsigned {
  kHeading = 1u << 0,
  kBaseLat = 1u << 1,
  kBaseLon = 1u << 2,
  kBaseAlt = 1u << 3,
  kPlainKeys = (1u << 10) - (1u << 4),  // the lines copied as they stand
};
struct KeyText {
  std::string_view text;
  unsigned flag;
};
// In the order in which their lines are written; the plain keys last.
constexpr KeyText kRunwayKeys[] = {
    {"heading", kHeading},         {"base_lat", kBaseLat},         {"base_lon", kBaseLon},
    {"base_alt", kBaseAlt},        {"units_across", 1u << 4},      {"takeoff_start_pos", 1u << 5},
    {"takeoff_stop_pos", 1u << 6}, {"landing_start_pos", 1u << 7}, {"landing_touchdown_pos", 1u << 8},
    {"landing_stop_pos", 1u << 9}};

// The keys found anywhere in `line`, in one pass over it.
unsigned KeysIn(std::string_view line) {
  unsigned found = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c != 'h' && c != 'b' && c != 'u' && c != 't' && c != 'l') continue;
    const std::string_view rest = line.substr(i);
    for (const KeyText& key : kRunwayKeys)
      if (key.text[0] == c && rest.starts_with(key.text)) found |= key.flag;
  }
  return found;
}

// Stops when the line's base_lat or base_lon (`key`) has no value: the airfield would
// have no position to fly from or to.
void RequireCoordinate(const std::string& line, std::string_view key, const std::string& airfield,
                       const std::string& dat_name) {
  std::string_view value = TrimView(std::string_view(line).substr(line.find(key) + key.size()));
  if (value.starts_with('=')) value = TrimView(value.substr(1));
  if (value.empty())
    throw platform::Failure("\"" + airfield + "\" airbase has an empty " + std::string(key) + " in " + dat_name + ".");
}

// A coordinate of a place, when it has one, must be a coordinate: the planning converts
// the coordinates of every place of the list, and one that is none would stop it there,
// naming no file. It stops the list's building instead, naming its line of `fields`.
void RequireCoordinateValue(const FileFields& fields, std::size_t index, const std::string& coordinate) {
  if (!Trim(coordinate).empty()) fields.Line(index, [&] { return FFloat(coordinate); });
}

// Appends to the runway text the data lines found among the eleven lines after an
// airfield's name line, and fills the entry's position and altitude (the airbase data
// file, whose fields are `dat_fields`, must give both coordinates a value).
void TakeRunwayData(const std::vector<std::string>& dat, std::size_t name_index, RunwayRecord& entry, std::string& text,
                    const FileFields& dat_fields) {
  const std::string& dat_name = dat_fields.name();
  for (std::size_t k = 1; k <= 11; ++k) {
    const std::size_t at = name_index + k;
    const std::string& line = platform::LineAt(dat, at);
    const unsigned keys = KeysIn(line);
    if (keys == 0) continue;
    const auto number = [&](int index) {
      return dat_fields.Line(at, [&] { return TruncatedNumber(Copy(line, index, 5)); });
    };
    if (keys & kHeading) Append(text, {"heading=", number(9), kCrLf});
    if (keys & kBaseLat) {
      RequireCoordinate(line, "base_lat", entry.name, dat_name);
      const std::string out = ReformatCoordinateLine(line);
      entry.base_lat = Trim(Copy(out, 10, 15));
      RequireCoordinateValue(dat_fields, at, entry.base_lat);
      Append(text, {out, kCrLf});
    }
    if (keys & kBaseLon) {
      RequireCoordinate(line, "base_lon", entry.name, dat_name);
      const std::string out = ReformatCoordinateLine(line);
      entry.base_lon = Trim(Copy(out, 10, 15));
      RequireCoordinateValue(dat_fields, at, entry.base_lon);
      Append(text, {out, kCrLf});
    }
    if (keys & kBaseAlt) {
      entry.base_alt = number(10);
      Append(text, {"base_alt=", entry.base_alt, kCrLf});
    }
    // A line holding several plain keys is written once for each.
    for (unsigned plain = keys & kPlainKeys; plain != 0; plain &= plain - 1) Append(text, {line, kCrLf});
  }
}

bool IsBlank(const std::string& line) { return Trim(line).empty(); }

// The airbase data's lines joined by '\n' (which no line holds), searched once per
// airfield instead of line by line.
class JoinedLines {
 public:
  // The index of the first line holding `text` (lines.size() when none; an empty text
  // is never found). The joined copy is made again only when other lines come.
  std::size_t FirstHolding(const platform::SteadyFiles::Lines& lines, const std::string& text) {
    if (lines != lines_) Join(lines);
    if (text.empty()) return lines->size();
    const std::size_t at = joined_.find(text);
    if (at == std::string::npos) return lines->size();
    return static_cast<std::size_t>(std::upper_bound(starts_.begin(), starts_.end(), at) - starts_.begin()) - 1;
  }

 private:
  void Join(const platform::SteadyFiles::Lines& lines) {
    lines_ = lines;
    joined_.clear();
    starts_.clear();
    starts_.reserve(lines->size());
    for (const std::string& line : *lines) {
      starts_.push_back(joined_.size());
      joined_ += line;
      joined_ += '\n';
    }
  }

  platform::SteadyFiles::Lines lines_;
  std::string joined_;
  std::vector<std::size_t> starts_;  // where each line begins in joined_
};

}  // namespace

void RunwayGenerator(Qzd& q) { RunwayGenerator(q, q.campaign.day, q.campaign.month, q.campaign.year); }

void RunwayGenerator(Qzd& q, int campaign_day, int campaign_month, int campaign_year) {
  q.face.title = "Runway Generator";
  AirfieldList& list = q.airfields;
  q.work.runway_text.clear();
  list.entries.clear();

  const std::string runways_name = q.settings.CampaignFile(files::kRunways);
  if (!q.host.FileExists(runways_name))
    throw platform::Failure("Error: Either no Runway File (runways.qzd) exists or no campaign has been selected.");
  const auto runways_file = q.steady_files.Read(q.host, runways_name);  // written by no step
  const std::vector<std::string>& runways = *runways_file;
  const std::string dat_name = q.settings.MainFile(files::kAirbases);
  const FileFields runway_fields(q.host, runways_name);
  const FileFields dat_fields(q.host, dat_name);
  JoinedLines dat_search;

  for (std::size_t i = 0; i < runways.size(); ++i) {
    if (!Contains(runways[i], "[runway")) continue;
    const std::string& name_line = platform::LineAt(runways, i + 1);
    const std::string& date_line = platform::LineAt(runways, i + 2);
    const std::string& surface_line = platform::LineAt(runways, i + 3);
    const std::size_t date_at = i + 2;
    i += 3;
    const std::string name = Trim(Copy(name_line, 6, 30));
    const int day = runway_fields.Int(date_at, Copy(date_line, 9, 2));
    const int month = runway_fields.Int(date_at, Copy(date_line, 12, 2));
    const int year = runway_fields.Int(date_at, Copy(date_line, 15, 4));
    const std::string surface = Trim(Copy(surface_line, 7, 30));
    if (!DateTest(day, month, year, campaign_day, campaign_month, campaign_year)) continue;

    if (!q.host.FileExists(dat_name))
      throw platform::Failure(
          "Error: Either no Airbase Data File (airbase.dat) exists or the selected folder is "
          "incorrect.");
    const auto dat_file = q.steady_files.Read(q.host, dat_name);
    const std::vector<std::string>& dat = *dat_file;
    const std::size_t found = dat_search.FirstHolding(dat_file, name);
    if (found == dat.size())
      throw platform::Failure("\"" + name + "\" airbase was not found in the airbase.dat file." + kCrLf +
                              "Please add the runway and its data to the airbase.dat file and, " + kCrLf +
                              "if CFS2 is running, close and restart it to initialize the new "
                              "runway.");

    const std::string id_line = found > 0 ? dat[found - 1] : std::string();
    const int index = static_cast<int>(list.entries.size());
    RunwayRecord& entry = AppendAirfield(list, name);
    entry.surface = surface;
    entry.runway_id = Copy(id_line, 4, 4);
    q.work.runway_text += std::string(kCrLf) + "[runway." + IntToStr(index) + "]" + kCrLf + id_line + kCrLf;
    TakeRunwayData(dat, found, entry, q.work.runway_text, dat_fields);
  }
  q.work.runway_text += kCrLf;
}

void LocationsGenerator(Qzd& q) {
  AirfieldList& list = q.airfields;
  q.work.location_text.clear();
  const std::string name = q.settings.CampaignFile(files::kLocations);
  if (!q.host.FileExists(name)) return;
  const std::vector<std::string> lines = platform::ReadLines(q.host, name);
  const FileFields fields(q.host, name);
  for (std::size_t i = 0; i < lines.size(); i += 5) {
    const std::string& header = platform::LineAt(lines, i);
    const std::string& name_line = platform::LineAt(lines, i + 1);
    const std::string& lat_line = platform::LineAt(lines, i + 2);
    const std::string& lon_line = platform::LineAt(lines, i + 3);
    // A group of empty lines (the file's trailing empty lines) is no place: a
    // place without coordinates would stop every later generation.
    if (IsBlank(header) && IsBlank(name_line) && IsBlank(lat_line) && IsBlank(lon_line) &&
        IsBlank(platform::LineAt(lines, i + 4)))
      continue;
    RunwayRecord& entry = AppendAirfield(list, Trim(Copy(name_line, 12, 30)));
    entry.runway_id = "NONE";
    entry.base_lat = Copy(lat_line, 14, static_cast<int>(lat_line.size()) - 14);
    entry.base_lon = Copy(lon_line, 14, static_cast<int>(lon_line.size()) - 14);
    RequireCoordinateValue(fields, i + 2, entry.base_lat);
    RequireCoordinateValue(fields, i + 3, entry.base_lon);
    entry.base_alt = "0";
    q.work.location_text += header + kCrLf + name_line + kCrLf + lat_line + kCrLf + lon_line + kCrLf + kCrLf;
  }
}

}  // namespace qzd
