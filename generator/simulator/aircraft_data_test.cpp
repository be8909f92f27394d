// Tests of the description-file readers and the payload rules.
#include "generator/simulator/aircraft_data.h"

#include <gtest/gtest.h>

#include <memory>

#include "generator/core/qzd.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/failure_of.h"

namespace qzd {
namespace {

// Each test runs against an in-memory host holding only the main folder /sim, so every description
// file a case needs is written by the test itself, and a later Write to the same name replaces the
// earlier file.
class AircraftDataTest : public ::testing::Test {
 protected:
  // host_ is declared before q_, so it is built first; q_ keeps the host it is given, and swapping
  // the two declarations would hand it an empty pointer.
  AircraftDataTest() : host_(platform::NewMemoryHost()), q_(*host_) {
    host_->CreateFolder("/sim");
    // The main folder ends in a backslash, the form the expected file name in the zero-speed test
    // is built from.
    q_.settings.main_folder = "/sim\\";
  }
  void Write(const std::string& name, const std::vector<std::string>& lines) {
    host_->CreateFolder(platform::FolderOf(name));
    platform::WriteLines(*host_, name, lines);
  }
  // Writes the folder's own file, the first place the aircraft lookup tries, so each case replaces
  // the previous one.
  void Aircraft(const std::string& name, const std::vector<std::string>& lines) {
    Write("/sim/aircraft/" + name + "/" + name + ".dp", lines);
  }
  std::string Message(const std::function<void()>& f) { return testsupport::FailureOf(f); }

  std::unique_ptr<platform::Host> host_;
  Qzd q_;
};

// Worked values: speed 250 x 0.66 = 165 and altitude 12000 x 2 = 24000; 333 gives 219.78,
// truncated to 219; a non-fighter category forces family "2"; 9e99 overflows and saturates at
// 2147483647; speed 2 x 0.66 = 1.32 gives 1.
TEST_F(AircraftDataTest, AircraftValues) {
  struct Case {
    std::vector<std::string> lines;
    std::string speed;
    int altitude, category;
    std::string family;
    int crew;
  } cases[] = {
      {{}, "300", 5000, 1, "1", 1},
      {{"[Airplane]", "cruise_speed=250", "cruise_alt=12000", "category=1", "unit_family=1", "crew=1"},
       "165",
       24000,
       1,
       "1",
       1},
      {{"cruise_speed=333"}, "219", 5000, 1, "1", 1},                              // 219.78 truncated
      {{"cruise_speed=250x knots", "cruise_alt=9000x"}, "165", 18000, 1, "1", 1},  // one less
      {{"cruise_speed=180", "cruise_speed=200"}, "132", 5000, 1, "1", 1},          // last line wins
      {{"category=2", "unit_family=1"}, "300", 5000, 2, "2", 1},                   // not a fighter: family 2
      {{"category=4", "category=1", "unit_family=1"}, "300", 5000, 1, "1", 1},
      {{"unit_family= 7 ", "crew= 3"}, "300", 5000, 1, "7", 3},
      {{"crew=10"}, "300", 5000, 1, "1", 10},
      {{"cruise_speed=9e99", "cruise_alt=9e99"}, "2147483647", 2147483647, 1, "1", 1},
      {{"cruise_speed=0", "cruise_speed=2", "cruise_alt=0", "cruise_alt=1"}, "1", 2, 1, "1", 1},  // the last
  };
  for (const Case& c : cases) {
    Aircraft("f4f", c.lines);
    // Row 0 is reused for every case, so each case checks values written over the previous case's.
    Row& row = q_.work.At(0);
    row.aircraft = "f4f";
    // The row starts marked missing with a stale name, to show that a found file clears both.
    row.aircraft_missing = true;
    row.missing_aircraft = "old";
    ASSERT_TRUE(PlaneInfo(q_, 0)) << ::testing::PrintToString(c.lines);
    EXPECT_EQ(row.speed, c.speed) << ::testing::PrintToString(c.lines);
    EXPECT_EQ(row.cruise_altitude, c.altitude) << ::testing::PrintToString(c.lines);
    EXPECT_EQ(row.category, c.category) << ::testing::PrintToString(c.lines);
    EXPECT_EQ(row.unit_family, c.family) << ::testing::PrintToString(c.lines);
    EXPECT_EQ(row.crew, c.crew) << ::testing::PrintToString(c.lines);
    EXPECT_FALSE(row.aircraft_missing);
    EXPECT_EQ(row.missing_aircraft, "");
    EXPECT_EQ(q_.face.title, "Getting Aircraft Information from DP");
  }
}

// A value that is no number stops with the conversion's message and names the
// description file and the line under it.
TEST_F(AircraftDataTest, BadNumbersStopWithTheConversionMessage) {
  // The fixed positions show in the messages: the speed value is three characters wide ("12ab"
  // becomes "12a"), and the crew value is characters 6 and 7 counted from the line's start.
  struct Case {
    std::string line, message;
  } cases[] = {
      {"cruise_speed=ab", "'ab' is not a valid floating point value"},
      {"cruise_speed=12ab", "'12a' is not a valid floating point value"},
      {"cruise_alt=", "'' is not a valid floating point value"},
      {"category=x", "'x' is not a valid integer value"},
      {"crew=a", "'a' is not a valid integer value"},
      {"  max_crew=10", "'_c' is not a valid integer value"},  // found anywhere, read in place
  };
  for (const Case& c : cases) {
    Aircraft("f4f", {"[Airplane]", c.line, "crew=1"});
    q_.work.At(1).aircraft = "f4f";
    EXPECT_EQ(testsupport::FailureShown([&] { PlaneInfo(q_, 1); }, "/sim"), c.message + "\naircraft/f4f/f4f.dp, line 2")
        << c.line;
  }
}

// A speed of 1 passes the number check but 1 x 0.66 truncates to 0, so the message asks for 2 or
// more; an altitude of 1 gives 2, so 1 is enough. When both are bad, the speed is named.
TEST_F(AircraftDataTest, ACruiseSpeedOrAltitudeOfZeroOrBelowStopsNamingTheAircraftTheFileAndTheValue) {
  const std::string file = "/sim\\aircraft\\f4f\\f4f.dp";
  const std::string speed = "The aircraft f4f cannot fly at the cruise speed ";
  const std::string speed_tail = " of " + file + ".  Please give it a cruise speed of 2 or more.";
  const std::string altitude = "The aircraft f4f cannot fly at the cruise altitude ";
  const std::string altitude_tail = " of " + file + ".  Please give it a cruise altitude of 1 or more.";
  struct Case {
    std::vector<std::string> lines;
    std::string message;
  } cases[] = {
      {{"cruise_speed=0"}, speed + "0" + speed_tail},
      {{"cruise_speed=-250"}, speed + "-250" + speed_tail},
      {{"cruise_speed=1"}, speed + "1" + speed_tail},                      // 0.66 truncated to 0
      {{"cruise_speed=250", "cruise_speed=0"}, speed + "0" + speed_tail},  // the last line's
      {{"cruise_alt=0"}, altitude + "0" + altitude_tail},
      {{"cruise_alt=-100"}, altitude + "-100" + altitude_tail},
      {{"cruise_speed=0", "cruise_alt=0"}, speed + "0" + speed_tail},
  };
  for (const Case& c : cases) {
    Aircraft("f4f", c.lines);
    q_.work.At(2).aircraft = "f4f";
    EXPECT_EQ(Message([&] { PlaneInfo(q_, 2); }), c.message) << ::testing::PrintToString(c.lines);
  }
}

// SBD_late.DP is taken over zz.dp by listing order, the upper-case extension still counts as a
// description file, and readme.txt is ignored.
TEST_F(AircraftDataTest, FindsTheFolderOrAnyDescriptionInItOrMarksTheAircraftMissing) {
  Write("/sim/aircraft/sbd/zz.dp", {"category=4"});
  Write("/sim/aircraft/sbd/SBD_late.DP", {"category=2"});
  Write("/sim/aircraft/sbd/readme.txt", {"category=9"});
  Row& row = q_.work.At(3);
  row.aircraft = "sbd";
  EXPECT_TRUE(PlaneInfo(q_, 3));
  EXPECT_EQ(row.category, 2);  // the first by listing order
  Write("/sim/aircraft/sbd/sbd.dp", {"category=3"});
  EXPECT_TRUE(PlaneInfo(q_, 3));
  EXPECT_EQ(row.category, 3);  // the folder's own file first

  // No folder: defaults, the mark, and the name for the picker.
  row.aircraft = "p51";
  // A name with no folder returns false and leaves the defaults in the row.
  EXPECT_FALSE(PlaneInfo(q_, 3));
  EXPECT_EQ(row.category, 1);
  EXPECT_EQ(row.speed, "300");
  EXPECT_TRUE(row.aircraft_missing);
  EXPECT_EQ(row.missing_aircraft, "p51");
  // An empty name is missing too, and leaves no name to replace, even with a
  // description file lying in the aircraft folder itself.
  Write("/sim/aircraft/stray.dp", {"category=2"});
  // Neither stray.dp nor a file named ".dp" is found for the empty name.
  Write("/sim/aircraft/.dp", {"category=2"});
  row.aircraft = "";
  EXPECT_FALSE(PlaneInfo(q_, 3));
  EXPECT_TRUE(row.aircraft_missing);
  EXPECT_EQ(row.missing_aircraft, "");
  EXPECT_EQ(Message([&] { CheckLongRange(q_, ""); }), "No dp found for .");
}

TEST_F(AircraftDataTest, ObjectAllegianceAndCategory) {
  // The last allegiance line wins, and characters 12 and 13 keep the trailing blank, giving "4 ".
  Write("/sim/objects_dp/aa_gun.dp", {"category=11", "allegiance=3", "allegiance=4 "});
  Write("/sim/ships/fletcher/fletcher.dp", {"category=5", "allegiance=3"});
  Write("/sim/aircraft/g4m/g4m.dp", {"category=2", "allegiance=4"});
  Write("/sim/aircraft/a6m/other.dp", {"category=1", "allegiance=4"});  // not looked at
  // For fletcher the objects_dp file is found first and is the only file read, so its missing
  // category line gives "" even though the ships file has one.
  Write("/sim/objects_dp/fletcher.dp", {"allegiance=12"});              // objects_dp first
  struct Case {
    std::string name, allegiance, category;
  } cases[] = {
      {"aa_gun", "4 ", "11"}, {"AA_GUN", "4 ", "11"}, {"fletcher", "12", ""}, {"g4m", "4", "2"},
      {"a6m", "", ""},        {"nothing", "", ""},    {"", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InfrastructureInfo(q_, c.name), c.allegiance) << c.name;
    EXPECT_EQ(CategoryInfo(q_, c.name), c.category) << c.name;
  }
}

// A payload needs both "gun" and "long range" in the line; the key itself must match case, while
// the keywords match in any case.
TEST_F(AircraftDataTest, LongRangeGunPayload) {
  struct Case {
    std::vector<std::string> lines;
    std::string code;
  } cases[] = {
      {{}, "0N"},
      {{"payload_name.01=Guns", "payload_name.02=Bombs long range"}, "0N"},
      {{"payload_name.03=Guns Long Range"}, "3D"},
      {{"payload_name.03=Guns long range", "payload_name.04=GUN LONG RANGE 2"}, "4D"},
      {{"payload_name.05=Kanonen mit hoher Reichweite"}, "5D"},
      {{"Payload_Name.03=Guns long range"}, "0N"},   // the key is case-sensitive
      {{"; gun long range payload_name.07"}, "gD"},  // 15th character, wherever the key is
  };
  for (const Case& c : cases) {
    Aircraft("a6m", c.lines);
    EXPECT_EQ(CheckLongRange(q_, "a6m"), c.code) << ::testing::PrintToString(c.lines);
  }
  EXPECT_EQ(Message([&] { CheckLongRange(q_, "ki43"); }), "No dp found for ki43.");
  EXPECT_EQ(Message([&] { GetPayload(q_, "ki43", "1", "2"); }), "No dp found for ki43.");
  // The long-range payload's number is no digit: its line is named.
  Aircraft("a6m", {"[weapons]", "payload_name.01=Bombs", "payload_name.0X=Guns long range"});
  EXPECT_EQ(testsupport::FailureShown([&] { GetPayload(q_, "a6m", "1", "2"); }, "/sim"),
            "'X' is not a valid integer value\naircraft/a6m/a6m.dp, line 3");
}

// Target codes are compared as text: "10" sorts below "3" and so counts as below 3, while "40"
// sorts above "4".
TEST_F(AircraftDataTest, PayloadChoiceByClassAndTarget) {
  const std::string gun6 = "payload_name.06=Guns long range";
  const std::string light2 = "payload_name.02=Bombs light";
  const std::string light_lr3 = "payload_name.03=Bombs light long range";
  const std::string medium3 = "payload_name.03=Bombs medium";
  const std::string heavy4 = "payload_name.04=Bombs heavy";
  const std::string torpedo5 = "payload_name.05=Torpedo";
  const std::string rockets7 = "payload_name.07=Rockets";
  struct Case {
    const char* what;
    std::vector<std::string> lines;
    std::string family, code, result;
  } cases[] = {
      {"fighter, light bombs: only rule 1", {light2, light_lr3}, "1", "2", "3B"},
      {"fighter, long-range light bombs: rank 5",
       {light_lr3, "payload_name.04=Bombs light long range"},
       "1",
       "2",
       "3B"},
      {"fighter, rockets need long range", {light2, rockets7}, "1", "2", "2B"},
      {"bomber vs task force", {light2, torpedo5}, "2", "5", "5T"},
      {"bomber vs airfield", {light2, torpedo5}, "2", "2", "2B"},
      {"bomber vs airfield, heavy", {light2, heavy4, torpedo5}, "2", "2", "4B"},
      {"heavy bombs only for family 2", {light2, heavy4}, "4", "2", "2B"},
      {"222: light bombs only", {light2, medium3, heavy4, torpedo5}, "2", "222", "2B"},
      {"code 3 is not below 3", {heavy4, light2}, "2", "3", "2B"},
      {"code 10 is below 3 as text", {heavy4, light2}, "2", "10", "4B"},
      {"code 10 is not above 4 as text", {torpedo5}, "2", "10", "0N"},
      {"code 40 is above 4 as text", {torpedo5}, "2", "40", "5T"},
      {"code 4 is not above 4", {torpedo5}, "2", "4", "0N"},
      {"rank 6 from the gun payload", {gun6, light2, medium3, rockets7}, "2", "2", "7R"},
      {"rank 6, heavy bombs still", {gun6, light2, heavy4}, "2", "2", "4B"},
      {"rank 6, nothing better", {gun6, light2, medium3}, "2", "2", "6D"},
      {"torpedo outranks heavy bombs", {torpedo5, heavy4}, "2", "5", "5T"},
      {"Italian: no long-range condition", {"payload_name.02=Bombe leggere", light2}, "1", "2", "2B"},
      {"Italian torpedo", {"payload_name.05=Siluro", light2}, "1", "7", "5T"},
      {"German light", {"payload_name.02=Leichte Bomben"}, "1", "2", "2B"},
      {"rule 15 takes medium bombs too",
       {"payload_name.03=Mittelschwere Bomben", "payload_name.04=Bombe pesanti"},
       "2",
       "2",
       "3B"},
      {"rule 15 not for fighters",
       {"payload_name.03=Mittelschwere Bomben", "payload_name.04=Bombe pesanti"},
       "1",
       "2",
       "3B"},
      {"lines without the key are not payloads", {"name=Bombs heavy 9", light2}, "2", "2", "2B"},
  };
  for (const Case& c : cases) {
    Aircraft("b5n", c.lines);
    EXPECT_EQ(GetPayload(q_, "b5n", c.family, c.code), c.result) << c.what;
  }
  // Each GetPayload call adds its name to the face's trace.
  EXPECT_EQ(q_.face.trace[2], "GetPayload Routine");
}

// Two Random(2) per payload line, before its keywords are tested: the first decides
// "razzi", the second "raketen".
TEST_F(AircraftDataTest, PayloadDrawsWithASeededGenerator) {
  // "[weapons]" and "name=payload" lack the key "payload_name", so only the three payload lines
  // draw, six draws in all.
  Aircraft("ju87",
           {"[weapons]", "payload_name.01=Guns", "payload_name.04=Razzi", "payload_name.05=Raketen", "name=payload"});
  int seen[2][2] = {{0, 0}, {0, 0}};
  for (std::uint32_t seed = 0; seed < 64; ++seed) {
    q_.random.set_seed(seed);
    // twin starts from the same seed and replays the draws GetPayload should make, so the expected
    // payload can be worked out for each seed.
    Random twin(seed);
    twin(2), twin(2);                 // the guns line
    const bool razzi = twin(2) == 0;  // the razzi line's first draw
    twin(2);
    twin(2);
    const bool raketen = twin(2) == 0;  // the raketen line's second draw
    // Razzi's line comes first and wins whenever its draw allows; raketen counts only when razzi's
    // did not.
    const std::string expected = razzi ? "4R" : raketen ? "5R" : "0N";
    EXPECT_EQ(GetPayload(q_, "ju87", "2", "2"), expected) << seed;
    // Equal seeds afterwards show that exactly six draws were made, none for lines without the
    // key.
    EXPECT_EQ(q_.random.seed(), twin.seed()) << seed;
    ++seen[razzi][raketen];
  }
  // Each of the four razzi and raketen outcomes occurs for some of the 64 seeds, so both draws are
  // exercised.
  for (auto& row : seen)
    for (int n : row) EXPECT_GT(n, 0);
}

}  // namespace
}  // namespace qzd
