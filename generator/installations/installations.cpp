// The installations in every generation: description check, debrief, repairs, placing.
#include "generator/installations/installations.h"

#include <string>
#include <string_view>
#include <vector>

#include "generator/core/coords.h"
#include "generator/core/file_fields.h"
#include "generator/core/pickers.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/core/work_state.h"
#include "generator/simulator/aircraft_data.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

using platform::kCrLf;

// Reads a file's lines in order and copies every line it hands out into `copy`, so the
// caller changes only the lines it replaces.
class CopyingReader {
 public:
  explicit CopyingReader(const std::vector<std::string>& lines) : lines_(lines) {}
  bool AtEnd() const { return next_ >= lines_.size(); }
  // The next line (empty past the end), copied.
  std::string Next() {
    std::string line = Take();
    copy += line + kCrLf;
    return line;
  }
  // The next line, not copied: the caller writes its own.
  std::string Take() { return AtEnd() ? std::string() : lines_[next_++]; }
  // The line `ahead` lines after the next one (0: the next one); nullptr past the end.
  const std::string* Ahead(std::size_t ahead) const {
    return next_ + ahead < lines_.size() ? &lines_[next_ + ahead] : nullptr;
  }
  // The 1-based number of the next line in the file.
  std::size_t NextLineNumber() const { return next_ + 1; }

  std::string copy;

 private:
  const std::vector<std::string>& lines_;
  std::size_t next_ = 0;
};

// The side an installation of this allegiance line stands on: 0 for a country without an
// alliance (and, in release 6.1, for one its nation list does not hold), FrontSign for
// the player's alliance, -FrontSign for the other.
int ExpectedSide(const Qzd& q, const std::string& allegiance_line) {
  const int alliance = q.nations.KnownAlliance(StrToInt(Copy(allegiance_line, 12, 2)));
  if (alliance == 0) return 0;
  return alliance == q.campaign.player_alliance ? q.campaign.front_sign : -q.campaign.front_sign;
}

bool ReportedDestroyed(const Qzd& q, const std::string& header) {
  for (const std::string& entry : q.debrief.destroyed)
    if (Contains(entry, header)) return true;
  return false;
}

// The unit's three script blocks: its destruction reported in the debrief by its header.
void AppendScript(WorkState& w, int n, const std::string& header) {
  MissionScript& script = w.script;
  const std::string number = IntToStr(n);
  const std::string trigger = IntToStr(script.Id(ScriptIds::kTrigger, n));
  const std::string action = IntToStr(script.Id(ScriptIds::kAction, n + 100));
  script.triggers += ScriptBlock(
      "trigger id " + trigger, {script.NameLine("Trigger" + number), "unit " + IntToStr(1000 + n), "unit_health le 1"});
  script.events += ScriptBlock(
      "event id " + IntToStr(script.Id(ScriptIds::kEvent, n + 200)),
      {script.NameLine("Event" + number), "input id " + trigger, "action { id " + action + " }", "desc " + Quoted("")});
  script.actions +=
      ScriptBlock("action id " + action, {"type debrief_text", "string " + Quoted(header + " was destroyed.")});
}

}  // namespace

bool HasObjectDp(const Qzd& q, const std::string& name) {
  return !FindAircraftDp(q, name).empty() || q.host.FileExists(q.settings.MainFile(files::ShipDp(name))) ||
         q.host.FileExists(q.settings.MainFile(files::ObjectDp(name)));
}

void CheckInfrastructureDP(Qzd& q, const std::string& path) {
  for (const std::string& line : platform::ReadLines(q.host, path)) {
    if (!Contains(line, "name")) continue;
    const std::string name = Trim(Copy(line, 6, 50));
    if (HasObjectDp(q, name)) continue;
    RepoInfra(q, name);
    throw platform::Failure("In the INFRASTRUCTURES.QZD file, \"" + name + "\" is listed, however," + kCrLf +
                            "no DP exists in the AIRCRAFT, SHIPS, or OBJECTDP folder with that name." + kCrLf + kCrLf +
                            "Please open the INFRASTRUCTURES.QZD file in a text editor and substitute an object for "
                            "the missing one.");
  }
}

namespace {

bool StartsWithAnyCase(const std::string& line, std::string_view prefix) {
  return StartsWith(LowerCase(line.substr(0, prefix.size())), prefix);
}

// A unit takes seven lines: its "[unit." header, its status (one character), four position
// lines (the fourth "position_pbh..."), an empty line. One missing shifts every line after
// it, so a unit that has not all of them stops the step, naming it, before the file is
// rewritten. Only the closing empty line of the file's last unit may be cut off.
void CheckUnitLines(const CopyingReader& in) {
  const std::size_t first = in.NextLineNumber();
  const auto number = [first](std::size_t ahead) { return IntToStr(static_cast<long long>(first + ahead)); };
  const std::string& header = *in.Ahead(0);
  const bool has_header = StartsWithAnyCase(header, "[unit.");
  std::string fault;
  if (!has_header) {
    fault = "line " + number(0) + " should be its \"[unit.\" header";
  } else if (in.Ahead(5) == nullptr) {
    fault = "the file ends inside it";
  } else if (in.Ahead(1)->size() != 1) {
    fault = "line " + number(1) + " should hold its status, one digit";
  } else if (!StartsWithAnyCase(*in.Ahead(5), "position_pbh")) {
    fault = "line " + number(5) + " should be its position_pbh line";
  } else if (in.Ahead(6) != nullptr && !Trim(*in.Ahead(6)).empty()) {
    fault = "line " + number(6) + " should be empty";
  } else {
    return;
  }
  const std::string unit = has_header ? Trim(header) + " (line " + number(0) + ")" : "at line " + number(0);
  throw platform::Failure("The unit " + unit + " of " + files::kInfrastructures + " is not whole: " + fault + "." +
                          kCrLf + "Please correct the file in a text editor.  " + files::kInfrastructures +
                          " has not been changed.");
}

// Step 3: the records of `lines`, read in order. Fills the installation texts and script
// blocks from type section k + 1 and unit number n + 1 on; returns the file's new text.
// A field that is no number fails naming its line of the file (`fields`).
std::string UpdateRecords(Qzd& q, const FileFields& fields, const std::vector<std::string>& lines, int k, int n) {
  WorkState& w = q.work;
  CopyingReader in(lines);
  const CampaignState& c = q.campaign;
  while (!in.AtEnd()) {
    ++k;
    in.Next();  // [unit_type.k] of the file, not read
    const std::string name_line = in.Next();
    std::string type_text;
    for (const std::string& line :
         {"[unit_type." + IntToStr(k) + "]", "type_id=" + IntToStr(4200 + k), std::string("unit_family=4"), name_line})
      AppendLine(type_text, line);
    type_text += kCrLf;

    const int side = fields.Line(in.NextLineNumber() - 1, [&] { return ExpectedSide(q, in.Next()); });
    const int units = fields.Line(in.NextLineNumber() - 1, [&] { return StrToInt(in.Next()); });
    in.Next();  // empty

    // A count beyond the file's end stops at its end: no line is made up.
    for (int u = 0; u < units && !in.AtEnd(); ++u) {
      CheckUnitLines(in);
      const std::string header = in.Next();
      // a. Destroyed in the last flight?
      std::string status = in.Take();
      std::string keep = status;
      if (ReportedDestroyed(q, header)) status = keep = "0";
      // b. One in three is repaired, destroyed or not.
      if (q.random(3) == 0) keep = "1";
      in.copy += keep + kCrLf;
      // c, d. The unit's position lines and its text under the next free unit number.
      const std::size_t latitude_at = in.NextLineNumber() - 1;
      std::string position[4];
      for (std::string& line : position) line = in.Next();
      in.Next();  // empty
      const std::string lat = Trim(Copy(position[0], 14, static_cast<int>(position[0].size())));
      const std::string lon = Trim(Copy(position[1], 14, static_cast<int>(position[1].size())));
      const int m = n + 1;
      std::string unit_text;
      for (const std::string& line :
           {"[unit." + IntToStr(m) + "]", "id=" + IntToStr(1000 + m), "type_id=" + IntToStr(4200 + k)})
        AppendLine(unit_text, line);
      for (const std::string& line : position) AppendLine(unit_text, line);
      AppendLine(unit_text, "hidden=1");
      unit_text += kCrLf;
      // e. Placed by the density draw, when intact and on its owner's side of the front.
      const int draw = q.random(q.settings.object_density);
      const bool ns = c.orientation == "NS";
      const std::string& coordinate = ns ? lat : lon;
      const auto sign = [&] { return TestGroundPoint(coordinate, c.front_pos); };
      if (draw == 0 && status == "1" && (side == 0 || fields.Line(latitude_at + (ns ? 0 : 1), sign) == side)) {
        // f. Placing.
        n = m;
        w.installation_units += unit_text;
        AppendScript(w, m, header);
      }
    }
    w.installation_types += type_text;
  }
  return std::move(in.copy);
}

const char kBackupExists[] =
    "Unable to create backup file as one already exists.  Please rename or delete the infrastructures.bak file and "
    "run again.";

}  // namespace

void RestoreInfrastructures(Qzd& q) {
  if (q.settings.campaign_folder.empty() || !q.host.FolderExists(q.settings.CampaignFolder())) return;
  const std::string path = q.settings.CampaignFile(files::kInfrastructures);
  if (q.host.FileExists(path)) return;
  // Only the campaign's own backup: one in another folder (the current one, which the
  // lists change) may be another campaign's.
  const std::string backup = q.settings.CampaignFile(files::kInfrastructuresBackup);
  if (q.host.FileExists(backup)) q.host.RenameFile(backup, path);
}

void ObjectsGenerator(Qzd& q) {
  WorkState& w = q.work;
  const std::string path = q.settings.CampaignFile(files::kInfrastructures);

  // 1. Every object needs its description file.
  CheckInfrastructureDP(q, path);

  // 2. k: the last unit-type section written (the counter n stands for section n + 1).
  w.installation_types.clear();
  w.installation_units.clear();
  const int k = w.unit_type_counter + 1;
  // N: the last unit number used. Both stay local: the strings section names the units
  // up to the aircraft only.
  const int n = w.unit_counter;
  const std::string backup = q.settings.CampaignFile(files::kInfrastructuresBackup);
  if (q.host.FileExists(backup)) q.host.DeleteFile(backup);

  // Release 6.1 keeps its backup in the current folder, which need not be the campaign
  // folder: one already there stops it, the file untouched. The rewrite itself makes no
  // backup: the file reaches the disk in one piece, so at every moment it is the old or
  // the new one, and a rewrite that fails (a write-protected file) leaves it as it was.
  if (q.release == Release::k61 && q.host.FileExists(path) && q.host.FileExists(files::kInfrastructuresBackup))
    throw platform::Failure(kBackupExists);

  // 3, 4. The records and their new states.
  q.host.WriteFile(path, UpdateRecords(q, FileFields(q.host, path), platform::ReadLines(q.host, path), k, n));
}

}  // namespace qzd
