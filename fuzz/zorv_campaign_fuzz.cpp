// Fuzz target: the campaign files as ZORV's passes read them, through the text-file
// layer. The input's first byte picks the file it stands for (ships.qzd, taskforces.qzd,
// squadrons.qzd, infrastructures.qzd, runways.qzd), the rest is its bytes; the other
// files are the sample's. Then the passes run: ship counting, pruning and renumbering,
// task-force pruning and renumbering, installation rating, airfield names, plane caps
// (with and without option marks), route scan and advance.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "fuzz/fuzz_support.h"
#include "preproc/plane_caps.h"
#include "preproc/route_advance.h"
#include "preproc/ship_pruning.h"
#include "preproc/squadron_exchange.h"
#include "textfile/text_files.h"

namespace {

zorv::Lines ReadLines(platform::Host& host, const std::string& name) {
  textfile::TextFiles files(host);
  zorv::Lines lines;
  files.OpenForReading(name, 1);
  bool end = false;
  while (files.AtEnd(1, end) == 0 && !end) files.ReadLine(1, lines.emplace_back());
  files.CloseAll();
  return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  static const char* const kFiles[] = {"ships.qzd", "taskforces.qzd", "squadrons.qzd", "infrastructures.qzd",
                                       "runways.qzd"};
  platform::Host& host =
      fuzz::SampleWith(std::string(fuzz::kCampaign) + "/" + kFiles[data[0] % 5], fuzz::Bytes(data + 1, size - 1));
  host.SetCurrentFolder(std::string(fuzz::kSim) + "/" + fuzz::kCampaign);
  const zorv::FaultReport ignore = [](int) {};

  const zorv::Lines ships = ReadLines(host, "ships.qzd");
  const zorv::ShipCount count = zorv::CountShipsAfloat(ships, ignore);
  const zorv::ShipPruning pruned = zorv::DropSunkRecords(ships, count);
  zorv::RenumberShipRecords(pruned.lines);
  const zorv::Lines kept = zorv::DropTaskforceSections(ReadLines(host, "taskforces.qzd"), pruned.removed, ignore);
  zorv::RenumberTaskforceSections(kept);

  float allegiance = 0;
  const zorv::NationTable ratio = zorv::InstallationRating(ReadLines(host, "infrastructures.qzd"), allegiance, ignore);
  const std::vector<std::string> airfields = zorv::ReadRunwayNames(ReadLines(host, "runways.qzd"));
  const zorv::Lines squadrons = ReadLines(host, "squadrons.qzd");
  for (const std::string& marks : {std::string(), zorv::ReadOptionMarks(squadrons), std::string(">++++")}) {
    zorv::PlaneCapping(squadrons, ratio, airfields, marks, allegiance, ignore);
    const zorv::NationTable highest = zorv::MaxWaypointScan(ships, allegiance, ignore);
    zorv::WaypointAdvance(ships, highest, marks, allegiance, ignore);
  }
  return 0;
}
