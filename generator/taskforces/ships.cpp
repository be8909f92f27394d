// ships.qzd: the ship squadrons' update (sinkings, replacements, reinforcements, route progress).
#include "generator/taskforces/ships.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

#include "generator/campaign/airfields.h"
#include "generator/core/file_fields.h"
#include "generator/core/pickers.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/core/work_state.h"
#include "generator/simulator/aircraft_data.h"
#include "generator/simulator/nations.h"
#include "generator/simulator/pool_names.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/steady_files.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

using platform::kCrLf;

std::string MissingDpMessage(const std::string& dp_name, const std::string& advice) {
  return "No Matching DP File was found for " + dp_name + "." + kCrLf + kCrLf + "Troubleshooting:" + kCrLf + kCrLf +
         "Ensure that QZD.EXE and QZD.INI are in your main CFS2 folder." + kCrLf + advice;
}

// Reads ships.qzd line by line; past the end every line reads as empty.
class LineReader {
 public:
  explicit LineReader(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool AtEnd() const { return next_ >= lines_.size(); }
  const std::string& Peek() const { return platform::LineAt(lines_, next_); }
  const std::string& Next() { return platform::LineAt(lines_, next_++); }
  // The index of the next line.
  std::size_t Position() const { return next_; }

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

// The loss test of one ship against the knocked-out list of the last flight.
void ApplyLosses(Qzd& q, Row& row, int slot_index) {
  Slot& slot = row.slots[static_cast<std::size_t>(slot_index)];
  auto lose = [&] {
    ++row.losses;
    slot.skill = 0;
    // A vehicle is replaced at once under a new name; a ship keeps its slot as "Sunk".
    if (slot.unit_family == "3")
      slot.name = NewSlotName(q, row.country, row.name, slot_index, kVehicleNamePlaces);
    else
      slot.name = "Sunk";
  };
  if (slot.name.empty()) lose();
  for (const std::string& entry : q.debrief.knocked_out)
    if (Contains(entry, slot.name)) lose();
}

// When one of the labels is the player's base, the task force never stays in port.
void PlayersCarrierRule(const Row& row, const std::string& player_base, int& route) {
  if (route != 0) return;
  for (const Slot& slot : row.slots)
    if (slot.name == player_base) {
      route = 1;
      return;
    }
}

}  // namespace

ShipLine ParseShipLine(const std::string& line) {
  // Read through views of the line, copied once: every ship of every record passes here.
  const std::string_view text = line;
  std::string_view dp = TrimView(text.substr(std::min<std::size_t>(5, text.size()), 50));
  if (const std::size_t blank = dp.find(' '); blank != std::string_view::npos) dp = dp.substr(0, blank);
  ShipLine ship;
  ship.dp_name = dp;
  if (const std::size_t first_blank = text.find(' '); first_blank != std::string_view::npos)
    ship.label = TrimView(text.substr(first_blank, 30));
  return ship;
}

std::string ShipDpFile(const Qzd& q, const std::string& dp_name) { return FindShipDp(q, dp_name); }

namespace {

// What a ship's description file gives its row: the value of the last line holding each
// key, none when no line holds it.
struct ShipKeys {
  std::optional<std::string> speed;
  std::optional<int> category;
  std::optional<std::string> unit_family;
};

// The keys of a description file, read once per file and command.
std::shared_ptr<const ShipKeys> ReadShipKeys(Qzd& q, const std::string& file) {
  const FileFields fields(q.host, file);
  return q.steady_files.Derived<ShipKeys>(q.host, file, "ship keys", [&fields](const std::vector<std::string>& lines) {
    ShipKeys keys;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (Contains(line, "cruise_speed=")) keys.speed = IntToStr(fields.Int(i, Copy(line, 14, 2)));
      if (Contains(line, "category=")) keys.category = fields.Int(i, Copy(line, 10, 2));
      if (Contains(line, "unit_family=")) keys.unit_family = Trim(Copy(line, 13, 2));
    }
    return keys;
  });
}

// ShipDpFile looked for once per name and command: the generator writes into no ship or
// object folder.
std::shared_ptr<const std::string> KeptShipDpFile(Qzd& q, const std::string& dp_name) {
  return q.steady_files.Kept<std::string>("ship file", dp_name, [&] { return ShipDpFile(q, dp_name); });
}

void ApplyShipKeys(const ShipKeys& keys, Row& row, Slot& slot) {
  if (keys.speed) row.speed = *keys.speed;
  if (keys.category) row.category = *keys.category;
  if (keys.unit_family) {
    row.unit_family = *keys.unit_family;
    slot.unit_family = row.unit_family;
  }
}

}  // namespace

void ShipInfo(Qzd& q, int row_index, int slot_index) {
  if (slot_index < 0 || slot_index > 7)
    throw platform::Failure("Slot " + IntToStr(slot_index) + " is not a ship slot (0 to 7).");
  Row& row = q.work.At(row_index);
  Slot& slot = row.slots[static_cast<std::size_t>(slot_index)];
  const auto file = KeptShipDpFile(q, slot.dp_name);
  if (file->empty())
    throw platform::Failure(MissingDpMessage(slot.dp_name, "Ensure that the requested ship is in your SHIPS folder."));
  ApplyShipKeys(*ReadShipKeys(q, *file), row, slot);
}

PathBlocks::PathBlocks(const std::vector<std::string>& taskforces, std::optional<FileFields> fields)
    : lines_(&taskforces), fields_(std::move(fields)) {
  static const std::string kKey = "unit_type.";
  for (std::size_t i = 0; i < taskforces.size(); ++i) {
    const std::string& line = taskforces[i];
    // Each text between a "unit_type." and the first "]" after it names a row whose key
    // the line holds; a line counts once for each row it names.
    std::vector<std::string> named;
    for (std::size_t at = line.find(kKey); at != std::string::npos; at = line.find(kKey, at + kKey.size())) {
      const std::size_t close = line.find(']', at + kKey.size());
      if (close == std::string::npos) break;
      std::string row = line.substr(at + kKey.size(), close - at - kKey.size());
      if (std::find(named.begin(), named.end(), row) != named.end()) continue;
      headers_[row].push_back(i);
      named.push_back(std::move(row));
    }
  }
}

bool PathBlocks::LastIndex(int row, int& last_index) const {
  const std::vector<std::size_t>& headers = Headers(row);
  if (headers.empty()) return false;
  for (const std::size_t i : headers) {
    const std::string field = Trim(Copy(platform::LineAt(*lines_, i + 5), 10, 3));
    last_index = fields_ ? fields_->Int(i + 5, field) : StrToInt(field);
  }
  return true;
}

const std::vector<std::size_t>& PathBlocks::Headers(int row) const {
  static const std::vector<std::size_t> kNone;
  const auto it = headers_.find(IntToStr(row));
  return it == headers_.end() ? kNone : it->second;
}

bool LastPathIndex(const std::vector<std::string>& taskforces, int row, int& last_index) {
  return PathBlocks(taskforces).LastIndex(row, last_index);
}

void UpdateShips(Qzd& q) {
  WorkState& w = q.work;
  q.face.title = "Task Force Generation";
  const std::string ships_file = q.settings.CampaignFile(files::kShips);
  if (!q.host.FileExists(ships_file))
    throw platform::Failure(
        "The ships.qzd file is missing.  At least one taskforce of ships or vehicles must be present in a QZD "
        "campaign.");

  std::string output;
  w.carrier_loss.clear();
  for (Row& row : w.rows) {
    for (auto point = row.route.begin(); point != row.route.begin() + 31; ++point) {
      point->lat.clear();
      point->lon.clear();
    }
    row.plan.active = 0;
    row.alliance = 0;
    for (Slot& slot : row.slots) slot.carrier_unit_id.clear();
  }
  w.taskforce_formation_counter = -1;

  LineReader in(platform::ReadLines(q.host, ships_file));
  const FileFields fields(q.host, ships_file);
  platform::SteadyFiles::Lines path_lines;  // taskforces.qzd, and where its blocks start
  std::optional<PathBlocks> path_blocks;
  while (!in.AtEnd()) {
    const std::size_t first = in.Position();  // the header's line
    const std::string& header = in.Next();
    if (!Contains(header, "[squadron.")) continue;  // not part of a record: dropped
    AppendLine(output, header);
    const int row_index = w.current_row + 1;
    Row& row = w.NewRow();

    const std::string& name_line = in.Next();
    const std::string& date_line = in.Next();
    const std::string& allegiance_line = in.Next();
    const std::string& skill_line = in.Next();
    for (const std::string* line : {&name_line, &date_line, &allegiance_line, &skill_line}) AppendLine(output, *line);
    row.name = Copy(name_line, 6, static_cast<int>(name_line.size()));
    row.start_date = Copy(date_line, 9, static_cast<int>(date_line.size()));
    const int day = fields.Int(first + 2, Copy(row.start_date, 1, 2));
    const int month = fields.Int(first + 2, Copy(row.start_date, 4, 2));
    const int year = fields.Int(first + 2, Copy(row.start_date, 7, 4));
    row.allegiance_line = allegiance_line;
    row.country = fields.Int(first + 3, Copy(allegiance_line, 12, 2));
    row.skill = fields.Int(first + 4, Copy(skill_line, 7, 1));
    row.base.clear();

    int route = fields.Int(first + 5, Trim(Copy(in.Next(), 10, 3)));
    int ships = fields.Int(first + 6, Copy(in.Next(), 7, 2));
    row.losses = 0;

    std::string ship_lines;
    for (int s = 0; s < 8; ++s) {
      Slot& slot = row.slots[static_cast<std::size_t>(s)];
      const ShipLine ship = ParseShipLine(in.Next());
      slot.dp_name = ship.dp_name;
      slot.name = ship.label;
      slot.skill = row.skill;
      // The ship picker offers a replacement; the command stops.
      const auto file = KeptShipDpFile(q, slot.dp_name);
      if (file->empty()) {
        RepoShip(q, slot.dp_name);
        throw platform::Failure(
            MissingDpMessage(slot.dp_name, "Select the requested ship or substitute from your SHIPS folder."));
      }
      ApplyShipKeys(*ReadShipKeys(q, *file), row, slot);
      ApplyLosses(q, row, s);
      if (q.random(5) == 0) ++slot.skill;
      slot.skill = std::clamp(slot.skill, 0, 4);
      ship_lines += "name=" + slot.dp_name + " " + slot.name + kCrLf;
    }

    ships = ReinforcedCount(q.release, ships, row.losses);

    const std::string& player_base = q.campaign.player_base;
    PlayersCarrierRule(row, player_base, route);
    bool advance = route > 0;
    if (!advance) {
      const int draw = q.random(5);
      advance = draw == 0 && route == 0 && DateTest(q, day, month, year);
    }
    if (advance) route += 3 + q.random(3);

    // Path-end test: back in port at (or past) the last point of the route.
    int last_index = 0;
    const std::string taskforces_file = q.settings.CampaignFile(files::kTaskforces);
    const auto taskforces = q.steady_files.Read(q.host, taskforces_file);
    if (taskforces != path_lines) {
      path_lines = taskforces;
      path_blocks.emplace(*taskforces, FileFields(q.host, taskforces_file));
    }
    if (!path_blocks->LastIndex(row_index, last_index))
      throw platform::Failure("The task force " + row.name + " (" + Trim(header) +
                              " of ships.qzd) has no route in the taskforces.qzd file: no line holds "
                              "\"[unit_type." +
                              IntToStr(row_index) + "]\".  ships.qzd has not been changed.");
    if (route >= last_index) route = 0;
    PlayersCarrierRule(row, player_base, route);

    row.route_position = route;
    row.ships_afloat = ships;
    AppendLine(output, "waypoint=" + IntToStr(route));
    AppendLine(output, "ships=" + IntToStr(ships));
    output += ship_lines;
    AppendLine(output, "");

    // The record's 16th line, normally empty, is dropped; the next record's header there
    // starts that record.
    if (!in.AtEnd() && !Contains(in.Peek(), "[squadron.")) in.Next();
  }

  q.host.WriteFile(ships_file, output);
  w.last_taskforce_row = w.current_row;
}

}  // namespace qzd
