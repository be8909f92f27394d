// The script file of a large mission: on the sample campaign grown to the formats' limits
// (65 rows, every task force at sea: some 200 ships and 100 aircraft), with Action Warp
// off (every strike writes its warp switch-off blocks, numbered by its row, beside the
// blocks numbered by its units) and every squadron flying, Mission.dyn holds no two
// blocks of one kind under one id and no two blocks under one name, and every trigger,
// action and area is used by exactly one block, so each reference names the block its
// writer meant.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "bench/grown_inputs.h"
#include "generator/core/qzd.h"
#include "generator/pipeline/pipeline.h"
#include "generator/simulator/nations.h"
#include "platform/textlines.h"
#include "testsupport/sample_folder_fixture.h"

namespace qzd {
namespace {

// What a script file holds: per kind the ids of its blocks, the names of all blocks, and
// per kind the ids that other blocks refer to (triggers by "input id", actions by
// "action { id", areas by "area enter id" and "area inside id").
struct ScriptCensus {
  std::map<std::string, std::map<int, int>> ids;   // kind -> id -> blocks
  std::map<std::string, int> names;                // name line -> blocks
  std::map<std::string, std::map<int, int>> uses;  // kind -> id -> references
};

int NumberAfter(const std::string& line, const std::string& key) {
  return std::stoi(line.substr(line.find(key) + key.size()));
}

ScriptCensus Census(const std::vector<std::string>& lines) {
  ScriptCensus c;
  for (const std::string& line : lines) {
    for (const char* kind : {"area", "trigger", "event", "action"})
      if (line.starts_with(std::string(kind) + " id ")) ++c.ids[kind][NumberAfter(line, " id ")];
    if (line.starts_with("name ")) ++c.names[line];
    if (line.starts_with("input id ")) {
      ++c.uses["trigger"][NumberAfter(line, "input id ")];
      if (line.find(" and id ") != std::string::npos) ++c.uses["trigger"][NumberAfter(line, " and id ")];
    }
    if (line.starts_with("action { id ")) ++c.uses["action"][NumberAfter(line, "action { id ")];
    if (line.starts_with("area enter id ")) ++c.uses["area"][NumberAfter(line, "area enter id ")];
    if (line.starts_with("area inside id ")) ++c.uses["area"][NumberAfter(line, "area inside id ")];
  }
  return c;
}

using GrownMissionScript = SampleFolderTest;

TEST_F(GrownMissionScript, NoTwoBlocksShareAnIdOrANameAndEveryReferenceNamesItsOwnBlock) {
  bench::GrowCampaign(*host, tmp.At("sim"));
  q.settings.pilot_log_path = q.settings.main_folder + "PilotLog\\Briggs.log";
  q.settings.action_warp = false;
  q.settings.squadron_density = 0;  // Full
  CountryCfg(q);
  int moved = 0;  // blocks whose owner's number an earlier block held
  for (const unsigned seed : {7919u, 15838u, 23757u}) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    q.random.set_seed(seed);
    MissionButtonClick(q);
    if (seed == 7919u) {  // the first generation: the grown campaign as it is made
      const auto mission = platform::ReadLines(*host, q.settings.MainFile("campaigns\\Mission.mis"));
      EXPECT_EQ(std::count(mission.begin(), mission.end(), "type=ground"), bench::kTaskForces)
          << "every task force of the grown campaign reaches the mission";
    }
    ScriptCensus c = Census(platform::ReadLines(*host, q.settings.MainFile("campaigns\\Mission.dyn")));
    ASSERT_GT(c.ids.at("trigger").size(), 200u);  // a mission of some 100 aircraft and more
    ASSERT_GT(c.ids.at("area").size(), 10u);      // strikes with their warp switch-off
    for (const auto& [kind, ids] : c.ids)
      for (const auto& [id, blocks] : ids) EXPECT_EQ(blocks, 1) << kind << " id " << id;
    for (const auto& [name, blocks] : c.names) EXPECT_EQ(blocks, 1) << name;
    for (const auto& [kind, ids] : c.ids) moved += static_cast<int>(std::distance(ids.lower_bound(10000), ids.end()));
    for (const char* kind : {"area", "trigger", "action"}) {
      for (const auto& [id, blocks] : c.ids.at(kind)) EXPECT_EQ(c.uses[kind][id], 1) << kind << " id " << id;
      for (const auto& [id, uses] : c.uses.at(kind)) EXPECT_EQ(c.ids.at(kind).count(id), 1u) << kind << " id " << id;
    }
  }
  EXPECT_GT(moved, 0);  // the campaign's numbers did meet
}

}  // namespace
}  // namespace qzd
