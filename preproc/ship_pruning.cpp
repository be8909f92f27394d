// Ship counting, pruning and renumbering of ships.qzd and taskforces.qzd.
#include "preproc/ship_pruning.h"

#include <algorithm>

namespace zorv {
namespace {

constexpr std::string_view kPathHeader = "[waypoint_path.";

// Only 0 to 30 fit the table of record counts.
bool InTable(int index) { return index >= 0 && index < kShipRecordLimit; }

// Only ASCII capitals are lowered; other bytes compare unchanged.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

}  // namespace

std::optional<std::size_t> HeaderInOtherCase(const Lines& lines, std::string_view header) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    // Lines shorter than the header, and lines already matching it exactly, are skipped. Only a
    // header differing in letter case is reported.
    if (line.size() < header.size() || line.starts_with(header)) continue;
    // Each line character is lowered and compared with the header, so the header must be lower
    // case. "[SQUADRON.3]" matches "[squadron.".
    if (std::equal(header.begin(), header.end(), line.begin(), [](char h, char c) { return h == Lower(c); })) return i;
  }
  return std::nullopt;
}

// record starts at -1, so lines before the first header fall outside the table. Each header resets
// the count to 8, and a record with eight "Sunk" lines ends at 0.
ShipCount CountShipsAfloat(const Lines& ships, const FaultReport& fault) {
  ShipCount result;
  int record = -1;
  int count = 0;
  for (const std::string& line : ships) {
    if (line.starts_with(kShipHeader)) {
      ++record;
      count = 8;
    }
    if (line.ends_with("Sunk")) --count;
    // The count is stored after every line, so the value left is the record's final one. A fault
    // is reported once per line outside the table, not once per record.
    if (InTable(record))
      result.ships_afloat[record] = count;
    else
      fault(kSubscriptOutOfRange);
  }
  result.last_record = record;
  return result;
}

ShipPruning DropSunkRecords(const Lines& ships, const ShipCount& count) {
  ShipPruning result;
  int record = -1;
  bool dropping = false;
  for (const std::string& line : ships) {
    if (line.starts_with(kShipHeader)) {
      ++record;
      // Unseen entries of ships_afloat are 0. The check against last_record keeps them from being
      // read as sunk.
      dropping = InTable(record) && record <= count.last_record && count.ships_afloat[record] == 0;
      // Records are met in order, so removed stays ascending.
      if (dropping) result.removed.push_back(record);
    }
    if (!dropping) result.lines.push_back(line);
  }
  return result;
}

Lines RenumberShipRecords(const Lines& ships) {
  Lines result;
  result.reserve(ships.size());
  int record = -1;
  for (const std::string& line : ships) {
    if (line.starts_with(kShipHeader)) {
      ++record;
      // Any text after the old "]" is dropped: "[squadron.7] x" at place 2 becomes "[squadron.2]".
      result.push_back(std::string(kShipHeader) + std::to_string(record) + "]");
    } else {
      result.push_back(line);
    }
  }
  return result;
}

// Sections are counted the way CountShipsAfloat counts records. removed must therefore hold the
// indexes counted before RenumberShipRecords.
Lines DropTaskforceSections(const Lines& taskforces, const std::vector<int>& removed, const FaultReport& fault) {
  Lines result;
  int section = -1;
  for (const std::string& line : taskforces) {
    if (line.starts_with(kUnitTypeHeader)) ++section;
    // A line outside the table is reported and kept, even if its index appears in removed.
    if (!InTable(section)) {
      fault(kSubscriptOutOfRange);
      result.push_back(line);
    } else if (std::find(removed.begin(), removed.end(), section) == removed.end()) {
      result.push_back(line);
    }
  }
  return result;
}

Lines RenumberTaskforceSections(const Lines& taskforces) {
  Lines result;
  result.reserve(taskforces.size());
  int section = -1;
  for (const std::string& line : taskforces) {
    if (line.starts_with(kUnitTypeHeader)) {
      ++section;
      result.push_back(std::string(kUnitTypeHeader) + std::to_string(section) + "]");
    } else if (line.starts_with(kPathHeader) && section >= 0) {
      result.push_back(std::string(kPathHeader) + std::to_string(section) + "]");
    } else {
      result.push_back(line);
    }
  }
  return result;
}

}  // namespace zorv
