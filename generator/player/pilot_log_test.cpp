// Tests of the pilot-log load and the wingmen's skills.
#include "generator/player/pilot_log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "generator/campaign/campaign.h"
#include "generator/core/qzd.h"
#include "platform/failure.h"
#include "platform/host.h"
#include "platform/host_wrapper.h"
#include "platform/textlines.h"
#include "testsupport/failure_of.h"
#include "testsupport/pilot_log_fixture.h"
#include "testsupport/sample_folder_fixture.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

using testsupport::FailureOf;

TEST(WingmanSkill, ScoreRootOldSkillCapAndSquadronSkill) {
  struct Case {
    int a, b, c, old_skill, squadron, expected;
  } cases[] = {
      {3, 2, 5, 1, 1, 2},                        // 3 + 2 + 2 = 7, root 2
      {20, 10, 0, 0, 0, 4},                      // 30, root 5, at most 4
      {0, 0, 1, 3, 0, 3},                        // score 0: the old skill stays
      {1, 0, 0, 0, 4, 4},                        // a squadron skill of 4 lifts every wingman to 4
      {0, 0, 0, 0, 2, 2},                        // never below the squadron's skill
      {-20, 0, 0, 1, 0, 1},                      // a negative score counts as 0
      {-9, 0, -9, 0, 0, 0}, {8, 0, 3, 0, 0, 3},  // 9.5 truncates to 9, root 3
  };
  for (const Case& c : cases)
    EXPECT_EQ(WingmanSkill(c.a, c.b, c.c, c.old_skill, c.squadron), c.expected)
        << c.a << " " << c.b << " " << c.c << " old " << c.old_skill << " squadron " << c.squadron;
}

TEST_F(PilotLogTest, LoadRunsTheCampaignStepRaisesTheWingmenAndRewritesTheLog) {
  std::vector<std::string> in = {"[pilot info]", "name=Briggs", "allegiance=3", "rank=2", "deceased=0", "captured=0"};
  std::vector<std::string> expected = in;
  // Ten sections: more than the eight of the simulator's usual log, all updated.
  for (int n = 0; n < 10; ++n) {
    const int a = n, b = 1, c = 2 * n;  // score n + 1 + n
    const int old_skill = n == 9 ? 3 : 0;
    auto section = Wingman(n, a, b, c, old_skill);
    in.insert(in.end(), section.begin(), section.end());
    int root = static_cast<int>(std::sqrt(2.0 * n + 1));
    int skill = std::max(std::min(std::max(old_skill, root), 4), 1);
    section.back() = "skill=" + std::to_string(skill);
    expected.insert(expected.end(), section.begin(), section.end());
  }
  in.push_back("[end]");
  expected.push_back("[end]");
  host->WriteFile(kLog, Crlf(in));

  LoadPilotLog(q);

  EXPECT_EQ(Log(), Crlf(expected));
  EXPECT_EQ(q.pilot.allegiance_line, "allegiance=3");
  EXPECT_EQ(q.face.title, "Pilot: Briggs");
  EXPECT_EQ(q.face.trace[3], "Finished Loading Pilot Log");
  // The campaign step ran: the clock moved on from 08:00 on 10/10/1942.
  EXPECT_NE(CampaignFile(), kCampaignFile);
  EXPECT_EQ(q.campaign.date_line.substr(0, 5), "date=");
}

TEST_F(PilotLogTest, ALogWithoutWingmenIsRewrittenWithCrLfLineEnds) {
  host->WriteFile(kLog, "[pilot info]\nname=Briggs\nallegiance=3\ndeceased=0\nlast line");
  LoadPilotLog(q);
  EXPECT_EQ(Log(), Crlf({"[pilot info]", "name=Briggs", "allegiance=3", "deceased=0", "last line"}));
}

TEST_F(PilotLogTest, ADeadOrCapturedPilotIsRefusedAfterTheCampaignStep) {
  struct Case {
    std::string line;
    std::string message;
  } cases[] = {
      {"deceased=1", "Briggs is dead.  Please chose or create another pilot."},
      {"captured=1", "Briggs is captured.  Please chose or create another pilot."},
  };
  for (const Case& c : cases) {
    host->WriteFile(kCampaign + "\\campaign.qzd", kCampaignFile);
    const std::string log = Crlf({"[pilot info]", "name=Briggs", "allegiance=3", "rank=2", c.line});
    host->WriteFile(kLog, log);
    EXPECT_EQ(FailureOf([&] { LoadPilotLog(q); }), c.message);
    EXPECT_EQ(Log(), log) << "a refused log is not rewritten";
    EXPECT_NE(CampaignFile(), kCampaignFile) << "the campaign step has run";
  }
}

TEST_F(PilotLogTest, TheLinesOfAWingmanSectionAreNotTested) {
  // "deceased=1" inside a section (its free line +1) does not refuse the pilot.
  auto section = Wingman(0, 1, 0, 0, 0);
  section[1] = "name=deceased=1";
  std::vector<std::string> in = {"[pilot info]", "name=Briggs", "allegiance=3"};
  in.insert(in.end(), section.begin(), section.end());
  host->WriteFile(kLog, Crlf(in));
  LoadPilotLog(q);
  section.back() = "skill=1";
  std::vector<std::string> expected = {"[pilot info]", "name=Briggs", "allegiance=3"};
  expected.insert(expected.end(), section.begin(), section.end());
  EXPECT_EQ(Log(), Crlf(expected));
}

TEST_F(PilotLogTest, BadFieldsStopTheLoadAndLeaveTheLogAsItWas) {
  struct Case {
    const char* what;
    std::vector<std::string> log;
    std::string squadron_skill;
    std::string message;
  } cases[] = {
      {"no pilot mark", {"[pilot]", "name=Briggs", "allegiance=3"}, "1", "Not a valid Pilot Log File."},
      {"count not a number",
       {"[pilot info]", "name=Briggs", "allegiance=3", "[wingman.0]", "name=W", "missions_flown=x", "air_victories=0",
        "ground_kills=0", "status=0", "skill=0"},
       "1",
       "'x' is not a valid integer value"},
      {"section cut short by the end of the file",
       {"[pilot info]", "name=Briggs", "allegiance=3", "[wingman.0]", "name=W", "missions_flown=1", "air_victories=0",
        "ground_kills=0"},
       "1",
       "'' is not a valid integer value"},
      {"squadron skill not a number", Wingman(0, 1, 1, 1, 1), "x", "'x' is not a valid integer value"},
  };
  cases[3].log.insert(cases[3].log.begin(), {"[pilot info]", "name=Briggs", "allegiance=3"});
  for (const Case& c : cases) {
    Squadron(c.squadron_skill);
    host->WriteFile(kLog, Crlf(c.log));
    EXPECT_EQ(FailureOf([&] { LoadPilotLog(q); }), c.message) << c.what;
    EXPECT_EQ(Log(), Crlf(c.log)) << c.what;
    EXPECT_EQ(q.settings.pilot_log_path, kLog) << c.what;
  }
}

TEST_F(PilotLogTest, WithoutALogFileOnlyTheCampaignStepRuns) {
  q.pilot.allegiance_line = "allegiance=3";
  q.settings.pilot_log_path = "C:\\";
  LoadPilotLog(q);
  EXPECT_EQ(q.face.title, "Loading Pilot Log");
  EXPECT_EQ(q.pilot.allegiance_line, "allegiance=3");
  EXPECT_NE(CampaignFile(), kCampaignFile);
}

// A log kept relative (as Files > Pilot stores one below the main folder) is read and
// rewritten in the main folder, whatever folder the dialogs and lists made current; a log
// of the same name below the current folder stays as it is.
TEST_F(PilotLogTest, ALogKeptRelativeIsTakenFromTheMainFolder) {
  const std::vector<std::string> log = {"[pilot info]", "name=Briggs",      "allegiance=3",    "[wingman.0]",
                                        "name=W",       "missions_flown=9", "air_victories=0", "ground_kills=0",
                                        "status=0",     "skill=1"};
  std::vector<std::string> loaded = log;
  loaded.back() = "skill=3";
  const std::vector<std::string> decoy = {"[pilot info]", "name=Briggs", "allegiance=5", "deceased=1"};
  q.settings.pilot_log_path = "PilotLog\\Briggs.log";
  for (const std::string current : {"\\sim\\PilotLog", "\\sim\\qzd_campaign\\Guadalcanal", "\\"}) {
    SCOPED_TRACE(current);
    host->WriteFile(kLog, Crlf(log));
    const std::string there = platform::JoinName(current, "PilotLog\\Briggs.log");
    host->CreateFolder(platform::FolderOf(there));
    host->WriteFile(there, Crlf(decoy));
    host->SetCurrentFolder(current);
    q.pilot = {};
    LoadPilotLog(q);
    EXPECT_EQ(q.face.title, "Pilot: Briggs");
    EXPECT_EQ(q.pilot.allegiance_line, "allegiance=3");
    EXPECT_EQ(Log(), Crlf(loaded));
    EXPECT_EQ(host->ReadFile(there), Crlf(decoy));
    EXPECT_EQ(q.settings.pilot_log_path, "PilotLog\\Briggs.log");
  }
}

// Release 6.1 writes no trace text to the hidden fourth debug label; the title panel
// shows the same texts.
TEST_F(PilotLogTest, ReleaseSixOneTracesNothing) {
  const struct {
    std::string log;
    const char* title;
    const char* trace631;
  } cases[] = {
      {"C:\\", "Loading Pilot Log", "Loading Pilot Log"},  // no log file
      {kLog, "Pilot: Briggs", "Finished Loading Pilot Log"},
  };
  host->WriteFile(kLog, Crlf({"[pilot info]", "name=Briggs", "allegiance=3", "deceased=0", "captured=0", "[end]"}));
  for (const auto& c : cases) {
    for (const Release release : {Release::k631, Release::k61}) {
      SCOPED_TRACE(c.log + (release == Release::k61 ? " 6.1" : " 6.31"));
      q.release = release;
      q.settings.pilot_log_path = c.log;
      q.face.trace[3] = "Debug 4";
      LoadPilotLog(q);
      EXPECT_EQ(q.face.title, c.title);
      EXPECT_EQ(q.face.trace[3], release == Release::k61 ? "Debug 4" : c.trace631);
    }
  }
}

// The sample simulator folder: its pilot flies for the player squadron's nation, and
// loading the log raises the wingmen to what they earned (squadron skill 2).
using PilotLogSample = SampleFolderTest;
TEST_F(PilotLogSample, TheSamplePilotBelongsToThePlayersSquadron) {
  q.settings.pilot_log_path = q.settings.main_folder + "PilotLog\\Briggs.LOG";
  LoadPilotLog(q);
  EXPECT_EQ(q.face.title, "Pilot: Briggs");
  EXPECT_EQ(q.pilot.allegiance_line, q.campaign.player_allegiance_line);
  const std::string log = tmp.Read("sim/PilotLog/Briggs.LOG");
  std::vector<std::string> skills;
  for (std::size_t p = log.find("\nskill="); p != std::string::npos; p = log.find("\nskill=", p + 1))
    skills.push_back(log.substr(p + 1, 7));
  EXPECT_EQ(skills, (std::vector<std::string>{"skill=2", "skill=2", "skill=3"}));
}

}  // namespace
}  // namespace qzd
