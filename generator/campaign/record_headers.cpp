// Record headers in other letter case, refused before anything is written.
#include "generator/campaign/record_headers.h"

#include <string_view>

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

// Fails at the first line of `file` that holds one of `texts` in other letter case only.
// Every header begins with "[", so a line without one is passed over uncopied.
void RefuseOtherCase(const std::string& file, const std::vector<std::string>& lines,
                     std::initializer_list<std::string_view> texts) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    if (line.find('[') == std::string::npos) continue;
    const std::string lower = LowerCase(line);
    for (const std::string_view text : texts) {
      if (!Contains(lower, text) || Contains(line, text)) continue;
      throw platform::Failure("Line " + IntToStr(static_cast<long long>(i + 1)) + " of " + file + ", \"" + Trim(line) +
                              "\", is the record header \"" + std::string(text) +
                              "\" in other letter case: QZD finds its records by the header as written here and "
                              "would pass this record by." +
                              platform::kCrLf +
                              "Please correct the line in a text editor and generate again.  No file has been "
                              "changed.");
    }
  }
}

}  // namespace

void CheckSquadronHeaders(const std::vector<std::string>& lines) {
  RefuseOtherCase(files::kSquadrons, lines, {"[squadron.", "[player squadron]"});
}

void CheckRecordHeaders(Qzd& q) {
  const std::string ships = q.settings.CampaignFile(files::kShips);
  if (q.host.FileExists(ships)) RefuseOtherCase(files::kShips, platform::ReadLines(q.host, ships), {"[squadron."});
  // The route and airfield files are written by no step: read once for the command.
  const std::string taskforces = q.settings.CampaignFile(files::kTaskforces);
  if (q.host.FileExists(taskforces))
    RefuseOtherCase(files::kTaskforces, *q.steady_files.Read(q.host, taskforces), {"[unit_type."});
  const std::string runways = q.settings.CampaignFile(files::kRunways);
  if (q.host.FileExists(runways)) RefuseOtherCase(files::kRunways, *q.steady_files.Read(q.host, runways), {"[runway"});
}

}  // namespace qzd
