// The sample simulator folder's country file, description files, debrief text and
// event log, read by the generator's readers (the folder is only read).
#include <gtest/gtest.h>

#include <memory>

#include "generator/core/qzd.h"
#include "generator/simulator/aircraft_data.h"
#include "generator/simulator/debrief.h"
#include "generator/simulator/nations.h"
#include "platform/host.h"

namespace qzd {
namespace {

class SampleSimFiles : public ::testing::Test {
 protected:
  // Every test reads the sample folder beside the test sources through a disk host, so these tests
  // need those files to be present.
  SampleSimFiles() : host_(platform::NewDiskHost()), q_(*host_) {
    q_.settings.main_folder = std::string(SUITE_SOURCE_DIR) + "/sample\\";
  }
  std::unique_ptr<platform::Host> host_;
  Qzd q_;
};

TEST_F(SampleSimFiles, Nations) {
  // CountryCfg loads the nations that SetCountry, Alliance and BuildNationBox read afterwards.
  CountryCfg(q_);
  EXPECT_EQ(SetCountry(q_, 3), "United States");
  // The United States and Japan must fall into different alliances, 1 and -1.
  EXPECT_EQ(q_.nations.Alliance(3), 1);
  EXPECT_EQ(SetCountry(q_, 4), "Japan");
  EXPECT_EQ(q_.nations.Alliance(4), -1);
  EXPECT_EQ(BuildNationBox(q_).items,
            (std::vector<std::string>{"Britain", "Germany", "United States", "Japan", "Italy", "Australia"}));
  // The fixed seed makes the name draws repeatable; each listed country must give a name with a
  // blank and not the row-name-and-underscore form.
  q_.random.set_seed(1942);
  for (int c : {1, 2, 3, 4, 6, 10}) {
    const std::string name = GetPilotName(q_, c, "Squadron", 0);
    EXPECT_NE(name.find(' '), std::string::npos) << c;
    EXPECT_EQ(name.find("Squadron_"), std::string::npos) << c;
  }
}

TEST_F(SampleSimFiles, Aircraft) {
  struct Case {
    const char* name;
    const char* speed;
    int altitude, category;
    const char* family;
    int crew;
    const char* long_range;
  } cases[] = {
      {"f4f4", "158", 30000, 1, "1", 1, "1D"},
      {"sbd3", "122", 24000, 2, "2", 2, "0N"},
      {"a6m2", "132", 32000, 1, "1", 1, "1D"},
      {"g4m1", "129", 28000, 4, "2", 7, "0N"},
  };
  for (const Case& c : cases) {
    AircraftData d;
    // ASSERT stops at the first description file that fails to read, since the field checks after
    // it would compare against an unfilled AircraftData.
    ASSERT_TRUE(ReadAircraftData(q_, c.name, d)) << c.name;
    EXPECT_EQ(d.speed, c.speed) << c.name;
    EXPECT_EQ(d.cruise_altitude, c.altitude) << c.name;
    EXPECT_EQ(d.category, c.category) << c.name;
    EXPECT_EQ(d.unit_family, c.family) << c.name;
    EXPECT_EQ(d.crew, c.crew) << c.name;
    EXPECT_EQ(CheckLongRange(q_, c.name), c.long_range) << c.name;
  }
  // The same aircraft and second argument give different payloads depending on the third argument.
  EXPECT_EQ(GetPayload(q_, "g4m1", "2", "5"), "3T");  // a task force: the torpedo
  EXPECT_EQ(GetPayload(q_, "g4m1", "2", "2"), "2B");  // an airfield: heavy bombs
  EXPECT_EQ(GetPayload(q_, "sbd3", "2", "222"), "1B");
  EXPECT_EQ(GetPayload(q_, "f4f4", "1", "2"), "1D");  // no bombs outrank the drop tanks
}

TEST_F(SampleSimFiles, ObjectsAndShips) {
  const std::pair<const char*, const char*> allegiance[] = {
      {"aa_gun_us", "3"}, {"hangar_jp", "4"}, {"fuel_depot", "4"},   {"yorktown", "3"},
      {"fletcher", "3"},  {"kagero", "4"},    {"usn_transport", "3"}};
  // The readers give each object's country as its number in text form, matching the numbers
  // SetCountry takes above.
  for (const auto& [name, country] : allegiance) EXPECT_EQ(InfrastructureInfo(q_, name), country) << name;
  EXPECT_EQ(CategoryInfo(q_, "kagero"), "15");
  EXPECT_EQ(CategoryInfo(q_, "hangar_jp"), "40");
}

TEST_F(SampleSimFiles, DebriefAndEventLog) {
  ReadDebrief(q_);
  // Each name read from the debrief keeps its trailing blank.
  EXPECT_EQ(q_.debrief.shot_down, (std::vector<std::string>{"Toshio Kimura ", "Hal Pruitt "}));
  EXPECT_EQ(q_.debrief.knocked_out, (std::vector<std::string>{"DD Hayashio ", "Type 95 Ha-Go "}));
  EXPECT_EQ(q_.debrief.destroyed, (std::vector<std::string>{"[unit.7] "}));
  EXPECT_EQ(q_.campaign.objective_bonus, 50000);
  int planes = 6;
  // EventLog takes the plane count by reference and lowers it; the sample log costs one plane, so
  // 6 becomes 5.
  EventLog(q_, planes);
  EXPECT_EQ(planes, 5);
}

}  // namespace
}  // namespace qzd
