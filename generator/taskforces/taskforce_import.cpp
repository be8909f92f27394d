// Import > Task Forces: taskforces.qzd built from a mission file.
#include "generator/taskforces/taskforce_import.h"

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/simulator/aircraft_data.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

using platform::kCrLf;

struct TakenType {
  std::string key;          // the header's number followed by "]"
  std::string family_line;  // the mission's unit family line, as it stands
  std::string name_line;    // the mission's name line, as it stands
};

bool IsTaskforceFamily(const std::string& family_line) {
  return Contains(family_line, "unit_family=3") || Contains(family_line, "unit_family=5") ||
         Contains(family_line, "unit_family=7");
}

// The unit types of ground vehicles, ships and carriers, in file order. A header line
// is followed by the type id, unit family and name lines.
std::vector<TakenType> TakenTypes(const std::vector<std::string>& mission) {
  std::vector<TakenType> taken;
  for (std::size_t i = 0; i < mission.size(); ++i) {
    const std::string& line = mission[i];
    if (!Contains(line, "[unit_type.")) continue;
    TakenType t;
    t.key = Copy(line, 12, Pos("]", line) - 1);
    t.family_line = platform::LineAt(mission, i + 2);
    t.name_line = platform::LineAt(mission, i + 3);
    i += 3;
    if (IsTaskforceFamily(t.family_line)) taken.push_back(t);
  }
  return taken;
}

// A mission path point "waypoint.N=67108864,1,S9* 25.50',E160* 2.00',+0,..." becomes
// "waypoint.<i>=S9* 25.50',E160* 2.00'": from the latitude's hemisphere letter to the
// comma before the altitude. A line without "+" gives an empty line.
std::string PointLine(const std::string& line, int i) {
  int start = Pos("S", line);
  if (start == 0) start = Pos("N", line);
  const std::string t = Trim("waypoint." + IntToStr(i) + "=" + Copy(line, start, 50));
  return Copy(t, 1, Pos("+", t) - 2);
}

}  // namespace

void RequireCampaignFileForImport(const Qzd& q, const std::string& name) {
  if (!q.host.FileExists(q.settings.CampaignFile(name)))
    throw platform::Failure("The " + name + " file was not found.  Please ensure that a campaign has been selected." +
                            kCrLf + "Open the File menu and select a campaign from the \"qzd_campaign\" folder.");
}

std::vector<std::string> MissionToImport(const Qzd& q, const std::string& chosen_file) {
  const std::string mission_name = q.settings.MainFile(files::kMissionsFolder + platform::BaseName(chosen_file));
  if (!q.host.FileExists(mission_name))
    throw platform::Failure("The file being imported must be in the Mission folder.");
  return platform::ReadLines(q.host, mission_name);
}

void RequireTaskforcesFile(const Qzd& q) { RequireCampaignFileForImport(q, files::kTaskforces); }

std::string TaskforcesFromMission(Qzd& q, const std::vector<std::string>& mission) {
  std::string out;
  const std::vector<TakenType> taken = TakenTypes(mission);
  for (std::size_t j = 0; j < taken.size(); ++j) {
    const TakenType& type = taken[j];
    const std::string header = "[waypoint_path." + IntToStr(static_cast<long long>(j)) + "]";
    const std::string opener = "waypoint_path." + type.key;
    std::string path;
    int last_index = -1;
    bool found = false;
    for (std::size_t k = 0; k < mission.size(); ++k) {
      if (!Contains(mission[k], opener)) continue;
      found = true;
      path += header + kCrLf;
      k += 2;  // the path's id line is skipped
      int i = 0;
      while (Contains(platform::LineAt(mission, k), "waypoint.")) {
        path += PointLine(mission[k], i) + kCrLf;
        ++i;
        ++k;
      }
      path += kCrLf;
      last_index = i - 1;
    }
    // A type without a path section still gets its path header, which the
    // pre-processor renumbers, and "waypoint=-1".
    if (!found) path = header;

    const std::string dp_name = Copy(type.name_line, 6, 30);
    out += "[unit_type." + IntToStr(static_cast<long long>(j)) + "]" + kCrLf;
    out += type.name_line + kCrLf;
    out += type.family_line + kCrLf;
    out += "category=" + CategoryInfo(q, dp_name) + kCrLf;
    out += "allegiance=" + InfrastructureInfo(q, dp_name) + kCrLf;
    out += "waypoint=" + IntToStr(last_index) + kCrLf;
    out += Trim(path) + kCrLf + kCrLf;
  }
  return out;
}

void ImportTaskForces(Qzd& q, const std::string& chosen_file) {
  const std::vector<std::string> mission = MissionToImport(q, chosen_file);
  q.host.WriteFile(q.settings.CampaignFile(files::kTaskforces), TaskforcesFromMission(q, mission));
  q.face.title = "Task Force file successfully created.";
}

}  // namespace qzd
