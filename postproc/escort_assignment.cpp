// KORVANE's strike routes, patrols and escorts: the routes collected from Missionx, the
// patrols counted and kept per base, the escorts' routes and their assignment.
#include "postproc/escort_assignment.h"

#include <cmath>
#include <vector>

#include "platform/file_names.h"
#include "postproc/line_tests.h"

namespace korvane {

namespace {

// Position of the n-th comma (1-based), 0 when the line has fewer.
Number NthComma(const std::string& line, int n) {
  Number p = 0;
  for (int i = 0; i < n; ++i) {
    p = Position(line, ",", p + 1);
    if (p == 0) return 0;
  }
  return p;
}

}  // namespace

void CollectStrikeRoutes(textfile::Runtime& rt, RunState& run) {
  Number flight = 0;
  // Path check per flight: after its first "id=" line, waypoint.0= to waypoint.6=
  // must follow in order for the flight to be able to fly an escort route.
  bool id_seen = false;
  int next_point = -1;
  std::size_t block = 0;  // 1 + index of the flight's open block in run.blocks, 0 for none
  // Whether the flight is a strike, taken once for a flight inside the table (the pass
  // changes no directive); a flight outside it is looked up at every line, and fails.
  bool strike = false;

  rt.At(700).OpenForReading(files::kMissionScratch, kIn);
  run.CheckFiles(rt);
  std::string edited;  // a line the pass changes
  while (!rt.At(701).AtEnd(kIn)) {
    std::string_view line = rt.At(702).ReadLineView(kIn);
    rt.At(703);
    if (Is(line, "type=air")) {
      flight += 1;
      id_seen = false;
      next_point = -1;
      block = 0;
      strike = WholeRow(flight) && IsStrike(run.units.Peek(static_cast<long long>(flight), 1));
    } else if (flight > 0 && !id_seen && Starts(line, "id=")) {
      id_seen = true;
      next_point = 0;
    } else if (next_point >= 0 && next_point < 7) {
      // The line starts with "waypoint.<next_point>=".
      if (line.size() >= 11 && Starts(line, "waypoint.") && line[9] == '0' + next_point && line[10] == '=') {
        next_point += 1;
        if (next_point == 7) run.seven_points[flight] = 1;
      } else {
        next_point = -1;
      }
    }

    rt.At(704);
    if (line.size() <= 37 && Starts(line, "waypoint.0")) break;
    if (flight == 0) continue;
    if (!(WholeRow(flight) ? strike : IsStrike(run.units(flight, 1)))) continue;
    if (!Starts(line, "waypoint.") || line.size() <= 36) continue;
    if (Starts(line, "waypoint.0")) {
      rt.At(705);
      run.route_count += 1;
      run.routes[run.route_count] = run.units(flight, 2);
      if (rt.Pending() == 0) {
        run.blocks.push_back(RouteBlock{run.route_count, run.units(flight, 2), 0, 0});
        block = run.blocks.size();
      }
    }
    rt.At(706);
    if (Starts(line, "waypoint.1")) {
      edited = "waypoint.1=32" + Mid(line, 13, Length(line) - 17) + run.units(flight, 3) + ",1,1";
      line = edited;
    }
    run.route_count += 1;
    run.routes[run.route_count] = line;
    if (block != 0 && rt.Pending() == 0) run.blocks[block - 1].lines += 1;
  }
  rt.At(707).CloseAll();
  run.flight_count = flight;

  for (Number i = 1; i <= run.route_count; i += 1) {
    rt.At(710);
    std::string entry = run.routes[i];
    if (entry.starts_with("waypoint.")) run.routes[i] = Left(entry, Length(entry) - 4) + ",1,1";
  }
}

void AssignEscorts(textfile::Runtime& rt, RunState& run) {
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
    p.patrol = run.units.Peek(k, 1) == "directive=32";
    if (p.patrol) p.base = NumberValue(run.units.Peek(k, 2));
  }
  // The bases' ids likewise (the loops change their counts only).
  std::vector<Number> base_ids(static_cast<std::size_t>(kLastRow) + 1);
  for (long long j = 0; j <= kLastRow; ++j) base_ids[static_cast<std::size_t>(j)] = run.base_caps.Peek(j, 1);
  auto patrol_of = [&](Number k, Number j) {
    if (WholeIn(k, 1, static_cast<Number>(kLastRow))) {
      const Patrol& p = patrols[static_cast<std::size_t>(k)];
      if (rt.Pending() != 0 || !p.patrol) return false;
      return p.base == (WholeRow(j) ? base_ids[static_cast<std::size_t>(j)] : run.base_caps(j, 1));
    }
    return run.units(k, 1) == "directive=32" && NumberValue(run.units(k, 2)) == run.base_caps(j, 1);
  };

  // CAP count per base.
  for (Number j = 1; j <= run.base_count; j += 1) {
    for (Number k = 1; k <= run.flight_count; k += 1) {
      rt.At(800);
      if (patrol_of(k, j)) run.base_caps(j, 2) += 1;
    }
  }

  // Escort routes: altitude raised by 2000, plain flight at the target points.
  for (Number i = 1; i <= run.route_count; i += 1) {
    rt.At(810);
    std::string entry = run.routes[i];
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
    run.routes[i] = entry;
  }

  // CAP keeping: the first patrols of a base in file order are released.
  if (run.minimum_cap_count == 999) {
    for (Number j = 1; j <= run.base_count; j += 1) {
      rt.At(820);
      run.base_caps(j, 3) = std::floor(run.base_caps(j, 2) / 2 + 0.5f);
    }
  }
  for (Number k = 1; k <= run.flight_count; k += 1) {
    for (Number j = 1; j <= run.base_count; j += 1) {
      rt.At(821);
      Number keep = run.minimum_cap_count == 999 ? run.base_caps(j, 3) : run.minimum_cap_count;
      if (patrol_of(k, j) && keep < run.base_caps(j, 2)) {
        run.units(k, 0) = "available";
        run.base_caps(j, 2) -= 1;
      }
    }
  }

  // Escort assignment: each strike flight, in file order, gets the lowest-numbered
  // available flight of its base that has a full seven-point path.
  for (RouteBlock& block : run.blocks) {
    if (block.lines < 7) continue;
    for (Number j = 1; j <= run.flight_count; j += 1) {
      rt.At(830);
      if (block.escort == 0 && run.units(j, 0) == "available" && run.seven_points[j] == 1 &&
          run.units(j, 2) == block.base_id) {
        run.units(j, 0) = "assigned";
        run.units(j, 1) = "directive=16";
        block.escort = j;
      }
    }
  }
}

}  // namespace korvane
