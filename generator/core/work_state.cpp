// The work state's bounded row table, numbered names, script blocks and resets.
#include "generator/core/work_state.h"

#include <algorithm>
#include <memory>

#include "platform/failure.h"

namespace qzd {

namespace {
// Get returns a reference, so a number never set needs an empty string that lives beyond the call.
const std::string kEmpty;
}

void NumberedNames::Set(int n, const std::string& name) {
  if (n < 0) throw platform::Failure(std::string(kind_) + " number " + std::to_string(n) + " has no name entry.");
  // Gaps are filled with empty names. Set(5, ...) on an empty table makes entries 0 to 5, with 0
  // to 4 empty.
  if (static_cast<std::size_t>(n) >= names_.size()) names_.resize(static_cast<std::size_t>(n) + 1);
  names_[static_cast<std::size_t>(n)] = name;
}

const std::string& NumberedNames::Get(int n) const {
  if (n < 0 || static_cast<std::size_t>(n) >= names_.size()) return kEmpty;
  return names_[static_cast<std::size_t>(n)];
}

int NumberedNames::FindLast(const std::string& name) const {
  // Searching from the end makes the highest number holding the name win. An empty name also
  // matches an unset gap.
  for (int i = size() - 1; i >= 0; --i)
    if (names_[static_cast<std::size_t>(i)] == name) return i;
  return -1;
}

void MissionScript::Reset() {
  // Each block starts again as its header and a blank line. Clearing `ids` frees every id and name
  // for the new script.
  areas = "# AREAS\r\n\r\n";
  triggers = "# TRIGGERS\r\n\r\n";
  events = "# EVENTS\r\n\r\n";
  actions = "# ACTIONS\r\n\r\n";
  ids.Clear();
}

std::string MissionScript::NameLine(const std::string& wanted) { return "name " + Quoted(ids.TakeName(wanted)); }

Row& RowTable::NewRow() {
  // With kRows at 65 the rows run 0 to 64. When current_row is already 64 the next row would be
  // 65, so this refuses it.
  if (current_row + 1 >= kRows)
    throw platform::Failure("The campaign has more task forces and squadrons than a mission can hold (" +
                            std::to_string(kRows) + " rows at most).");
  ++current_row;
  // Made anew in place: a row holds a hundred texts.
  Row* row = &rows[static_cast<std::size_t>(current_row)];
  std::destroy_at(row);
  return *std::construct_at(row);
}

Row& RowTable::At(int i) {
  if (i < 0 || i >= kRows)
    throw platform::Failure("Row " + std::to_string(i) + " lies outside the " + std::to_string(kRows) +
                            " rows of the task-force and squadron table.");
  return rows[static_cast<std::size_t>(i)];
}

// The const form goes through the non-const At, so both share one bounds check and one message.
const Row& RowTable::At(int i) const { return const_cast<RowTable*>(this)->At(i); }

void WorkState::ResetForGeneration() {
  // Made anew, but the row table keeps its storage (each row made anew in place, as NewRow
  // does): it is a generation's largest block, and giving it back only to take it again
  // costs more than the rows' texts.
  std::vector<Row> table = std::move(rows);
  for (Row& row : table) {
    std::destroy_at(&row);
    std::construct_at(&row);
  }
  *this = WorkState{RowTable{std::move(table)}, {}, {}, {}, {}, {}};
  // A default MissionScript holds empty blocks, not the header lines, so the reset must follow the
  // assignment.
  script.Reset();
}

void WorkState::ResetForPlanning() {
  script.Reset();
  current_row = -1;
  unit_counter = -1;
  unit_type_text.clear();
  formation_counter = -1;
  unit_type_counter = -1;
  ai_briefing.clear();
  // Each row keeps its record values, slots and ship data. Only the aircraft name, the plan and
  // the route coordinates are cleared. unit_names is left as it stands.
  for (Row& row : rows) {
    row.aircraft.clear();
    std::destroy_at(&row.plan);
    std::construct_at(&row.plan);
    for (Position& point : row.route) {
      point.lat.clear();
      point.lon.clear();
    }
  }
  aircraft_types.Clear();
  ship_types.Clear();
}

void AppendLine(std::string& text, const std::string& line) {
  text += line;
  text += "\r\n";
}

void Append(std::string& text, std::initializer_list<std::string_view> pieces) {
  std::size_t size = text.size();
  for (const std::string_view piece : pieces) size += piece.size();
  // One reserve covers every piece, and it at least doubles the capacity, so repeated Appends grow
  // the text in few steps.
  if (size > text.capacity()) text.reserve(std::max(size, 2 * text.capacity()));
  for (const std::string_view piece : pieces) text.append(piece);
}

std::string ScriptBlock(const std::string& head, const std::vector<std::string>& body) {
  // For example, head "Event1" with body {"x"} gives "Event1", "{", "x", "}" and an empty line,
  // each ending in CR LF.
  std::string block;
  AppendLine(block, head);
  AppendLine(block, "{");
  for (const std::string& line : body) AppendLine(block, line);
  AppendLine(block, "}");
  AppendLine(block, "");
  return block;
}

// The quotes are added around s as it stands. Quote characters inside s are not escaped.
std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

}  // namespace qzd
