// Generate Mission reads each file a bounded number of times, however large the campaign:
// on the sample and on the sample grown to the formats' limits (65 rows, 65 airfields),
// in the in-memory host, a file the generation does not write is read once, and a file
// it rewrites is read at most twice more than it is written (the campaign step's two
// reads, then once before each rewrite). A file read again for every record (every ship,
// task force, airfield or squadron) would be read dozens of times on the grown campaign.
// Each file it writes is written once, however many squadrons the planning moves.
// KORVANE and ZORV read and write each file as many times on the largest mission and
// campaign as on the sample's.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/grown_inputs.h"
#include "generator/core/qzd.h"
#include "generator/pipeline/pipeline.h"
#include "generator/simulator/nations.h"
#include "platform/host_wrapper.h"
#include "postproc/korvane.h"
#include "preproc/zorv_program.h"
#include "textfile/runtime.h"
#include "textfile/scripted_window.h"

namespace {

// Counts every whole-file read and write by host path. A file given its new content by
// renaming another over it (as a generation commits its changes) counts as written; the
// scratch file renamed does not.
class CountingHost : public platform::HostWrapper {
 public:
  using HostWrapper::HostWrapper;
  std::string ReadFile(const std::string& name) const override {
    ++reads[target().Resolve(name)];
    return HostWrapper::ReadFile(name);
  }
  void WriteFile(const std::string& name, const std::string& bytes) override {
    if (!platform::IsRewriteScratch(platform::BaseName(name))) ++writes[target().Resolve(name)];
    HostWrapper::WriteFile(name, bytes);
  }
  void RenameOver(const std::string& from, const std::string& to) override {
    ++writes[target().Resolve(to)];
    HostWrapper::RenameOver(from, to);
  }
  void WriteScratchFile(const std::string& name, const std::string& bytes) override {
    ++scratch_writes[target().Resolve(name)];
    target().WriteScratchFile(name, bytes);
  }
  mutable std::map<std::string, int> reads;
  std::map<std::string, int> writes, scratch_writes;
};

struct Counts {
  std::map<std::string, int> reads, writes, scratch_writes;
  bool operator==(const Counts&) const = default;
};

// The sample simulator folder copied into an in-memory host as /sim.
std::unique_ptr<platform::Host> SampleInMemory() {
  auto host = platform::NewMemoryHost();
  const std::filesystem::path root = std::string(SUITE_SOURCE_DIR) + "/sample";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    const std::string relative = std::filesystem::relative(entry.path(), root).generic_string();
    if (entry.is_directory()) {
      host->CreateFolder("/sim/" + relative);
    } else if (entry.is_regular_file()) {
      std::ifstream in(entry.path(), std::ios::binary);
      host->CreateFolder(platform::FolderOf("/sim/" + relative));
      host->WriteFile("/sim/" + relative, std::string(std::istreambuf_iterator<char>(in), {}));
    }
  }
  return host;
}

// The reads and writes of one generation with the pilot Briggs.
Counts OneGeneration(bool grown) {
  auto memory = SampleInMemory();
  if (grown) bench::GrowCampaign(*memory, "/sim");
  CountingHost host(*memory);
  qzd::Qzd q(host);
  q.settings.main_folder = "/sim\\";
  q.settings.campaign_folder = q.settings.main_folder + bench::kCampaign;
  q.settings.pilot_log_path = q.settings.main_folder + "PilotLog\\Briggs.log";
  q.random.set_seed(20240101);
  qzd::CountryCfg(q);
  host.reads.clear();
  host.writes.clear();
  qzd::MissionButtonClick(q);
  return {host.reads, host.writes, host.scratch_writes};
}

TEST(GenerationReads, EveryFileIsReadABoundedNumberOfTimesWhateverTheCampaignSize) {
  for (const bool grown : {false, true}) {
    SCOPED_TRACE(grown ? "grown campaign" : "sample campaign");
    const Counts counts = OneGeneration(grown);
    ASSERT_GE(counts.reads.size(), 15u);  // the campaign files, the simulator's files, the descriptions
    for (const auto& [path, reads] : counts.reads) {
      const auto written = counts.writes.find(path);
      if (written == counts.writes.end())
        EXPECT_EQ(reads, 1) << path;
      else
        EXPECT_LE(reads, written->second + 2) << path;
    }
    // Every file once: campaign.qzd after the campaign step's second run, squadrons.qzd
    // after the squadron update and the moves of the planning together.
    ASSERT_GE(counts.writes.size(), 9u);
    for (const auto& [path, writes] : counts.writes) EXPECT_EQ(writes, 1) << path;
  }
}

// The file accesses of one run of a text program in `folder`, to its end prompt.
Counts TextProgramRun(platform::Host& memory, const std::string& folder, const std::string& keys,
                      const std::function<void(textfile::Runtime&)>& program) {
  CountingHost host(memory);
  host.SetCurrentFolder(folder);
  textfile::ScriptedWindow window(keys);
  textfile::Runtime rt(host, window);
  EXPECT_EQ(textfile::RunProgram(rt, program), textfile::Outcome::kEndPrompt);
  EXPECT_TRUE(window.Boxes().empty()) << window.Boxes()[0];
  Counts counts{host.reads, host.writes, host.scratch_writes};
  EXPECT_FALSE(counts.reads.empty());
  return counts;
}

TEST(TextProgramFileAccesses, KorvaneReadsAndWritesAsOftenOnTheLargestMissionAsOnTheSmallest) {
  std::vector<Counts> runs;
  for (const int flights : {7, bench::kMaxFlights}) {
    auto memory = platform::NewMemoryHost();
    memory->CreateFolder("/sim/campaigns");
    memory->WriteFile("/sim/campaigns/Mission.mis",
                      bench::MissionText(flights, flights == bench::kMaxFlights ? bench::kMaxAircraft : 4));
    memory->WriteFile("/sim/campaigns/TIME", "time=09:00\r\n");
    // Enter at the banner, one patrol kept per base, then Enter at every prompt.
    runs.push_back(TextProgramRun(*memory, "/sim/campaigns", "\r1\r" + std::string(64, '\r'),
                                  [](textfile::Runtime& rt) { korvane::Korvane(rt).Run(); }));
  }
  // TIME's next line is written under a name that notes the mission it goes with.
  const auto digest_named = [](const std::map<std::string, int>& counts) {
    std::map<std::string, int> out;
    for (const auto& [path, n] : counts)
      out[path.starts_with("/sim/campaigns/TIMEx.") ? "/sim/campaigns/TIMEx.<digest>" : path] += n;
    return out;
  };
  EXPECT_EQ(runs[0].reads, runs[1].reads);
  EXPECT_EQ(digest_named(runs[0].writes), digest_named(runs[1].writes));
  EXPECT_EQ(runs[0].scratch_writes, runs[1].scratch_writes);
}

TEST(TextProgramFileAccesses, ZorvReadsAndWritesAsOftenOnTheGrownCampaignAsOnTheSample) {
  std::vector<Counts> runs;
  for (const bool grown : {false, true}) {
    auto memory = SampleInMemory();
    if (grown) bench::GrowCampaign(*memory, "/sim");
    runs.push_back(TextProgramRun(*memory, "/sim/qzd_campaign/Guadalcanal", "\rx", zorv::ZorvMain));
  }
  EXPECT_EQ(runs[0].reads, runs[1].reads);
  EXPECT_EQ(runs[0].writes, runs[1].writes);
  EXPECT_EQ(runs[0].scratch_writes, runs[1].scratch_writes);
  const auto listing = runs[1].writes.find("/sim/qzd_campaign/Guadalcanal/director");
  ASSERT_NE(listing, runs[1].writes.end());
  EXPECT_EQ(listing->second, 1) << "the folder listing is written once";
}

}  // namespace
