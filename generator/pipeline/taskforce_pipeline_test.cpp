// The task forces as a step of Generate Mission, on the pipeline's small simulator folder.
#include <gtest/gtest.h>

#include <memory>

#include "generator/core/qzd.h"
#include "generator/pipeline/pipeline.h"
#include "generator/simulator/nations.h"
#include "platform/failure.h"
#include "platform/host.h"
#include "testsupport/pipeline_sim_fixture.h"
#include "testsupport/sample_folder_fixture.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

class TaskforceGeneration : public ::testing::Test {
 protected:
  TaskforceGeneration() : host_(platform::NewDiskHost()), q_(*host_) {
    UsePipelineSim(q_, tmp_, 1942);
    CountryCfg(q_);
    tmp_.Write("sim/ships/cv_yorktown/cv_yorktown.dp",
               "[general]\r\ncategory=14\r\nunit_family=7\r\ncruise_speed=32\r\n");
    tmp_.Write("sim/ships/fletcher/fletcher.dp", "[general]\r\ncategory=15\r\nunit_family=5\r\ncruise_speed=36\r\n");
    // The fixture's Japanese group waits in port; a US carrier group is at sea.
    tmp_.Write("sim/qzd_campaign/Test/ships.qzd",
               Campaign("ships.qzd") +
                   "[squadron.1]\r\nname=Task Force 17\r\nstartdt=01/08/1942\r\nallegiance=3\r\nskill=2\r\n"
                   "waypoint=2\r\nships=2\r\nname=cv_yorktown Hornet\r\nname=fletcher Anderson\r\n"
                   "name=fletcher Sunk\r\nname=fletcher Sunk\r\nname=fletcher Sunk\r\nname=fletcher Sunk\r\n"
                   "name=fletcher Sunk\r\nname=fletcher Sunk\r\n\r\n");
    tmp_.Write("sim/qzd_campaign/Test/taskforces.qzd",
               Campaign("taskforces.qzd") +
                   "[unit_type.1]\r\nname=cv_yorktown\r\nunit_family=7\r\ncategory=14\r\nallegiance=3\r\n"
                   "waypoint=11\r\n[waypoint_path.1]\r\n"
                   "waypoint.0=S15* 0.00',E163* 0.00'\r\nwaypoint.1=S14* 0.00',E162* 30.00'\r\n"
                   "waypoint.2=S13* 0.00',E162* 0.00'\r\nwaypoint.3=S12* 0.00',E161* 30.00'\r\n"
                   "waypoint.4=S11* 0.00',E161* 0.00'\r\nwaypoint.5=S10* 30.00',E160* 45.00'\r\n"
                   "waypoint.6=S10* 0.00',E160* 30.00'\r\nwaypoint.7=S10* 30.00',E161* 0.00'\r\n"
                   "waypoint.8=S11* 0.00',E161* 30.00'\r\nwaypoint.9=S12* 0.00',E162* 0.00'\r\n"
                   "waypoint.10=S13* 0.00',E162* 30.00'\r\nwaypoint.11=S14* 0.00',E163* 0.00'\r\n\r\n");
  }
  std::string Campaign(const std::string& name) const { return tmp_.Read("sim/qzd_campaign/Test/" + name); }

  testsupport::TempFolder tmp_;
  std::unique_ptr<platform::Host> host_;
  Qzd q_;
};

TEST_F(TaskforceGeneration, ShipsInTheMissionAndTheCarrierInTheAirfieldList) {
  MissionButtonClick(q_);

  // ships.qzd: the group at sea moved 3 to 5 points on, the one in port stayed.
  const std::string ships = Campaign("ships.qzd");
  const int route = q_.work.At(1).route_position;
  EXPECT_TRUE(route >= 5 && route <= 7) << route;
  EXPECT_NE(ships.find("[squadron.0]\r\nname=Reinforcement Group\r\nstartdt=01/03/1943\r\nallegiance=4\r\nskill=3\r\n"
                       "waypoint=0\r\nships=5\r\n"),
            std::string::npos)
      << ships;
  EXPECT_NE(ships.find("[squadron.1]\r\nname=Task Force 17\r\nstartdt=01/08/1942\r\nallegiance=3\r\nskill=2\r\n"
                       "waypoint=" +
                       std::to_string(route) + "\r\nships=3\r\nname=cv_yorktown Hornet\r\n"),
            std::string::npos)
      << ships;

  // The ships come right after the mission header and weather, before the air text; their
  // types follow the player's type.
  const std::string mis = tmp_.Read("sim/campaigns/Mission.mis");
  const std::size_t unit0 = mis.find(
      "[unit.0]\r\nid=1000\r\ntype_id=6041\r\nname=%name_string.0%\r\nheading=180\r\n"
      "allegiance=3\r\n");
  const std::size_t type0 = mis.find("[unit_type.0]");
  const std::size_t type1 = mis.find(
      "[unit_type.1]\r\ntype_id=6041\r\nunit_family=7\r\nname=cv_yorktown\r\n\r\n"
      "[unit_type.2]\r\ntype_id=6042\r\nunit_family=5\r\nname=fletcher\r\n");
  ASSERT_NE(unit0, std::string::npos) << mis;
  ASSERT_NE(type1, std::string::npos) << mis;
  EXPECT_LT(unit0, type0);
  EXPECT_LT(type0, type1);
  EXPECT_NE(mis.find("[formation.0]\r\nid=6000\r\ntype=ground\r\nwaypoint_path_id=5000\r\ndirective=0\r\nhidden=1\r\n"
                     "unit_id_position.0=1000,0,0,0,0.0\r\nunit_id_position.1=1001,0,0,3000,0.0\r\n\r\n"
                     "[waypoint_path.0]\r\nid=5000\r\nwaypoint.0=67108864,1,"),
            std::string::npos);
  EXPECT_NE(mis.find("\"name_string.0\"=Hornet\r\n\"name_string.1\"=Anderson\r\n"), std::string::npos);
  EXPECT_NE(tmp_.Read("sim/campaigns/Mission.dyn")
                .find("trigger id 1\r\n{\r\nname \"Trigger1\"\r\nunit 1001\r\nunit_health le 1\r\n}\r\n"),
            std::string::npos);

  // The carrier is an airfield at the group's present position.
  const RunwayRecord& hornet = q_.airfields.entries.back();
  EXPECT_EQ(hornet.name, "Hornet");
  EXPECT_EQ(hornet.runway_id, "1000");
  EXPECT_EQ(hornet.carrier_flag, "Y");
  EXPECT_EQ(hornet.base_lat, q_.work.At(1).route[0].lat);

  // The planning numbers on after the ships (two ship types, one task-force formation):
  // the AI patrol's aircraft type and formation, then the player's formation.
  EXPECT_EQ(q_.work.unit_type_counter, 2);
  EXPECT_EQ(q_.work.formation_counter, 2);
  EXPECT_EQ(q_.work.player_plan.formation, 2);
  EXPECT_EQ(q_.face.title.rfind("Mission Generated:  ", 0), 0u);
}

// Five ships lost from the task force that carries the player's base: the withdrawal text
// opens the mission summary; the player's record keeps its base, which the squadron step
// reads again from squadrons.qzd.
TEST_F(TaskforceGeneration, WithdrawalOpensTheSummary) {
  tmp_.Write("sim/qzd_campaign/Test/ships.qzd",
             "[squadron.0]\r\nname=Reinforcement Group\r\nstartdt=01/03/1943\r\nallegiance=4\r\nskill=3\r\n"
             "waypoint=0\r\nships=4\r\nname=kagero DD Kagero\r\nname=kagero DD Oyashio\r\nname=kagero DD Kuroshio\r\n"
             "name=kagero DD Hayashio\r\nname=kagero Sunk\r\nname=kagero Sunk\r\nname=kagero Sunk\r\n"
             "name=kagero Sunk\r\n\r\n"
             "[squadron.1]\r\nname=Task Force 17\r\nstartdt=01/08/1942\r\nallegiance=3\r\nskill=2\r\n"
             "waypoint=2\r\nships=3\r\nname=cv_yorktown Saratoga\r\nname=fletcher Anderson\r\n"
             "name=fletcher Henderson\r\nname=fletcher Sunk\r\nname=fletcher Sunk\r\nname=fletcher Sunk\r\n"
             "name=fletcher Sunk\r\nname=fletcher Sunk\r\n\r\n");
  MissionButtonClick(q_);
  const std::string mis = tmp_.Read("sim/campaigns/Mission.mis");
  EXPECT_NE(mis.find("\r\n\"summary_string\"=Losses to the taskforce have force the withdrawl of the Saratoga.  You "
                     "have been transfered to a squadron on shore.  VMF-121:  "),
            std::string::npos)
      << mis;
  EXPECT_NE(Campaign("squadrons.qzd")
                .find("[player squadron]\r\nname=VMF-121\r\nallegiance=3\r\ntype_id=f4f4\r\n"
                      "update=01/01/1943\r\ntype_id=none\r\nbase=Henderson\r\n"),
            std::string::npos);
}

TEST_F(TaskforceGeneration, MissingShipsFileStopsAtTheTaskForceStage) {
  host_->DeleteFile(q_.settings.CampaignFile("ships.qzd"));
  try {
    MissionButtonClick(q_);
    FAIL() << "the generation went on";
  } catch (const platform::Failure& f) {
    EXPECT_STREQ(f.what(),
                 "The ships.qzd file is missing.  At least one taskforce of ships or vehicles must be present in a "
                 "QZD campaign.");
  }
  EXPECT_EQ(q_.face.title, "Task Force Generation");
  EXPECT_FALSE(tmp_.Exists("sim/campaigns/Mission.mis"));
}

// The sample campaign over several generations: its task forces sail from port in time,
// and every generation writes them into the mission while they are at sea.
using SampleTaskforces = SampleFolderTest;
TEST_F(SampleTaskforces, SailOverSeveralGenerations) {
  q.settings.pilot_log_path = q.settings.main_folder + "PilotLog\\Briggs.LOG";
  q.random.set_seed(5);
  CountryCfg(q);
  bool sailed[3] = {false, false, false};
  // Each task force in port sails by a 1-in-5 draw per generation once its date has come:
  // 12 generations at least, and on until all have sailed (30 at most).
  for (int g = 0; g < 30 && (g < 12 || !sailed[0] || !sailed[1] || !sailed[2]); ++g) {
    MissionButtonClick(q);
    ASSERT_EQ(q.work.last_taskforce_row, 2);
    const std::string mis = tmp.Read("sim/campaigns/Mission.mis");
    int units = 0;
    for (int r = 0; r < 3; ++r) {
      const Row& row = q.work.At(r);
      if (row.route_position <= 0) continue;
      sailed[r] = true;
      EXPECT_EQ(row.alliance, r == 0 ? -1 : 1);
      EXPECT_FALSE(row.route[0].empty());
      for (const Slot& slot : row.slots) units += slot.name != "Sunk";
    }
    // (installations take unit numbers too, after the aircraft: a ship has a 604x type)
    EXPECT_EQ(mis.find("[unit.0]\r\nid=1000\r\ntype_id=604") != std::string::npos, units > 0) << g;
    if (units > 0) {
      const std::string last = std::to_string(units - 1);
      EXPECT_NE(mis.find("[unit." + last + "]\r\nid=" + std::to_string(999 + units) + "\r\ntype_id=604"),
                std::string::npos)
          << g;
    }
  }
  EXPECT_TRUE(sailed[0]);
  EXPECT_TRUE(sailed[1]);
  EXPECT_TRUE(sailed[2]);
}

}  // namespace
}  // namespace qzd
