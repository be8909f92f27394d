// KORVANE's rewrite passes over the scratch copies (directive, payload and start-point
// passes), the replacement of the mission by the finished result, and the finished result
// of an interrupted run put back.
#include "postproc/rewrite_passes.h"

#include <cmath>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/digest.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "postproc/line_tests.h"
#include "textfile/error_codes.h"

namespace korvane {

using namespace std::string_view_literals;
void DirectivePass(textfile::Runtime& rt, RunState& run) {
  Number flight = 0;
  rt.At(900).OpenForReading(files::kMissionScratch, kIn);
  run.CheckFiles(rt);
  rt.At(901).OpenScratchForWriting(files::kMissionScratch2, kOut);
  run.CheckFiles(rt);
  std::string decided;
  while (!rt.At(902).AtEnd(kIn)) {
    std::string_view line = rt.At(903).ReadLineView(kIn);
    rt.At(904).WriteLine(kOut, line);
    if (!Is(line, "type=air")) continue;
    rt.At(905);
    flight += 1;
    bool cut_short = false;
    do {
      rt.At(906);
      if (rt.AtEnd(kIn)) {  // no "id=" line after the flight: one box naming the mission, then the pass stops
        rt.FailInFile(textfile::kInputPastEnd, run.mission);
        cut_short = true;
        break;
      }
      line = rt.ReadLineView(kIn);
      rt.At(907);
      if (Starts(line, "directive=")) {
        decided = run.units(flight, 1);
        if (rt.Pending() == 0) line = decided;  // a flight outside the table keeps its line
      }
      rt.At(908).WriteLine(kOut, line);
    } while (!Starts(line, "id="));
    if (cut_short) break;
    for (const RouteBlock& block : run.blocks) {
      if (block.lines < 7 || block.escort != flight) continue;
      for (Number i = 1; i <= 7; i += 1) {
        rt.At(909).WriteLine(kOut, run.routes[block.head + i]);
        rt.At(910).ReadLineView(kIn);  // the route line it replaces
      }
    }
  }
  rt.At(911).CloseAll();
  run.CheckFiles(rt);
  rt.At(912).DeleteFiles(files::kMissionScratch);
  run.CheckFiles(rt);
  rt.At(913).RenameFile(files::kMissionScratch2, files::kMissionScratch);
  run.CheckFiles(rt);
}

void PayloadPass(textfile::Runtime& rt, RunState& run) {
  Number flight = 0;
  Number line_number = 0;
  // The flights' first lines, parsed once: the pass never changes them. A flight count
  // past the table makes the test of every line fail at the first flight outside it.
  // Whole first lines up to the mission's line count are counted by line number, any
  // other start in a map.
  std::vector<int> starts_at;  // flights that start at line i
  std::unordered_map<Number, int> other_starts;
  for (long long k = 1; k <= kLastRow && k <= run.flight_count; ++k) {
    const Number start = NumberValue(run.units.Peek(k, 6));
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
  const bool starts_overflow = run.flight_count >= kLastRow + 1;
  rt.At(1000).OpenForReading(files::kMissionScratch, kIn);
  run.CheckFiles(rt);
  rt.At(1001).OpenScratchForWriting(files::kMissionScratch2, kOut);
  run.CheckFiles(rt);
  std::string edited;  // a line the pass changes
  while (!rt.At(1002).AtEnd(kIn)) {
    std::string_view line = rt.At(1003).ReadLineView(kIn);
    rt.At(1004);
    line_number += 1;
    // The flights' start tests are a step apart from the edits, so a flight outside the
    // table fails alone (and the flights after it are outside too: one box a line). The
    // lines after the last start that could be read may belong to a flight whose start
    // could not: those lines are left as they are.
    Number first_unknown = 0;
    rt.At(1005);
    for (int i = starting_at(line_number); i > 0; --i) flight += 1;
    if (starts_overflow) {
      rt.Fail(textfile::kSubscriptOutOfRange);
      first_unknown = kLastRow + 1;
    }
    rt.At(1006);
    // A flight inside the table has its directive looked at only for the lines it may
    // change (a payload line is no target line).
    const bool payload = Starts(line, "payload=");
    const bool target = !payload && line.size() >= 37 && Starts(line, "waypoint.3=512");
    if (flight != 0 && (first_unknown == 0 || flight < first_unknown - 1) && (payload || target || !WholeRow(flight))) {
      const std::string& directive = run.units(flight, 1);
      if (payload && (directive == "directive=32" || directive == "directive=16")) line = "payload=1"sv;
      if (target && directive == "directive=32") {
        edited = "waypoint.3=1" + Mid(line, 15);
        line = edited;
      }
    }
    rt.At(1007).WriteLine(kOut, line);
  }
  rt.At(1008).CloseAll();
  run.CheckFiles(rt);
  rt.At(1009).DeleteFiles(files::kMissionScratch);
  run.CheckFiles(rt);
}

void StartPointPass(textfile::Runtime& rt, RunState& run) {
  Number flight = 0;
  rt.At(1200).OpenForReading(run.mission, kIn);
  run.CheckFiles(rt);
  rt.At(1201).OpenForReading(files::kMissionScratch2, kOut);
  run.CheckFiles(rt);
  rt.At(1202).OpenScratchForWriting(files::kMissionScratch, kThird);
  run.CheckFiles(rt);
  // Whether the flight flies from the player's base, taken once per flight while both
  // rows are inside the table (the pass changes no base); else looked up at every line.
  bool players_base = false;
  bool base_known = false;
  while (!rt.At(1203).AtEnd(kIn) && !rt.At(1204).AtEnd(kOut)) {
    const std::string_view original = rt.At(1205).ReadLineView(kIn);
    const std::string_view current = rt.At(1206).ReadLineView(kOut);
    rt.At(1207);
    if (Is(original, "type=air")) {
      flight += 1;
      base_known = false;
    }
    if (!base_known) {
      players_base = run.units(flight, 2) == run.units(run.player_flight, 2);
      base_known = WholeRow(flight) && WholeRow(run.player_flight);
    }
    const bool start_kept = players_base && Starts(original, "waypoint.0=");
    rt.At(1208).WriteLine(kThird, start_kept ? original : current);
  }
  rt.At(1209).CloseAll();
  run.CheckFiles(rt);
  rt.At(1210).DeleteFiles(files::kMissionScratch2);
  run.CheckFiles(rt);
}

namespace {

// The bytes of a file; nothing when it cannot be read.
std::optional<std::string> BytesOf(platform::Host& host, const std::string& name) {
  try {
    return host.ReadFile(name);
  } catch (const platform::Failure&) {
    return std::nullopt;
  }
}

// Replaces the mission by the finished one and TIME by its next line, in this order:
//   1. TIME's next line written beside TIME, under a name that notes the finished mission
//      (files::TimeSettingNext of its platform::Digest); a run cut off from here on is
//      completed by the next one when the mission in place is the one the name notes,
//      and undone otherwise (RecoverReplacement);
//   2. the finished mission renamed over the mission, in one step;
//   3. TIME's next line renamed over TIME.
// A failure before 2, or of 2, undoes what was written (after its box), so the mission
// and TIME are both as they were; only a folder changed meanwhile can fail 3, and TIME's
// next line then stays for the next run. Writes are whole or none, and 2 and 3 need no
// room on the disk.
void ReplaceTogether(textfile::Runtime& rt, RunState& run) {
  // Both files must be able to take their new content before either changes.
  rt.At(1601).CheckReplaceable(run.mission);
  rt.CheckReplaceable(files::kTimeSetting);
  if (rt.Pending() != 0) return;
  const std::optional<std::string> finished = BytesOf(rt.host(), files::kMissionScratch2);
  if (!finished) return rt.Fail(textfile::kFileNotFound);
  const std::string next = files::TimeSettingNext(platform::Digest(*finished));
  rt.At(1602).OpenForWriting(next, kIn);
  rt.WriteLine(kIn, run.next_time_setting);
  rt.CloseAll();
  if (rt.Pending() != 0) return;
  rt.At(1605).RenameOver(files::kMissionScratch2, run.mission);
  if (rt.Pending() != 0) {
    rt.At(1607).DeleteFiles(next);
    return;
  }
  rt.At(1608).RenameOver(next, files::kTimeSetting);
}

}  // namespace

void ReplaceMission(textfile::Runtime& rt, RunState& run) {
  // Only a result written whole in this run replaces the mission, and TIME changes
  // with it.
  rt.At(1600);
  if (!run.result_whole) return;
  ReplaceTogether(rt, run);
  rt.At(1610).DeleteFiles(files::kMissionScratch);
}

bool RecoverReplacement(textfile::Runtime& rt, RunState& run) {
  // A run cut off while it replaced the mission and TIME left TIME's next line beside
  // TIME, under a name that notes the finished mission. When the mission in place is the
  // one noted, the replacement was made: TIME takes its next line now and the run ends,
  // the mission not processed again. Otherwise nothing was replaced (or the mission has
  // been generated anew since), and what the cut run left beside TIME goes.
  platform::Host& host = rt.host();
  rt.At(1620);
  std::vector<std::string> left = host.FindFiles(files::kTimeSettingNextPattern);
  std::erase_if(left, [](const std::string& name) { return !files::IsTimeSettingNext(name); });
  if (left.empty()) return false;
  const std::optional<std::string> mission = BytesOf(host, run.mission);
  const std::string completes = mission ? files::TimeSettingNext(platform::Digest(*mission)) : std::string();
  bool completed = false;
  for (const std::string& name : left) {
    if (name == completes) {
      rt.At(1621).RenameOver(name, files::kTimeSetting);
      if (rt.Pending() != 0) return true;  // it stays for the next run
      rt.At(1623).PrintText("The last run was cut off after replacing Mission.mis: its TIME is now in place.");
      completed = true;
    } else {
      rt.At(1625).DeleteFiles(name);
    }
  }
  return completed;
}

bool RestoreInterruptedResult(textfile::Runtime& rt, RunState& run) {
  // A run that stopped between deleting the mission and renaming its result over it
  // left the finished mission in Missionxx alone. It is put back, not processed again.
  rt.At(103);
  if (rt.host().FileExists(run.mission) || !rt.host().FileExists(files::kMissionScratch2)) return false;
  rt.At(104).RenameFile(files::kMissionScratch2, files::kMission);
  rt.At(105).PrintText("Mission.mis was missing: the mission that the last run finished is back in place.");
  return true;
}

}  // namespace korvane
