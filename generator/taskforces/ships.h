// Ship squadrons: ships.qzd and the first pass of the task-force generator.
//
// ships.qzd holds one record of exactly 16 CR LF lines per task force (ship or vehicle
// squadron), read by position:
//   [squadron.<n>]            any line holding "[squadron." starts a record
//   name=<task force name>    characters 6 to the end
//   startdt=DD/MM/YYYY        day 1-2, month 4-5, year 7-10 of the date
//   allegiance=<country>      the whole line is kept; the country is characters 12-13
//   skill=<0..4>              character 7
//   waypoint=<route position> characters 10-12, trimmed; 0 means in port
//   ships=<ships afloat>      characters 7-8
//   name=<DP name> <label>    eight ship lines, slots 0 to 7 ("Sunk" marks a lost ship)
//   (empty)
// The campaign pre-processor reads this layout by position, so the rewrite keeps every
// line as read except the route position, the ships count and the ship lines.
//
// UpdateShips (the first pass) fills the task-force rows 0..last_taskforce_row of the work
// state: it checks every ship's description file, applies the knocked-out list of the last
// flight (a lost ship becomes "Sunk", a lost vehicle gets a new name), lets the skills
// drift, moves the task force along its route in taskforces.qzd and rewrites ships.qzd.
// Ships afloat: the smaller of count + 1 and 8, less the losses, at least 0; release 6.1
// takes the losses off first (count - losses + 1, within 0 to 8) and names a new vehicle
// straight from its nation's pools (PoolName over places 0 to 24).
// Every failure leaves ships.qzd as it was. A line after a record's 15th line that is the
// next record's header starts that record; any other line outside a record is dropped.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "generator/core/file_fields.h"

namespace qzd {

struct Qzd;

// The DP name and label of a ship line: the DP name is characters 6 to 55, trimmed, cut
// before its first blank; the label, when the line holds a blank, the 30 characters from
// its first blank, trimmed.
struct ShipLine {
  std::string dp_name;
  std::string label;
};
ShipLine ParseShipLine(const std::string& line);

// The description file of a ship or vehicle: main folder + "ships\<dp>\<dp>.dp", else
// main folder + "objects_dp\<dp>.dp"; "" when neither exists or the name is empty.
std::string ShipDpFile(const Qzd& q, const std::string& dp_name);

// Reads the description file of the DP name in slot `slot` of row `row`: the row's speed
// text ("cruise_speed=", characters 14-15 as an integer), category ("category=",
// characters 10-11) and unit family ("unit_family=", characters 13-14, trimmed; also the
// slot's). A later line wins; a missing key leaves its field. Fails with the missing-DP
// message when the file is found in neither folder.
void ShipInfo(Qzd& q, int row, int slot);

// The last path index of task force `row` in the lines of taskforces.qzd: the "waypoint="
// line five lines below the last line holding "unit_type." + row + "]" (characters 10-12,
// trimmed). Returns false when no line opens the task force's block.
bool LastPathIndex(const std::vector<std::string>& taskforces, int row, int& last_index);
// The same for every row, the lines looked through once. Keeps a pointer to the lines.
// Given the file's fields, a last path index that is no number fails naming its line.
class PathBlocks {
 public:
  explicit PathBlocks(const std::vector<std::string>& taskforces, std::optional<FileFields> fields = std::nullopt);
  bool LastIndex(int row, int& last_index) const;
  // The lines holding "unit_type." + row + "]", in order.
  const std::vector<std::size_t>& Headers(int row) const;

 private:
  const std::vector<std::string>* lines_;
  std::optional<FileFields> fields_;
  std::map<std::string, std::vector<std::size_t>> headers_;  // row text: the lines holding its key
};

// The first pass of TaskforceGenerator; see the top of this file. Shows
// "Task Force Generation". Fails when ships.qzd is missing, when a ship's description file
// is missing (after asking for the ship picker with the ship's description name), when taskforces.qzd is missing or
// holds no block for a record, and with the conversion messages for a number field that is no number.
void UpdateShips(Qzd& q);

}  // namespace qzd
