// Hand-made campaign file pieces for ZORV's tests, in the layouts of the campaign files:
// ships.qzd records (16 lines), taskforces.qzd sections, squadrons.qzd records,
// infrastructures.qzd records and runways.qzd records.
#pragma once

#include <string>
#include <vector>

#include "testsupport/campaign_records_fixture.h"

namespace zorv::fixtures {

using Lines = std::vector<std::string>;

// The lines of `more` go after those already in `to`, in their order.
inline void Append(Lines& to, const Lines& more) { to.insert(to.end(), more.begin(), more.end()); }

// A ship record whose first `sunk` ship lines are lost.
inline Lines ShipRecord(int number, const std::string& name, int nation, int waypoint, int sunk = 0) {
  Lines ship_lines;
  // Eight ship lines, the first `sunk` of them marked "Sunk". E.g. sunk 2 and name "Alpha" give
  // two Sunk lines, then "name=dd_fletcher Alpha 3" up to "Alpha 8", with .ships = 6.
  for (int slot = 0; slot < 8; ++slot)
    ship_lines.push_back(slot < sunk ? "name=dd_fletcher Sunk"
                                     : "name=dd_fletcher " + name + " " + std::to_string(slot + 1));
  return testsupport::ShipRecordLines({.number = number,
                                       .name = name,
                                       .allegiance = nation,
                                       .waypoint = waypoint,
                                       .ships = 8 - sunk,
                                       .ship_lines = ship_lines});
}

// A task-force section with a path of `points` points.
inline Lines TaskforceSection(int number, const std::string& dp, int points = 3) {
  // The waypoint key holds points - 1, the index of the last path point. Allegiance is always 2,
  // whatever the section number.
  Lines lines = {"[unit_type." + std::to_string(number) + "]",
                 "name=" + dp,
                 "unit_family=5",
                 "category=11",
                 "allegiance=2",
                 "waypoint=" + std::to_string(points - 1),
                 "[waypoint_path." + std::to_string(number) + "]"};
  // Point i lies at S9* (10+i).00',E160* 0i.50'; e.g. i = 1 gives "waypoint.1=S9* 11.00',E160*
  // 01.50'". The fixed "0" gives two longitude digits only while i is below 10.
  for (int i = 0; i < points; ++i)
    lines.push_back("waypoint." + std::to_string(i) + "=S9* " + std::to_string(10 + i) + ".00',E160* 0" +
                    std::to_string(i) + ".50'");
  // A blank line closes the section.
  lines.push_back("");
  return lines;
}

inline Lines PlayerRecord(const std::string& name, int nation, const std::string& base, const std::string& planes) {
  // A player record has neither a number nor a roster, unlike SquadronRecord.
  return testsupport::SquadronRecordLines({.name = name,
                                           .allegiance = std::to_string(nation),
                                           .aircraft = "f4f_wildcat",
                                           .update = "01/01/1943",
                                           .base = base,
                                           .planes = planes});
}

inline Lines SquadronRecord(int number, const std::string& name, int nation, const std::string& base,
                            const std::string& planes) {
  Lines roster;
  // Eight roster lines, one per slot from 0 to 7, each naming "Pilot <name> <slot>".
  for (int slot = 0; slot < 8; ++slot) roster.push_back("2 1 000 000 000 Pilot " + name + " " + std::to_string(slot));
  return testsupport::SquadronRecordLines({.number = number,
                                           .name = name,
                                           .allegiance = std::to_string(nation),
                                           .aircraft = "f4f_wildcat",
                                           .update = "01/01/1943",
                                           .base = base,
                                           .planes = planes,
                                           .roster = roster});
}

// An installation type with one unit per status character ("1" intact, "0" destroyed).
inline Lines InfrastructureRecord(int type, int first_unit, int nation, const std::string& states) {
  // Header: the type section, name fuel_tank, the allegiance, the unit count (one per character of
  // `states`) and a blank line.
  Lines lines = {"[unit_type." + std::to_string(type) + "]", "name=fuel_tank", "allegiance=" + std::to_string(nation),
                 std::to_string(states.size()), ""};
  for (std::size_t i = 0; i < states.size(); ++i) {
    // Unit numbers run on from first_unit, one per state character. Every unit stands at the same
    // position.
    lines.push_back("[unit." + std::to_string(first_unit + static_cast<int>(i)) + "]");
    lines.push_back(std::string(1, states[i]));
    lines.push_back("position_lat=S9* 25.50'");
    lines.push_back("position_lon=E160* 02.10'");
    lines.push_back("position_alt=0.00");
    lines.push_back("position_pbh=0.00,0.00,0.00");
    lines.push_back("");
  }
  return lines;
}

inline Lines RunwayRecord(int number, const std::string& name) {
  // A runway section with a fixed start date and dirt surface, closed by a blank line.
  return {"[runway." + std::to_string(number) + "]", "name=" + name, "startdt=01/08/1942", "surfc=dirt", ""};
}

}  // namespace zorv::fixtures
