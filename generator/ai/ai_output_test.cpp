// Unit-type registration and the aircraft units of the AI flights.
#include "generator/ai/ai_output.h"

#include <gtest/gtest.h>

namespace qzd {
namespace {

// Counter 2 gives the next new name number 3, written as section 4 with type_id 3804. Registering
// "a6m2" again returns 3 and writes nothing, so the counter stops at 4 and the text holds exactly
// two sections.
TEST(RegisterAircraftTypeTest, SameAircraftSharesOneSectionAndNewOnesFollowTheShipTypes) {
  SectionCounters c;
  c.unit_type_counter = 2;  // three ship types took sections 1 to 3
  std::string text;
  EXPECT_EQ(RegisterAircraftType(c, text, "a6m2", "1"), 3);
  EXPECT_EQ(RegisterAircraftType(c, text, "g4m1", "2"), 4);
  EXPECT_EQ(RegisterAircraftType(c, text, "a6m2", "1"), 3);
  EXPECT_EQ(c.unit_type_counter, 4);
  EXPECT_EQ(text,
            "[unit_type.4]\r\ntype_id=3804\r\nunit_family=1\r\nname=a6m2\r\n\r\n"
            "[unit_type.5]\r\ntype_id=3805\r\nunit_family=2\r\nname=g4m1\r\n\r\n");
}

// Matching is whole-name and case-sensitive. After "a6m2" takes 0 from fresh counters, the
// upper-case "A6M2" and the prefix "a6m" each get a number of their own, 1 and 2.
TEST(RegisterAircraftTypeTest, NameMatchIsExact) {
  SectionCounters c;
  std::string text;
  EXPECT_EQ(RegisterAircraftType(c, text, "a6m2", "1"), 0);
  EXPECT_EQ(RegisterAircraftType(c, text, "A6M2", "1"), 1);
  EXPECT_EQ(RegisterAircraftType(c, text, "a6m", "1"), 2);
}

// From counter 62, the five new names take 63 to 67, crossing 64, and each number still reads back
// its own name. A repeat of "plane4" finds 67 instead of a new number.
TEST(RegisterAircraftTypeTest, TypesBeyondSixtyFourKeepTheirNames) {
  SectionCounters c;
  c.unit_type_counter = 62;
  std::string text;
  for (int i = 0; i < 5; ++i) EXPECT_EQ(RegisterAircraftType(c, text, "plane" + std::to_string(i), "1"), 63 + i);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(c.aircraft_types.Get(63 + i), "plane" + std::to_string(i));
  EXPECT_EQ(RegisterAircraftType(c, text, "plane4", "1"), 67);
}

// Slot k's skill and aggression end up in plane k's unit lines: plane 1 of this squadron writes
// aggression=2.
Row Squadron() {
  Row row;
  row.name = "Tainan Kokutai";
  row.allegiance_line = "allegiance=4";
  row.slots[0].name = "Saburo Sakai";
  row.slots[0].skill = 3;
  row.slots[0].aggression = 1;
  row.slots[1].name = "Toshio Kimura";
  row.slots[1].skill = 3;
  row.slots[1].aggression = 2;
  return row;
}

// With counter 4, plane 1 becomes unit 5. Trigger 5 watches its health, trigger 305 its speed,
// event 205 needs both, and action 105 reports slot 1's pilot shot down. Reset gives each script
// text its heading first.
TEST(AppendAircraftUnitTest, UnitLinesAndLossScripts) {
  SectionCounters c;
  c.unit_counter = 4;
  std::string air;
  MissionScript script;
  script.Reset();
  EXPECT_EQ(AppendAircraftUnit(c, air, script, Squadron(), 3, 1, true), 5);
  EXPECT_EQ(air,
            "[unit.5]\r\nid=9083\r\ntype_id=3804\r\nname=%name_string.5%\r\nallegiance=4\r\nskill=3\r\n"
            "aggression=2\r\n");
  EXPECT_EQ(c.unit_names.Get(5), "Toshio Kimura");
  EXPECT_EQ(script.triggers,
            "# TRIGGERS\r\n\r\n"
            "trigger id 5\r\n{\r\nname \"Trigger5\"\r\nunit 9083\r\nunit_health le 1\r\n}\r\n\r\n"
            "trigger id 305\r\n{\r\nname \"Speed5\"\r\nunit 9083\r\nspeed gt 0\r\n}\r\n\r\n");
  EXPECT_EQ(
      script.events,
      "# EVENTS\r\n\r\n"
      "event id 205\r\n{\r\nname \"Event5\"\r\ninput id 5 and id 305\r\naction { id 105}\r\ndesc \"\"\r\n}\r\n\r\n");
  EXPECT_EQ(script.actions,
            "# ACTIONS\r\n\r\n"
            "action id 105\r\n{\r\ntype debrief_text\r\nstring \"Toshio Kimura was shot down.\"\r\n}\r\n\r\n");
}

// From default counters the two planes become units 0 and 1, named by squadron and k + 1; that
// name also goes into the debrief line.
TEST(AppendAircraftUnitTest, WithoutPilotNamesUnitsAreNamedAfterTheSquadron) {
  SectionCounters c;
  std::string air;
  MissionScript script;
  for (int k = 0; k < 2; ++k) AppendAircraftUnit(c, air, script, Squadron(), 0, k, false);
  EXPECT_EQ(c.unit_names.Get(0), "Tainan Kokutai 1");
  EXPECT_EQ(c.unit_names.Get(1), "Tainan Kokutai 2");
  EXPECT_NE(script.actions.find("string \"Tainan Kokutai 2 was shot down.\""), std::string::npos);
}

// Units 64 and 65 keep the pilot names of slots 0 and 1.
TEST(AppendAircraftUnitTest, UnitNumbersPastSixtyFourKeepTheirOwnNames) {
  SectionCounters c;
  c.unit_counter = 63;
  std::string air;
  MissionScript script;
  for (int k = 0; k < 2; ++k) AppendAircraftUnit(c, air, script, Squadron(), 0, k, true);
  EXPECT_EQ(c.unit_names.Get(64), "Saburo Sakai");
  EXPECT_EQ(c.unit_names.Get(65), "Toshio Kimura");
}

}  // namespace
}  // namespace qzd
