// Import > Infrastructures: infrastructures.qzd built from a mission file.
#include "generator/installations/infrastructure_import.h"

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/simulator/aircraft_data.h"
#include "generator/taskforces/taskforce_import.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

struct InstallationType {
  std::string type_id_line;  // the mission's "type_id=" line, which its units repeat
  std::string name_line;     // the mission's name line, as it stands
};

// The unit types of unit family 4, in file order. A header line is followed by the type
// id, unit family and name lines.
std::vector<InstallationType> InstallationTypes(const std::vector<std::string>& mission) {
  std::vector<InstallationType> types;
  for (std::size_t i = 0; i < mission.size(); ++i) {
    if (!Contains(mission[i], "[unit_type.")) continue;
    const std::string& family = platform::LineAt(mission, i + 2);
    if (Contains(family, "unit_family=4"))
      types.push_back({platform::LineAt(mission, i + 1), platform::LineAt(mission, i + 3)});
    i += 3;
  }
  return types;
}

}  // namespace

void RequireInfrastructuresFile(const Qzd& q) { RequireCampaignFileForImport(q, files::kInfrastructures); }

std::string InfrastructuresFromMission(Qzd& q, const std::vector<std::string>& mission) {
  std::string out;
  int n = 0;  // unit number over the whole file
  const std::vector<InstallationType> types = InstallationTypes(mission);
  for (std::size_t k = 0; k < types.size(); ++k) {
    const InstallationType& type = types[k];
    std::string units;
    int count = 0;
    for (std::size_t i = 0; i < mission.size(); ++i) {
      if (!Contains(mission[i], "[unit.")) continue;
      if (platform::LineAt(mission, i + 2) != type.type_id_line) continue;
      AppendLine(units, "[unit." + IntToStr(n) + "]");
      AppendLine(units, "1");
      for (std::size_t p = i + 3; p < i + 7; ++p) AppendLine(units, platform::LineAt(mission, p));
      AppendLine(units, "");
      ++n;
      ++count;
      i += 6;
    }
    AppendLine(out, "[unit_type." + IntToStr(static_cast<long long>(k)) + "]");
    AppendLine(out, type.name_line);
    AppendLine(out, "allegiance=" + InfrastructureInfo(q, Copy(type.name_line, 6, 30)));
    AppendLine(out, IntToStr(count));
    AppendLine(out, "");
    out += units;
  }
  return out;
}

void ImportInfrastructures(Qzd& q, const std::string& chosen_file) {
  const std::vector<std::string> mission = MissionToImport(q, chosen_file);
  q.host.WriteFile(q.settings.CampaignFile(files::kInfrastructures), InfrastructuresFromMission(q, mission));
  q.face.title = "Infrastructures file successfully created.";
}

}  // namespace qzd
