// Moving a squadron: its "base=" line rewritten in squadrons.qzd.
#include "generator/squadrons/squad_trans.h"

#include <tuple>

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/squadrons/squadron_file.h"
#include "platform/failure.h"
#include "platform/file_names.h"

namespace qzd {

namespace {

// The base lines of the records to move, found as SplitSquadronFile finds the records,
// without copying them out.
std::vector<std::size_t> BaseLinesToMove(const std::vector<std::string>& lines, const std::string& name) {
  std::vector<std::size_t> moved;
  // The player's record always comes first, so its base line has a fixed index and no search is
  // needed; MoveBaseLines skips that index if the file is too short.
  if (name == kPlayerSquadronName) {
    moved.push_back(PlayerRecord::kBase);
    return moved;
  }
  const std::string name_line = "name=" + name;
  // After a header, the scan jumps over the whole record, its fixed lines plus its pilot slots, so
  // a roster line inside it is never tested as a header.
  constexpr std::size_t kRecordLines = std::tuple_size_v<decltype(SquadronRecord::lines)> + kPilotSlots;
  // Scanning starts after the player's record, so its name line is never matched, even when it
  // holds the same name.
  std::size_t i = std::tuple_size_v<decltype(PlayerRecord::lines)>;
  while (i < lines.size()) {
    if (!Contains(lines[i], kSquadronHeader)) {
      ++i;
      continue;
    }
    const std::size_t name_at = i + SquadronRecord::kName;
    // Exact equality means "name=VF-11" or " VF-1" does not select "VF-1".
    if (name_at < lines.size() ? lines[name_at] == name_line : name_line.empty())
      moved.push_back(i + SquadronRecord::kBase);
    i += kRecordLines;
  }
  return moved;
}

// The base line(s) of the record(s) of `name` replaced in place.
void MoveBaseLines(std::vector<std::string>& lines, const std::string& name, const std::string& base) {
  // An index past the end belongs to a record cut short before its base line, and that record is
  // left unchanged.
  for (const std::size_t m : BaseLinesToMove(lines, name))
    if (m < lines.size()) lines[m] = "base=" + base;
}

}  // namespace

std::vector<std::string> MoveSquadronBase(std::vector<std::string> lines, const std::string& name,
                                          const std::string& base) {
  MoveBaseLines(lines, name, base);
  return lines;
}

void SquadTrans(Qzd& q, int row, int airfield) {
  const std::string& name = q.work.At(row).name;
  // The index is checked before the file is touched, so a bad airfield writes nothing.
  if (airfield < 0 || airfield > q.airfields.LastIndex())
    throw platform::Failure("Airfield " + IntToStr(airfield) + " is not in the airfield list.");
  const std::string& base = q.airfields.entries[static_cast<std::size_t>(airfield)].name;
  const std::string file_name = q.settings.CampaignFile(files::kSquadrons);
  // The edit goes through held_squadrons, which writes it to the file at once or keeps it until
  // the hold is released.
  q.held_squadrons.EditLines(q.host, file_name,
                             [&](std::vector<std::string>& lines) { MoveBaseLines(lines, name, base); });
}

}  // namespace qzd
