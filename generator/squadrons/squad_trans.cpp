// Moving a squadron: its "base=" line rewritten in squadrons.qzd.
#include "generator/squadrons/squad_trans.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/squadrons/squadron_file.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

// The base lines of the records to move, found as SplitSquadronFile finds the records,
// without copying them out. `Lines` holds strings or views.
template <typename Lines>
std::vector<std::size_t> BaseLinesToMove(const Lines& lines, const std::string& name) {
  std::vector<std::size_t> moved;
  if (name == kPlayerSquadronName) {
    moved.push_back(PlayerRecord::kBase);
    return moved;
  }
  const std::string name_line = "name=" + name;
  constexpr std::size_t kRecordLines = std::tuple_size_v<decltype(SquadronRecord::lines)> + kPilotSlots;
  std::size_t i = std::tuple_size_v<decltype(PlayerRecord::lines)>;
  while (i < lines.size()) {
    if (!Contains(lines[i], kSquadronHeader)) {
      ++i;
      continue;
    }
    const std::size_t name_at = i + SquadronRecord::kName;
    if (name_at < lines.size() ? lines[name_at] == name_line : name_line.empty())
      moved.push_back(i + SquadronRecord::kBase);
    i += kRecordLines;
  }
  return moved;
}

}  // namespace

std::vector<std::string> MoveSquadronBase(std::vector<std::string> lines, const std::string& name,
                                          const std::string& base) {
  for (const std::size_t m : BaseLinesToMove(lines, name))
    if (m < lines.size()) lines[m] = "base=" + base;
  return lines;
}

std::string MoveSquadronBaseInText(const std::string& text, const std::string& name, const std::string& base) {
  const std::vector<std::string_view> lines = platform::SplitLineViews(text);
  const std::vector<std::size_t> moved = BaseLinesToMove(lines, name);
  const std::string base_line = "base=" + base;
  std::string out;
  out.reserve(text.size() + lines.size() + base_line.size() * moved.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (std::find(moved.begin(), moved.end(), i) != moved.end())
      out += base_line;
    else
      out += lines[i];
    out += platform::kCrLf;
  }
  return out;
}

void SquadTrans(Qzd& q, int row, int airfield) {
  const std::string& name = q.work.At(row).name;
  if (airfield < 0 || airfield > q.airfields.LastIndex())
    throw platform::Failure("Airfield " + IntToStr(airfield) + " is not in the airfield list.");
  const std::string& base = q.airfields.entries[static_cast<std::size_t>(airfield)].name;
  const std::string file_name = q.settings.CampaignFile(files::kSquadrons);
  q.held_squadrons.Write(q.host, file_name,
                         MoveSquadronBaseInText(q.held_squadrons.Read(q.host, file_name), name, base));
}

}  // namespace qzd
