// The installations as a step of Generate Mission, on the sample campaign: the sample's
// infrastructures.qzd is what Import > Infrastructures makes of its mission, and a
// generation places the intact installations of both sides on their own side of the
// front, keeps the one the debrief reports destroyed out and rewrites the file.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "generator/core/qzd.h"
#include "generator/installations/infrastructure_import.h"
#include "generator/pipeline/pipeline.h"
#include "generator/simulator/nations.h"
#include "platform/textlines.h"
#include "testsupport/sample_folder_fixture.h"

namespace qzd {
namespace {

using SampleInstallations = SampleFolderTest;

TEST_F(SampleInstallations, FileIsTheImportOfTheSampleMission) {
  const std::string shipped = tmp.Read("sim/qzd_campaign/Guadalcanal/infrastructures.qzd");
  ImportInfrastructures(q, "Installations.mis");
  EXPECT_EQ(tmp.Read("sim/qzd_campaign/Guadalcanal/infrastructures.qzd"), shipped);
}

TEST_F(SampleInstallations, GenerationPlacesBothSidesAndKeepsTheDestroyedOneOut) {
  q.settings.pilot_log_path = q.settings.main_folder + "PilotLog\\Briggs.log";
  q.random.set_seed(5);
  CountryCfg(q);
  MissionButtonClick(q);

  const std::string mis = tmp.Read("sim/campaigns/Mission.mis");
  const std::string dyn = tmp.Read("sim/campaigns/Mission.dyn");
  // Every type has its section after the aircraft types; the debrief's [unit.7] (the
  // hangar at Munda) is not placed, the US gun north of the front never is.
  for (const char* name : {"aa_gun_us", "fuel_depot", "hangar_jp"})
    EXPECT_NE(mis.find("unit_family=4\r\nname=" + std::string(name) + "\r\n"), std::string::npos) << name;
  for (const char* lat : {"S9* 25.10'", "S9* 26.30'", "S9* 24.80'", "S4* 13.50'", "S6* 49.50'", "S4* 12.40'"})
    EXPECT_NE(mis.find("position_lat=" + std::string(lat) + "\r\n"), std::string::npos) << lat;
  for (const char* lat : {"S8* 30.00'", "S8* 19.20'"})
    EXPECT_EQ(mis.find("position_lat=" + std::string(lat) + "\r\n"), std::string::npos) << lat;
  for (const char* header : {"[unit.0]", "[unit.4]", "[unit.6]"})
    EXPECT_NE(dyn.find("string \"" + std::string(header) + " was destroyed.\""), std::string::npos) << header;
  EXPECT_EQ(dyn.find("string \"[unit.7] was destroyed.\""), std::string::npos);
  EXPECT_EQ(q.face.title.rfind("Mission Generated:  ", 0), 0u);

  // The file keeps every line but the one-character status lines.
  const std::vector<std::string> shipped =
      platform::SplitLines(host->ReadFile(std::string(SUITE_SOURCE_DIR) + "/sample/qzd_campaign/Guadalcanal/"
                                                                          "infrastructures.qzd"));
  const std::vector<std::string> now =
      platform::SplitLines(tmp.Read("sim/qzd_campaign/Guadalcanal/infrastructures.qzd"));
  ASSERT_EQ(now.size(), shipped.size());
  for (std::size_t i = 0; i < now.size(); ++i) {
    if (shipped[i].size() != 1) {
      EXPECT_EQ(now[i], shipped[i]) << i;
    }
  }
}

}  // namespace
}  // namespace qzd
