// The generation work state: everything one Generate Mission run builds and hands from
// step to step. The row table (task forces first, then the squadrons in file order, the
// last one the player's row), the unit, formation and unit-type counters, the unit names,
// the registered type names, the mission text pieces, the four script blocks and the
// briefing texts, each section its own type (RowTable, SectionCounters, MissionPieces,
// BriefingTexts) so a routine can take only the section it uses. It is rebuilt by every generation
// (`ResetForGeneration` and the resets of each step); nothing here is meant to outlive a generation except where a
// field says so.
//
// Bounds: the row table holds kRows rows; `NewRow` refuses a 66th row with a message that
// names the limit, and `Row(i)` refuses any index outside the table. Unit names and type
// names grow as needed, so no unit loses or shares its name.
//
// Every mission line is written with CR LF: use AppendLine to add a line to a text piece.
#pragma once

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "generator/core/script_ids.h"

namespace qzd {

// A latitude and a longitude, each a coordinate text ("S 9* 25.50" ...), empty when unset.
struct Position {
  std::string lat;
  std::string lon;
  bool empty() const { return lat.empty() && lon.empty(); }
};

// One of the eight slots of a row: a pilot of a squadron, or a ship of a task force.
struct Slot {
  std::string name;             // pilot's display name, or the ship's label ("Sunk" for a lost ship)
  int skill = 0;                // 0 to 4
  int aggression = 0;           // 0 to 2 (pilots)
  std::string dp_name;          // ship or vehicle description name (task forces)
  std::string unit_family;      // the ship's own unit family (task forces)
  std::string carrier_unit_id;  // "1000 + unit number" of a carrier afloat at sea, else empty
};

// The plan of one row for this mission, filled by the planning steps and read by the
// output steps and the close escort.
struct SquadronPlan {
  int active = 0;           // 1 when the row flies (or sails) in this mission
  int flight_size = 0;      // units of the flight less one (7 for a task force)
  std::string target_name;  // target airfield or task force, "Base CAP", "Transfer", ...
  Position base;            // the airfield the flight returns to
  Position target;          // waypoint 3
  Position start;           // waypoint 0
  Position out;             // waypoint 1
  Position mid;             // waypoint 2
  Position ret;             // waypoint 4 (return point)
  Position in;              // waypoint 5
  std::string directive;    // directive text of waypoint 3
  std::string payload;      // payload code text of the flight (the player's row: what its units carry)
  std::string escort;       // "1": needs or gets no further escort, "0": free
  int mission_state = 0;
  int home_airfield = -1;  // index into the airfield list; -1 none, -2 based on a ship
};

// One row of the shared task-force and squadron table.
struct Row {
  // Record values, as read from squadrons.qzd or ships.qzd.
  std::string name;
  std::string start_date;       // DD/MM/YYYY
  std::string allegiance_line;  // the whole "allegiance=" line
  int country = 0;              // nation number (0 to 24)
  int alliance = 0;             // +1 Allied, -1 Axis, 0 not known
  std::string aircraft;         // aircraft folder name, lower case (squadrons)
  std::string base;             // base airfield name (empty for a task force)
  int skill = 0;
  int planes = 0;          // aircraft of a squadron (0 to 8)
  int losses = 0;          // losses taken in this generation
  int route_position = 0;  // task forces: index on the route, 0 = in port
  int ships_afloat = 0;    // task forces

  // Aircraft or ship data from the description files.
  std::string speed;  // cruise speed text
  int cruise_altitude = 0;
  int category = 0;
  std::string unit_family;
  int crew = 0;
  std::string missing_aircraft;   // set by the aircraft reading when no folder is found
  bool aircraft_missing = false;  // no description file (also for an empty aircraft name)

  std::array<Slot, 8> slots;
  std::array<Position, 41> route;  // task-force route points 0 to 40

  SquadronPlan plan;
};

// Names kept by number (0 and up); the table grows as names are set.
class NumberedNames {
 public:
  // Sets the name under n (n >= 0), growing the table; a negative n fails with
  // "<kind> number <n> has no name entry.".
  void Set(int n, const std::string& name);
  // The name under n, or "" for a number never set.
  const std::string& Get(int n) const;
  // The last number holding exactly this name, or -1.
  int FindLast(const std::string& name) const;
  void Clear() { names_.clear(); }
  int size() const { return static_cast<int>(names_.size()); }

 protected:
  explicit NumberedNames(const char* kind) : kind_(kind) {}

 private:
  const char* kind_;
  std::vector<std::string> names_;
};

// Display names of the mission's units by unit number; grows as units are numbered.
class UnitNames : public NumberedNames {
 public:
  UnitNames() : NumberedNames("Unit") {}
};

// Names registered under unit-type numbers (aircraft types of the AI flights, ship types of
// the task forces); grows as types are registered.
class TypeNames : public NumberedNames {
 public:
  TypeNames() : NumberedNames("Unit type") {}
};

// The script file's four blocks; each starts as its header line and one empty line.
// Every writer takes its blocks' ids and names through `ids`, so no two blocks share one.
struct MissionScript {
  std::string areas;
  std::string triggers;
  std::string events;
  std::string actions;
  ScriptIds ids;

  void Reset();
  // The id of a new block of `kind`: `wanted`, or a free one (ScriptIds::Take).
  int Id(ScriptIds::Kind kind, int wanted) { return ids.Take(kind, wanted); }
  // The name line of a new block: name "<wanted, or a free name>" (ScriptIds::TakeName).
  std::string NameLine(const std::string& wanted);
  // The script file: areas, triggers, events, actions.
  std::string Text() const { return areas + triggers + events + actions; }
};

// The player's values for this generation, as the squadron update reads them from the
// player's record (and the player's planning may change the base).
struct PlayerValues {
  std::string name_line;        // line 2 of the player's record, whole
  std::string squadron_name;    // characters 6 to 35 of the name line, trimmed (kept as typed)
  std::string allegiance_line;  // line 3 of the player's record
  int alliance = 0;             // +1 / -1
  std::string aircraft;         // aircraft folder name, lower case
  std::string base;             // the player's base, as finally set for this mission
  std::string skill_text;
  int planes = 0;
};

// The player's planning values of one generation (the orders and routes of the player's
// flight); reset when the player's planning starts. The rows picked for the player by the
// AI planning (escort_row, intercept_row, enemy_taskforce) stand in the row table.
struct PlayerPlan {
  bool strike_flag = false;   // StrikeFlag: a surface target for the sweep-or-strike stage
  int mission_state = 0;      // MissionState: 0, 1 air/airfield, 3/5/7 task-force family, 2, 99 bug-out
  int target_alliance = 0;    // TargetAlliance: +1 or -1, the owner of the chosen target
  int home_airfield = -1;     // HomeAirfield: the player's airfield in the airfield list, -1 not found
  std::string runway_id;      // the runway id of the player's airfield
  std::string airfield_name;  // the player's airfield as found; becomes "airfield_string"
  std::string range_code;     // PlayerRangeCode
  int planes = 0;             // PlayerPlanes: the player's planes count (2 to 8)
  std::string path_text;      // the player's waypoint path, then its alternate path (written after the formation)
  int formation = -1;         // F, the player's formation number (formation 6000 + F, paths 5000 + F and 5001 + F)
};

inline constexpr int kRows = 65;    // rows of the task-force and squadron table
inline constexpr int kNoRow = 100;  // "no row" in EscortRow, InterceptRow, EnemyTaskForce

// The row table. The task forces take rows 0..last_taskforce_row, the squadrons follow;
// current_row is the last row taken (-1 before any); player_row is the last squadron row.
struct RowTable {
  std::vector<Row> rows = std::vector<Row>(kRows);  // always kRows rows
  int current_row = -1;
  int last_taskforce_row = -1;
  int player_row = -1;

  // Rows picked by the planning for the player (kNoRow = none).
  int escort_row = kNoRow;
  int intercept_row = kNoRow;
  int enemy_taskforce = kNoRow;

  // Takes the next row (current_row + 1), cleared; fails with the row-limit message when
  // the table is full.
  Row& NewRow();
  // Row i; fails when i lies outside the table.
  Row& At(int i);
  const Row& At(int i) const;
};

// The counters of the mission's sections (all -1 before their first use) and the names
// kept by their numbers.
struct SectionCounters {
  int unit_counter = -1;                 // unit number N: "[unit.N]"
  int formation_counter = -1;            // air formations (and ship types while the task forces run)
  int unit_type_counter = -1;            // unit-type sections after section 0
  int taskforce_formation_counter = -1;  // task-force formations

  UnitNames unit_names;
  TypeNames aircraft_types;  // registered aircraft type names by unit-type number
  TypeNames ship_types;      // registered ship and vehicle description names by type number
};

// The mission text pieces (each line ends with CR LF), in the order of the mission file,
// and the script file's blocks.
struct MissionPieces {
  std::string header;              // "[mission]" .. "date=" line (the squadron update)
  std::string weather;             // "[weather]" section
  std::string weather_report;      // weather sentence of the intelligence string
  std::string taskforce_text;      // ship units, ground formations, their paths
  std::string air_text;            // AI flights, player's flight, escort, then the unit types
  std::string unit_type_text;      // ship types, then aircraft types
  std::string installation_types;  // installation unit types
  std::string installation_units;  // installation units
  std::string runway_text;         // "[runway." sections
  std::string location_text;       // the records of Locations.qzd
  std::string second_front;        // "[frontline.1]" section, usually empty
  MissionScript script;
};

// The briefing texts.
struct BriefingTexts {
  std::string orders;        // the player's orders; shown under the button at the end
  std::string ai_briefing;   // sentences of the planned AI rows
  std::string carrier_loss;  // usually empty
  std::string objective;
  std::string air_activity;
  std::string player_airfield;  // the name of the player's airfield (airfield string)
};

// The whole work state: its sections, each of which a routine that needs only that
// section can take on its own, and the player's values.
struct WorkState : RowTable, SectionCounters, MissionPieces, BriefingTexts {
  PlayerValues player;
  PlayerPlan player_plan;

  // Everything a generation rebuilds before its first step; the steps reset their own
  // pieces again where their order says so.
  void ResetForGeneration();
  // Step 5 of a generation: script blocks, row index, counters, unit-type text, AI
  // briefing and the plan tables of every row.
  void ResetForPlanning();
};

// text += line + CR LF
void AppendLine(std::string& text, const std::string& line);
// text += each piece in turn (a mission's lines built in place).
void Append(std::string& text, std::initializer_list<std::string_view> pieces);
// A script block: head, "{", the body lines, "}", an empty line.
std::string ScriptBlock(const std::string& head, const std::vector<std::string>& body);
// "\"" + s + "\""
std::string Quoted(const std::string& s);

}  // namespace qzd
