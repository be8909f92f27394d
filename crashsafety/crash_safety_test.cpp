// QZD killed at every moment at which it changes a file, each kill followed by an
// uninterrupted run, and run on a disk that fills up at each of its writes in turn
// (crashsafety/kill_harness.h, crashsafety/full_disk.h), on copies of the sample: its
// generation and task-force import.
#include <gtest/gtest.h>

#include <string>

#include "crashsafety/full_disk.h"
#include "crashsafety/kill_harness.h"
#include "platform/textlines.h"

namespace crashsafety {
namespace {

constexpr const char* kCampaign = "qzd_campaign/Guadalcanal";

Problems QzdChecks(const Files& start, const Files& end) {
  Problems problems = FilesLostOrEmptied(start, end);
  const Problems records = CampaignRecordsChanged(start, end, kCampaign);
  problems.insert(problems.end(), records.begin(), records.end());
  for (const char* mission : {"campaigns/Mission.mis", "missions/Mission.mis"})
    if (!end.count(mission) || end.at(mission).empty())
      problems.push_back(std::string(mission) + " is missing or empty");
  return problems;
}

void Expect(const KillReport& report) {
  EXPECT_GT(report.points, 0u);
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

void Expect(const FullDiskReport& report) {
  EXPECT_GT(report.cases, 0u);
  for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

TEST(CrashSafety, QzdKilledAtEveryFileChange) {
  Expect(KillAtEveryPoint({SampleFiles, "",
                           [](platform::Host& host, const std::string& folder) { return RunQzd(host, folder, false); },
                           QzdChecks, false}));
}

TEST(CrashSafety, QzdOnAFullDisk) {
  Expect(FillTheDiskAtEveryWrite(
      {SampleFiles, "",
       [](platform::Host& host, const std::string& folder, bool) { return RunQzd(host, folder, true); }, false,
       nullptr}));
}

}  // namespace
}  // namespace crashsafety
