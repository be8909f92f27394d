// KORVANE's first look at the mission: the runway scan, the first rewrite pass to Missionx
// (time, visibility, formation tails, the flight table, bases and the CAP test), then the
// bases of the flights and their display names.
#include "postproc/mission_scan.h"

#include <bitset>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/file_names.h"
#include "postproc/line_tests.h"
#include "textfile/error_codes.h"

namespace korvane {

using namespace std::string_view_literals;
namespace {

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

}  // namespace

void RunwayScan(textfile::Runtime& rt, RunState& run) {
  bool in_runway = false;
  rt.At(400).OpenForReading(run.mission, kIn);
  while (!rt.At(401).AtEnd(kIn)) {
    const std::string_view line = rt.At(402).ReadLineView(kIn);
    rt.At(403);
    if (Starts(line, "[runway.")) {
      run.runway_count += 1;
      in_runway = true;
    }
    if (!in_runway) continue;
    if (Starts(line, "id=")) {
      run.runways(run.runway_count, 0) = Right(line, 4);
    } else if (Starts(line, "base_lat=")) {
      run.runways(run.runway_count, 1) = Mid(line, 10);
    } else if (Starts(line, "base_lon=")) {
      run.runways(run.runway_count, 2) = Mid(line, 10);
      in_runway = false;
    }
  }
  rt.At(404).CloseAll();
}

void FirstRewritePass(textfile::Runtime& rt, RunState& run) {
  Number line_number = 0;
  Number current_first_line = 0;
  std::string last_id;
  std::string last_name_line;
  bool runway_flag = false;
  // The runway table's rows by runway id (the last row of an id, as the row loop ends
  // on it), over the rows that the loop can reach before it leaves the table.
  std::unordered_map<std::string, long long> runway_rows;
  for (long long k = 1; k <= kLastRow && k <= run.runway_count; ++k) runway_rows[run.runways.Peek(k, 0)] = k;
  const bool runway_rows_overflow = run.runway_count >= kLastRow + 1;
  // The row of the base looked up last (0 for none): a flight's base id changes seldom.
  std::optional<std::string> last_base;
  long long last_base_row = 0;
  KeyStarts key_starts;

  rt.At(500).OpenForReading(run.mission, kIn);
  run.CheckFiles(rt);
  rt.At(501).OpenScratchForWriting(files::kMissionScratch, kOut);
  run.CheckFiles(rt);
  std::string edited;  // a line the pass changes
  // The row whose base position cells hold the runway row's position (0 for none): the
  // pass writes them nowhere else, so a flight's later lines on the same base leave them.
  long long filled_row = 0;
  long long filled_base_row = 0;
  // The row whose base id was last compared with last_base, while it stays as it was.
  long long base_seen_row = 0;
  while (!rt.At(502).AtEnd(kIn)) {
    std::string_view line = rt.At(503).ReadLineView(kIn);
    rt.At(504);
    line_number += 1;
    // A line takes at most one of these tests, told by its first character; the lines
    // that the time and visibility tests make take none of the others.
    switch (line.empty() ? '\0' : line[0]) {
      case 't':
        if (Starts(line, "time=")) {
          Number hour = NumberValue(Left(Right(line, 5), 2));
          // An empty new time line leaves the mission's times as they are.
          if (hour < 17 && !run.new_time_line.empty()) line = run.new_time_line;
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

    rt.At(505);
    if (Starts(line, "[runway.")) runway_flag = true;
    if (runway_flag && Starts(line, "id=")) {
      run.base_count += 1;
      run.base_caps(run.base_count, 1) = NumberValue(Right(line, 4));
      runway_flag = false;
    }

    rt.At(506);
    line = ApplyTailRules(line, edited);
    rt.At(507).WriteLine(kOut, line);

    rt.At(508);
    if (Is(line, "type=air")) run.flight_count += 1;
    if (run.flight_count == 0) continue;
    const Number f = run.flight_count;
    // The flight's row: a count from 1 on is whole, and inside the table (no failure can
    // be pending within these steps) its cells are reached directly; a flight past the
    // table goes through the runtime and fails.
    const bool in_table = f <= static_cast<Number>(kLastRow);
    const long long row = in_table ? static_cast<long long>(f) : 0;
    std::string* const cells = in_table ? run.units.Row(row) : nullptr;
    auto unit = [&](int column) -> std::string& { return in_table ? cells[column] : run.units(f, column); };
    if (unit(3).empty()) unit(3) = DropLeadingBlanks(last_id);
    if (unit(6).empty()) unit(6) = NumberText(current_first_line);
    if (unit(7).empty()) {
      unit(7) = Mid(last_name_line, 7, Length(last_name_line) - 7);
      key_starts.Forget();
    }
    if (Is(line, "players_formation=1")) run.player_flight = f;
    if (Starts(line, "directive")) unit(1) = line;

    rt.At(509);              // name lookup in the strings lines
    if (!unit(7).empty()) {  // f is inside the table here
      key_starts.For(run.units, static_cast<long long>(f));
      if (key_starts.MayHold(line)) {
        for (std::string* const key : key_starts.Keys()) {
          if (KeyFromSecondCharacter(line, *key)) {
            *key = line;
            key_starts.Forget();
          }
        }
      }
    }

    rt.At(510);  // base id
    if (run.player_flight == 0) {
      if (Starts(line, "waypoint.6")) {
        unit(2) = Left(Right(line, 8), 4);
        base_seen_row = 0;
      }
    } else if (f == run.player_flight && line.size() >= 38 && Starts(line, "waypoint.1")) {
      unit(2) = Left(Right(line, 8), 4);
      base_seen_row = 0;
    }

    rt.At(511);  // base position
    if (1 <= run.runway_count) {
      const std::string& base = unit(2);  // a flight outside the table fails here
      if (rt.Pending() == 0) {
        if (base_seen_row != row && (!last_base || *last_base != base)) {
          const auto found = runway_rows.find(base);
          last_base = base;
          last_base_row = found == runway_rows.end() ? 0 : found->second;
        }
        base_seen_row = row;
        if (last_base_row != 0 && (filled_row != row || filled_base_row != last_base_row)) {
          unit(4) = run.runways.Peek(last_base_row, 1);
          unit(5) = run.runways.Peek(last_base_row, 2);
          filled_row = row;
          filled_base_row = last_base_row;
        }
        if (runway_rows_overflow) rt.Fail(textfile::kSubscriptOutOfRange);  // the row after the table
      }
    }

    rt.At(512);  // a flight whose target point is its own base is a patrol
    if (Starts(line, "waypoint.3=") && line.size() >= 37) {
      std::string lat, lon;
      if (PointOf(line, lat, lon) && lat == unit(4) && lon == unit(5)) unit(1) = "directive=32";
    }
  }
  rt.At(513).CloseAll();
  run.CheckFiles(rt);
}

void BasesAndNames(textfile::Runtime& rt, RunState& run) {
  for (Number k = 1; k <= run.flight_count; k += 1) {
    rt.At(600);
    Number id = NumberValue(run.units(k, 2));
    bool known = false;
    for (Number j = 1; j <= run.base_count; j += 1)
      if (run.base_caps(j, 1) == id) known = true;
    if (!known) {
      rt.At(601);
      run.base_count += 1;
      run.base_caps(run.base_count, 1) = id;
    }
  }
  for (Number k = 1; k <= run.flight_count; k += 1) {
    rt.At(602);
    std::string name = run.units(k, 7);
    name = Left(name, Length(name) - 2);
    name = Mid(name, 16);
    name = Mid(name, Position(name, "=", 1) + 1);
    run.units(k, 7) = name;
  }
}

}  // namespace korvane
