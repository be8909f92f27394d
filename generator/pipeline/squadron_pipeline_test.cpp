// The squadron update as a step of Generate Mission, on the pipeline's small simulator
// folder.
#include <gtest/gtest.h>

#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "generator/core/qzd.h"
#include "generator/pipeline/pipeline.h"
#include "generator/simulator/nations.h"
#include "platform/failure.h"
#include "platform/host.h"
#include "testsupport/pipeline_sim_fixture.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

struct SimRun {
  SimRun() : host(platform::NewDiskHost()), q(*host) {
    UsePipelineSim(q, tmp, 777);
    CountryCfg(q);
  }
  std::string Read(const std::string& name) const { return tmp.Read("sim/" + name); }

  testsupport::TempFolder tmp;
  std::unique_ptr<platform::Host> host;
  Qzd q;
};

// Without a pilot log to read, and none read earlier in this run, the generation is
// refused before the campaign moves: the squadron update's message, and no file written.
// The title panel names the pilot of the path, or says that none is chosen. A log read
// earlier in the run still stands in for a path that names no file.
TEST(SquadronsInGeneration, NoPilotIsRefusedBeforeAnyFileIsWritten) {
  const char* const kWatched[] = {"qzd_campaign/Test/campaign.qzd", "qzd_campaign/Test/squadrons.qzd",
                                  "qzd_campaign/Test/ships.qzd", "qzd_campaign/Test/infrastructures.qzd",
                                  "PilotLog/Hollis.log"};
  const struct {
    std::string path;
    const char* title;
  } cases[] = {{"", "No Pilot Chosen"},
               {"C:\\", "No Pilot Chosen"},
               {"PilotLog\\Nobody.log", "Pilot: Nobody"},  // as qzd.ini keeps a log below the main folder
               {"/nowhere/PilotLog/Nobody.log", "Pilot: Nobody"}};
  for (const auto& [path, title] : cases) {
    SCOPED_TRACE(path);
    SimRun run;
    run.q.settings.pilot_log_path = path;
    std::vector<std::string> before;
    for (const char* name : kWatched) before.push_back(run.Read(name));
    try {
      MissionButtonClick(run.q);
      ADD_FAILURE() << "the generation went on";
    } catch (const platform::Failure& f) {
      EXPECT_EQ(std::string(f.what()),
                "Please select a pilot from the PILOTLOG\r\nfolder or create a new pilot for this campaign.\r\n\r\n"
                "Note: the pilot's nationality must match the\r\nside of the campaign being played.");
    }
    EXPECT_EQ(run.q.face.title, title);
    for (std::size_t i = 0; i < std::size(kWatched); ++i) EXPECT_EQ(run.Read(kWatched[i]), before[i]) << kWatched[i];
    EXPECT_FALSE(run.tmp.Exists("sim/campaigns/Mission.mis"));
  }

  SimRun run;
  MissionButtonClick(run.q);
  run.q.settings.pilot_log_path = "";
  MissionButtonClick(run.q);
  EXPECT_EQ(run.q.face.title.substr(0, 19), "Mission Generated: ");
}

// A pilot log kept relative to the main folder is found there, whatever folder is current
// (the dialogs and folder lists change it): the generation goes on and rewrites that log.
TEST(SquadronsInGeneration, APilotLogKeptRelativeIsFoundInTheMainFolder) {
  SimRun run;
  run.q.settings.pilot_log_path = "PilotLog\\Hollis.log";
  const std::string log = run.Read("PilotLog/Hollis.log");
  run.host->SetCurrentFolder(run.tmp.At("sim/qzd_campaign/Test"));
  MissionButtonClick(run.q);
  EXPECT_EQ(run.q.face.title.substr(0, 19), "Mission Generated: ");
  // The first wingman's skill of 0 is raised to what he earned.
  EXPECT_NE(run.Read("PilotLog/Hollis.log"), log);
  EXPECT_EQ(run.Read("PilotLog/Hollis.log").substr(0, log.find("skill=0")), log.substr(0, log.find("skill=0")));
}

// The last flight's losses reach the squadrons once: a second generation without a
// flight takes none of them again, the slot-form entries neither.
TEST(SquadronsInGeneration, DebriefLossesAreAppliedOnce) {
  SimRun run;
  run.tmp.Write("sim/missions/debrief.txt",
                "Saburo Sakai was shot down.\r\nVMF-121 3 was shot down.\r\nDD Mutsuki was sunk.\r\n");
  MissionButtonClick(run.q);
  // The squadrons follow the fixture's task force.
  const int s0 = run.q.work.last_taskforce_row + 1;
  ASSERT_EQ(s0, 1);
  const Row& tainan = run.q.work.At(s0);
  const Row& vmf = run.q.work.At(s0 + 1);
  EXPECT_EQ(run.q.work.player_row, s0 + 1);
  EXPECT_EQ(tainan.losses, 1);
  EXPECT_EQ(vmf.losses, 1);
  EXPECT_EQ(tainan.planes, 7);
  EXPECT_EQ(vmf.planes, 6);
  const std::string first = run.Read("qzd_campaign/Test/squadrons.qzd");
  EXPECT_EQ(first.find("Saburo Sakai"), std::string::npos);
  EXPECT_EQ(first.find("Bill Freeman"), std::string::npos);

  MissionButtonClick(run.q);
  EXPECT_EQ(run.q.work.At(s0).losses, 0);
  EXPECT_EQ(run.q.work.At(s0 + 1).losses, 0);
  EXPECT_EQ(run.q.work.At(s0).planes, 8);
  EXPECT_EQ(run.q.work.At(s0 + 1).planes, 7);
}

}  // namespace
}  // namespace qzd
