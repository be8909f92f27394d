// KORVANE run whole on hand-made missions with the scripted window: the rewritten mission
// byte for byte, each file written once, a missing mission, a flight outside the flight
// table, and twins of the mission's name in case.
#include <gtest/gtest.h>

#include <map>

#include "platform/digest.h"
#include "platform/file_names.h"
#include "platform/host_wrapper.h"
#include "testsupport/korvane_run_fixture.h"

namespace korvane {
namespace {

using namespace fixtures;

TEST_F(KorvaneRun, BasicMissionByteForByte) {
  Mission(fixtures::Mission("mission_basic.mis"));
  host_->WriteFile("TIME", "time=09:00\r\n");
  // Enter at the banner, 1 patrol per base, Enter at the plan, payloads: keep, 4; a key.
  EXPECT_EQ(Run("\r1\r\r\r4\rk"), textfile::Outcome::kEndPrompt);
  EXPECT_TRUE(window_->Boxes().empty()) << window_->Boxes()[0];
  EXPECT_EQ(host_->ReadFile("Mission.mis"), fixtures::Mission("mission_basic_after.mis"));
  EXPECT_EQ(host_->FindFiles("*"), (std::vector<std::string>{"capcfg", "Mission.mis", "TIME"}));
  EXPECT_EQ(host_->ReadFile("TIME"), "time=13:00\r\n");
  EXPECT_EQ(host_->ReadFile("capcfg"), " 1 \r\n");
}

// Counts, per bare file name, the durable writes, the scratch writes and the reads.
class FileCounter : public platform::HostWrapper {
 public:
  using HostWrapper::HostWrapper;
  using Counts = std::map<std::string, int>;
  std::string ReadFile(const std::string& name) const override {
    ++reads[platform::BaseName(name)];
    return HostWrapper::ReadFile(name);
  }
  void WriteFile(const std::string& name, const std::string& bytes) override {
    ++durable[platform::BaseName(name)];
    HostWrapper::WriteFile(name, bytes);
  }
  void WriteScratchFile(const std::string& name, const std::string& bytes) override {
    ++scratch[platform::BaseName(name)];
    target().WriteScratchFile(name, bytes);
  }
  mutable Counts reads;
  Counts durable, scratch;
};

TEST_F(KorvaneRun, EachFileWrittenOnceAndNoScratchCopyReachesTheDisk) {
  // The basic mission, and one with its flights repeated to fill the flight table: the
  // counts are the same whatever the mission's size.
  const std::string basic = Basic();
  const std::size_t units = basic.find("[unit.");
  const std::size_t types = basic.find("[unit_type");
  ASSERT_TRUE(units != std::string::npos && types != std::string::npos && units < types);
  std::string grown = basic.substr(0, units);
  for (int i = 0; i < 7; ++i) grown += basic.substr(units, types - units);  // 49 flights
  grown += basic.substr(types);
  for (const std::string& mission : {basic, grown}) {
    SetUp();
    Mission(mission);
    host_->WriteFile("TIME", "time=09:00\r\n");
    FileCounter counter(*host_);
    window_ = std::make_unique<textfile::ScriptedWindow>("\r1\r" + std::string(200, '\r'));
    rt_ = std::make_unique<textfile::Runtime>(counter, *window_);
    Korvane program(*rt_);
    EXPECT_EQ(textfile::RunProgram(*rt_, [&](textfile::Runtime&) { program.Run(); }), textfile::Outcome::kEndPrompt);
    EXPECT_TRUE(window_->Boxes().empty()) << window_->Boxes()[0];
    // Durable: capcfg, the finished mission, and TIME's next line beside TIME under a
    // name that notes the finished mission (TIME then takes the line by a rename); the
    // passes' copies stay in memory.
    const std::string next_time = files::TimeSettingNext(platform::Digest(host_->ReadFile("Mission.mis")));
    EXPECT_EQ(counter.durable, (FileCounter::Counts{{"capcfg", 1}, {"Mission.mis", 1}, {next_time, 1}}));
    EXPECT_EQ(counter.scratch, FileCounter::Counts{});
    // The mission is read by the summary scan and, after the question, by the runway
    // scan, whose bytes the passes after it share.
    EXPECT_EQ(counter.reads, (FileCounter::Counts{{"capcfg", 1}, {"Mission.mis", 2}, {"TIME", 1}}));
    EXPECT_EQ(host_->FindFiles("*"), (std::vector<std::string>{"capcfg", "Mission.mis", "TIME"}));
  }
}

TEST_F(KorvaneRun, MissingMissionFile) {
  host_->WriteFile("TIME", "time=09:00\r\n");
  EXPECT_EQ(Run(Keys("1"), {false}), textfile::Outcome::kDeclined);
  ASSERT_EQ(window_->Boxes().size(), 1u);
  EXPECT_EQ(window_->Boxes()[0], "Unhandled Error #53|Line:200\nFile not found\nMission.MIS\nContinue?");
  EXPECT_EQ(host_->FindFiles("*"), (V{"TIME"}));

  // Going on at every box runs to the end without harm.
  SetUp();
  host_->WriteFile("TIME", "time=09:00\r\n");
  EXPECT_EQ(Run(Keys("1"), std::deque<bool>(100, true)), textfile::Outcome::kEndPrompt);
  EXPECT_GT(window_->Boxes().size(), 3u);
}

TEST_F(KorvaneRun, AFlightOutsideTheTableFailsAlone) {
  // 56 patrols, each with one aircraft carrying payload 5: the 56th is outside the
  // flight table. Its directive line stays as it was; the payload pass still arms the
  // flights whose lines it can tell apart (1 to 54: the 55th's lines cannot be told
  // from the 56th's, whose start line is not in the table), and leaves the rest.
  std::string flights;
  for (int i = 0; i < 56; ++i) {
    flights += "[unit." + std::to_string(i) + "]\r\npayload=5\r\n[formation." + std::to_string(i) +
               "]\r\ntype=air\r\ndirective=32\r\n\r\n[waypoint_path." + std::to_string(i) +
               "]\r\nid=" + std::to_string(5000 + i) + "\r\n";
    for (int w = 0; w <= 6; ++w)
      flights += "waypoint." + std::to_string(w) + "=1,1,S9* 1.00',E160* 1.00',+4000,,,,300,,2102,0,1\r\n";
    flights += "\r\n";
  }
  Mission(flights);
  host_->WriteFile("TIME", "time=09:00\r\n");
  EXPECT_EQ(Run("\r3\r" + std::string(200, '\r') + "k", std::deque<bool>(20000, true)), textfile::Outcome::kEndPrompt);
  ASSERT_FALSE(window_->Boxes().empty());
  for (const std::string& box : window_->Boxes()) EXPECT_EQ(box.substr(0, 19), "Unhandled Error #9|") << box;
  const V lines = Lines("Mission.mis");
  EXPECT_EQ(Directives(lines), V(56, "32"));
  V payloads;
  for (const std::string& line : lines)
    if (line.starts_with("payload=")) payloads.push_back(line);
  V expected(54, "payload=1");
  expected.insert(expected.end(), {"payload=5", "payload=5"});
  EXPECT_EQ(payloads, expected);
}

TEST_F(KorvaneRun, MissionTwinsInCaseEveryPassReadsTheOneFoundFirst) {
  OnDisk();
  const std::string other = "[mission]\r\nname=other\r\n\r\n";
  temp_->Write("Mission.MIS", Basic());
  temp_->Write("Mission.mis", other);
  host_->WriteFile("TIME", "time=09:00\r\n");
  EXPECT_EQ(Run("\r1\r\r\r4\rk"), textfile::Outcome::kEndPrompt);
  EXPECT_TRUE(window_->Boxes().empty()) << window_->Boxes()[0];
  EXPECT_EQ(temp_->Read("Mission.MIS"), fixtures::Mission("mission_basic_after.mis"));
  EXPECT_EQ(temp_->Read("Mission.mis"), other);
}

}  // namespace
}  // namespace korvane
