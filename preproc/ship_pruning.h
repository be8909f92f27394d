// Sunk ship-squadron pruning. A record of ships.qzd starts at a line beginning
// "[squadron." and runs to the line before the next one; a ship is lost when its line
// ends in "Sunk". Records with no ship afloat are dropped, together with the section of
// the same number in taskforces.qzd (a section starts at a line beginning "[unit_type."),
// and the headers of both files are numbered again from 0, so the k-th record and the
// k-th section still belong together. The table of counts holds 31 records; a line of
// a record past it (or before the first header) is a fault and its record always stays.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "preproc/pass_support.h"

namespace zorv {

constexpr int kShipRecordLimit = 31;
// What a line begins with to head a record of ships.qzd and a section of taskforces.qzd.
constexpr std::string_view kShipHeader = "[squadron.";
constexpr std::string_view kUnitTypeHeader = "[unit_type.";

// The index of the first line that begins with `header` in other letter case
// ("[Squadron." for "[squadron."): no header to the passes below, so its record would
// go with the one before it. Nothing when every line is as written.
std::optional<std::size_t> HeaderInOtherCase(const Lines& lines, std::string_view header);

struct ShipCount {
  // Per record 0 to 30: 8 less the number of its lines that end in "Sunk" (negative
  // when more than eight do). 0 means the record goes.
  std::array<int, kShipRecordLimit> ships_afloat{};
  int last_record = -1;  // index of the last header seen; -1 when there is none
};

// First pass: counts the ships afloat per record. Reports fault 9 for every line whose
// record index lies outside the table (lines before the first header, records past 31).
ShipCount CountShipsAfloat(const Lines& ships, const FaultReport& fault);

struct ShipPruning {
  Lines lines;               // ships.qzd without the dropped records
  std::vector<int> removed;  // indexes (as counted) of the records dropped, ascending
};
// Second pass: drops every record whose count is 0. Lines before the first header and
// records past the table stay as they are.
ShipPruning DropSunkRecords(const Lines& ships, const ShipCount& count);

// Every header becomes "[squadron." + N + "]", N from 0 (text after the "]" is dropped).
Lines RenumberShipRecords(const Lines& ships);

// Drops the sections of taskforces.qzd whose index is in `removed` (from their header to
// the line before the next header). Every other line stays; a line outside the 31
// sections of the table (before the first header, or of a 32nd section) is reported as
// fault 9 and kept.
Lines DropTaskforceSections(const Lines& taskforces, const std::vector<int>& removed, const FaultReport& fault);

// Every "[unit_type." header becomes "[unit_type." + N + "]" (N from 0) and every
// "[waypoint_path." line under it "[waypoint_path." + N + "]".
Lines RenumberTaskforceSections(const Lines& taskforces);

}  // namespace zorv
