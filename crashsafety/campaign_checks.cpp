/*
 * Compares a start snapshot of files (path to bytes) with an end snapshot and returns a list of
 * problem strings for each check, where an empty list means the check passed. The checks cover
 * lost or emptied files, leftover scratch files, the two squadron rosters being swapped, ship
 * records staying paired with their task-force sections, record name lists, the settings file, and
 * the mission time step. Most checks read the start snapshot with at(), which throws if a path is
 * missing, so the start must hold every file they name. A file missing from the end snapshot is
 * reported as a problem instead.
 */
#include "crashsafety/campaign_checks.h"

#include <algorithm>
#include <map>

#include "platform/textlines.h"

namespace crashsafety {

namespace {

// An empty folder gives the bare name, so Join("", "ships.qzd") is "ships.qzd".
std::string Join(const std::string& folder, const std::string& name) {
  return folder.empty() ? name : folder + "/" + name;
}

const std::string* Find(const Files& files, const std::string& path) {
  const auto it = files.find(path);
  return it == files.end() ? nullptr : &it->second;
}

// rfind from position 0 only matches at the very start, so this is a prefix test, and an empty key
// matches every line.
bool BeginsWith(const std::string& line, const std::string& key) { return line.rfind(key, 0) == 0; }

// Lines of the records of a file, one entry per record (the header line left out),
// records beginning at lines that begin with `header`.
std::vector<std::vector<std::string>> Records(const std::string& bytes, const std::string& header) {
  std::vector<std::vector<std::string>> records;
  // Lines before the first header belong to no record and are dropped, and each header line opens
  // a new empty record without being stored.
  for (const std::string& line : platform::SplitLines(bytes)) {
    if (BeginsWith(line, header))
      records.emplace_back();
    else if (!records.empty())
      records.back().push_back(line);
  }
  return records;
}

// A task-force section's lines with the numbers of its "[waypoint_path." header taken out.
std::vector<std::string> SectionBody(std::vector<std::string> section) {
  // The path number is masked so that sections compare equal wherever they sit in the file, and
  // trailing blank lines are trimmed so the last section matches one from the middle.
  for (std::string& line : section)
    if (BeginsWith(line, "[waypoint_path.")) line = "[waypoint_path.]";
  while (!section.empty() && section.back().empty()) section.pop_back();
  return section;
}

// Takes the first line after each header as the record's name, and skips records that have no
// lines.
std::vector<std::string> NameLines(const std::string& bytes, const std::string& header) {
  std::vector<std::string> names;
  for (const auto& record : Records(bytes, header))
    if (!record.empty()) names.push_back(record.front());
  return names;
}

}  // namespace

Problems FilesLostOrEmptied(const Files& start, const Files& end) {
  Problems problems;
  for (const auto& [path, bytes] : start) {
    // Files that were already empty at the start are not checked, so they may vanish or stay empty
    // without a report.
    if (bytes.empty()) continue;
    const std::string* now = Find(end, path);
    if (!now)
      problems.push_back(path + " is gone");
    else if (now->empty())
      problems.push_back(path + " is empty");
  }
  return problems;
}

Problems ScratchFilesLeft(const Files& end) {
  Problems problems;
  for (const auto& [path, bytes] : end)
    if (IsRewriteScratch(path)) problems.push_back("scratch file " + path + " left behind");
  return problems;
}

std::vector<std::string> Roster(const std::string& squadron_file) {
  std::vector<std::string> lines = platform::SplitLines(squadron_file);
  // Lines beginning "planes=" are dropped, so a change in those lines alone does not count as a
  // different roster.
  std::erase_if(lines, [](const std::string& line) { return BeginsWith(line, "planes="); });
  return lines;
}

Problems RostersOutOfTurn(const Files& start, const Files& end, const std::string& campaign, bool as_before_too) {
  const std::string active = Join(campaign, "squadrons.qzd"), alternate = Join(campaign, "squadz.qzd");
  const std::string *a = Find(end, active), *b = Find(end, alternate);
  if (!a || !b) return {"a squadron file is gone"};
  const std::vector<std::vector<std::string>> was{Roster(start.at(active)), Roster(start.at(alternate))};
  const std::vector<std::vector<std::string>> now{Roster(*a), Roster(*b)};
  // For start rosters A and B, an end of B and A passes. An end of A and A fails and names the
  // start's squadrons.qzd roster twice. When as_before_too is set, an unchanged A and B also
  // passes.
  if (now[0] == was[1] && now[1] == was[0]) return {};
  if (as_before_too && now == was) return {};
  std::string which;
  for (const auto& roster : now)
    which += roster == was[0]   ? " the start's squadrons.qzd roster"
             : roster == was[1] ? " the start's squadz.qzd roster"
                                : " a roster that was in neither file";
  return {"squadrons.qzd and squadz.qzd are not the start's two rosters exchanged once; they hold:" + which};
}

Problems ShipsAndRoutesUnpaired(const Files& start, const Files& end, const std::string& campaign) {
  const std::string ships = Join(campaign, "ships.qzd"), routes = Join(campaign, "taskforces.qzd");
  const std::string *s = Find(end, ships), *t = Find(end, routes);
  if (!s || !t) return {"ships.qzd or taskforces.qzd is gone"};
  Problems problems;
  const std::vector<std::string> ship_lines = platform::SplitLines(*s);
  // The line count must be a multiple of 16, so 32 lines pass and 33 fail.
  if (ship_lines.size() % 16 != 0) problems.push_back("ships.qzd is not made of whole 16-line records");
  // Each ship squadron's name with the section it went with at the start.
  std::map<std::string, std::vector<std::string>> section_of;
  const auto start_ships = Records(start.at(ships), "[squadron.");
  const auto start_sections = Records(start.at(routes), "[unit_type.");
  // Ships and sections are paired by position up to the shorter count. A repeated ship name keeps
  // the section of its last occurrence.
  for (std::size_t k = 0; k < start_ships.size() && k < start_sections.size(); ++k)
    if (!start_ships[k].empty()) section_of[start_ships[k].front()] = SectionBody(start_sections[k]);
  const auto end_ships = Records(*s, "[squadron.");
  const auto end_sections = Records(*t, "[unit_type.");
  if (end_ships.size() != end_sections.size())
    problems.push_back(std::to_string(end_ships.size()) + " ship records but " + std::to_string(end_sections.size()) +
                       " task-force sections");
  for (std::size_t k = 0; k < end_ships.size() && k < end_sections.size(); ++k) {
    // A ship record with no lines is looked up under an empty name.
    const std::string name = end_ships[k].empty() ? "" : end_ships[k].front();
    const auto paired = section_of.find(name);
    // A name that did not exist at the start is reported as paired with another route.
    if (paired == section_of.end() || paired->second != SectionBody(end_sections[k]))
      problems.push_back("ship record " + std::to_string(k) + " (" + name + ") is paired with another route");
  }
  return problems;
}

Problems CampaignRecordsChanged(const Files& start, const Files& end, const std::string& campaign) {
  Problems problems;
  for (const auto& [file, header] : {std::pair<std::string, std::string>{"squadrons.qzd", "[squadron."},
                                     std::pair<std::string, std::string>{"ships.qzd", "[squadron."}}) {
    const std::string path = Join(campaign, file);
    const std::string* now = Find(end, path);
    // The name lists are compared in order, so reordering is reported like a loss, and a missing
    // end file gets the same message.
    if (!now || NameLines(*now, header) != NameLines(start.at(path), header))
      problems.push_back(file + " lost or gained records");
  }
  return problems;
}

Problems SettingsLost(const Files& start, const Files& end) {
  std::vector<std::string> was = platform::SplitLines(start.at("qzd.ini"));
  const std::string* now_bytes = Find(end, "qzd.ini");
  if (!now_bytes) return {"qzd.ini is gone"};
  std::vector<std::string> now = platform::SplitLines(*now_bytes);
  for (auto* lines : {&was, &now})
    if (lines->size() > 1) (*lines)[1].clear();
  if (now == was) return {};
  Problems problems;
  for (std::size_t i = 0; i < std::max(was.size(), now.size()); ++i) {
    // When one side is shorter, its missing lines print as "(none)".
    const std::string before = i < was.size() ? was[i] : "(none)", after = i < now.size() ? now[i] : "(none)";
    if (before != after)
      problems.push_back("qzd.ini line " + std::to_string(i + 1) + " holds \"" + after + "\", not the user's \"" +
                         before + "\"");
  }
  return problems;
}

// Replaces every line that begins with "time=" with the bare "time=". The original CR and LF bytes
// are kept exactly, so the line endings survive unchanged.
std::string WithoutTimes(const std::string& mission) {
  std::string out;
  std::size_t at = 0;
  while (at < mission.size()) {
    std::size_t end = mission.find_first_of("\r\n", at);
    if (end == std::string::npos) end = mission.size();
    const std::string line = mission.substr(at, end - at);
    out += BeginsWith(line, "time=") ? "time=" : line;
    at = end;
    while (at < mission.size() && (mission[at] == '\r' || mission[at] == '\n')) out += mission[at++];
  }
  return out;
}

Problems TimesOutOfTurn(const Files& start, const Files& end) {
  const std::string was = platform::LineAt(platform::SplitLines(start.at("TIME")), 0);
  // The expected time alternates between 09:00 and 13:00, and any other start value expects 09:00.
  const std::string next = was == "time=09:00" ? "time=13:00" : "time=09:00";
  const std::string* time = Find(end, "TIME");
  const std::string* mission = Find(end, "Mission.mis");
  if (!time || !mission) return {"TIME or Mission.mis is gone"};
  const std::string now = platform::LineAt(platform::SplitLines(*time), 0);
  Problems problems;
  if (now != next) problems.push_back("TIME holds \"" + now + "\", not \"" + next + "\" that follows \"" + was + "\"");
  for (const std::string& line : platform::SplitLines(*mission))
    if (BeginsWith(line, "time=") && line.size() >= 7 && std::stoi("0" + line.substr(5, 2)) < 17 && line != now) {
      problems.push_back("Mission.mis holds \"" + line + "\" while TIME holds \"" + now + "\"");
      break;
    }
  return problems;
}

}  // namespace crashsafety
