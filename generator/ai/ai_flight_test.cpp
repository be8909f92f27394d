// The AI flights as the mission files hold them: a golden fragment of a patrol, a strike
// with its escort, a transfer and a hostile patrol held back; then the output rules one
// by one on planned rows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "generator/ai/ai_output.h"
#include "generator/ai/ai_planning.h"
#include "testsupport/ai_world_fixture.h"
#include "testsupport/failure_of.h"
#include "testsupport/seed_for.h"

namespace qzd {
namespace {

// Read in binary mode, so the CR LF line ends of a golden compare byte for byte.
std::string ReadSource(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Compares with testdata/<name>; SUITE_UPDATE_GOLDEN=1 writes the file instead.
void ExpectGolden(const std::string& name, const std::string& actual) {
  const std::string file = std::string(SUITE_SOURCE_DIR) + "/generator/ai/testdata/" + name;
  // Any value of the variable turns on writing, not only 1; the golden is then written and nothing
  // is compared.
  if (std::getenv("SUITE_UPDATE_GOLDEN")) {
    std::ofstream(file, std::ios::binary) << actual;
    return;
  }
  // Streaming the name makes a failing comparison say which golden differs.
  EXPECT_EQ(actual, ReadSource(file)) << name;
}

using AiFlights = AiWorld;

TEST_F(AiFlights, PatrolStrikeWithEscortTransferAndHeldBackPatrol) {
  // Henderson, Fighter Two and Buin, with an enemy task force near Henderson.
  q_.airfields.entries.resize(3);
  AddTaskforce("Tokyo Express", -1,
               {{"S9* 10.00", "E159* 40.00"}, {"S9* 20.00", "E159* 50.00"}, {"S9* 25.00", "E159* 55.00"}});
  AddSquadron("VMSB-231", "sbd3", "Henderson");
  AddSquadron("VMF-121", "f4f4", "Henderson");
  AddSquadron("VMF-223", "f4f4", "Henderson");
  // A flight_size of 1 gives two planes, since the output writes flight_size + 1 units.
  AddSquadron("VMJ-253", "c47", "Henderson").plan.flight_size = 1;
  AddSquadron("Tainan", "zero", "Buin", 4).plan.flight_size = 1;
  AddSquadron("VMF-212", "f4f4", "Henderson").start_date = "01/01/1943";  // the player's row
  q_.settings.pilot_names = false;
  q_.settings.action_warp = false;
  // A fixed seed keeps the planner's random choices, and so both goldens, the same from run to
  // run.
  q_.random.set_seed(3);
  AiPlanning(q_);
  ExpectGolden("flights.mis", q_.work.air_text + q_.work.unit_type_text);
  ExpectGolden("flights.dyn", q_.work.script.Text());
  const char* const targets[] = {"Tokyo Express",           "Escort 1", "Base CAP",
                                 "Transfer to Fighter Two", "Base CAP", "Base CAP"};
  // Rows 1 to 6 are checked; row 0's target is not checked here.
  for (int b = 1; b < 7; ++b) EXPECT_EQ(Plan(b).target_name, targets[b - 1]);
  EXPECT_EQ(q_.work.ai_briefing,
            "VMSB-231 flying a strike against Tokyo Express.  VMF-121 flying an escort mission for VMSB-231.  VMF-223 "
            "flying a combat air patrol over Henderson.  VMJ-253 is transfering from Henderson to Fighter Two.  "
            "VMF-212 flying a combat air patrol over Henderson.  ");
}

TEST_F(AiFlights, LargeFlyingBoatFormationSpreadsHalfAgainWider) {
  // Category 5 gives formation_type=8, and the bomber table is scaled by 1.5.
  Row& row = AddSquadron("Toko Kokutai", "h6k", "Rabaul", 4);
  row.plan.flight_size = 7;
  ASSERT_TRUE(PlanRow(0));
  AiFlightOutput(q_, 0, s_);
  const std::string& t = q_.work.air_text;
  EXPECT_NE(t.find("formation_type=8\r\n"), std::string::npos);
  // Slot 4: table offsets -1000,-1000 times 1.5 give -1500,-1500, and the height is -10 times 4;
  // the id is 9078 plus unit 4.
  EXPECT_NE(t.find("unit_id_position.4=9082,0,-1500,-1500,-40\r\n"), std::string::npos);
  // Slot 7: -900 times 1.5 gives -1350, -2000 times 1.5 gives -3000, and the height is -70, with
  // id 9085 for unit 7.
  EXPECT_NE(t.find("unit_id_position.7=9085,0,-1350,-3000,-70\r\n"), std::string::npos);
  // Eight units numbered from 0 leave the counter at 7.
  EXPECT_EQ(q_.work.unit_counter, 7);
}

TEST_F(AiFlights, WarpSwitchOffOnlyWithActionWarpUnchecked) {
  for (bool warp : {true, false}) {
    ResetWork();
    AddSquadron("VMSB-141", "sbd3", "Fighter Two");
    q_.settings.action_warp = warp;
    ASSERT_TRUE(PlanRow(0));
    AiFlightOutput(q_, 0, s_);
    // 256 is the directive of a payload of kind B that is not a transfer, which counts as an
    // attack.
    EXPECT_EQ(Plan(0).directive, "256");
    // The disable_warp block is absent exactly when action warp is on.
    EXPECT_EQ(q_.work.script.areas.find("type disable_warp") == std::string::npos &&
                  q_.work.script.actions.find("type disable_warp") == std::string::npos,
              warp);
  }
}

TEST_F(AiFlights, AFlightStartingAtItsBaseNeedsAWholeBaseAltitude) {
  // A start at the base adds (b + 1) * 500 to the integer parsed from base_alt, so a decimal
  // altitude fails there.
  Field(0).base_alt = "8.5";
  AddSquadron("VMSB-231", "sbd3", "Henderson");
  ASSERT_TRUE(PlanRow(0));
  EXPECT_EQ(testsupport::FailureOf([&] { AiFlightOutput(q_, 0, s_); }), "'8.5' is not a valid integer value");
}

TEST_F(AiFlights, UnitNamesWithPilotNamesCheckedAreThePilots) {
  AddSquadron("VMF-121", "f4f4", "Henderson");
  ASSERT_TRUE(PlanRow(0));
  AiFlightOutput(q_, 0, s_);
  EXPECT_EQ(q_.work.unit_names.Get(0), "VMF-121 pilot 0");
  EXPECT_EQ(q_.work.unit_names.Get(3), "VMF-121 pilot 3");
  // Four units, numbered 0 to 3.
  EXPECT_EQ(q_.work.unit_counter, 3);
}

}  // namespace
}  // namespace qzd
