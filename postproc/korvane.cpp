// KORVANE's run as its numbered steps: banner, CAP question, TIME, the scan and rewrite
// passes over the mission through Missionx and Missionxx, the plan screen, the payload
// dialogue and the replacement of Mission.mis.
#include "postproc/korvane.h"

#include <bitset>
#include <cmath>
#include <cstring>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/file_names.h"
#include "platform/host.h"
#include "textfile/error_codes.h"
#include "textfile/text_ops.h"

namespace korvane {

using namespace std::string_view_literals;
using textfile::DropLeadingBlanks;
using textfile::Left;
using textfile::Length;
using textfile::Mid;
using textfile::NumberText;
using textfile::NumberValue;
using textfile::Position;
using textfile::Right;

namespace {

constexpr int kIn = 1;
constexpr int kOut = 2;
constexpr int kThird = 3;
constexpr long long kLastRow = 55;  // of the runway and unit tables

struct TailRule {
  std::string_view old_tail;
  int keep;
  const char* new_tail;
};

// Formation slot offsets: the first rule whose old tail ends the line applies.
constexpr TailRule kTailRules[] = {
    {"0,300,0.0", 26, "0,-150,0"},
    {"-300,0,0.0", 26, "0,-300,0"},
    {"300,0,0.0", 26, "0,-450,0"},
    {"0,-600,0.0", 26, "0,-600,0"},
    {"-300,-300,0.0", 26, "0,-750,0"},
    {"300,-300,0.0", 26, "0,-900,0"},
    {"0,600,0.0", 26, "0,-1050,0"},
    {"-500,-1000,-10", 26, "-400,-650,0"},
    {"-1000,-2000,-20", 26, "400,-650,150"},
    {"-1500,-3000,-30", 26, "800,-1300,150"},
    {"-2000,-4000,-40", 26, "1600,-1300,300"},
    {"-2500,-5000,-50", 26, "1200,-1950,300"},
    {"-3000,-6000,-60", 26, "2000,-1950,450"},
    {"-3500,-7000,-70", 26, "2400,-2600,450"},
    {"-1000,-500,-10", 37, "-30"},
    {"1000,-500,-20", 36, "-60"},
    {"200,-1000,-30", 36, "-90"},
    {"-2000,-2000,-40", 38, "-120"},
    {"-3000,-3000,-50", 38, "-150"},
    {"-1000,-3000,-60", 38, "-180"},
    {"-1800,-4000,-70", 38, "-210"},
};

constexpr bool EveryOldTailEndsInZero() {
  for (const TailRule& r : kTailRules)
    if (r.old_tail.size() < 2 || r.old_tail.back() != '0') return false;
  return true;
}
static_assert(EveryOldTailEndsInZero());

// The line with the first rule whose old tail ends it applied, made in `edited`; the
// line itself when none applies. Every old tail ends in '0', which most lines do not;
// the byte before it tells most of the others apart.
std::string_view ApplyTailRules(std::string_view line, std::string& edited) {
  if (line.size() < 13 || line.back() != '0') return line;
  const char before_last = line[line.size() - 2];
  for (const TailRule& r : kTailRules)
    if (r.old_tail[r.old_tail.size() - 2] == before_last && line.ends_with(r.old_tail)) {
      edited = Left(line, static_cast<Number>(r.keep)) + r.new_tail;
      return edited;
    }
  return line;
}

// Whether `line` starts with / is the literal `text`: compares of a fixed size, inlined.
template <std::size_t N>
bool Starts(std::string_view line, const char (&text)[N]) {
  return line.size() >= N - 1 && std::memcmp(line.data(), text, N - 1) == 0;
}
template <std::size_t N>
bool Is(std::string_view line, const char (&text)[N]) {
  return line.size() == N - 1 && std::memcmp(line.data(), text, N - 1) == 0;
}

// Whether `n` is a whole number from `lo` to `hi` (told without a call to floor).
bool WholeIn(Number n, Number lo, Number hi) {
  return n >= lo && n <= hi && n == static_cast<Number>(static_cast<long long>(n));
}

// Whether a row of the runway and unit tables is `n` itself: a whole number inside them.
bool WholeRow(Number n) { return WholeIn(n, 0, static_cast<Number>(kLastRow)); }

bool IsStrike(const std::string& directive) { return directive == "directive=2048" || directive == "directive=128"; }

// Position of the n-th comma (1-based), 0 when the line has fewer.
Number NthComma(const std::string& line, int n) {
  Number p = 0;
  for (int i = 0; i < n; ++i) {
    p = Position(line, ",", p + 1);
    if (p == 0) return 0;
  }
  return p;
}

// Whether Mid(line, 2, Length(key)) == key: the line holds the key from its second
// character on (an empty key is held by every line), told without copying the part.
bool KeyFromSecondCharacter(std::string_view line, const std::string& key) {
  constexpr std::size_t kExactLengths = std::size_t{1} << 24;  // lengths a Number holds exactly
  if (key.size() > kExactLengths) return Mid(line, 2, Length(key)) == key;
  if (key.empty()) return true;
  // The key's first and last bytes are looked at before the whole of it: keys such as
  // "name_string.12" differ mostly at their ends.
  return line.size() > key.size() && line[1] == key[0] && line[key.size()] == key.back() &&
         line.substr(1, key.size()) == key;
}

// The first two characters of the name keys of flights 1 to `flights` (the first alone
// for a key of one character, and whether one is empty), so that a line that holds none
// of them skips the key loop; a line may go to the loop for a key it does not hold. The
// loop goes through the keys' cells as listed here.
class KeyStarts {
 public:
  void Forget() { flights_ = 0; }
  // Made again when the flights are others than last time.
  void For(textfile::Table2<std::string>& units, long long flights) {
    if (flights == flights_) return;
    flights_ = flights;
    first_.reset();
    pairs_.reset();
    any_empty_ = false;
    keys_.clear();
    for (long long k = 1; k <= flights; ++k) {
      std::string& key = units.Cell(k, 7);
      keys_.push_back(&key);
      if (key.empty())
        any_empty_ = true;
      else if (key.size() == 1)
        first_.set(Byte(key[0]));
      else
        pairs_.set(Pair(key[0], key[1]));
    }
  }
  // The keys' cells, flight 1 first (as they were when made; Forget leaves them).
  const std::vector<std::string*>& Keys() const { return keys_; }
  // A key of n characters is held from the second character of a line longer than n.
  bool MayHold(std::string_view line) const {
    return any_empty_ || (line.size() >= 2 && first_[Byte(line[1])]) ||
           (line.size() >= 3 && pairs_[Pair(line[1], line[2])]);
  }

 private:
  static std::size_t Byte(char c) { return static_cast<unsigned char>(c); }
  // Pairs share 4096 flags (a line whose pair shares a key's flag goes to the key loop,
  // which tells it apart): few enough to clear at every remaking.
  static std::size_t Pair(char a, char b) { return (Byte(a) << 4 ^ Byte(b)) & 0xFFF; }

  long long flights_ = 0;
  std::bitset<256> first_;
  std::bitset<4096> pairs_;
  std::vector<std::string*> keys_;
  bool any_empty_ = false;
};

std::string SummaryText(const std::string& directive) {
  if (directive == "directive=2") return ": intercept at: ";
  if (directive == "directive=8") return ": armed recon at: ";
  if (directive == "directive=16") return ": escort to: ";
  if (directive == "directive=32") return ": combat air patrol at: ";
  if (directive == "directive=128") return ": strike at: ";
  if (directive == "directive=2048") return ": anti-ship strike at: ";
  return directive;
}

}  // namespace

Korvane::Korvane(textfile::Runtime& rt)
    : rt_(rt),
      runways_(rt, 0, 55, 0, 2),
      units_(rt, 0, 55, 0, 7),
      base_caps_(rt, 0, 55, 0, 3),
      routes_(rt, 0, 400),
      seven_points_(rt, 0, 55) {}

void Korvane::ResetState() {
  // Every pass opens the mission file that this name finds now, of the twins that
  // differ in case only the exact one.
  mission_ = platform::BaseName(rt_.host().Resolve(files::kMissionAsRead));
  result_whole_ = true;
  summary_marks_.clear();
  answer_.clear();
  minimum_cap_count_ = 0;
  new_time_line_.clear();
  runways_.Reset();
  runway_count_ = 0;
  units_.Reset();
  base_caps_.Reset();
  base_count_ = 0;
  flight_count_ = 0;
  player_flight_ = 0;
  routes_.Reset();
  route_count_ = 0;
  blocks_.clear();
  seven_points_.Reset();
}

void Korvane::Run() {
  rt_.At(100);
  ResetState();
  rt_.At(101).CloseAll();
  rt_.At(102).ClearScreen();
  if (RestoreInterruptedResult()) rt_.At(106).EndPrompt();
  Banner();
  CapQuestion();
  MissionTime();
  RunwayScan();
  FirstRewritePass();
  BasesAndNames();
  CollectStrikeRoutes();
  AssignEscorts();
  DirectivePass();
  PayloadPass();
  SummaryTexts();
  StartPointPass();
  TargetPoints();
  PlanScreen();
  PayloadDialogue();
  ReplaceMission();
  rt_.At(1700);
  ResetState();
  rt_.At(1701).EndPrompt();
}

void Korvane::Banner() {
  rt_.At(110).PrintText("-------------------");
  rt_.At(111).PrintText("KORVANE version 8.0");
  rt_.At(112).PrintText("-------------------");
  rt_.At(113).PrintText("");
  rt_.At(114).PrintText("Hit (ENTER) to continue.");
  rt_.At(115).AskLine("");
}

void Korvane::CapQuestion() {
  // Summary scan: the last summary line's characters 20 to 23.
  rt_.At(200).OpenForReading(mission_, kIn);
  while (!rt_.At(201).AtEnd(kIn)) {
    const std::string_view line = rt_.At(202).ReadLineView(kIn);
    rt_.At(203);
    // Mid(line, 2, 14) == "summary_string", told in place.
    if (line.size() >= 15 && Starts(line.substr(1), "summary_string")) summary_marks_ = Mid(line, 20, 4);
  }
  rt_.At(204).CloseAll();
  rt_.At(205).ClearScreen();
  rt_.At(206).PrintText("You must generate a QZD mission before running this program.");
  rt_.At(207).PrintText("");
  rt_.At(208).ClearScreen();

  // Mode test and question.
  rt_.At(210);
  if (Left(summary_marks_, 2) == ">+") {
    rt_.At(211).PrintText("Multiple 'squadrons' files detected - CAP code adjusted accordingly");
    answer_ = "1";
    rt_.At(212).AskLine("hit ENTER to continue");
  } else {
    static const char* const kQuestion[] = {
        "Please enter your recommended minimum number of CAP's you want",
        "KORVANE to keep at each carrier or airfield if possible.",
        "I recommend a minimum of (2) CAP's per task force for carrier operations.",
        "--------------------------------------------------------------------------",
        "NOTE: If you enter 999, KORVANE will automatically determine the number of",
        "CAP and escort flights for each individual carrier or runway, based on the",
        "number of fighter flights available.",
        "--------------------------------------------------------------------------",
        "",
        "If you've already made your recommendation, just hit ENTER at the prompt.",
    };
    for (const char* text : kQuestion) rt_.At(213).PrintText(text);
    answer_ = rt_.At(214).AskLine("");
  }

  // Settings: a non-empty answer is stored; capcfg is read in every case.
  rt_.At(220);
  if (!answer_.empty()) {
    rt_.At(221).OpenForWriting(files::kPatrolSetting, kIn);
    rt_.At(222).WriteNumberLine(kIn, NumberValue(answer_));
    rt_.At(223).CloseAll();
  }
  rt_.At(224).OpenForReading(files::kPatrolSetting, kIn);
  minimum_cap_count_ = rt_.At(225).ReadNumberItem(kIn);
  rt_.At(226).CloseAll();
}

void Korvane::MissionTime() {
  rt_.At(300).OpenForReading(files::kTimeSetting, kIn);
  std::string item = rt_.At(301).ReadTextItem(kIn);
  rt_.At(302).CloseAll();
  rt_.At(303);
  if (item == "time=09:00")
    new_time_line_ = "time=13:00";
  else if (item == "time=13:00")
    new_time_line_ = "time=09:00";
  else
    new_time_line_ = "";
  rt_.At(304).OpenForWriting(files::kTimeSetting, kIn);
  // With no valid time in TIME the mission keeps its own times and TIME starts the
  // alternation again.
  rt_.At(305).WriteLine(kIn, new_time_line_.empty() ? "time=09:00" : new_time_line_);
  rt_.At(306).CloseAll();
}

void Korvane::RunwayScan() {
  bool in_runway = false;
  rt_.At(400).OpenForReading(mission_, kIn);
  while (!rt_.At(401).AtEnd(kIn)) {
    const std::string_view line = rt_.At(402).ReadLineView(kIn);
    rt_.At(403);
    if (Starts(line, "[runway.")) {
      runway_count_ += 1;
      in_runway = true;
    }
    if (!in_runway) continue;
    if (Starts(line, "id=")) {
      runways_(runway_count_, 0) = Right(line, 4);
    } else if (Starts(line, "base_lat=")) {
      runways_(runway_count_, 1) = Mid(line, 10);
    } else if (Starts(line, "base_lon=")) {
      runways_(runway_count_, 2) = Mid(line, 10);
      in_runway = false;
    }
  }
  rt_.At(404).CloseAll();
}

bool Korvane::PointOf(std::string_view line, std::string& lat, std::string& lon) {
  Number lat_start = Position(line, "N", 1);
  if (lat_start == 0) lat_start = Position(line, "S", 1);
  Number lon_start = Position(line, "E", 1);
  if (lon_start == 0) lon_start = Position(line, "W", 1);
  Number alt_mark = Position(line, "+", 1);
  if (alt_mark == 0) return false;
  lat = Mid(line, lat_start, lon_start - 2 - lat_start);
  lon = Mid(line, lon_start, alt_mark - 2 - lon_start);
  return true;
}

void Korvane::FirstRewritePass() {
  Number line_number = 0;
  Number current_first_line = 0;
  std::string last_id;
  std::string last_name_line;
  bool runway_flag = false;
  // The runway table's rows by runway id (the last row of an id, as the row loop ends
  // on it), over the rows that the loop can reach before it leaves the table.
  std::unordered_map<std::string, long long> runway_rows;
  for (long long k = 1; k <= kLastRow && k <= runway_count_; ++k) runway_rows[runways_.Peek(k, 0)] = k;
  const bool runway_rows_overflow = runway_count_ >= kLastRow + 1;
  // The row of the base looked up last (0 for none): a flight's base id changes seldom.
  std::optional<std::string> last_base;
  long long last_base_row = 0;
  KeyStarts key_starts;

  rt_.At(500).OpenForReading(mission_, kIn);
  CheckFiles();
  rt_.At(501).OpenScratchForWriting(files::kMissionScratch, kOut);
  CheckFiles();
  std::string edited;  // a line the pass changes
  // The row whose base position cells hold the runway row's position (0 for none): the
  // pass writes them nowhere else, so a flight's later lines on the same base leave them.
  long long filled_row = 0;
  long long filled_base_row = 0;
  // The row whose base id was last compared with last_base, while it stays as it was.
  long long base_seen_row = 0;
  while (!rt_.At(502).AtEnd(kIn)) {
    std::string_view line = rt_.At(503).ReadLineView(kIn);
    rt_.At(504);
    line_number += 1;
    // A line takes at most one of these tests, told by its first character; the lines
    // that the time and visibility tests make take none of the others.
    switch (line.empty() ? '\0' : line[0]) {
      case 't':
        if (Starts(line, "time=")) {
          Number hour = NumberValue(Left(Right(line, 5), 2));
          // An empty new time line leaves the mission's times as they are.
          if (hour < 17 && !new_time_line_.empty()) line = new_time_line_;
        }
        break;
      case 'v':
        if (Starts(line, "visibility")) line = "visibility.0=24140,0.00,18000.00"sv;
        break;
      case '[':
        if (Is(line, "[unit.0]")) current_first_line = line_number;
        break;
      case 'w':
        if (Starts(line, "waypoint.6=")) current_first_line = line_number + 2;
        break;
      case 'i':
        if (Starts(line, "id=")) last_id = Right(line, 4);
        break;
      case 'n':
        if (Starts(line, "name=%name_string.")) last_name_line = line;
        break;
      default:
        break;
    }

    rt_.At(505);
    if (Starts(line, "[runway.")) runway_flag = true;
    if (runway_flag && Starts(line, "id=")) {
      base_count_ += 1;
      base_caps_(base_count_, 1) = NumberValue(Right(line, 4));
      runway_flag = false;
    }

    rt_.At(506);
    line = ApplyTailRules(line, edited);
    rt_.At(507).WriteLine(kOut, line);

    rt_.At(508);
    if (Is(line, "type=air")) flight_count_ += 1;
    if (flight_count_ == 0) continue;
    const Number f = flight_count_;
    // The flight's row: a count from 1 on is whole, and inside the table (no failure can
    // be pending within these steps) its cells are reached directly; a flight past the
    // table goes through the runtime and fails.
    const bool in_table = f <= static_cast<Number>(kLastRow);
    const long long row = in_table ? static_cast<long long>(f) : 0;
    std::string* const cells = in_table ? units_.Row(row) : nullptr;
    auto unit = [&](int column) -> std::string& { return in_table ? cells[column] : units_(f, column); };
    if (unit(3).empty()) unit(3) = DropLeadingBlanks(last_id);
    if (unit(6).empty()) unit(6) = NumberText(current_first_line);
    if (unit(7).empty()) {
      unit(7) = Mid(last_name_line, 7, Length(last_name_line) - 7);
      key_starts.Forget();
    }
    if (Is(line, "players_formation=1")) player_flight_ = f;
    if (Starts(line, "directive")) unit(1) = line;

    rt_.At(509);             // name lookup in the strings lines
    if (!unit(7).empty()) {  // f is inside the table here
      key_starts.For(units_, static_cast<long long>(f));
      if (key_starts.MayHold(line)) {
        for (std::string* const key : key_starts.Keys()) {
          if (KeyFromSecondCharacter(line, *key)) {
            *key = line;
            key_starts.Forget();
          }
        }
      }
    }

    rt_.At(510);  // base id
    if (player_flight_ == 0) {
      if (Starts(line, "waypoint.6")) {
        unit(2) = Left(Right(line, 8), 4);
        base_seen_row = 0;
      }
    } else if (f == player_flight_ && line.size() >= 38 && Starts(line, "waypoint.1")) {
      unit(2) = Left(Right(line, 8), 4);
      base_seen_row = 0;
    }

    rt_.At(511);  // base position
    if (1 <= runway_count_) {
      const std::string& base = unit(2);  // a flight outside the table fails here
      if (rt_.Pending() == 0) {
        if (base_seen_row != row && (!last_base || *last_base != base)) {
          const auto found = runway_rows.find(base);
          last_base = base;
          last_base_row = found == runway_rows.end() ? 0 : found->second;
        }
        base_seen_row = row;
        if (last_base_row != 0 && (filled_row != row || filled_base_row != last_base_row)) {
          unit(4) = runways_.Peek(last_base_row, 1);
          unit(5) = runways_.Peek(last_base_row, 2);
          filled_row = row;
          filled_base_row = last_base_row;
        }
        if (runway_rows_overflow) rt_.Fail(textfile::kSubscriptOutOfRange);  // the row after the table
      }
    }

    rt_.At(512);  // a flight whose target point is its own base is a patrol
    if (Starts(line, "waypoint.3=") && line.size() >= 37) {
      std::string lat, lon;
      if (PointOf(line, lat, lon) && lat == unit(4) && lon == unit(5)) unit(1) = "directive=32";
    }
  }
  rt_.At(513).CloseAll();
  CheckFiles();
}

void Korvane::BasesAndNames() {
  for (Number k = 1; k <= flight_count_; k += 1) {
    rt_.At(600);
    Number id = NumberValue(units_(k, 2));
    bool known = false;
    for (Number j = 1; j <= base_count_; j += 1)
      if (base_caps_(j, 1) == id) known = true;
    if (!known) {
      rt_.At(601);
      base_count_ += 1;
      base_caps_(base_count_, 1) = id;
    }
  }
  for (Number k = 1; k <= flight_count_; k += 1) {
    rt_.At(602);
    std::string name = units_(k, 7);
    name = Left(name, Length(name) - 2);
    name = Mid(name, 16);
    name = Mid(name, Position(name, "=", 1) + 1);
    units_(k, 7) = name;
  }
}

void Korvane::CollectStrikeRoutes() {
  Number flight = 0;
  // Path check per flight: after its first "id=" line, waypoint.0= to waypoint.6=
  // must follow in order for the flight to be able to fly an escort route.
  bool id_seen = false;
  int next_point = -1;
  std::size_t block = 0;  // 1 + index of the flight's open block in blocks_, 0 for none
  // Whether the flight is a strike, taken once for a flight inside the table (the pass
  // changes no directive); a flight outside it is looked up at every line, and fails.
  bool strike = false;

  rt_.At(700).OpenForReading(files::kMissionScratch, kIn);
  CheckFiles();
  std::string edited;  // a line the pass changes
  while (!rt_.At(701).AtEnd(kIn)) {
    std::string_view line = rt_.At(702).ReadLineView(kIn);
    rt_.At(703);
    if (Is(line, "type=air")) {
      flight += 1;
      id_seen = false;
      next_point = -1;
      block = 0;
      strike = WholeRow(flight) && IsStrike(units_.Peek(static_cast<long long>(flight), 1));
    } else if (flight > 0 && !id_seen && Starts(line, "id=")) {
      id_seen = true;
      next_point = 0;
    } else if (next_point >= 0 && next_point < 7) {
      // The line starts with "waypoint.<next_point>=".
      if (line.size() >= 11 && Starts(line, "waypoint.") && line[9] == '0' + next_point && line[10] == '=') {
        next_point += 1;
        if (next_point == 7) seven_points_[flight] = 1;
      } else {
        next_point = -1;
      }
    }

    rt_.At(704);
    if (line.size() <= 37 && Starts(line, "waypoint.0")) break;
    if (flight == 0) continue;
    if (!(WholeRow(flight) ? strike : IsStrike(units_(flight, 1)))) continue;
    if (!Starts(line, "waypoint.") || line.size() <= 36) continue;
    if (Starts(line, "waypoint.0")) {
      rt_.At(705);
      route_count_ += 1;
      routes_[route_count_] = units_(flight, 2);
      if (rt_.Pending() == 0) {
        blocks_.push_back(RouteBlock{route_count_, units_(flight, 2), 0, 0});
        block = blocks_.size();
      }
    }
    rt_.At(706);
    if (Starts(line, "waypoint.1")) {
      edited = "waypoint.1=32" + Mid(line, 13, Length(line) - 17) + units_(flight, 3) + ",1,1";
      line = edited;
    }
    route_count_ += 1;
    routes_[route_count_] = line;
    if (block != 0 && rt_.Pending() == 0) blocks_[block - 1].lines += 1;
  }
  rt_.At(707).CloseAll();
  flight_count_ = flight;

  for (Number i = 1; i <= route_count_; i += 1) {
    rt_.At(710);
    std::string entry = routes_[i];
    if (entry.starts_with("waypoint.")) routes_[i] = Left(entry, Length(entry) - 4) + ",1,1";
  }
}

void Korvane::AssignEscorts() {
  // Whether flight k is a patrol of the base of row j. The directives and base ids of
  // the flights inside the table are taken once (the loops below change neither); a
  // flight outside it is looked up as ever, and fails.
  struct Patrol {
    bool patrol = false;
    Number base = 0;
  };
  std::vector<Patrol> patrols(static_cast<std::size_t>(kLastRow) + 1);
  for (long long k = 1; k <= kLastRow; ++k) {
    Patrol& p = patrols[static_cast<std::size_t>(k)];
    p.patrol = units_.Peek(k, 1) == "directive=32";
    if (p.patrol) p.base = NumberValue(units_.Peek(k, 2));
  }
  // The bases' ids likewise (the loops change their counts only).
  std::vector<Number> base_ids(static_cast<std::size_t>(kLastRow) + 1);
  for (long long j = 0; j <= kLastRow; ++j) base_ids[static_cast<std::size_t>(j)] = base_caps_.Peek(j, 1);
  auto patrol_of = [&](Number k, Number j) {
    if (WholeIn(k, 1, static_cast<Number>(kLastRow))) {
      const Patrol& p = patrols[static_cast<std::size_t>(k)];
      if (rt_.Pending() != 0 || !p.patrol) return false;
      return p.base == (WholeRow(j) ? base_ids[static_cast<std::size_t>(j)] : base_caps_(j, 1));
    }
    return units_(k, 1) == "directive=32" && NumberValue(units_(k, 2)) == base_caps_(j, 1);
  };

  // CAP count per base.
  for (Number j = 1; j <= base_count_; j += 1) {
    for (Number k = 1; k <= flight_count_; k += 1) {
      rt_.At(800);
      if (patrol_of(k, j)) base_caps_(j, 2) += 1;
    }
  }

  // Escort routes: altitude raised by 2000, plain flight at the target points.
  for (Number i = 1; i <= route_count_; i += 1) {
    rt_.At(810);
    std::string entry = routes_[i];
    if (Length(entry) < 5) continue;
    Number comma = NthComma(entry, 4);
    if (comma > 0 && Mid(entry, comma + 1, 1) == "+") {  // a line without "+" keeps its altitude
      Number end = Position(entry, ",", comma + 1);
      std::string altitude = end > 0 ? Mid(entry, comma + 1, end - comma - 1) : Mid(entry, comma + 1);
      std::string raised = DropLeadingBlanks(NumberText(NumberValue(altitude) + 2000));
      std::string rest = end > 0 ? Mid(entry, end) : "";
      entry = Left(entry, comma) + (entry.starts_with("waypoint.0") ? "" : "+") + raised + rest;
    }
    std::string key = Left(entry, 10);
    if (key == "waypoint.2" || key == "waypoint.3" || key == "waypoint.4") {
      Number first = Position(entry, ",", 1);
      if (first > 0) entry = key + "=1," + Mid(entry, first + 1);
    }
    routes_[i] = entry;
  }

  // CAP keeping: the first patrols of a base in file order are released.
  if (minimum_cap_count_ == 999) {
    for (Number j = 1; j <= base_count_; j += 1) {
      rt_.At(820);
      base_caps_(j, 3) = std::floor(base_caps_(j, 2) / 2 + 0.5f);
    }
  }
  for (Number k = 1; k <= flight_count_; k += 1) {
    for (Number j = 1; j <= base_count_; j += 1) {
      rt_.At(821);
      Number keep = minimum_cap_count_ == 999 ? base_caps_(j, 3) : minimum_cap_count_;
      if (patrol_of(k, j) && keep < base_caps_(j, 2)) {
        units_(k, 0) = "available";
        base_caps_(j, 2) -= 1;
      }
    }
  }

  // Escort assignment: each strike flight, in file order, gets the lowest-numbered
  // available flight of its base that has a full seven-point path.
  for (RouteBlock& block : blocks_) {
    if (block.lines < 7) continue;
    for (Number j = 1; j <= flight_count_; j += 1) {
      rt_.At(830);
      if (block.escort == 0 && units_(j, 0) == "available" && seven_points_[j] == 1 && units_(j, 2) == block.base_id) {
        units_(j, 0) = "assigned";
        units_(j, 1) = "directive=16";
        block.escort = j;
      }
    }
  }
}

void Korvane::DirectivePass() {
  Number flight = 0;
  rt_.At(900).OpenForReading(files::kMissionScratch, kIn);
  CheckFiles();
  rt_.At(901).OpenScratchForWriting(files::kMissionScratch2, kOut);
  CheckFiles();
  std::string decided;
  while (!rt_.At(902).AtEnd(kIn)) {
    std::string_view line = rt_.At(903).ReadLineView(kIn);
    rt_.At(904).WriteLine(kOut, line);
    if (!Is(line, "type=air")) continue;
    rt_.At(905);
    flight += 1;
    bool cut_short = false;
    do {
      rt_.At(906);
      if (rt_.AtEnd(kIn)) {  // no "id=" line after the flight: one box, then the pass stops
        rt_.Fail(textfile::kInputPastEnd);
        cut_short = true;
        break;
      }
      line = rt_.ReadLineView(kIn);
      rt_.At(907);
      if (Starts(line, "directive=")) {
        decided = units_(flight, 1);
        if (rt_.Pending() == 0) line = decided;  // a flight outside the table keeps its line
      }
      rt_.At(908).WriteLine(kOut, line);
    } while (!Starts(line, "id="));
    if (cut_short) break;
    for (const RouteBlock& block : blocks_) {
      if (block.lines < 7 || block.escort != flight) continue;
      for (Number i = 1; i <= 7; i += 1) {
        rt_.At(909).WriteLine(kOut, routes_[block.head + i]);
        rt_.At(910).ReadLineView(kIn);  // the route line it replaces
      }
    }
  }
  rt_.At(911).CloseAll();
  CheckFiles();
  rt_.At(912).DeleteFiles(files::kMissionScratch);
  CheckFiles();
  rt_.At(913).RenameFile(files::kMissionScratch2, files::kMissionScratch);
  CheckFiles();
}

void Korvane::PayloadPass() {
  Number flight = 0;
  Number line_number = 0;
  // The flights' first lines, parsed once: the pass never changes them. A flight count
  // past the table makes the test of every line fail at the first flight outside it.
  // Whole first lines up to the mission's line count are counted by line number, any
  // other start in a map.
  std::vector<int> starts_at;  // flights that start at line i
  std::unordered_map<Number, int> other_starts;
  for (long long k = 1; k <= kLastRow && k <= flight_count_; ++k) {
    const Number start = NumberValue(units_.Peek(k, 6));
    if (start != start) continue;  // a NaN start equals no line number
    if (start >= 1 && start <= (1 << 20) && start == std::floor(start)) {
      const auto line = static_cast<std::size_t>(start);
      if (starts_at.size() <= line) starts_at.resize(line + 1);
      starts_at[line] += 1;
    } else {
      other_starts[start] += 1;
    }
  }
  auto starting_at = [&](Number line) {
    if (WholeIn(line, 1, static_cast<Number>(starts_at.size()) - 1)) return starts_at[static_cast<std::size_t>(line)];
    if (other_starts.empty()) return 0;
    const auto found = other_starts.find(line);
    return found == other_starts.end() ? 0 : found->second;
  };
  const bool starts_overflow = flight_count_ >= kLastRow + 1;
  rt_.At(1000).OpenForReading(files::kMissionScratch, kIn);
  CheckFiles();
  rt_.At(1001).OpenScratchForWriting(files::kMissionScratch2, kOut);
  CheckFiles();
  std::string edited;  // a line the pass changes
  while (!rt_.At(1002).AtEnd(kIn)) {
    std::string_view line = rt_.At(1003).ReadLineView(kIn);
    rt_.At(1004);
    line_number += 1;
    // The flights' start tests are a step apart from the edits, so a flight outside the
    // table fails alone (and the flights after it are outside too: one box a line). The
    // lines after the last start that could be read may belong to a flight whose start
    // could not: those lines are left as they are.
    Number first_unknown = 0;
    rt_.At(1005);
    for (int i = starting_at(line_number); i > 0; --i) flight += 1;
    if (starts_overflow) {
      rt_.Fail(textfile::kSubscriptOutOfRange);
      first_unknown = kLastRow + 1;
    }
    rt_.At(1006);
    // A flight inside the table has its directive looked at only for the lines it may
    // change (a payload line is no target line).
    const bool payload = Starts(line, "payload=");
    const bool target = !payload && line.size() >= 37 && Starts(line, "waypoint.3=512");
    if (flight != 0 && (first_unknown == 0 || flight < first_unknown - 1) && (payload || target || !WholeRow(flight))) {
      const std::string& directive = units_(flight, 1);
      if (payload && (directive == "directive=32" || directive == "directive=16")) line = "payload=1"sv;
      if (target && directive == "directive=32") {
        edited = "waypoint.3=1" + Mid(line, 15);
        line = edited;
      }
    }
    rt_.At(1007).WriteLine(kOut, line);
  }
  rt_.At(1008).CloseAll();
  CheckFiles();
  rt_.At(1009).DeleteFiles(files::kMissionScratch);
  CheckFiles();
}

void Korvane::SummaryTexts() {
  for (Number k = 1; k <= flight_count_; k += 1) {
    rt_.At(1100);
    units_(k, 1) = SummaryText(units_(k, 1));
  }
  rt_.At(1101);
  units_(player_flight_, 1) = ": YOUR SQUADRON " + units_(player_flight_, 1);
}

void Korvane::StartPointPass() {
  Number flight = 0;
  rt_.At(1200).OpenForReading(mission_, kIn);
  CheckFiles();
  rt_.At(1201).OpenForReading(files::kMissionScratch2, kOut);
  CheckFiles();
  rt_.At(1202).OpenScratchForWriting(files::kMissionScratch, kThird);
  CheckFiles();
  // Whether the flight flies from the player's base, taken once per flight while both
  // rows are inside the table (the pass changes no base); else looked up at every line.
  bool players_base = false;
  bool base_known = false;
  while (!rt_.At(1203).AtEnd(kIn) && !rt_.At(1204).AtEnd(kOut)) {
    const std::string_view original = rt_.At(1205).ReadLineView(kIn);
    const std::string_view current = rt_.At(1206).ReadLineView(kOut);
    rt_.At(1207);
    if (Is(original, "type=air")) {
      flight += 1;
      base_known = false;
    }
    if (!base_known) {
      players_base = units_(flight, 2) == units_(player_flight_, 2);
      base_known = WholeRow(flight) && WholeRow(player_flight_);
    }
    const bool start_kept = players_base && Starts(original, "waypoint.0=");
    rt_.At(1208).WriteLine(kThird, start_kept ? original : current);
  }
  rt_.At(1209).CloseAll();
  CheckFiles();
  rt_.At(1210).DeleteFiles(files::kMissionScratch2);
  CheckFiles();
}

void Korvane::TargetPoints() {
  Number flight = 0;
  rt_.At(1300).OpenForReading(files::kMissionScratch, kIn);
  while (!rt_.At(1301).AtEnd(kIn)) {
    const std::string_view line = rt_.At(1302).ReadLineView(kIn);
    rt_.At(1303);
    if (Is(line, "type=air")) flight += 1;
    if (flight == 0) continue;
    if (!Starts(line, "waypoint.3=") || line.size() <= 36) continue;
    std::string lat, lon;
    if (!PointOf(line, lat, lon)) break;
    units_(flight, 4) = lat;
    units_(flight, 5) = lon;
  }
  rt_.At(1304).CloseAll();
}

void Korvane::PlanScreen() {
  rt_.At(1400).ClearScreen();
  rt_.At(1401).PrintText("Some of the fighter squadrons' missions may have been changed.");
  rt_.At(1402).PrintText("The current mission plan for squadrons at your airfield follows:");
  rt_.At(1403).PrintText("");
  for (Number k = 1; k <= flight_count_; k += 1) {
    rt_.At(1404);
    if (units_(k, 2) != units_(player_flight_, 2)) continue;
    std::string texts[] = {units_(k, 7), " ", units_(k, 1), " ", units_(k, 4), " ", units_(k, 5)};
    for (int i = 0; i < 7; ++i) rt_.PrintText(texts[i], i == 6);
  }
  rt_.At(1405).PrintText("");
  rt_.At(1406).PrintText("hit ENTER to continue.");
  rt_.At(1407).AskLine("");
  rt_.At(1408).ClearScreen();
}

void Korvane::PayloadDialogue() {
  static const char* const kWarning[] = {
      "You can change your squadron's payloads now.",
      "",
      "Enter only the number of the desired payload, as found in the aircraft DP file.",
      "Be careful! If you enter something invalid, you will corrupt the mission file.",
      "",
      "If you accidentally corrupt the mission file, go to your 'MISSIONS' folder.",
      "Copy 'Mission' from the 'MISSIONS' folder, drop it into your 'CAMPAIGNS' folder,",
      "and run Hessick again.",
      "",
      "Just keep hitting ENTER at the prompt if you don't want to change your payloads.",
      "",
  };
  for (const char* text : kWarning) rt_.At(1500).PrintText(text);
  rt_.At(1501);
  Number start_line = NumberValue(units_(player_flight_, 6));
  Number line_number = 0;
  Number offered = 0;
  rt_.At(1502).OpenForReading(files::kMissionScratch, kIn);
  CheckFiles();
  rt_.At(1503).OpenScratchForWriting(files::kMissionScratch2, kOut);
  CheckFiles();
  std::string edited;  // a line the player changes
  while (!rt_.At(1504).AtEnd(kIn)) {
    std::string_view line = rt_.At(1505).ReadLineView(kIn);
    rt_.At(1506);
    line_number += 1;
    if (line_number >= start_line && Starts(line, "payload=")) {
      offered += 1;
      if (offered == 1) {
        rt_.PrintText("player ", false);
        rt_.PrintText(std::string(line));
      } else {
        rt_.PrintText("wingman ", false);
        rt_.PrintNumber(offered);
        rt_.PrintText(" ", false);
        rt_.PrintText(std::string(line));
      }
      std::string reply = rt_.At(1507).AskLine("desired payload (hit ENTER for no change)");
      rt_.At(1508);
      if (!reply.empty()) {
        edited = "payload=" + reply;
        line = edited;
      }
    }
    rt_.At(1509).WriteLine(kOut, line);
  }
  rt_.At(1510).CloseAll();
  CheckFiles();
}

void Korvane::CheckFiles() {
  if (rt_.Pending() != 0) result_whole_ = false;
}

void Korvane::ReplaceMission() {
  // Only a result written whole in this run replaces the mission, in one rename over
  // it: the mission file is at every moment QZD's mission or the finished one.
  rt_.At(1600);
  if (!result_whole_) return;
  rt_.At(1601).RenameOver(files::kMissionScratch2, mission_);
  rt_.At(1602).DeleteFiles(files::kMissionScratch);
}

bool Korvane::RestoreInterruptedResult() {
  // A run that stopped between deleting the mission and renaming its result over it
  // left the finished mission in Missionxx alone. It is put back, not processed again.
  rt_.At(103);
  if (rt_.host().FileExists(mission_) || !rt_.host().FileExists(files::kMissionScratch2)) return false;
  rt_.At(104).RenameFile(files::kMissionScratch2, files::kMission);
  rt_.At(105).PrintText("Mission.mis was missing: the mission that the last run finished is back in place.");
  return true;
}

}  // namespace korvane
