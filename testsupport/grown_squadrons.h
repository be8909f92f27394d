// GrowSquadrons: a campaign's squadrons.qzd grown to a number of squadron records, for
// the generation tests and measurements on campaigns larger than the sample. The
// player's lines and the last record (the player's squadron) stay first and last; the
// other records are taken in turn, renumbered, the copies renamed with " <n>" and every
// other copy based at "Lost Field", an airfield no list holds, so that the planning
// moves it (a forced transfer).
#pragma once

#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/textlines.h"

namespace testsupport {

inline void GrowSquadrons(platform::Host& host, const std::string& squadrons_file, int squadrons) {
  using Lines = std::vector<std::string>;
  const Lines lines = platform::ReadLines(host, squadrons_file);
  Lines prefix;
  std::vector<Lines> records;
  for (const std::string& line : lines) {
    if (line.rfind("[squadron.", 0) == 0)
      records.emplace_back();
    else if (records.empty()) {
      prefix.push_back(line);
      continue;
    }
    records.back().push_back(line);
  }
  const std::size_t others = records.size() - 1;
  Lines out = prefix;
  auto append = [&out](Lines record, int n) {
    record[0] = "[squadron." + std::to_string(n) + "]";
    out.insert(out.end(), record.begin(), record.end());
  };
  for (int i = 0; i + 1 < squadrons; ++i) {
    Lines record = records[static_cast<std::size_t>(i) % others];
    if (i >= static_cast<int>(others))
      for (std::string& line : record) {
        if (line.rfind("name=", 0) == 0) line += " " + std::to_string(i);
        if (line.rfind("base=", 0) == 0 && i % 2 == 0) line = "base=Lost Field";
      }
    append(record, i);
  }
  append(records.back(), squadrons - 1);
  platform::WriteLines(host, squadrons_file, out);
}

}  // namespace testsupport
