// The pilot-log load of every generation: the campaign step, the checks, the wingmen's skills.
#include "generator/player/pilot_log.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "generator/campaign/campaign.h"
#include "generator/core/file_fields.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

const char* const kPilotMark = "[pilot info]";
const char* const kNotAPilotLog = "Not a valid Pilot Log File.";

// The hidden fourth debug label (release 6.1 writes none of these texts).
void Trace(Qzd& q, const std::string& text) {
  // Only release k631 writes the label; any other release leaves trace[3] exactly as it was.
  if (q.release == Release::k631) q.face.trace[3] = text;
}

}  // namespace

// Example: a=8, b=0, c=3 gives 8 + 0 + 1.5 = 9.5, truncated to 9, root 3. The squadron skill is
// applied after the cap of 4, so it alone can lift the result above 4.
int WingmanSkill(int a, int b, int c, int old_skill, int squadron_skill) {
  const double score = std::trunc(static_cast<double>(a) + b + c * 0.5);
  // Negative scores are clamped to 0 before the root, so -20 gives root 0 and the old skill
  // stands.
  const int root = static_cast<int>(std::sqrt(std::max(score, 0.0)));
  int skill = std::max(old_skill, root);
  skill = std::min(skill, 4);
  return std::max(skill, squadron_skill);
}

void LoadPilotLog(Qzd& q) {
  Trace(q, "Campaign Generator Routine");
  // The campaign step runs before the file is even looked for, so it has run even when the log is
  // missing or later refused.
  CampaignGenerator(q);
  Trace(q, "Loading Pilot Log");
  q.face.title = "Loading Pilot Log";

  const std::string path = q.settings.PilotLogFile();
  // Without a log file, the title stays "Loading Pilot Log" and the pilot state is not touched.
  if (!q.host.FileExists(path)) return;
  Trace(q, "Reading Pilot Log");
  const std::vector<std::string> lines = platform::ReadLines(q.host, path);
  if (!Contains(platform::LineAt(lines, 0), kPilotMark)) throw platform::Failure(kNotAPilotLog);

  // Every field conversion below can throw, and all of them happen before WriteLines, so a bad
  // field leaves the log file as it was.
  const FileFields log(q.host, path);
  const FileFields squadrons(q.host, q.settings.CampaignFile(files::kSquadrons));
  std::vector<std::string> out;
  out.reserve(lines.size());
  out.push_back(platform::LineAt(lines, 0));
  out.push_back(platform::LineAt(lines, 1));
  out.push_back(platform::LineAt(lines, 2));
  q.pilot.allegiance_line = platform::LineAt(lines, 2);
  q.pilot.read = true;
  q.face.title = PilotLogCaption(path);

  // Because each wingman section is skipped as a whole (i += 6 below), the deceased and captured
  // tests never see lines inside a section.
  for (std::size_t i = 3; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (Contains(line, "deceased=1"))
      throw platform::Failure(Trim(Copy(q.face.title, 8, 30)) + " is dead.  Please chose or create another pilot.");
    if (Contains(line, "captured=1"))
      throw platform::Failure(Trim(Copy(q.face.title, 8, 30)) + " is captured.  Please chose or create another pilot.");
    out.push_back(line);
    if (!Contains(line, "wingman")) continue;

    // A wingman section: this line and the six after it (read as empty past the end).
    const int a = log.Int(i + 2, Copy(platform::LineAt(lines, i + 2), 16, 3));
    const int b = log.Int(i + 3, Copy(platform::LineAt(lines, i + 3), 15, 3));
    const int c = log.Int(i + 4, Copy(platform::LineAt(lines, i + 4), 14, 3));
    const int old_skill = log.Int(i + 6, Copy(platform::LineAt(lines, i + 6), 7, 1));
    // The player squadron's skill, as the campaign step took it from line 8 of squadrons.qzd.
    const int squadron_skill = squadrons.Int(7, q.campaign.player_skill);
    // Lines +1 to +5 are copied unchanged; line +6, the old skill line, is replaced by the
    // computed one.
    for (std::size_t k = 1; k <= 5; ++k) out.push_back(platform::LineAt(lines, i + k));
    out.push_back("skill=" + IntToStr(WingmanSkill(a, b, c, old_skill, squadron_skill)));
    // Together with the loop's ++i this moves past all seven lines of the section.
    i += 6;
  }
  platform::WriteLines(q.host, path, out);
  Trace(q, "Finished Loading Pilot Log");
}

}  // namespace qzd
