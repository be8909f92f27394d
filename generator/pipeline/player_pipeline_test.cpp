// The player's orders and routes as steps of Generate Mission, on the sample campaign: for a
// fighter pilot and for a bomber pilot, over several seeds, every generation writes the
// player's formation with its main and alternate paths, and the orders shown under the
// button are those of the summary line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/pipeline/pipeline.h"
#include "generator/simulator/nations.h"
#include "platform/textlines.h"
#include "testsupport/sample_folder_fixture.h"

namespace qzd {
namespace {

const std::vector<std::string> kOrders = {
    "Fly a combat patrol covering the approaches to ",
    "Fly a combat patrol for the carrier ",
    "The squadron is transfering to ",
    "Enemy troops are on the perimeter of the base.",
    "Fly a sweep over ",
    "Fly an armed reconnaisance mission over ",
    "Fly a strike against ",
    "Intercept enemy aircraft bound for ",
    "Radar reports enemy planes approaching.",
    "Fly close escort for Cpt. ",
};

class SamplePlayer : public SampleFolderTest {
 protected:
  // Generates with each seed on a fresh copy of the player's squadron file and checks the
  // player's part of the mission; returns the orders seen.
  std::vector<std::string> Generate(const std::string& aircraft);
};

std::vector<std::string> SamplePlayer::Generate(const std::string& aircraft) {
  SamplePlayer& t = *this;
  const std::string squadrons = "sim/qzd_campaign/Guadalcanal/squadrons.qzd";
  std::string original = t.tmp.Read(squadrons);
  const std::size_t at = original.find("type_id=f4f4");
  original.replace(at, 12, "type_id=" + aircraft);
  std::vector<std::string> seen;
  for (std::uint32_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
    t.tmp.Write(squadrons, original);
    q.settings.pilot_log_path = q.settings.main_folder + "PilotLog\\Briggs.log";
    q.random.set_seed(seed);
    CountryCfg(q);
    MissionButtonClick(q);
    const std::string mis = t.tmp.Read("sim/campaigns/Mission.mis");
    const int f = q.work.player_plan.formation;
    EXPECT_NE(mis.find("[waypoint_path." + IntToStr(f) + "]\r\nid=" + IntToStr(5000 + f) + "\r\nwaypoint.0="),
              std::string::npos)
        << seed;
    EXPECT_NE(mis.find("[waypoint_path." + IntToStr(f + 1) + "]\r\nid=" + IntToStr(5001 + f) + "\r\nwaypoint.0=1,1,"),
              std::string::npos)
        << seed;
    EXPECT_NE(mis.find("name=" + aircraft + "\r\n"), std::string::npos) << seed;
    EXPECT_NE(mis.find("\"summary_string\"=  VMF-223:  " + q.work.orders + "  Other operations from "),
              std::string::npos)
        << seed;
    EXPECT_EQ(q.face.summary, q.work.orders);
    bool known = false;
    for (const std::string& o : kOrders) known = known || StartsWith(q.work.orders, o);
    EXPECT_TRUE(known) << q.work.orders;
    seen.push_back(q.work.orders);
  }
  return seen;
}

TEST_F(SamplePlayer, FighterPilot) {
  for (const std::string& orders : Generate("f4f4"))
    EXPECT_FALSE(StartsWith(orders, "Fly a strike against ")) << orders;  // the f4f4 carries no bombs
}

TEST_F(SamplePlayer, BomberPilotNeverPatrols) {
  for (const std::string& orders : Generate("sbd3")) EXPECT_FALSE(Contains(orders, "combat patrol")) << orders;
}

}  // namespace
}  // namespace qzd
