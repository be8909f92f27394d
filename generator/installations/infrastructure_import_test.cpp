// Tests of Import > Infrastructures: the records made from a small mission, the folder
// rule and the messages.
#include "generator/installations/infrastructure_import.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "generator/core/qzd.h"
#include "platform/host.h"
#include "testsupport/crlf.h"
#include "testsupport/failure_of.h"

namespace qzd {
namespace {

using testsupport::FailureOf;

// kMain ends in a backslash, so paths below are made by plain concatenation. kCampaign has none,
// and the file path adds one.
const std::string kMain = "\\sim\\";
const std::string kCampaign = "\\sim\\qzd_campaign\\Test";
const std::string kFile = kCampaign + "\\infrastructures.qzd";

using testsupport::Crlf;

// Builds a unit-type section as a mission lays it out: header, type id, unit family, name, then an
// empty line. The import reads the family two lines after the header and the name three after.
std::vector<std::string> UnitType(int n, int type_id, int family, const std::string& name) {
  return {"[unit_type." + std::to_string(n) + "]", "type_id=" + std::to_string(type_id),
          "unit_family=" + std::to_string(family), "name=" + name, ""};
}

// Builds a unit of nine lines. The import matches the type id line, two after the header, against
// the type's own, and copies the four lines from position_lat to position_pbh. The id and hidden
// lines are dropped.
std::vector<std::string> Unit(int n, int type_id, const std::string& lat) {
  return {"[unit." + std::to_string(n) + "]",
          "id=" + std::to_string(1000 + n),
          "type_id=" + std::to_string(type_id),
          "position_lat=" + lat,
          "position_lon=E160* 2.00'",
          "position_alt=0.00",
          "position_pbh=0.00,0.00,90.00",
          "hidden=1",
          ""};
}

// Concatenates the line lists, in order, into one mission or file.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

class InfrastructureImportTest : public ::testing::Test {
 protected:
  // The memory host holds four folders: missions for the import, objects_dp for the description
  // files, elsewhere for a mission outside the missions folder, and the campaign folder. The
  // campaign's infrastructures.qzd reads "old", so a test can see whether it was rewritten. The
  // expected allegiances repeat those of the description files: 3 for gun_us and 4 for depot_jp.
  // hut, which has no file, gets an empty one.
  InfrastructureImportTest() : host(platform::NewMemoryHost()), q(*host) {
    for (const char* f : {"\\sim\\missions", "\\sim\\objects_dp", "\\sim\\elsewhere", "\\sim\\qzd_campaign\\Test"})
      host->CreateFolder(f);
    host->WriteFile(kMain + "objects_dp\\gun_us.dp", Crlf({"[general]", "allegiance=3", "unit_family=4"}));
    host->WriteFile(kMain + "objects_dp\\depot_jp.dp", Crlf({"[general]", "allegiance=4", "unit_family=4"}));
    host->WriteFile(kFile, "old");
    q.settings.main_folder = kMain;
    q.settings.campaign_folder = kCampaign;
  }

  std::unique_ptr<platform::Host> host;
  Qzd q;
};

// Types of families 1, 4, 5, 4, 4 (the last without units); units in mission order.
TEST_F(InfrastructureImportTest, EveryFamilyFourTypeWithItsUnits) {
  // Types 1, 3 and 4 are family 4 and become sections 0, 1 and 2, in file order. Units are grouped
  // by type: gun_us takes units 1 and 3, renumbered 0 and 1, and depot_jp takes unit 0 as 2. Unit
  // 4's type id 42010 begins with 4201, but the whole line must match, so it is left out. hut gets
  // the count 0.
  const std::vector<std::string> mission = Join({{"[mission]", "version=2.0", ""},
                                                 UnitType(0, 3800, 1, "f4f4"),
                                                 UnitType(1, 4201, 4, "gun_us"),
                                                 UnitType(2, 6042, 5, "fletcher"),
                                                 UnitType(3, 4203, 4, "depot_jp"),
                                                 UnitType(4, 4204, 4, "hut"),
                                                 Unit(0, 4203, "S8* 0.00'"),
                                                 Unit(1, 4201, "S9* 25.00'"),
                                                 Unit(2, 6042, "S9* 0.00'"),
                                                 Unit(3, 4201, "S9* 26.00'"),
                                                 Unit(4, 42010, "S9* 27.00'")});
  host->WriteFile(kMain + "missions\\Builder.mis", Crlf(mission));
  // The chosen path differs in folder and in case from the stored one, yet the mission is read:
  // only the file name counts, looked up in the main folder's missions folder.
  ImportInfrastructures(q, "C:\\anywhere\\builder.MIS");
  EXPECT_EQ(q.face.title, "Infrastructures file successfully created.");
  auto unit = [](int n, const std::string& lat) {
    return std::vector<std::string>{
        "[unit." + std::to_string(n) + "]", "1", "position_lat=" + lat, "position_lon=E160* 2.00'", "position_alt=0.00",
        "position_pbh=0.00,0.00,90.00",     ""};
  };
  // Each expected unit keeps only its four position lines, under its new header and the status 1.
  EXPECT_EQ(host->ReadFile(kFile), Crlf(Join({{"[unit_type.0]", "name=gun_us", "allegiance=3", "2", ""},
                                              unit(0, "S9* 25.00'"),
                                              unit(1, "S9* 26.00'"),
                                              {"[unit_type.1]", "name=depot_jp", "allegiance=4", "1", ""},
                                              unit(2, "S8* 0.00'"),
                                              {"[unit_type.2]", "name=hut", "allegiance=", "0", ""}})));
}

// More than the 200 types an old table held: every one is taken.
TEST_F(InfrastructureImportTest, AnyNumberOfTypes) {
  std::vector<std::string> mission;
  // 250 sections without units: the last one, 249, must still be written, with allegiance 3 and
  // the count 0.
  for (int t = 0; t < 250; ++t) {
    const auto type = UnitType(t, 4200 + t, 4, "gun_us");
    mission.insert(mission.end(), type.begin(), type.end());
  }
  const std::string text = InfrastructuresFromMission(q, mission);
  EXPECT_NE(text.find("[unit_type.249]\r\nname=gun_us\r\nallegiance=3\r\n0\r\n\r\n"), std::string::npos);
}

TEST_F(InfrastructureImportTest, MessagesAndTheEmptyResult) {
  host->WriteFile(kMain + "elsewhere\\Other.mis", Crlf(UnitType(0, 4201, 4, "gun_us")));
  // A mission outside the missions folder fails with this message. The file keeps its old text, so
  // nothing is written before the folder is checked.
  EXPECT_EQ(FailureOf([&] { ImportInfrastructures(q, "\\sim\\elsewhere\\Other.mis"); }),
            "The file being imported must be in the Mission folder.");
  EXPECT_EQ(host->ReadFile(kFile), "old");

  host->WriteFile(kMain + "missions\\Planes.mis", Crlf(UnitType(0, 3801, 1, "f4f4")));
  // A mission without family-4 types still rewrites the file, to an empty text, and reports
  // success.
  ImportInfrastructures(q, "Planes.mis");
  EXPECT_EQ(host->ReadFile(kFile), "");
  EXPECT_EQ(q.face.title, "Infrastructures file successfully created.");

  // FailureOf gives "(no failure)" when the call returns. Once the file is deleted, the check
  // fails and asks for a campaign to be selected.
  EXPECT_EQ(FailureOf([&] { RequireInfrastructuresFile(q); }), "(no failure)");
  host->DeleteFile(kFile);
  EXPECT_EQ(FailureOf([&] { RequireInfrastructuresFile(q); }),
            "The infrastructures.qzd file was not found.  Please ensure that a campaign has been selected.\r\n"
            "Open the File menu and select a campaign from the \"qzd_campaign\" folder.");
}

}  // namespace
}  // namespace qzd
