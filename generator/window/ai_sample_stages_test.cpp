// The AI planning on the sample campaign through the main window: over a few seeds and a
// dozen generations each (the campaign a player flies for a few weeks), every kind of AI
// mission is planned at least once, the escorts among them: a fighter squadron escorting a
// strike of its own airfield, and one sent with the player's flight.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "generator/core/qzd.h"
#include "generator/window/main_form.h"
#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

// The kind of mission a planned AI row flies, told from its plan.
std::string Kind(const Qzd& q, int b) {
  const Row& row = q.work.At(b);
  const SquadronPlan& p = row.plan;
  const std::string& t = p.target_name;
  const bool carrier = p.home_airfield >= 0 && p.home_airfield <= q.airfields.LastIndex() &&
                       q.airfields.entries[static_cast<std::size_t>(p.home_airfield)].carrier_flag == "Y";
  if (t == "Base CAP") return carrier ? "carrier patrol" : "patrol";
  if (t.rfind("Escort ", 0) == 0) return "escort";
  if (t == "Transfer") return "long-range patrol";
  if (t.rfind("Transfer to ", 0) == 0) return p.mission_state == 2 ? "bug-out" : "transfer";
  for (int m = 0; m <= q.work.last_taskforce_row; ++m)
    if (q.work.At(m).name == t) return "ship strike";
  return "base strike";
}

TEST(SampleAiPlanning, EveryKindOfMissionOverAFewGenerations) {
  std::set<std::string> kinds;
  for (const std::uint32_t seed : {1u, 2u, 3u, 4u, 7u}) {
    SCOPED_TRACE(seed);
    testsupport::TempFolder tmp;
    tmp.CopyTree(std::string(SUITE_SOURCE_DIR) + "/sample", "sim");
    std::unique_ptr<platform::Host> host = platform::NewDiskHost();
    std::vector<std::string> ini = platform::ReadLines(*host, tmp.At("sim/qzd.ini"));
    ini.at(1) = tmp.At("sim") + "\\PilotLog\\Briggs.log";
    platform::WriteLines(*host, tmp.At("sim/qzd.ini"), ini);
    host->SetCurrentFolder(tmp.At("sim"));
    formkit::Application app(*host, "QZD.exe");
    MainForm form(app);
    form.seed_random = [seed](Random& r) { r.set_seed(seed); };
    form.Activate();
    for (int g = 0; g < 12; ++g) {
      form.MissionButton.Click();
      for (const auto& box : app.recorded_boxes().shown) ADD_FAILURE() << box.title << ": " << box.text;
      ASSERT_EQ(form.Panel1.caption.substr(0, 20), "Mission Generated:  ");
      const Qzd& q = form.core;
      for (int b = q.work.last_taskforce_row + 1; b < q.work.player_row; ++b)
        if (q.work.At(b).plan.active == 1) kinds.insert(Kind(q, b));
      if (q.work.escort_row != kNoRow) kinds.insert("player's escort");
      if (q.work.intercept_row != kNoRow) kinds.insert("player's interception");
    }
  }
  EXPECT_EQ(kinds,
            (std::set<std::string>{"base strike", "bug-out", "carrier patrol", "escort", "long-range patrol", "patrol",
                                   "player's escort", "player's interception", "ship strike", "transfer"}));
}

}  // namespace
}  // namespace qzd
