// Mission.mis and Mission.dyn: the header, strings, summary, assembly and writing.
#include "generator/core/mission_file.h"

#include "generator/core/qzd.h"
#include "generator/core/work_state.h"
#include "platform/file_names.h"

namespace qzd {

// Each %..._string% placeholder here names a key that StringsSection writes, so the two must
// change together. The header ends at the date line because MissionText adds time= right after
// work.header.
std::string MissionHeader(const std::string& allegiance_line, const std::string& date) {
  std::string h;
  AppendLine(h, "[mission]");
  AppendLine(h, "version=2.0");
  AppendLine(h, "title=%title_string%");
  AppendLine(h, "summary=%summary_string%");
  AppendLine(h, "objective=%objective_string%");
  AppendLine(h, "intelligence=%intelligence_string%");
  AppendLine(h, allegiance_line);
  AppendLine(h, "total_goals=2");
  AppendLine(h, "player_aircraft=3800");
  AppendLine(h, "player_aircraft_name=%player_aircraft_name_string%");
  AppendLine(h, "airfield=%airfield_string%");
  AppendLine(h, "date=" + date);
  return h;
}

// The parts are joined with two blanks, so an empty carrier_loss makes the summary start with two
// blanks.
std::string SummaryText(const WorkState& work) {
  return work.carrier_loss + "  " + work.player.squadron_name + ":  " + work.orders + "  Other operations from " +
         work.player.base + " include: " + work.ai_briefing;
}

std::string StringsSection(const WorkState& work) {
  std::string s;
  AppendLine(s, "[strings]");
  AppendLine(s, "\"title_string\"=Sarvane");
  AppendLine(s, "\"airfield_string\"=" + work.player_airfield);
  AppendLine(s, "\"player_aircraft_name_string\"=");
  AppendLine(s, "\"summary_string\"=" + SummaryText(work));
  AppendLine(s, "\"objective_string\"=" + work.objective);
  AppendLine(s, "\"intelligence_string\"=" + work.air_activity + "  " + work.weather_report);
  // The bound is inclusive: a unit_counter of 2 writes name_string.0 through name_string.2, and a
  // negative counter writes none.
  for (int i = 0; i <= work.unit_counter; ++i)
    AppendLine(s, "\"name_string." + std::to_string(i) + "\"=" + work.unit_names.Get(i));
  return s;
}

// Sections are joined in this fixed order, with a blank line after time= and after the front line
// text, and the strings section last.
std::string MissionText(const WorkState& work, const std::string& hour, const std::string& front_line_text) {
  std::string m = work.header;
  AppendLine(m, "time=" + hour);
  AppendLine(m, "");
  m += work.weather;
  m += work.taskforce_text;
  m += work.air_text;
  m += work.installation_types;
  m += work.installation_units;
  m += work.runway_text;
  m += work.location_text;
  m += front_line_text;
  AppendLine(m, "");
  m += work.second_front;
  m += StringsSection(work);
  return m;
}

void WriteMissionFiles(Qzd& q, const std::string& mission, const std::string& script) {
  // The same mission and script texts go to both the campaigns and missions folders, each path
  // built by MainFile from the folder plus the file name.
  for (const char* folder : {files::kCampaignsFolder, files::kMissionsFolder}) {
    q.host.WriteFile(q.settings.MainFile(std::string(folder) + files::kMission), mission);
    q.host.WriteFile(q.settings.MainFile(std::string(folder) + files::kMissionScript), script);
  }
}

}  // namespace qzd
