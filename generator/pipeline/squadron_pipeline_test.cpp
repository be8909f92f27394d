// The squadron update as a step of Generate Mission, on the pipeline's small simulator
// folder.
#include <gtest/gtest.h>

#include <memory>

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

// Without a pilot log the generation runs on until the squadron update refuses the
// pilot: campaign.qzd is advanced, squadrons.qzd and the mission files are untouched.
TEST(SquadronsInGeneration, NoPilotIsRefusedAtTheSquadronUpdate) {
  SimRun run;
  run.q.settings.pilot_log_path = "";
  const std::string campaign = run.Read("qzd_campaign/Test/campaign.qzd");
  const std::string squadrons = run.Read("qzd_campaign/Test/squadrons.qzd");
  try {
    MissionButtonClick(run.q);
    FAIL() << "the generation went on";
  } catch (const platform::Failure& f) {
    EXPECT_EQ(std::string(f.what()).substr(0, 39), "Please select a pilot from the PILOTLOG");
  }
  EXPECT_EQ(run.q.face.title, "Pilot: ");
  EXPECT_NE(run.Read("qzd_campaign/Test/campaign.qzd"), campaign);
  EXPECT_EQ(run.Read("qzd_campaign/Test/squadrons.qzd"), squadrons);
  EXPECT_FALSE(run.tmp.Exists("sim/campaigns/Mission.mis"));
}

// The last flight's losses reach the squadrons, and a second generation without a
// flight applies the slot-form entries again while named pilots are not hit twice.
TEST(SquadronsInGeneration, DebriefLossesAreAppliedEveryGeneration) {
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
  EXPECT_EQ(run.q.work.At(s0 + 1).losses, 1);
  EXPECT_EQ(run.q.work.At(s0).planes, 8);
  EXPECT_EQ(run.q.work.At(s0 + 1).planes, 6);
}

}  // namespace
}  // namespace qzd
