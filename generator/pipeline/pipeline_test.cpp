// Tests of Generate Mission: briefing texts, golden files, failures at each stage, historic missions.
#include "generator/pipeline/pipeline.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "generator/campaign/campaign.h"
#include "generator/core/qzd.h"
#include "generator/simulator/nations.h"
#include "platform/failure.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/files_under.h"
#include "testsupport/pipeline_sim_fixture.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

TEST(Briefing, ObjectiveByAllianceAndTheCactusCase) {
  struct Case {
    int alliance;
    const char* allegiance;
    const char* base;
    const char* objective;
  };
  const char* cactus =
      "The Cactus Airforce has two simple tasks: to discourage Japanese ships from resupplying Guadalcanal and to "
      "shoot "
      "down Japanese bombers intent on crippling Henderson Field.";
  const Case cases[] = {
      {1, "allegiance=2", "Henderson", "Wrestle air superiority away from the Axis."},
      {-1, "allegiance=4", "Rabaul", "Maintain air superiority over the Allieds."},
      {1, "allegiance=3", "Henderson", cactus},
      {1, "allegiance=3", "Henderson Field", "Wrestle air superiority away from the Axis."},
      {1, "allegiance=03", "Henderson", "Wrestle air superiority away from the Axis."},
      {0, "", "", ""},
  };
  for (const Case& c : cases) {
    WorkState w;
    w.player.alliance = c.alliance;
    w.player.allegiance_line = c.allegiance;
    w.player.base = c.base;
    EXPECT_EQ(ObjectiveText(w), c.objective) << c.allegiance << " " << c.base;
  }
}

// Squadrons that fly from the player's target, of another nation and not from the
// player's own base, set the expected enemy air activity.
TEST(Briefing, AirActivityCountsTheSquadronsAtThePlayersTarget) {
  auto work = [](int flying) {
    WorkState w;
    w.NewRow().plan.active = 1;  // a task force at the target: not counted
    w.At(0).base = "Rabaul";
    w.last_taskforce_row = 0;
    w.player.allegiance_line = "allegiance=3";
    w.player.base = "Henderson";
    auto add = [&w](const char* base, const char* allegiance, int active) {
      Row& r = w.NewRow();
      r.base = base;
      r.allegiance_line = allegiance;
      r.plan.active = active;
    };
    for (int i = 0; i < flying; ++i) add("Rabaul", i % 2 ? "allegiance=4" : "allegiance=2", 1);
    add("Rabaul", "allegiance=4", 0);  // does not fly
    add("Buin", "allegiance=4", 1);    // elsewhere
    add("Rabaul", "allegiance=3", 1);  // the player's own nation
    Row& v = w.NewRow();
    v.base = "Rabaul";
    v.allegiance_line = "allegiance=4";
    v.plan.active = 1;
    v.plan.target_name = "Rabaul";
    w.player_row = w.current_row;
    return w;
  };
  const std::pair<int, const char*> cases[] = {
      {0, "Enemy air activity is expected to be light."},    {2, "Enemy air activity is expected to be light."},
      {3, "Enemy air activity is expected to be moderate."}, {5, "Enemy air activity is expected to be moderate."},
      {6, "Enemy air activity is expected to be heavy."},    {8, "Enemy air activity is expected to be heavy."},
      {9, "Expected enemy air activity to be intense."},
  };
  for (const auto& [flying, text] : cases) EXPECT_EQ(AirActivityText(work(flying)), text) << flying;

  // A target that is the player's own base counts nothing.
  WorkState w = work(9);
  w.player.base = "Rabaul";
  EXPECT_EQ(AirActivityText(w), "Enemy air activity is expected to be light.");
  // No squadron rows at all.
  EXPECT_EQ(AirActivityText(WorkState()), "Enemy air activity is expected to be light.");
}

TEST_F(Generation, WritesCampaignMissionAndScriptFilesAsExpected) {
  // Left over from an earlier generation of the same run: cleared at the start.
  q_.work.unit_names.Set(0, "Stale Pilot");
  q_.work.objective = "stale objective";
  q_.work.orders = "stale orders";

  MissionButtonClick(q_);
  EXPECT_EQ(q_.work.unit_names.Get(0), "Joe Foss");  // the first AI flight's leader, not the stale name

  ExpectGolden("campaign.qzd", Campaign("campaign.qzd"));
  ExpectGolden("squadrons.qzd", Campaign("squadrons.qzd"));
  ExpectGolden("Mission.mis", tmp_.Read("sim/campaigns/Mission.mis"));
  ExpectGolden("Mission.dyn", tmp_.Read("sim/campaigns/Mission.dyn"));
  EXPECT_EQ(tmp_.Read("sim/missions/Mission.mis"), tmp_.Read("sim/campaigns/Mission.mis"));
  EXPECT_EQ(tmp_.Read("sim/missions/Mission.dyn"), tmp_.Read("sim/campaigns/Mission.dyn"));

  // The date and hour the campaign file now holds.
  const std::string campaign = Campaign("campaign.qzd");
  EXPECT_EQ(q_.face.title, "Mission Generated:  " + campaign.substr(campaign.find("date=") + 5, 10) + ", " +
                               campaign.substr(5, 5) + " hrs.");
  EXPECT_EQ(q_.face.summary, q_.work.orders);
}

// The same generation with the fixture's Japanese group at sea on a longer path: ship
// units, their type, the ground formation, its path, the units' name strings and their
// script blocks.
TEST_F(Generation, WithATaskForceAtSeaWritesItsUnitsAndScripts) {
  std::string ships = Campaign("ships.qzd");
  ships.replace(ships.find("startdt=01/03/1943"), 18, "startdt=01/08/1942");
  ships.replace(ships.find("waypoint=0"), 10, "waypoint=1");
  tmp_.Write("sim/qzd_campaign/Test/ships.qzd", ships);
  tmp_.Write("sim/qzd_campaign/Test/taskforces.qzd",
             "[unit_type.0]\r\nname=kagero\r\nunit_family=5\r\ncategory=15\r\nallegiance=4\r\nwaypoint=9\r\n"
             "[waypoint_path.0]\r\nwaypoint.0=S6* 52.00',E155* 52.00'\r\nwaypoint.1=S7* 10.00',E156* 20.00'\r\n"
             "waypoint.2=S7* 30.00',E156* 45.00'\r\nwaypoint.3=S7* 50.00',E157* 10.00'\r\n"
             "waypoint.4=S8* 5.00',E157* 35.00'\r\nwaypoint.5=S8* 25.00',E158* 5.00'\r\n"
             "waypoint.6=S8* 45.00',E158* 40.00'\r\nwaypoint.7=S9* 5.00',E159* 30.00'\r\n"
             "waypoint.8=S9* 15.00',E159* 50.00'\r\nwaypoint.9=S9* 20.00',E159* 55.00'\r\n\r\n");

  MissionButtonClick(q_);
  ExpectGolden("at_sea/ships.qzd", Campaign("ships.qzd"));
  ExpectGolden("at_sea/Mission.mis", tmp_.Read("sim/campaigns/Mission.mis"));
  ExpectGolden("at_sea/Mission.dyn", tmp_.Read("sim/campaigns/Mission.dyn"));
  EXPECT_EQ(tmp_.Read("sim/missions/Mission.mis"), tmp_.Read("sim/campaigns/Mission.mis"));
  EXPECT_EQ(tmp_.Read("sim/missions/Mission.dyn"), tmp_.Read("sim/campaigns/Mission.dyn"));
}

// A campaign of squadrons only: ships.qzd without records and no taskforces.qzd.
TEST_F(Generation, AnAirOnlyCampaignGenerates) {
  tmp_.Write("sim/qzd_campaign/Test/ships.qzd", "");
  std::filesystem::remove(tmp_.At("sim/qzd_campaign/Test/taskforces.qzd"));

  MissionButtonClick(q_);
  EXPECT_EQ(q_.face.title.substr(0, 20), "Mission Generated:  ");
  const std::string mission = tmp_.Read("sim/campaigns/Mission.mis");
  EXPECT_EQ(mission.substr(0, 11), "[mission]\r\n");
  EXPECT_EQ(mission.find("unit_family=5"), std::string::npos);
  EXPECT_EQ(tmp_.Read("sim/missions/Mission.mis"), mission);
  EXPECT_FALSE(tmp_.Exists("sim/qzd_campaign/Test/taskforces.qzd"));
}

// campaign.qzd reaches the disk once, after the campaign step's second run; a file that
// cannot be written still stops the generation at the first run, before the second
// run's draws.
TEST_F(Generation, AWriteProtectedCampaignFileStopsTheFirstCampaignStep) {
  const std::string before = Campaign("campaign.qzd");
  std::vector<Random::Draw> one_step;
  q_.random.Record(&one_step);
  CampaignGenerator(q_);
  q_.random.Record(nullptr);
  ASSERT_FALSE(one_step.empty());
  tmp_.Write("sim/qzd_campaign/Test/campaign.qzd", before);

  const std::string file = tmp_.At("sim/qzd_campaign/Test/campaign.qzd");
  std::filesystem::permissions(file, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  q_.random.set_seed(20240101);
  std::vector<Random::Draw> draws;
  q_.random.Record(&draws);
  try {
    MissionButtonClick(q_);
    FAIL() << "the generation went on";
  } catch (const platform::Failure& f) {
    EXPECT_STREQ(f.what(), "File access denied");
  }
  q_.random.Record(nullptr);
  EXPECT_EQ(draws.size(), one_step.size());
  EXPECT_EQ(Campaign("campaign.qzd"), before);
  std::filesystem::permissions(file, std::filesystem::perms::owner_write, std::filesystem::perm_options::add);
}

// A generation that stops, early, in the middle or at its very end, changes no file:
// campaign.qzd, squadrons.qzd, ships.qzd, infrastructures.qzd, the pilot log and the
// mission files are as they were, and nothing is left beside them. The title keeps the
// last stage reached.
TEST_F(Generation, AGenerationThatStopsChangesNoFile) {
  struct Case {
    const char* what;
    std::function<void(testsupport::TempFolder&)> damage;
    std::string message, title;
  };
  const Case cases[] = {
      {"the campaign has ended",
       [](testsupport::TempFolder& t) {
         t.Write("sim/qzd_campaign/Test/campaign.qzd",
                 "time=23:00\r\ndate=28/06/1943\r\nend_date=15/06/1943\r\nside=South\r\n\r\n[frontline.0]\r\n"
                 "waypoint.0=S9* 20.00',E159* 0.00'\r\nwaypoint.1=S9* 20.00',E160* 30.00'\r\n\r\n");
       },
       "Hostilities in the area have ceased.  The campaign has ended.", "The Campaign has ended."},
      {"a dead pilot, after both campaign steps",
       [](testsupport::TempFolder& t) {
         t.Write("sim/PilotLog/Hollis.log", "[pilot info]\r\nname=Hollis\r\nallegiance=3\r\ndeceased=1\r\n");
       },
       "Hollis is dead.  Please chose or create another pilot.", "Pilot: Hollis"},
      {"a base missing from airbases.dat, after the pilot log",
       [](testsupport::TempFolder& t) {
         t.Write("sim/info/airbases.dat", "[airbase.1]\r\nid=GXXX\r\nname=Somewhere Else\r\n");
       },
       "\"Henderson\" airbase was not found in the airbase.dat file.\r\n"
       "Please add the runway and its data to the airbase.dat file and, \r\n"
       "if CFS2 is running, close and restart it to initialize the new runway.",
       "Runway Generator"},
      {"no missions folder, at the very end",
       [](testsupport::TempFolder& t) { std::filesystem::remove_all(t.At("sim/missions")); }, "Path not found",
       "Players Generation - Transfer."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::TempFolder tmp;
    auto host = platform::NewDiskHost();
    Qzd q(*host);
    UsePipelineSim(q, tmp, 20240101);
    CountryCfg(q);
    tmp.Write("sim/campaigns/Mission.mis", "previous mission\r\n");
    c.damage(tmp);
    const auto before = testsupport::FileContents(tmp.At("sim"));
    try {
      MissionButtonClick(q);
      ADD_FAILURE() << "the generation went on";
    } catch (const platform::Failure& f) {
      EXPECT_EQ(std::string(f.what()), c.message);
    }
    EXPECT_EQ(q.face.title, c.title);
    EXPECT_EQ(testsupport::FileContents(tmp.At("sim")), before);
  }
}

// A campaign whose squadrons need more than the 65 rows of the table stops with a message
// that names the limit; squadrons.qzd is not rewritten.
TEST_F(Generation, MoreSquadronsThanRowsStopsWithTheLimit) {
  const std::string original = Campaign("squadrons.qzd");
  const std::size_t first = original.find("[squadron.0]");
  const std::size_t second = original.find("[squadron.1]");
  const std::string record = original.substr(first, second - first);
  std::string file = original.substr(0, first);
  for (int i = 0; i < 66; ++i) {
    std::string r = record;
    r.replace(r.find("[squadron.0]"), 12, "[squadron." + std::to_string(i) + "]");
    r.replace(r.find("name=Tainan Kokutai"), 19, "name=Kokutai " + std::to_string(i));
    file += r;
  }
  tmp_.Write("sim/qzd_campaign/Test/squadrons.qzd", file);
  try {
    MissionButtonClick(q_);
    FAIL() << "the generation went on";
  } catch (const platform::Failure& f) {
    EXPECT_NE(std::string(f.what()).find("65 rows"), std::string::npos) << f.what();
  }
  EXPECT_EQ(q_.work.current_row, kRows - 1);
  EXPECT_EQ(Campaign("squadrons.qzd"), file);
  EXPECT_FALSE(tmp_.Exists("sim/campaigns/Mission.mis"));
}

// Step 3: the pilot log is loaded after the first campaign step, which it repeats; the
// wingmen are raised and the log rewritten, and a dead pilot stops the generation with
// the campaign advanced twice and no mission written.
TEST_F(Generation, ThePilotLogRunsTheSecondCampaignStepAndIsRewritten) {
  MissionButtonClick(q_);
  EXPECT_EQ(tmp_.Read("sim/PilotLog/Hollis.log"),
            "[pilot info]\r\nname=Hollis\r\nallegiance=3\r\ndeceased=0\r\ncaptured=0\r\n[wingman.0]\r\n"
            "name=Lt. Amos Reed\r\nmissions_flown=10\r\nair_victories=5\r\nground_kills=2\r\nstatus=0\r\n"
            "skill=4\r\n");
  EXPECT_EQ(q_.pilot.allegiance_line, "allegiance=3");
}

// A historic mission for the pilot's nation and the new campaign date replaces the
// campaigns-folder copy; the label under the button shows its summary.
TEST_F(Generation, HistoricMissionOfTheDayReplacesTheCampaignsCopy) {
  // The date this fixture's generation reaches (the expected campaign file).
  const std::string expected = ReadSource(kData + "/expected/campaign.qzd");
  const std::string date = expected.substr(expected.find("date=") + 5, 10);  // DD/MM/YYYY
  const std::string stamp = date.substr(6, 4) + date.substr(3, 2) + date.substr(0, 2);
  tmp_.Write("sim/qzd_campaign/Test/Historic/Mission3_" + stamp + ".mis",
             "[mission]\r\n[strings]\r\n\"summary_string\"=VMF-121:  Intercept the Betties over Lunga.\r\n");

  MissionButtonClick(q_);
  EXPECT_EQ(tmp_.Read("sim/campaigns/Mission.mis"),
            "[mission]\r\n[strings]\r\n\"summary_string\"=VMF-121:  Intercept the Betties over Lunga.\r\n");
  EXPECT_EQ(tmp_.Read("sim/campaigns/Mission.dyn"), tmp_.Read("sim/missions/Mission.dyn"));
  EXPECT_EQ(tmp_.Read("sim/missions/Mission.mis"), ReadSource(kData + "/expected/Mission.mis"));
  EXPECT_EQ(q_.face.summary, "VMF-121:  Intercept the Betties over Lunga.");
  EXPECT_EQ(q_.face.title.substr(0, 30), "Mission Generated:  " + date);
}

TEST_F(Generation, NoCampaignChosenStopsAtOnceWritingNothing) {
  q_.settings.campaign_folder = "";
  EXPECT_THROW(MissionButtonClick(q_), platform::Failure);
  EXPECT_EQ(Campaign("campaign.qzd"), ReadSource(kData + "/sim/qzd_campaign/Test/campaign.qzd"));
  EXPECT_FALSE(tmp_.Exists("sim/campaigns/Mission.mis"));
}

// The historic mission of the pilot's nation and the campaign date replaces the
// campaigns-folder copy only; its summary string becomes the orders text.
class Historic : public Generation {
 protected:
  Historic() {
    q_.campaign.day = 5;
    q_.campaign.month = 11;
    q_.campaign.year = 1942;
    tmp_.Write("sim/campaigns/Mission.mis", "generated mis\r\n");
    tmp_.Write("sim/campaigns/Mission.dyn", "generated dyn\r\n");
    tmp_.Write("sim/missions/Mission.mis", "generated mis\r\n");
    q_.work.orders = "generated orders";
  }
};

TEST_F(Historic, ReplacesTheCampaignsCopyAndTakesTheLastSummary) {
  tmp_.Write("sim/qzd_campaign/Test/Historic/Mission3_19421105.mis",
             "[mission]\n\"summary_string\"=first\n[strings]\n\"summary_string\"=  Escort the Dauntlesses to the "
             "Tokyo Express.  \nlast line");
  tmp_.Write("sim/qzd_campaign/Test/Historic/Mission3_19421105.dyn", "# AREAS\n");
  q_.pilot.allegiance_line = "allegiance=3";
  ScriptedMission(q_);
  EXPECT_EQ(tmp_.Read("sim/campaigns/Mission.mis"),
            "[mission]\r\n\"summary_string\"=first\r\n[strings]\r\n\"summary_string\"=  Escort the Dauntlesses to "
            "the Tokyo Express.  \r\nlast line\r\n");
  EXPECT_EQ(tmp_.Read("sim/campaigns/Mission.dyn"), "# AREAS\r\n");
  EXPECT_EQ(tmp_.Read("sim/missions/Mission.mis"), "generated mis\r\n");
  EXPECT_EQ(q_.work.orders, "Escort the Dauntlesses to the Tokyo Express.");
}

TEST_F(Historic, EachFileReplacesOnItsOwn) {
  struct Case {
    const char* allegiance;
    const char* file;
    const char* mis;
    const char* dyn;
    const char* orders;
  };
  const Case cases[] = {
      // No summary line: the orders text is emptied.
      {"allegiance=3", "Mission3_19421105.mis", "x\r\n", "generated dyn\r\n", ""},
      // A script file without a mission file replaces the script only.
      {"allegiance=3", "Mission3_19421105.dyn", "generated mis\r\n", "x\r\n", "generated orders"},
      // Two-digit nation numbers; another nation's file is not used.
      {"allegiance=12", "Mission12_19421105.mis", "x\r\n", "generated dyn\r\n", ""},
      {"allegiance=4", "Mission3_19421105.mis", "generated mis\r\n", "generated dyn\r\n", "generated orders"},
      // Another day's file is not used.
      {"allegiance=3", "Mission3_19421106.mis", "generated mis\r\n", "generated dyn\r\n", "generated orders"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.allegiance) + " " + c.file);
    tmp_.Write("sim/campaigns/Mission.mis", "generated mis\r\n");
    tmp_.Write("sim/campaigns/Mission.dyn", "generated dyn\r\n");
    q_.work.orders = "generated orders";
    host_->CreateFolder(q_.settings.CampaignFile("Historic"));
    for (const std::string& old : host_->FindFiles(q_.settings.CampaignFile("Historic\\*")))
      host_->DeleteFile(q_.settings.CampaignFile("Historic\\" + old));
    tmp_.Write(std::string("sim/qzd_campaign/Test/Historic/") + c.file, "x\n");
    q_.pilot.allegiance_line = c.allegiance;
    ScriptedMission(q_);
    EXPECT_EQ(tmp_.Read("sim/campaigns/Mission.mis"), c.mis);
    EXPECT_EQ(tmp_.Read("sim/campaigns/Mission.dyn"), c.dyn);
    EXPECT_EQ(q_.work.orders, c.orders);
  }
}

}  // namespace
}  // namespace qzd
