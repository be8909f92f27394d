// KORVANE's finished files byte for byte on missions of every size: the sample's
// missions, the hand-made one repeated, and the grown missions of the speed
// measurements, each run with a few answers. The files a run leaves (Mission.mis, TIME,
// capcfg) and the boxes shown are compared by length and 64-bit FNV-1a hash with the
// ones recorded from the program as it stands, so a change in how the passes read,
// split or write their files shows here as soon as one byte moves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/grown_inputs.h"
#include "platform/digest.h"
#include "testsupport/korvane_run_fixture.h"

namespace korvane {
namespace {

using namespace fixtures;

using platform::Digest;

std::string SampleMission(const std::string& name) {
  return platform::NewDiskHost()->ReadFile(std::string(SUITE_SOURCE_DIR) + "/sample/missions/" + name);
}

// The hand-made mission with its flights repeated `times` times.
std::string Repeated(int times) {
  const std::string basic = Basic();
  const std::size_t units = basic.find("[unit.");
  const std::size_t types = basic.find("[unit_type");
  std::string grown = basic.substr(0, units);
  for (int i = 0; i < times; ++i) grown += basic.substr(units, types - units);
  return grown + basic.substr(types);
}

// The hand-made mission with its line ends made `end`, and the bytes of `tail` after
// its waypoint paths.
std::string Reshaped(const std::string& end, const std::string& tail = "") {
  std::string text;
  for (const std::string& line : platform::SplitLines(Basic())) text += line + end;
  if (!tail.empty()) text.insert(text.find("[waypoint_path.1]"), tail);
  return text;
}

struct Case {
  std::string name;
  std::string (*mission)();
  std::string keys;
  // Digests of the files left (Mission.mis, TIME, capcfg) and of the boxes shown.
  std::vector<std::string> expected;
};

TEST_F(KorvaneRun, FinishedFilesByteForByteOnMissionsOfEverySize) {
  const std::string patrols_1 = "\r1\r" + std::string(200, '\r');
  const std::string patrols_3 = "\r3\r" + std::string(200, '\r');
  // One patrol a base, the player's payloads 4 then kept.
  const std::string payloads = "\r1\r\r\r4\r" + std::string(200, '\r');
  const std::vector<Case> cases = {
      {"sample Installations",
       [] { return SampleMission("Installations.mis"); },
       patrols_1,
       {"2149 652bd51688938e6f", "12 610faa34c33f1304", "5 c4eef4f197d58d99", "0 cbf29ce484222325"}},
      {"sample SlotTaskForces",
       [] { return SampleMission("SlotTaskForces.mis"); },
       patrols_3,
       {"4111 fa66b8b2be586953", "12 610faa34c33f1304", "5 5a9ae8dfb16a7e1b", "0 cbf29ce484222325"}},
      {"hand-made",
       [] { return Basic(); },
       payloads,
       {"8057 6a39cb9af238fdfc", "12 610faa34c33f1304", "5 c4eef4f197d58d99", "0 cbf29ce484222325"}},
      {"hand-made x7",
       [] { return Repeated(7); },
       patrols_1,
       {"44854 74886c562d77c393", "12 610faa34c33f1304", "5 c4eef4f197d58d99", "0 cbf29ce484222325"}},
      {"hand-made x7, 3 patrols",
       [] { return Repeated(7); },
       patrols_3,
       {"44894 86198c3d19e63ab4", "12 610faa34c33f1304", "5 5a9ae8dfb16a7e1b", "0 cbf29ce484222325"}},
      {"grown 1",
       [] { return bench::MissionText(1); },
       patrols_1,
       {"2454 da1337758f3b7887", "12 610faa34c33f1304", "5 c4eef4f197d58d99", "0 cbf29ce484222325"}},
      {"grown 7",
       [] { return bench::MissionText(7); },
       patrols_1,
       {"11593 e2817bab9bc56735", "12 610faa34c33f1304", "5 c4eef4f197d58d99", "0 cbf29ce484222325"}},
      {"grown 7, 3 patrols",
       [] { return bench::MissionText(7); },
       patrols_3,
       {"11593 e2817bab9bc56735", "12 610faa34c33f1304", "5 5a9ae8dfb16a7e1b", "0 cbf29ce484222325"}},
      {"grown 20",
       [] { return bench::MissionText(20); },
       payloads,
       {"31545 ef28b377c4bf41de", "12 610faa34c33f1304", "5 c4eef4f197d58d99", "0 cbf29ce484222325"}},
      {"grown 55",
       [] { return bench::MissionText(bench::kMaxFlights); },
       patrols_1,
       {"85652 da8a6d9567c9fde4", "12 610faa34c33f1304", "5 c4eef4f197d58d99", "0 cbf29ce484222325"}},
      {"grown 55, 3 patrols",
       [] { return bench::MissionText(bench::kMaxFlights); },
       patrols_3,
       {"85652 da8a6d9567c9fde4", "12 610faa34c33f1304", "5 5a9ae8dfb16a7e1b", "0 cbf29ce484222325"}},
      // Line ends of every kind, and a byte 26 that ends the mission early.
      {"hand-made, LF",
       [] { return Reshaped("\n"); },
       payloads,
       {"8057 6a39cb9af238fdfc", "12 610faa34c33f1304", "5 c4eef4f197d58d99", "0 cbf29ce484222325"}},
      {"hand-made, LF CR",
       [] { return Reshaped("\n\r"); },
       patrols_1,
       {"8057 9e2fcfbf0da58dc1", "12 610faa34c33f1304", "5 c4eef4f197d58d99", "0 cbf29ce484222325"}},
      {"hand-made, CR",
       [] { return Reshaped("\r"); },
       patrols_1,
       {"8057 9e2fcfbf0da58dc1", "12 610faa34c33f1304", "5 c4eef4f197d58d99", "0 cbf29ce484222325"}},
      {"hand-made, 26 in a line",
       [] { return Reshaped("\r\n", "x\x1ay\r\n"); },
       patrols_1,
       {"8118 a670aa889400af4d", "12 496b904ca464ddd1", "5 c4eef4f197d58d99", "74 3194f733c5f0479f"}},
      {"hand-made, 26 at a line start",
       [] { return Reshaped("\r\n", "\x1a\r\n"); },
       patrols_1,
       {"8116 3849c354bb808304", "12 496b904ca464ddd1", "5 c4eef4f197d58d99", "74 3194f733c5f0479f"}},
      // Flights past the flight table: the steps' boxes, and what the run leaves after them.
      {"hand-made x9",
       [] { return Repeated(9); },
       patrols_1,
       {"57777 2ff41315418c6951", "12 496b904ca464ddd1", "5 c4eef4f197d58d99", "61 e7923e3b886900d0"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Mission(c.mission());
    host_->WriteFile("TIME", "time=09:00\r\n");
    Run(c.keys);
    std::vector<std::string> digests;
    for (const char* name : {"Mission.mis", "TIME", "capcfg"})
      digests.push_back(host_->FileExists(name) ? Digest(host_->ReadFile(name)) : "missing");
    std::string boxes;
    for (const std::string& box : window_->Boxes()) boxes += box + "\n";
    digests.push_back(Digest(boxes));
    std::string shown;
    for (const std::string& d : digests) shown += (shown.empty() ? "\"" : ", \"") + d + "\"";
    EXPECT_EQ(digests, c.expected) << "{" << shown << "}\n" << boxes;
  }
}

}  // namespace
}  // namespace korvane
