// The debrief reading as a step of Generate Mission, on the pipeline's small simulator
// folder.
#include <gtest/gtest.h>

#include <memory>

#include "generator/core/qzd.h"
#include "generator/pipeline/pipeline.h"
#include "generator/simulator/nations.h"
#include "platform/host.h"
#include "testsupport/pipeline_sim_fixture.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

struct SimRun {
  SimRun() : host(platform::NewDiskHost()), q(*host) {
    UsePipelineSim(q, tmp, 4242);
    tmp.Write("sim/country.cfg", "[alliance.0]\r\ncountry.4=4\r\n[alliance.1]\r\ncountry.3=3\r\n");
    CountryCfg(q);
  }
  std::string CampaignFile() const { return tmp.Read("sim/qzd_campaign/Test/campaign.qzd"); }

  testsupport::TempFolder tmp;
  std::unique_ptr<platform::Host> host;
  Qzd q;
};

// The bonus of a successful flight is read after the campaign step, so it moves the
// front in the following generation, once: that generation finds the same debrief,
// taken already, and takes neither its losses nor its bonus again.
TEST(DebriefInGeneration, BonusMovesTheFrontOfTheNextGenerationOnce) {
  SimRun plain, won;
  const std::string debrief = "Jack Smith was shot down.\r\nDD Mutsuki was sunk.\r\nObjectives achieved.\r\n";
  won.tmp.Write("sim/missions/debrief.txt", debrief);

  MissionButtonClick(plain.q);
  MissionButtonClick(won.q);
  EXPECT_EQ(plain.q.campaign.objective_bonus, 0);
  EXPECT_EQ(won.q.campaign.objective_bonus, 50000);
  EXPECT_EQ(won.q.debrief.shot_down, std::vector<std::string>{"Jack Smith "});
  EXPECT_EQ(won.q.debrief.knocked_out, std::vector<std::string>{"DD Mutsuki "});
  EXPECT_EQ(won.CampaignFile(), plain.CampaignFile());  // this generation's front: no bonus yet

  MissionButtonClick(plain.q);
  MissionButtonClick(won.q);
  EXPECT_NE(won.CampaignFile(), plain.CampaignFile());  // now the bonus moved it
  EXPECT_TRUE(won.q.debrief.shot_down.empty());
  EXPECT_TRUE(won.q.debrief.knocked_out.empty());
  EXPECT_EQ(won.tmp.Read("sim/missions/debrief.txt"), debrief);
  EXPECT_EQ(won.q.campaign.objective_bonus, 0);
}

}  // namespace
}  // namespace qzd
