// The task forces in the mission: units, formations, paths, loss scripts, carriers as airfields.
#include "generator/taskforces/taskforces.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "generator/campaign/airfields.h"
#include "generator/core/coords.h"
#include "generator/core/file_fields.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/core/work_state.h"
#include "generator/taskforces/ships.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/steady_files.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

constexpr int kLastStoredRoutePoint = 28;  // route points 29 and 30 hold path points 0 and 1
constexpr int kMissionPathPoints = 6;

const char* const kNationMissing = "The nation in the QZD Taskforces file is not in the Country.cfg file.";

// The alliance of the country number in characters 12-13 of a row's allegiance line.
// Release 6.1 refuses no nation.
int RowAlliance(const Qzd& q, const Row& row) {
  return q.nations.NeededAlliance(StrToInt(Copy(row.allegiance_line, 12, 2)), kNationMissing);
}

// Latitude and longitude of a path point line of taskforces.qzd ("waypoint.<i>=<lat>',<lon>'"):
// the value after the first "=" (at most 30 characters, 29 for points 0 and 1); the
// longitude is what follows its first comma (at most 15 characters) less its apostrophe,
// the latitude what precedes it less the apostrophe before the comma.
Position PathPoint(const std::string& line, int index) {
  const std::string value = Trim(Copy(line, Pos("=", line) + 1, index < 2 ? 29 : 30));
  const int comma = Pos(",", value);
  Position p;
  const std::string lon = Trim(Copy(value, comma + 1, 15));
  p.lon = lon.empty() ? lon : lon.substr(0, lon.size() - 1);
  p.lat = Trim(Copy(value, 1, comma - 2));
  return p;
}

// Offset of the m-th ship afloat in its formation.
std::array<int, 2> SlotOffset(const std::string& taskforce_name, int m) {
  static constexpr std::array<std::array<int, 2>, 8> kOffsets = {
      {{0, 0}, {0, 3000}, {-3000, 0}, {3000, 0}, {0, -6000}, {-3000, -3000}, {3000, -3000}, {0, 6000}}};
  std::array<int, 2> offset = kOffsets[static_cast<std::size_t>(m)];
  if (Contains(taskforce_name, "Column")) offset = {0, -1000 * m};
  if (Contains(taskforce_name, "Train")) offset = {0, -500 * m};
  return offset;
}

// Units, unit types and loss scripts of one task force at sea. Returns the unit numbers of
// its ships afloat, in slot order, with their slots.
struct Placed {
  int slot;
  int unit;
};

std::vector<Placed> WriteUnits(Qzd& q, int r, int& ship_type) {
  WorkState& w = q.work;
  std::vector<Placed> placed;
  for (int s = 0; s < 8; ++s) {
    Row& row = w.At(r);
    Slot& slot = row.slots[static_cast<std::size_t>(s)];
    if (slot.name == "Sunk") continue;
    const int unit = ++w.unit_counter;
    int type = w.ship_types.FindLast(slot.dp_name);
    if (type < 1) {
      ShipInfo(q, r, s);
      ++w.formation_counter;
      type = ++ship_type;
      w.ship_types.Set(type, slot.dp_name);
      AppendLine(w.unit_type_text, "[unit_type." + IntToStr(type) + "]");
      AppendLine(w.unit_type_text, "type_id=" + IntToStr(6040 + type));
      AppendLine(w.unit_type_text, "unit_family=" + row.unit_family);
      AppendLine(w.unit_type_text, "name=" + slot.dp_name);
      AppendLine(w.unit_type_text, "");
    }
    ShipInfo(q, r, 0);

    // Written in place, in the layout of AppendLine and ScriptBlock.
    const Decimal n(unit);
    const Decimal id(1000 + unit);
    ScriptIds& ids = w.script.ids;
    const Decimal trigger(ids.Take(ScriptIds::kTrigger, unit));
    const Decimal event(ids.Take(ScriptIds::kEvent, unit + 200));
    const Decimal action(ids.Take(ScriptIds::kAction, unit + 100));
    const std::string number(n);
    Append(w.taskforce_text,
           {"[unit.", n, "]\r\nid=", id, "\r\ntype_id=", Decimal(6040 + type), "\r\nname=%name_string.", n,
            "%\r\nheading=180\r\n", row.allegiance_line, "\r\nskill=", Decimal(slot.skill), "\r\npoints=0\r\n\r\n"});
    w.unit_names.Set(unit, slot.name);

    Append(w.script.triggers, {"trigger id ", trigger, "\r\n{\r\nname \"", ids.TakeName("Trigger" + number),
                               "\"\r\nunit ", id, "\r\nunit_health le 1\r\n}\r\n\r\n"});
    Append(w.script.events, {"event id ", event, "\r\n{\r\nname \"", ids.TakeName("Event" + number), "\"\r\ninput id ",
                             trigger, "\r\naction { id ", action, "}\r\ndesc \"\"\r\n}\r\n\r\n"});
    const char* const loss = row.slots[0].unit_family == "3" ? " was knocked out." : " was sunk.";
    Append(w.script.actions,
           {"action id ", action, "\r\n{\r\ntype debrief_text\r\nstring \"", slot.name, loss, "\"\r\n}\r\n\r\n"});
    placed.push_back({s, unit});
  }
  return placed;
}

// The ground formation F of a task force at sea, with one slot line per ship afloat.
void WriteFormation(Qzd& q, int r, int f, const std::vector<Placed>& placed, bool lead_is_players_base) {
  WorkState& w = q.work;
  std::string& t = w.taskforce_text;
  AppendLine(t, "[formation." + IntToStr(f) + "]");
  AppendLine(t, "id=" + IntToStr(6000 + f));
  AppendLine(t, "type=ground");
  AppendLine(t, "waypoint_path_id=" + IntToStr(5000 + f));
  AppendLine(t, "directive=0");
  AppendLine(t, lead_is_players_base ? "hidden=0" : "hidden=1");
  for (std::size_t m = 0; m < placed.size(); ++m) {
    Row& row = w.At(r);
    std::array<int, 2> offset = SlotOffset(row.name, static_cast<int>(m));
    // Vehicles and trains stand closer: the family of the ship placed just before
    // (the lead ship's for the first slot).
    if (row.unit_family < "5" || Contains(row.name, "Train")) offset = {offset[0] / 10, offset[1] / 10};
    const std::string id = IntToStr(1000 + placed[m].unit);
    AppendLine(t, "unit_id_position." + IntToStr(static_cast<int>(m)) + "=" + id + ",0," + IntToStr(offset[0]) + "," +
                      IntToStr(offset[1]) + ",0.0");
    ShipInfo(q, r, placed[m].slot);
    Slot& slot = row.slots[static_cast<std::size_t>(placed[m].slot)];
    if (slot.unit_family == "7") slot.carrier_unit_id = id;
  }
  AppendLine(t, "");
}

// The waypoint path F of a task force at sea from its block in taskforces.qzd (whose
// `fields` a coordinate that is no coordinate names), and its route points.
void WritePath(Qzd& q, int r, int f, const std::vector<std::string>& taskforces, const PathBlocks& blocks,
               const FileFields& fields) {
  WorkState& w = q.work;
  for (const std::size_t h : blocks.Headers(r)) {
    Row& row = w.At(r);
    std::string& t = w.taskforce_text;
    AppendLine(t, "[waypoint_path." + IntToStr(f) + "]");
    AppendLine(t, "id=" + IntToStr(5000 + f));

    row.alliance = RowAlliance(q, row);
    const int expected_side =
        row.alliance == q.campaign.player_alliance ? q.campaign.front_sign : -q.campaign.front_sign;
    const int start = std::max(row.route_position, 2);
    // The family of the last ship afloat decides whether this is a ground task force.
    const bool ground = row.unit_family == "3";
    std::string speed = row.speed;
    Position point0, point1;
    bool turned_back = false;

    std::size_t j = h + 7;  // after the block's five lines and its path header
    int i = 0;
    for (; Contains(platform::LineAt(taskforces, j), "waypoint."); ++j, ++i) {
      const Position p = PathPoint(taskforces[j], i);
      if (i == 0) {
        point0 = p;
        row.route[29] = p;
      }
      if (i == 1) {
        point1 = p;
        row.route[30] = p;
      }
      if (i < start) continue;
      const int d = i - start;
      if (d > kLastStoredRoutePoint) continue;  // beyond the route table: read on to the end line
      Position here = p;
      if (d == 0) {
        const std::string& coordinate = q.campaign.orientation == "EW" ? p.lon : p.lat;
        if (ground && fields.Line(j, [&] { return TestWayPoint(coordinate, q.campaign.front_pos); }) != expected_side) {
          here = point0;
          turned_back = true;
        }
      }
      speed = "15";
      if (row.slots[0].unit_family == "7") speed = "30";
      if (row.slots[0].unit_family == "3") speed = "10";
      if (Contains(LowerCase(row.slots[1].dp_name), "sub")) speed = "8";
      if (turned_back && d > 0) here = point1;
      row.route[static_cast<std::size_t>(d)] = here;
      if (d < kMissionPathPoints)
        AppendLine(
            t, "waypoint." + IntToStr(d) + "=67108864,1," + here.lat + "," + here.lon + ",+0,,,," + speed + ",,0,0,1");
    }
    row.speed = speed;
    AppendLine(t, platform::LineAt(taskforces, j));  // the block's end line, as read
  }
}

}  // namespace

void TaskforceOutput(Qzd& q) {
  WorkState& w = q.work;
  w.unit_counter = -1;
  w.ship_types.Clear();
  int ship_type = 0;
  std::string player_base = q.campaign.player_base;
  bool withdrawn = false;
  // taskforces.qzd is read when the first task force at sea needs its route: a campaign
  // with no task force at sea needs no such file.
  platform::SteadyFiles::Lines taskforces;
  std::optional<PathBlocks> blocks;

  for (int r = 0; r <= w.last_taskforce_row; ++r) {
    Row& row = w.At(r);
    row.plan.active = 0;
    row.plan.flight_size = 7;
    int afloat = 7;
    for (const Slot& slot : row.slots)
      if (slot.name == "Sunk") --afloat;

    // Withdrawal: the task force that carries the player's base has lost five ships or more.
    for (const Slot& slot : row.slots)
      if (!withdrawn && slot.name == player_base && afloat < 3) {
        w.carrier_loss = "Losses to the taskforce have force the withdrawl of the " + row.slots[0].name +
                         ".  You have been transfered to a squadron on shore.";
        player_base = "Transfer";
        q.campaign.player_base = player_base;
        withdrawn = true;
      }

    if (row.route_position <= 0) continue;  // in port: not in the mission
    row.plan.active = 1;
    const int f = ++w.taskforce_formation_counter;
    const std::vector<Placed> placed = WriteUnits(q, r, ship_type);
    // After a withdrawal no label is the player's base any more.
    WriteFormation(q, r, f, placed, !withdrawn && row.slots[0].name == player_base);
    const std::string taskforces_file = q.settings.CampaignFile(files::kTaskforces);
    if (!taskforces) {
      taskforces = q.steady_files.Read(q.host, taskforces_file);
      blocks.emplace(*taskforces);
    }
    WritePath(q, r, f, *taskforces, *blocks, FileFields(q.host, taskforces_file));
  }
}

void TaskforceGenerator(Qzd& q) {
  UpdateShips(q);
  TaskforceOutput(q);
}

void CarrierInfo(Qzd& q) {
  WorkState& w = q.work;
  for (int r = 0; r <= w.last_taskforce_row; ++r) {
    const Row& row = w.At(r);
    for (const Slot& slot : row.slots) {
      if (row.plan.active != 1 || slot.carrier_unit_id.empty() || row.route[0].lon.empty() || slot.unit_family != "7")
        continue;
      const int alliance = RowAlliance(q, row);
      RunwayRecord& entry = AppendAirfield(q.airfields, slot.name);
      entry.side = alliance;
      entry.base_lon = row.route[0].lon;
      entry.base_lat = row.route[0].lat;
      entry.base_alt = "0";
      entry.allegiance_line = row.allegiance_line;
      entry.carrier_flag = "Y";
      entry.runway_id = slot.carrier_unit_id;
      entry.patrol_flag.clear();
    }
  }
}

}  // namespace qzd
