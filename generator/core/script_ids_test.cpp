// Tests of the script blocks' ids and names: an owner's number is kept while it is free.
#include "generator/core/script_ids.h"

#include <gtest/gtest.h>

#include "generator/core/work_state.h"

namespace qzd {
namespace {

TEST(ScriptIds, AnIdIsKeptWhileFreeAndMovesAboveEveryOwnersNumberWhenTaken) {
  ScriptIds ids;
  struct Case {
    ScriptIds::Kind kind;
    int wanted, given;
  } cases[] = {
      {ScriptIds::kTrigger, 434, 434},    // a strike's warp trigger
      {ScriptIds::kTrigger, 434, 10000},  // a unit's moving trigger of the same number
      {ScriptIds::kTrigger, 10001, 10001}, {ScriptIds::kTrigger, 434, 10002},  // past an owner's number already there
      {ScriptIds::kTrigger, 10000, 10003}, {ScriptIds::kArea, 434, 434},  // the kinds keep apart: the goal's 9999 in
                                                                          // each
      {ScriptIds::kEvent, 9999, 9999},     {ScriptIds::kAction, 9999, 9999},  {ScriptIds::kAction, 9999, 10000},
  };
  for (const Case& c : cases) EXPECT_EQ(ids.Take(c.kind, c.wanted), c.given) << c.kind << " " << c.wanted;
  ids.Clear();
  EXPECT_EQ(ids.Take(ScriptIds::kTrigger, 434), 434);
  EXPECT_EQ(ids.Take(ScriptIds::kTrigger, 434), 10000);
}

TEST(ScriptIds, ANameIsKeptWhileFreeAndOtherwiseNumbered) {
  ScriptIds ids;
  EXPECT_EQ(ids.TakeName("Event134"), "Event134");
  EXPECT_EQ(ids.TakeName("Event134"), "Event134_2");
  EXPECT_EQ(ids.TakeName("Event134_3"), "Event134_3");
  EXPECT_EQ(ids.TakeName("Event134"), "Event134_4");
  EXPECT_EQ(ids.TakeName("Trigger434"), "Trigger434");
  // A new script starts with every id and name free.
  MissionScript script;
  script.Reset();
  EXPECT_EQ(script.NameLine("Event134"), "name \"Event134\"");
  EXPECT_EQ(script.NameLine("Event134"), "name \"Event134_2\"");
  EXPECT_EQ(script.Id(ScriptIds::kTrigger, 434), 434);
  script.Reset();
  EXPECT_EQ(script.NameLine("Event134"), "name \"Event134\"");
  EXPECT_EQ(script.Id(ScriptIds::kTrigger, 434), 434);
}

}  // namespace
}  // namespace qzd
