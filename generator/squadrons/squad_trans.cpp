// Moving a squadron: its "base=" line rewritten in squadrons.qzd.
#include "generator/squadrons/squad_trans.h"

#include <tuple>

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/squadrons/squadron_file.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

std::vector<std::string> MoveSquadronBase(std::vector<std::string> lines, const std::string& name,
                                          const std::string& base) {
  const std::string base_line = "base=" + base;
  auto replace = [&](std::size_t i) {
    if (i < lines.size()) lines[i] = base_line;
  };
  if (name == kPlayerSquadronName) {
    replace(PlayerRecord::kBase);
    return lines;
  }
  // The records as SplitSquadronFile finds them, without copying them out.
  const std::string name_line = "name=" + name;
  constexpr std::size_t kRecordLines = std::tuple_size_v<decltype(SquadronRecord::lines)> + kPilotSlots;
  std::vector<std::size_t> moved;
  std::size_t i = std::tuple_size_v<decltype(PlayerRecord::lines)>;
  while (i < lines.size()) {
    if (!Contains(lines[i], kSquadronHeader)) {
      ++i;
      continue;
    }
    if (platform::LineAt(lines, i + SquadronRecord::kName) == name_line) moved.push_back(i + SquadronRecord::kBase);
    i += kRecordLines;
  }
  for (const std::size_t m : moved) replace(m);
  return lines;
}

void SquadTrans(Qzd& q, int row, int airfield) {
  const std::string& name = q.work.At(row).name;
  if (airfield < 0 || airfield > q.airfields.LastIndex())
    throw platform::Failure("Airfield " + IntToStr(airfield) + " is not in the airfield list.");
  const std::string& base = q.airfields.entries[static_cast<std::size_t>(airfield)].name;
  const std::string file_name = q.settings.CampaignFile(files::kSquadrons);
  q.squadron_moves.Write(q.host, file_name,
                         platform::JoinLines(MoveSquadronBase(
                             platform::SplitLines(q.squadron_moves.Read(q.host, file_name)), name, base)));
}

}  // namespace qzd
