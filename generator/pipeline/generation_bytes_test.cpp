// Whole generations on the sample campaign and on campaigns grown to many squadrons (many
// of them moved by the planning), a few seeds each: every file the generation writes or
// changes, and the texts it shows, byte for byte as recorded in
// testdata/generation_bytes.txt (size and hash of each). With SUITE_UPDATE_GOLDEN=1 in the
// environment the record is written instead.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/grown_inputs.h"
#include "generator/core/qzd.h"
#include "generator/pipeline/pipeline.h"
#include "generator/simulator/nations.h"
#include "platform/digest.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/files_under.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

const std::string kRecord = std::string(SUITE_SOURCE_DIR) + "/generator/pipeline/testdata/generation_bytes.txt";
const std::string kSquadrons = "sim/qzd_campaign/Guadalcanal/squadrons.qzd";

// The base line of each squadron record of a squadrons.qzd, by the record's name.
std::map<std::string, std::string> BasesByName(const std::string& bytes) {
  std::map<std::string, std::string> bases;
  std::string name;
  for (const std::string& line : platform::SplitLines(bytes)) {
    if (line.rfind("name=", 0) == 0) name = line;
    if (line.rfind("base=", 0) == 0) bases[name] = line;
  }
  return bases;
}

struct Generated {
  std::vector<std::string> lines;  // "<case> <file> <size> <hash>" for each file written or changed
  int moved = 0;                   // squadron records whose base changed
};

// One generation on a fresh copy of sample/ grown to `squadrons` records (0: as it is).
Generated Generate(const std::string& name, int squadrons, std::uint32_t seed) {
  testsupport::TempFolder tmp;
  tmp.CopyTree(std::string(SUITE_SOURCE_DIR) + "/sample", "sim");
  auto host = platform::NewDiskHost();
  if (squadrons > 0)  // every other copy based at an airfield no list holds: moved by the planning
    platform::WriteLines(*host, tmp.At(kSquadrons),
                         bench::GrowSquadronLines(platform::ReadLines(*host, tmp.At(kSquadrons)), squadrons,
                                                  "Lost Field", 2));
  std::map<std::string, std::string> before;
  for (const std::string& file : testsupport::FilesUnder(tmp.At("sim"))) before[file] = tmp.Read("sim/" + file);

  Qzd q(*host);
  q.settings.main_folder = tmp.At("sim") + "\\";
  q.settings.campaign_folder = q.settings.main_folder + "qzd_campaign\\Guadalcanal";
  q.settings.pilot_log_path = q.settings.main_folder + "PilotLog\\Briggs.log";
  q.random.set_seed(seed);
  CountryCfg(q);
  MissionButtonClick(q);

  Generated out;
  const std::string label = name + "/" + std::to_string(seed);
  for (const std::string& file : testsupport::FilesUnder(tmp.At("sim"))) {
    const std::string bytes = tmp.Read("sim/" + file);
    const auto was = before.find(file);
    if (was == before.end() || was->second != bytes)
      out.lines.push_back(label + " " + file + " " + platform::Digest(bytes));
  }
  for (const auto& [file, bytes] : before)
    if (!std::filesystem::exists(tmp.At("sim/" + file))) out.lines.push_back(label + " " + file + " gone");
  out.lines.push_back(label + " (title) " + platform::Digest(q.face.title));
  out.lines.push_back(label + " (summary) " + platform::Digest(q.face.summary));
  for (const std::string& trace : q.face.trace) out.lines.push_back(label + " (trace) " + platform::Digest(trace));
  const auto bases_before = BasesByName(before.at("qzd_campaign/Guadalcanal/squadrons.qzd"));
  for (const auto& [record, base] : BasesByName(tmp.Read(kSquadrons))) {
    const auto was = bases_before.find(record);
    if (was != bases_before.end() && was->second != base) ++out.moved;
  }
  return out;
}

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

TEST(GenerationBytes, WrittenFilesAndShownTextsAreAsRecorded) {
  struct Case {
    const char* name;
    int squadrons;  // 0: the sample as it is
    int least_moved;
  };
  const Case cases[] = {{"sample", 0, 0}, {"grown24", 24, 6}, {"grown62", 62, 20}};
  std::vector<std::string> all;
  for (const Case& c : cases)
    for (const std::uint32_t seed : {20240101u, 7u, 90125u}) {
      const Generated g = Generate(c.name, c.squadrons, seed);
      EXPECT_GE(g.moved, c.least_moved) << c.name << " seed " << seed;
      all.insert(all.end(), g.lines.begin(), g.lines.end());
    }
  if (std::getenv("SUITE_UPDATE_GOLDEN")) {
    std::ofstream(kRecord, std::ios::binary) << Joined(all);
    return;
  }
  std::ifstream in(kRecord, std::ios::binary);
  ASSERT_TRUE(in) << "missing record " << kRecord;
  std::stringstream expected;
  expected << in.rdbuf();
  EXPECT_EQ(Joined(all), expected.str());
}

}  // namespace
}  // namespace qzd
