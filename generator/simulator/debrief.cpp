// The debrief text's losses and objective bonus, and the event log's friendly losses.
#include "generator/simulator/debrief.h"

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

// The line up to and including the blank that begins `phrase` (" was sunk." ...);
// "" when the line does not hold it.
std::string EntryBefore(const std::string& line, const std::string& phrase) { return Copy(line, 1, Pos(phrase, line)); }

}  // namespace

void ReadDebrief(Qzd& q) {
  DebriefLosses& losses = q.debrief;
  losses.Clear();
  const std::string path = q.settings.MainFile(files::kDebrief);
  if (!losses.apply) {
    q.campaign.objective_bonus = 0;
  } else if (q.host.FileExists(path)) {
    const platform::SteadyFiles::Lines lines = q.steady_files.Read(q.host, path);
    for (const std::string& line : *lines) {
      if (Contains(line, " was shot down.")) losses.shot_down.push_back(EntryBefore(line, " was shot down."));
      // A knocked-out line without " was" in front gives an empty entry.
      if (Contains(line, " knocked out.")) losses.knocked_out.push_back(EntryBefore(line, " was knocked out."));
      if (Contains(line, " was sunk.")) losses.knocked_out.push_back(EntryBefore(line, " was sunk."));
      if (Contains(line, " was destroyed.")) losses.destroyed.push_back(EntryBefore(line, " was destroyed."));
      q.campaign.objective_bonus = Contains(line, "Objectives achieved.") ? 50000 : 0;
    }
  }
  q.face.title = "Log Loaded and Parsed";
}

void EventLog(Qzd& q, int& planes) {
  const std::string path = q.settings.MainFile(files::kEventLog);
  if (!q.debrief.apply || !q.host.FileExists(path)) return;
  const platform::SteadyFiles::Lines kept = q.steady_files.Read(q.host, path);
  const std::vector<std::string>& lines = *kept;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (!Contains(lines[i], "victim_type=1")) continue;
    // The next line is read with it and not tested for "victim_type=1" itself.
    ++i;
    if (Contains(platform::LineAt(lines, i), "isfriendly=True")) --planes;
  }
}

}  // namespace qzd
