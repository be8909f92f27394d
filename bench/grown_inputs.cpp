// Grows the sample campaign record by record and writes missions in QZD's layout.
#include "bench/grown_inputs.h"

#include <cstdio>
#include <vector>

#include "platform/textlines.h"

namespace bench {

namespace {

using Lines = std::vector<std::string>;

// The lines before the first line that begins with `head`, and the records that begin
// with it (each up to the next one).
struct Records {
  Lines prefix;
  std::vector<Lines> items;
};

// Lines before the first `head` line go to prefix; each `head` line opens a record, and every
// later line joins the newest one, so prefix plus the items in order gives back the input.
Records Split(const Lines& lines, const std::string& head) {
  Records out;
  for (const std::string& line : lines) {
    // A head line opens a new record and is then pushed as that record's first line, so
    // items[i][0] is always its header; GrowShips and GrowSquadronLines overwrite record[0] on
    // that basis.
    if (line.rfind(head, 0) == 0)
      out.items.emplace_back();
    else if (out.items.empty()) {
      out.prefix.push_back(line);
      continue;
    }
    out.items.back().push_back(line);
  }
  return out;
}

// Replaces the number of a "[key.N]" header line by n.
std::string Header(const std::string& key, int n) { return "[" + key + "." + std::to_string(n) + "]"; }

// The record's "name=" line with " <n>" appended (the copies of a template differ by name).
void Rename(Lines& record, int n) {
  // Only the first "name=" line gets the suffix, e.g. "name=X" with n 12 becomes "name=X 12"; a
  // record without one is left as it is.
  for (std::string& line : record)
    if (line.rfind("name=", 0) == 0) {
      line += " " + std::to_string(n);
      return;
    }
}

void Append(Lines& out, const Lines& more) { out.insert(out.end(), more.begin(), more.end()); }

// Which sample record each task force copies: the sample's own first, then in turn
// those without a carrier (a carrier at sea is an airfield, and the airfields are full).
std::vector<std::size_t> Templates(const Records& ships, const std::vector<bool>& carrier, int task_forces) {
  // Every sample index comes first, even when task_forces is smaller; the rest cycle through the
  // carrierless ones. Example: carrier {true,false,false} and 5 task forces give {0,1,2,1,2}.
  std::vector<std::size_t> out, plain;
  for (std::size_t i = 0; i < ships.items.size(); ++i) {
    out.push_back(i);
    if (!carrier[i]) plain.push_back(i);
  }
  for (std::size_t i = 0; out.size() < static_cast<std::size_t>(task_forces); ++i)
    out.push_back(plain[i % plain.size()]);
  return out;
}

// Ship squadrons: templates taken in turn, renumbered from 0, the copies renamed. Every
// task force is put at sea (route position 1 where it was in port), so that each one
// sails on and reaches the mission instead of waiting for its one-in-five departure.
Lines GrowShips(const Lines& lines, const std::vector<std::size_t>& templates) {
  const Records in = Split(lines, "[squadron.");
  Lines out = in.prefix;
  for (int i = 0; i < static_cast<int>(templates.size()); ++i) {
    Lines record = in.items[templates[static_cast<std::size_t>(i)]];
    // Task force i gets header i whatever its template's own number was, which keeps the headers
    // consecutive from 0.
    record[0] = Header("squadron", i);
    // Only records past the sample's count are copies, so the sample's own names stay unchanged.
    if (i >= static_cast<int>(in.items.size())) Rename(record, i);
    // This applies to the sample's own records as well, so every task force starts at route
    // position 1.
    for (std::string& line : record)
      if (line == "waypoint=0") line = "waypoint=1";
    Append(out, record);
  }
  return out;
}

// A path whose last index is below kPathEnd is lengthened by its own points taken back
// (a return leg), so that a task force setting out from point 1 (to point 4, 5 or 6 in
// the generation) is still short of its path's end and stays at sea.
constexpr int kPathEnd = 7;

// The last-index line ("waypoint=") and the point lines ("waypoint.N=") are found by prefix; if
// several last-index lines exist, the last one counts.
void LengthenPath(Lines& record) {
  std::vector<std::size_t> points;
  std::size_t last_index_line = record.size();
  for (std::size_t i = 0; i < record.size(); ++i) {
    if (record[i].rfind("waypoint=", 0) == 0) last_index_line = i;
    if (record[i].rfind("waypoint.", 0) == 0) points.push_back(i);
  }
  // A path with no last-index line or with fewer than two points is left unchanged.
  if (last_index_line == record.size() || points.size() < 2) return;
  std::vector<std::string> added;
  // Points are added until there are kPathEnd + 1 of them (indices 0 to 7), walking back from the
  // second-last point and wrapping to the last after point 0. Example: 5 points give waypoint.5,
  // .6 and .7 copied from points 3, 2 and 1.
  for (std::size_t back = points.size() - 1; static_cast<int>(points.size() + added.size()) <= kPathEnd;) {
    back = back == 0 ? points.size() - 1 : back - 1;
    const std::string& from = record[points[back]];
    // The new key is the next free index; the substring keeps the source's "=" and its whole
    // value.
    added.push_back("waypoint." + std::to_string(points.size() + added.size()) + from.substr(from.find('=')));
  }
  if (added.empty()) return;
  // The added points go right after the last existing point line.
  record.insert(record.begin() + static_cast<std::ptrdiff_t>(points.back() + 1), added.begin(), added.end());
  // The last index becomes points plus added minus one: 5 + 3 - 1 = 7 in the example.
  record[last_index_line] = "waypoint=" + std::to_string(points.size() + added.size() - 1);
}

// Task forces: each "[unit_type.N]" block with its "[waypoint_path.N]", in the same turn
// as the ship squadrons so that every task force keeps its own route.
Lines GrowTaskForces(const Lines& lines, const std::vector<std::size_t>& templates) {
  const Records in = Split(lines, "[unit_type.");
  Lines out = in.prefix;
  for (int i = 0; i < static_cast<int>(templates.size()); ++i) {
    Lines record = in.items[templates[static_cast<std::size_t>(i)]];
    for (std::string& line : record) {
      // The block's unit-type and path headers both take number i, the same i as ship squadron i
      // in GrowShips, because both use one template list.
      if (line.rfind("[unit_type.", 0) == 0) line = Header("unit_type", i);
      if (line.rfind("[waypoint_path.", 0) == 0) line = Header("waypoint_path", i);
    }
    LengthenPath(record);
    Append(out, record);
  }
  return out;
}

std::string TwoDigits(int n) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%02d", n);
  return buf;
}

// E.g. 7 gives "Strip 07"; the same name goes to runways.qzd and airbases.dat.
std::string StripName(int n) { return "Strip " + TwoDigits(n); }

// Minutes with two decimals, as the simulator writes them.
std::string Minutes(double m) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "%.2f", m);
  return buf;
}

// The runways the sample lacks, with their airbases.dat entries.
void GrowRunways(Lines& runways, Lines& airbases, int carriers, int total) {
  // The counts of existing runway and airbase records set where the new numbering continues in
  // each file.
  const int have = static_cast<int>(Split(runways, "[runway.").items.size());
  const int dat_have = static_cast<int>(Split(airbases, "[airbase.").items.size());
  while (!runways.empty() && runways.back().empty()) runways.pop_back();
  for (int i = have; i < total - carriers; ++i) {
    Append(runways, {"", Header("runway", i), "name=" + StripName(i), "startdt=01/08/1942", "strip=dirt"});
    // The airbase number follows the airbase file's own count, which may differ from the runway
    // count: with 6 runways and 8 airbases, runway 6 becomes airbase 8.
    const int n = dat_have + i - have;
    // Example for i 23: id 3023, latitude S6 9.50 (5 + 23/20, 23%20*3 + 0.5), longitude E155 14.30
    // (152 + 23%10, 23/10*7 + 0.3).
    Append(airbases, {Header("airbase", n), "id=" + std::to_string(3000 + i), "name=" + StripName(i), "heading=90.0",
                      "base_lat=S" + std::to_string(5 + i / 20) + " " + Minutes(i % 20 * 3 + 0.5),
                      "base_lon=E" + std::to_string(152 + i % 10) + " " + Minutes(i / 10 * 7 + 0.3), "base_alt=10.0",
                      "units_across=1", "takeoff_start_pos=0,-800", "takeoff_stop_pos=0,800",
                      "landing_start_pos=0,-800", "landing_touchdown_pos=0,-650", "landing_stop_pos=0,800", ""});
  }
  runways.push_back("");
}

}  // namespace

// Example: 10 sample squadrons leave 9 others; 34 squadrons give records 0 to 32 cycling through
// those 9, copies 9 to 32 renamed, and the player's record as number 33. A smaller count drops
// sample records.
Lines GrowSquadronLines(const Lines& lines, int squadrons, const std::string& lost_base, int move_every) {
  const Records in = Split(lines, "[squadron.");
  Lines out = in.prefix;
  // The last record is taken to be the player's and is kept out of the cycle.
  const std::size_t others = in.items.size() - 1;
  for (int i = 0; i + 1 < squadrons; ++i) {
    Lines record = in.items[static_cast<std::size_t>(i) % others];
    record[0] = Header("squadron", i);
    if (i >= static_cast<int>(others)) {
      Rename(record, i);
      // With move_every 1 every copy is rebased, since i % 1 is always 0; sample records are never
      // rebased.
      if (move_every > 0 && i % move_every == 0)
        for (std::string& line : record)
          if (line.rfind("base=", 0) == 0) line = "base=" + lost_base;
    }
    Append(out, record);
  }
  Lines player = in.items.back();
  player[0] = Header("squadron", squadrons - 1);
  Append(out, player);
  return out;
}

Growth GrowthStep(int step, int steps, bool transfers) {
  // Integer interpolation; step 0 gives the sample and step steps-1 the limits. Example, step 2 of
  // 5: task forces 3 + 28*2/4 = 17, squadrons 22, runways 6 + 114/4 = 34.
  auto between = [&](int from, int to) { return from + (to - from) * step / (steps - 1); };
  return {between(kSampleTaskForces, kTaskForces), between(kSampleSquadrons, kSquadrons),
          between(kSampleRunways, kRunways), transfers};
}

void GrowCampaign(platform::Host& host, const std::string& main_folder, const Growth& growth) {
  const std::string campaign = platform::JoinName(main_folder, kCampaign);
  // The sample's carriers: ship lines whose description is of unit family 7.
  const std::string ships_file = platform::JoinName(campaign, "ships.qzd");
  const Lines ships = platform::ReadLines(host, ships_file);
  const Records ship_records = Split(ships, "[squadron.");
  std::vector<bool> carrier;
  int carriers = 0;
  for (const Lines& record : ship_records.items) {
    int in_record = 0;
    for (const std::string& line : record) {
      if (line.rfind("name=", 0) != 0 || line.find(' ') == std::string::npos) continue;
      // The ship's type is the name's text before its first space; its description file is looked
      // up under ships\<type>\<type>.dp, and a name with no space or a missing file counts as no
      // carrier.
      const std::string dp = line.substr(5, line.find(' ') - 5);
      const std::string file = platform::JoinName(main_folder, "ships\\" + dp + "\\" + dp + ".dp");
      if (host.FileExists(file) && host.ReadFile(file).find("unit_family=7") != std::string::npos) ++in_record;
    }
    carrier.push_back(in_record > 0);
    // carriers counts carrier lines, not records, so a record with two carriers adds two.
    carriers += in_record;
  }
  // One template list drives both ship and task force files, so the i-th ship squadron and the
  // i-th task force come from the same sample record.
  const std::vector<std::size_t> templates = Templates(ship_records, carrier, growth.task_forces);
  platform::WriteLines(host, ships_file, GrowShips(ships, templates));
  const std::string taskforces_file = platform::JoinName(campaign, "taskforces.qzd");
  platform::WriteLines(host, taskforces_file, GrowTaskForces(platform::ReadLines(host, taskforces_file), templates));
  for (const char* name : {"squadrons.qzd", "squadz.qzd"}) {
    const std::string file = platform::JoinName(campaign, name);
    // Both squadron files are grown identically, with the same count and the same rebasing.
    platform::WriteLines(host, file,
                         GrowSquadronLines(platform::ReadLines(host, file), growth.squadrons, "Abandoned Strip",
                                           growth.transfers ? 1 : 0));
  }

  const std::string runways_file = platform::JoinName(campaign, "runways.qzd");
  const std::string dat_file = platform::JoinName(main_folder, "info\\airbases.dat");
  Lines runways = platform::ReadLines(host, runways_file);
  Lines airbases = platform::ReadLines(host, dat_file);
  // Carriers take airfield rows of their own, so the runway target is reduced by their count.
  GrowRunways(runways, airbases, carriers, growth.runways);
  platform::WriteLines(host, runways_file, runways);
  platform::WriteLines(host, dat_file, airbases);
}

namespace {

// A position of the mission's text ("S9* 25.70',E160* 3.30'"), with its latitude and
// longitude texts as a runway section writes them (no apostrophe).
struct Point {
  int lat_deg;
  double lat_min;
  int lon_deg;
  double lon_min;
  // The latitude and longitude are written without the apostrophe, as runway sections need; Text
  // adds one after each.
  std::string Lat() const { return "S" + std::to_string(lat_deg) + "* " + Minutes(lat_min); }
  std::string Lon() const { return "E" + std::to_string(lon_deg) + "* " + Minutes(lon_min); }
  std::string Text() const { return Lat() + "'," + Lon() + "'"; }
  // Only the minute fields shift; the degrees stay as they are.
  Point Moved(double dlat, double dlon) const {
    Point p = *this;
    p.lat_min += dlat;
    p.lon_min += dlon;
    return p;
  }
};

// Example: r 23 gives S9* 7.50', E158* 17.30' (8 + 23/20, 23%20*2 + 1.5; 156 + 23/10, 23%10*5 +
// 2.3).
Point RunwayPoint(int r) { return {8 + r / 20, r % 20 * 2 + 1.5, 156 + r / 10, r % 10 * 5 + 2.3}; }
// Flight f's first and last waypoints name runway f's id, and MissionText writes runway f with the
// same id.
std::string RunwayId(int r) { return std::to_string(2100 + r); }

void Add(std::string& out, const std::string& line) {
  out += line;
  out += platform::kCrLf;
}

void Units(std::string& out, int first_unit, int aircraft, int type_id, const std::string& payload, bool player) {
  for (int k = 0; k < aircraft; ++k) {
    const int u = first_unit + k;
    Add(out, Header("unit", u));
    // Unit ids are 9078 + u, the same ids Slots writes, so each slot line names a unit written
    // here; the name string index u matches the [strings] entries.
    Add(out, "id=" + std::to_string(9078 + u));
    Add(out, "type_id=" + std::to_string(type_id));
    Add(out, "name=%name_string." + std::to_string(u) + "%");
    // Only the first aircraft of the player's flight is marked as the player's.
    if (player && k == 0) Add(out, "is_player_aircraft=1");
    Add(out, "allegiance=01");
    Add(out, player ? "skill=3" : "skill=2");
    if (!player) Add(out, "aggression=3");
    Add(out, "payload=" + payload);
    Add(out, "");
  }
}

// Slot offsets as QZD gives them: a fighter's k steps back (-500, -1000, -10 each), a
// bomber's from the bombers' table, doubled (category 2).
void Slots(std::string& out, int first_unit, int aircraft, bool bombers) {
  // Eight entries each, one per slot up to kMaxAircraft; MissionText keeps aircraft within that
  // range.
  static const int kBomberX[] = {0, -1000, 1000, 200, -2000, -3000, -1000, -1800};
  static const int kBomberY[] = {0, -500, -500, -1000, -2000, -3000, -3000, -4000};
  for (int k = 0; k < aircraft; ++k) {
    // E.g. fighter slot 3: x -1500, y -3000, third field -30.
    const int x = bombers ? kBomberX[k] : -500 * k, y = bombers ? kBomberY[k] : -1000 * k;
    Add(out, "unit_id_position." + std::to_string(k) + "=" + std::to_string(9078 + first_unit + k) + ",0," +
                 std::to_string(x) + "," + std::to_string(y) + "," + std::to_string(-10 * k));
  }
}

void Waypoint(std::string& out, int n, const std::string& code, const Point& p, const std::string& rest) {
  Add(out, "waypoint." + std::to_string(n) + "=" + code + ",1," + p.Text() + "," + rest);
}

// One AI flight from runway f: a patrol (over its own base for every other one) or a
// strike with bombs or torpedoes.
void AiFlight(std::string& out, int f, int aircraft) {
  // Flights 2, 5, 8 and so on are strikes; odd ones among them (5, 11, 17 and so on) carry
  // torpedoes.
  const bool strike = f % 3 == 2;
  const bool torpedo = strike && f % 2 == 1;
  // Each flight's units follow the previous flight's, so units are numbered without gaps across
  // the mission.
  const int unit = aircraft * f;
  // The type ids 3801 to 3804 cycle with f, matching the four unit types MissionText writes after
  // the player's.
  Units(out, unit, aircraft, 3801 + f % 4, strike ? "3" : "0", false);
  Add(out, Header("formation", f));
  Add(out, "id=" + std::to_string(6000 + f));
  Add(out, "type=air");
  Add(out, "waypoint_path_id=" + std::to_string(5000 + f));
  Add(out, std::string("directive=") + (!strike ? "32" : torpedo ? "2048" : "128"));
  Add(out, "hidden=1");
  Add(out, "formation_type=2");
  if (!strike) Add(out, "time=00:0");
  Slots(out, unit, aircraft, strike);
  Add(out, "");
  Add(out, Header("waypoint_path", f));
  Add(out, "id=" + std::to_string(5000 + f));
  const Point base = RunwayPoint(f);
  const std::string rwy = RunwayId(f);
  if (!strike) {
    // Even flights patrol over their own base, odd ones at a point shifted from it.
    const Point patrol = f % 2 == 0 ? base : base.Moved(-6, 4);
    Waypoint(out, 0, "2", base, "+300,,,,,," + rwy + ",0,1");
    Waypoint(out, 1, "1", base.Moved(-2, 1), "+4000,,,,300,,0,0,1");
    Waypoint(out, 2, "8", base.Moved(-4, 2), "+4000,,,,300,02:00,0,0,1");
    Waypoint(out, 3, "8388608", patrol, "+4000,,,,300,02:00,0,0,1");
    Waypoint(out, 4, "16", base.Moved(-8, 6), "+4000,,,,300,02:00,0,0,1");
    Waypoint(out, 5, "1", base.Moved(-3, 2), "+4000,,,,300,02:00,0,0,1");
    Waypoint(out, 6, "4096", base, "+4000,,,,300,," + rwy + ",0,1");
  } else {
    const std::string attack = torpedo ? "16384" : "256";
    const std::string alt = torpedo ? "+500" : "+9000";
    Waypoint(out, 0, "1", base.Moved(1, 1), "+1008,,,,250,,0,0,1");
    Waypoint(out, 1, "1", base.Moved(10, 10), alt + ",,,,250,,0,0,1");
    Waypoint(out, 2, torpedo ? attack : "1", base.Moved(20, 20), alt + ",,,,250,,0,0,1");
    Waypoint(out, 3, attack, base.Moved(30, 25), alt + ",,,,250,,0,0,1");
    Waypoint(out, 4, "1", base.Moved(20, 15), alt + ",,,,250,,0,0,1");
    Waypoint(out, 5, "1", base.Moved(10, 5), alt + ",,,,250,,0,0,1");
    Waypoint(out, 6, "4096", base, alt + ",,,,250,," + rwy + ",0,1");
  }
  Add(out, "");
}

// The player's patrol from runway 0, with its alternate path.
void PlayerFlight(std::string& out, int f, int aircraft) {
  // The player's units follow every AI flight's, and its base is runway 0, which AI flight 0 also
  // uses.
  const int unit = aircraft * f;
  const Point base = RunwayPoint(0);
  const std::string rwy = RunwayId(0);
  Units(out, unit, aircraft, 3800, "0", true);
  Add(out, Header("formation", f));
  Add(out, "id=" + std::to_string(6000 + f));
  Add(out, "type=air");
  Add(out, "waypoint_path_id=" + std::to_string(5000 + f));
  // The alternate path takes the number after the player's, clear of the AI paths 0 to f-1.
  Add(out, "alternate_path_id=" + std::to_string(5001 + f));
  Add(out, "directive=32");
  Add(out, "players_formation=1");
  Add(out, "formation_type=1");
  Add(out, "points=2");
  Slots(out, unit, aircraft, false);
  Add(out, "");
  Add(out, Header("waypoint_path", f));
  Add(out, "id=" + std::to_string(5000 + f));
  Waypoint(out, 0, "2", base, "+0,,,,0,," + rwy + ",1,1");
  Waypoint(out, 1, "1", base.Moved(-7, -5), "+1500,,,,320,0,0,1,1");
  Waypoint(out, 2, "8", base.Moved(-13, -8), "+3000,,,,320,01:30,1,1,1");
  Waypoint(out, 3, "8388608", base.Moved(-17, -13), "+3000,,,,320,00:05,1,1,1");
  Waypoint(out, 4, "16", base.Moved(-21, -18), "+3000,,,,320,00:00,1,1,1");
  Waypoint(out, 5, "1", base.Moved(-9, -6), "+3000,,,,320,0,0,1,1");
  Waypoint(out, 6, "4", base, "+8,,,,,," + rwy + ",0,1");
  Add(out, "");
  Add(out, Header("waypoint_path", f + 1));
  Add(out, "id=" + std::to_string(5001 + f));
  Waypoint(out, 0, "1", base.Moved(2, -3), "+3000,,,,320,,0,1,1");
  Waypoint(out, 1, "4", base, "+3000,,,,,," + rwy + ",1,1");
  Add(out, "");
}

}  // namespace

std::string MissionText(int flights, int aircraft) {
  // An out-of-range count falls back to four, so Slots never reads past its tables.
  if (aircraft < 1 || aircraft > kMaxAircraft) aircraft = 4;
  std::string out;
  for (const char* line :
       {"[mission]", "version=2.0", "title=%title_string%", "summary=%summary_string%", "objective=%objective_string%",
        "intelligence=%intelligence_string%", "allegiance=01", "total_goals=2", "player_aircraft=3800",
        "player_aircraft_name=%player_aircraft_name_string%", "airfield=%airfield_string%", "date=12/10/1942",
        "time=10:00", "", "[weather]", "visibility.0=16000,0.00,18000.00", "cloud.0=3000,1,0", "wind.0=5,90", ""})
    Add(out, line);
  // Every flight except the last is an AI flight with a runway of its own: 55 flights give 54 AI
  // flights and runways 0 to 53.
  const int ai = flights - 1;
  for (int f = 0; f < ai; ++f) AiFlight(out, f, aircraft);
  PlayerFlight(out, ai, aircraft);

  Add(out, "[unit_type.0]");
  Add(out, "type_id=3800");
  Add(out, "unit_family=1");
  Add(out, "name=F4F-4");
  Add(out, "");
  // Each entry holds two lines joined by an embedded CR LF, so one Add writes both.
  static const char* const kTypes[] = {"unit_family=1\r\nname=F4F-4", "unit_family=1\r\nname=A6M2",
                                       "unit_family=2\r\nname=SBD-3", "unit_family=2\r\nname=G4M1"};
  for (int t = 0; t < 4; ++t) {
    Add(out, Header("unit_type", t + 1));
    Add(out, "type_id=" + std::to_string(3801 + t));
    Add(out, kTypes[t]);
    Add(out, "");
  }
  Add(out, "");
  // Runways go only to the AI flights' indices; the player's flight uses runway 0.
  for (int r = 0; r < ai; ++r) {
    const Point p = RunwayPoint(r);
    Add(out, Header("runway", r));
    Add(out, "id=" + RunwayId(r));
    Add(out, "heading=90");
    Add(out, "base_lat=" + p.Lat());
    Add(out, "base_lon=" + p.Lon());
    Add(out, "base_alt=8");
    Add(out, "units_across=1");
    Add(out, "takeoff_start_pos=0,-800");
    Add(out, "takeoff_stop_pos=0,800");
    Add(out, "landing_start_pos=0,-800");
    Add(out, "landing_touchdown_pos=0,-650");
    Add(out, "landing_stop_pos=0,800");
    Add(out, "");
  }
  Add(out, "[frontline.0]");
  Add(out, "waypoint.0=S8* 0.00',E156* 0.00'");
  Add(out, "waypoint.1=S10* 0.00',E162* 0.00'");
  Add(out, "");
  Add(out, "[strings]");
  Add(out, "\"title_string\"=Sarvane");
  Add(out, "\"airfield_string\"=Strip 00");
  Add(out, "\"player_aircraft_name_string\"=");
  Add(out, "\"summary_string\"=  VMF-223:  Fly a patrol over Strip 00.  Other operations from Strip 00 include: ");
  Add(out, "\"objective_string\"=Patrol Strip 00.");
  Add(out, "\"intelligence_string\"=No enemy activity reported.  Clear.");
  // One name per unit in unit order; the player's flight gets "You", the others "Squadron <ff>
  // <k+1>".
  for (int f = 0; f < flights; ++f)
    for (int k = 0; k < aircraft; ++k)
      Add(out, "\"name_string." + std::to_string(aircraft * f + k) +
                   "\"=" + (f == ai ? std::string("You") : "Squadron " + TwoDigits(f) + " " + std::to_string(k + 1)));
  // An empty name follows the last unit's, at index aircraft * flights.
  Add(out, "\"name_string." + std::to_string(aircraft * flights) + "\"=");
  return out;
}

}  // namespace bench
