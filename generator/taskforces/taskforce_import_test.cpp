// Tests of the task-force import.
#include "generator/taskforces/taskforce_import.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "generator/core/qzd.h"
#include "platform/failure.h"
#include "testsupport/crlf.h"
#include "testsupport/failure_of.h"
#include "testsupport/sample_folder_fixture.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

using testsupport::FailureOf;

// kMain ends in a backslash, so file paths below are built by appending "ships\\..." or
// "missions\\..." directly; kCampaign has none, so kTaskforces adds its own.
const std::string kMain = "\\sim\\";
const std::string kCampaign = "\\sim\\qzd_campaign\\Guadalcanal";
const std::string kTaskforces = kCampaign + "\\taskforces.qzd";

using testsupport::Crlf;

// A unit-type section of a mission.
std::vector<std::string> UnitType(int n, int family, const std::string& name) {
  // Five lines per section, with type_id 6040 + n and a closing empty line. For example,
  // UnitType(7, 5, "kagero") gives "[unit_type.7]", "type_id=6047", "unit_family=5",
  // "name=kagero", "".
  return {"[unit_type." + std::to_string(n) + "]", "type_id=" + std::to_string(6040 + n),
          "unit_family=" + std::to_string(family), "name=" + name, ""};
}

// A waypoint path section of a mission with the given "lat',lon'" points.
std::vector<std::string> Path(int n, const std::vector<std::string>& points, int first = 0) {
  // The path id is 5000 + n, and point lines are numbered from `first`, so Path(3, three points,
  // 4) writes waypoint.4 to waypoint.6. Every point line carries ",+0" after the coordinates; the
  // import keys on that "+", as the later test shows.
  std::vector<std::string> lines = {"[waypoint_path." + std::to_string(n) + "]", "id=" + std::to_string(5000 + n)};
  for (std::size_t i = 0; i < points.size(); ++i)
    lines.push_back("waypoint." + std::to_string(first + i) + "=67108864,1," + points[i] + ",+0,,,,15,,0,0,1");
  // The empty line ends the section, as in a mission file.
  lines.push_back("");
  return lines;
}

// Sections are concatenated in the order given, so a test controls whether a type or its path
// comes first.
std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Each test gets an in-memory host holding the mission, DP and campaign folders.
class TaskforceImportTest : public ::testing::Test {
 protected:
  // host is declared before q, so it exists when q is built from *host; reordering the two members
  // would hand q an empty pointer.
  TaskforceImportTest() : host(platform::NewMemoryHost()), q(*host) {
    for (const char* f : {"\\sim", "\\sim\\missions", "\\sim\\ships", "\\sim\\ships\\kagero", "\\sim\\objects_dp",
                          "\\sim\\qzd_campaign", "\\sim\\qzd_campaign\\Guadalcanal"})
      host->CreateFolder(f);
    // Only kagero and supply_truck have DP files, so only they get category and allegiance. Types
    // without a DP (shokaku, "kagero  ") are expected with empty values.
    host->WriteFile(kMain + "ships\\kagero\\kagero.dp",
                    Crlf({"[general]", "category=12", "allegiance=15", "unit_family=5"}));
    host->WriteFile(kMain + "objects_dp\\supply_truck.dp",
                    Crlf({"[general]", "category=31", "allegiance=03", "unit_family=3"}));
    // An empty taskforces.qzd lets RequireTaskforcesFile pass. RefusalsChangeNothing deletes it to
    // see the refusal.
    host->WriteFile(kTaskforces, "");
    q.settings.main_folder = kMain;
    q.settings.campaign_folder = kCampaign;
  }
  // Missions are written with CRLF line ends into the Mission folder, where the import looks for
  // them by file name.
  void Mission(const std::string& name, const std::vector<std::string>& lines) {
    host->WriteFile(kMain + "missions\\" + name, Crlf(lines));
  }
  std::string Taskforces() { return host->ReadFile(kTaskforces); }

  std::unique_ptr<platform::Host> host;
  Qzd q;
};

// Families 1 (f4f) and 4 (fuel_depot) are expected to be dropped. Shokaku (7) and kagero (5)
// become records 0 and 1 in mission order. "waypoint=" holds the last point index: 3 points give
// 2, and 2 points give 1.
TEST_F(TaskforceImportTest, ShipsCarriersAndVehiclesBecomeRecordsWithTheirPaths) {
  Mission("Setup.mis",
          Join({{"[mission]", "version=2.0", ""},
                UnitType(0, 1, "f4f"),
                UnitType(3, 7, "shokaku"),
                UnitType(4, 4, "fuel_depot"),
                UnitType(7, 5, "kagero"),
                Path(0, {"S9* 25.00',E160* 3.00'"}),
                // Path 3: renumbered from 0 whatever numbers the mission gave.
                Path(3, {"S6* 30.00',E156* 0.00'", "S7* 10.50',E157* 20.25'", "N1* 5.00',E158* 10.00'"}, 4),
                Path(7, {"S8* 0.00',E158* 0.00'", "S9* 0.00',E159* 30.00'"}),
                {"[formation.0]", "waypoint_path_id=5007", ""}}));
  // The folder part of the argument differs from the Mission folder, yet the import succeeds,
  // since Setup.mis exists there.
  ImportTaskForces(q, "C:\\anywhere\\Setup.mis");
  EXPECT_EQ(Taskforces(), Crlf({"[unit_type.0]",
                                "name=shokaku",
                                "unit_family=7",
                                "category=",
                                "allegiance=",
                                "waypoint=2",
                                "[waypoint_path.0]",
                                "waypoint.0=S6* 30.00',E156* 0.00'",
                                "waypoint.1=S7* 10.50',E157* 20.25'",
                                "waypoint.2=N1* 5.00',E158* 10.00'",
                                "",
                                "[unit_type.1]",
                                "name=kagero",
                                "unit_family=5",
                                "category=12",
                                "allegiance=15",
                                "waypoint=1",
                                "[waypoint_path.1]",
                                "waypoint.0=S8* 0.00',E158* 0.00'",
                                "waypoint.1=S9* 0.00',E159* 30.00'",
                                ""}));
  // A successful import reports through q.face.title.
  EXPECT_EQ(q.face.title, "Task Force file successfully created.");
}

// Path 12 comes first and its header starts with "[waypoint_path.1", so a prefix match would give
// type 1 the wrong points.
TEST_F(TaskforceImportTest, PathsAreMatchedByTheirWholeNumber) {
  // Type 1 takes only path 1, not path 12 before it.
  Mission("Setup.mis",
          Join({UnitType(1, 5, "kagero"), UnitType(12, 3, "supply_truck"),
                Path(12, {"S9* 1.00',E160* 1.00'", "S9* 2.00',E160* 2.00'"}), Path(1, {"S8* 1.00',E159* 1.00'"})}));
  ImportTaskForces(q, "Setup.mis");
  EXPECT_EQ(Taskforces(),
            Crlf({"[unit_type.0]", "name=kagero", "unit_family=5", "category=12", "allegiance=15", "waypoint=0",
                  "[waypoint_path.0]", "waypoint.0=S8* 1.00',E159* 1.00'", "", "[unit_type.1]", "name=supply_truck",
                  "unit_family=3", "category=31", "allegiance=03", "waypoint=1", "[waypoint_path.1]",
                  "waypoint.0=S9* 1.00',E160* 1.00'", "waypoint.1=S9* 2.00',E160* 2.00'", ""}));
}

// A path section without points, and a type with no path at all, both give "waypoint=-1" and an
// empty path section.
TEST_F(TaskforceImportTest, TypesWithoutPointsOrWithoutAPathKeepTheirPathHeader) {
  Mission("Setup.mis", Join({UnitType(1, 5, "kagero"),
                             UnitType(2, 5, "kagero"),
                             UnitType(3, 5, "kagero  "),
                             Path(1, {"S8* 1.00',E159* 1.00'"}),
                             Path(2, {}),
                             // A point line without "+" becomes an empty line, which ends the path.
                             {"[waypoint_path.9]", "id=5009", "waypoint.0=S1* 0.00',E1* 0.00'", ""}}));
  ImportTaskForces(q, "Setup.mis");
  EXPECT_EQ(Taskforces(), Crlf({"[unit_type.0]", "name=kagero", "unit_family=5", "category=12", "allegiance=15",
                                "waypoint=0", "[waypoint_path.0]", "waypoint.0=S8* 1.00',E159* 1.00'", "",
                                // a path section without points
                                "[unit_type.1]", "name=kagero", "unit_family=5", "category=12", "allegiance=15",
                                "waypoint=-1", "[waypoint_path.1]", "",
                                // no path section at all; the name line is copied with its blanks
                                "[unit_type.2]", "name=kagero  ", "unit_family=5",
                                "category=", "allegiance=", "waypoint=-1", "[waypoint_path.2]", ""}));

  // Here point 0 lacks "+" and becomes an empty line. Point 1 keeps its index, and "waypoint=1"
  // still counts it.
  Mission(
      "Cut.mis",
      Join({UnitType(1, 5, "kagero"),
            {"[waypoint_path.1]", "id=5001", "waypoint.0=S1* 0.00',E1* 0.00'", "waypoint.1=S2* 0.00',E2* 0.00',+0"}}));
  ImportTaskForces(q, "Cut.mis");
  EXPECT_EQ(Taskforces(), Crlf({"[unit_type.0]", "name=kagero", "unit_family=5", "category=12", "allegiance=15",
                                "waypoint=1", "[waypoint_path.0]", "", "waypoint.1=S2* 0.00',E2* 0.00'", ""}));
}

// 30 types in one mission are all kept. Each has no path, so each ends with an empty path section.
TEST_F(TaskforceImportTest, AnyNumberOfTypesIsTakenAndNoneGivesAnEmptyFile) {
  std::vector<std::string> mission;
  for (int n = 0; n < 30; ++n) {
    auto t = UnitType(n, 5, "kagero");
    mission.insert(mission.end(), t.begin(), t.end());
  }
  Mission("Big.mis", mission);
  ImportTaskForces(q, "Big.mis");
  const std::string text = Taskforces();
  EXPECT_NE(text.find("[unit_type.29]\r\nname=kagero"), std::string::npos);
  EXPECT_NE(text.find("[waypoint_path.29]\r\n\r\n"), std::string::npos);

  // Only aircraft and installation families: the file is emptied, and the import still reports
  // success.
  Mission("Air.mis", Join({UnitType(0, 1, "f4f"), UnitType(1, 2, "b17"), UnitType(2, 4, "fuel_depot"),
                           Path(0, {"S9* 1.00',E160* 1.00'"})}));
  ImportTaskForces(q, "Air.mis");
  EXPECT_EQ(Taskforces(), "");
  EXPECT_EQ(q.face.title, "Task Force file successfully created.");
}

// Pre-filled content shows that a refused import writes nothing.
TEST_F(TaskforceImportTest, RefusalsChangeNothing) {
  host->WriteFile(kTaskforces, "old\r\n");
  EXPECT_EQ(FailureOf([&] { ImportTaskForces(q, "C:\\elsewhere\\Missing.mis"); }),
            "The file being imported must be in the Mission folder.");
  EXPECT_EQ(Taskforces(), "old\r\n");

  // The check passes while the file exists and fails only after the delete.
  EXPECT_NO_THROW(RequireTaskforcesFile(q));
  host->DeleteFile(kTaskforces);
  EXPECT_EQ(FailureOf([&] { RequireTaskforcesFile(q); }),
            "The taskforces.qzd file was not found.  Please ensure that a campaign has been "
            "selected.\r\nOpen the File menu and select a campaign from the \"qzd_campaign\" "
            "folder.");
}

// The sample simulator folder: its task forces file is what the import makes of its
// mission file (two ship types; the aircraft and the installation are left out).
using TaskforceImportSample = SampleFolderTest;
// The sample mission must reproduce the shipped task forces file byte for byte.
TEST_F(TaskforceImportSample, TheSampleMissionGivesTheSampleTaskforcesFile) {
  const std::string shipped = tmp.Read("sim/qzd_campaign/Guadalcanal/taskforces.qzd");
  // Emptying the file first means a match can only come from the import's own output.
  tmp.Write("sim/qzd_campaign/Guadalcanal/taskforces.qzd", "");
  // The emptied file still exists, so the check passes before importing.
  RequireTaskforcesFile(q);
  ImportTaskForces(q, tmp.At("sim/missions/SlotTaskForces.mis"));
  EXPECT_EQ(tmp.Read("sim/qzd_campaign/Guadalcanal/taskforces.qzd"), shipped);
}

}  // namespace
}  // namespace qzd
