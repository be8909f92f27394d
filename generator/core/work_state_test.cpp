// Tests of the work state: the row bound, numbered names, resets.
#include "generator/core/work_state.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "testsupport/failure_of.h"

namespace qzd {
namespace {

// The loop fills every row the table allows, so current_row ends at the last index. One more
// NewRow must fail with a message naming the 65-row limit and leave current_row where it was.
TEST(WorkState, RowTableRefusesTheSixtySixthRowWithTheLimit) {
  WorkState w;
  for (int i = 0; i < kRows; ++i) w.NewRow().name = "row " + std::to_string(i);
  EXPECT_EQ(w.current_row, kRows - 1);
  EXPECT_EQ(w.At(64).name, "row 64");
  try {
    w.NewRow();
    FAIL() << "a 66th row was taken";
  } catch (const platform::Failure& f) {
    EXPECT_NE(std::string(f.what()).find("65 rows"), std::string::npos) << f.what();
  }
  EXPECT_EQ(w.current_row, kRows - 1);
  // Both ends of the index range are checked: 65, one past the last filled row, and -1 both fail.
  EXPECT_THROW(w.At(65), platform::Failure);
  EXPECT_THROW(w.At(-1), platform::Failure);
}

TEST(WorkState, UnitNamesGrowAndKeepEveryName) {
  UnitNames names;
  // 150 names go past the 65 rows, so Set must grow the table rather than stop at the row limit.
  // Get outside the filled range (150, or a negative number) gives an empty name instead of
  // failing, while Set refuses a negative number.
  for (int n = 0; n < 150; ++n) names.Set(n, "Pilot " + std::to_string(n));
  EXPECT_EQ(names.Get(0), "Pilot 0");
  EXPECT_EQ(names.Get(64), "Pilot 64");
  EXPECT_EQ(names.Get(65), "Pilot 65");
  EXPECT_EQ(names.Get(149), "Pilot 149");
  EXPECT_EQ(names.Get(150), "");
  EXPECT_EQ(names.Get(-1), "");
  EXPECT_THROW(names.Set(-1, "x"), platform::Failure);
}

TEST(WorkState, TypeNamesFindTheLastEqualEntry) {
  TypeNames types;
  types.Set(0, "a6m2");
  types.Set(1, "g4m1");
  // Entry 70 leaves a gap after entry 1. FindLast gives the highest number whose name is equal.
  // The comparison is case-sensitive, so "A6M2" finds nothing and gives -1.
  types.Set(70, "a6m2");
  EXPECT_EQ(types.FindLast("a6m2"), 70);
  EXPECT_EQ(types.FindLast("g4m1"), 1);
  EXPECT_EQ(types.FindLast("A6M2"), -1);
}

TEST(WorkState, ANegativeNumberHasNoNameEntry) {
  UnitNames units;
  TypeNames types;
  EXPECT_EQ(testsupport::FailureOf([&] { units.Set(-2, "x"); }), "Unit number -2 has no name entry.");
  EXPECT_EQ(testsupport::FailureOf([&] { types.Set(-1, "x"); }), "Unit type number -1 has no name entry.");
  // The failed Set must not have grown the table, so its size stays 0.
  EXPECT_EQ(units.size(), 0);
}

TEST(WorkState, GenerationResetClearsNamesAndTextsAndStartsTheScriptBlocks) {
  WorkState w;
  w.unit_names.Set(3, "Old");
  w.objective = "old objective";
  w.NewRow();
  w.unit_counter = 7;
  // The reset clears names and texts and sets both current_row and unit_counter back to -1. It
  // restarts the script with its four section headers, each followed by an empty line, all ended
  // by CR LF.
  w.ResetForGeneration();
  EXPECT_EQ(w.unit_names.size(), 0);
  EXPECT_EQ(w.objective, "");
  EXPECT_EQ(w.current_row, -1);
  EXPECT_EQ(w.unit_counter, -1);
  EXPECT_EQ(w.script.Text(), "# AREAS\r\n\r\n# TRIGGERS\r\n\r\n# EVENTS\r\n\r\n# ACTIONS\r\n\r\n");
}

TEST(WorkState, ScriptBlockSyntax) {
  // ScriptBlock writes the header, an opening brace, one line per entry and a closing brace, each
  // ended by CR LF, then one empty line. Quoted wraps its text in double quotes.
  EXPECT_EQ(ScriptBlock("trigger id 4", {"name " + Quoted("Trigger4"), "unit 1004", "unit_health le 1"}),
            "trigger id 4\r\n{\r\nname \"Trigger4\"\r\nunit 1004\r\nunit_health le 1\r\n}\r\n\r\n");
}

}  // namespace
}  // namespace qzd
