// KORVANE's start: the stored count of patrols to keep, TIME's alternation and the
// two-squadron-files mode.
#include <gtest/gtest.h>

#include "testsupport/korvane_run_fixture.h"

namespace korvane {
namespace {

using namespace fixtures;

TEST_F(KorvaneRun, AnEmptyAnswerUsesTheStoredCount) {
  Mission(Basic());
  host_->WriteFile("TIME", "time=09:00\r\n");
  host_->WriteFile("capcfg", " 3 \r\n");
  Run(Keys(""));
  EXPECT_EQ(host_->ReadFile("capcfg"), " 3 \r\n");
  EXPECT_EQ(Directives(Lines("Mission.mis"))[0], "32");  // three kept: nothing to escort with
}

TEST_F(KorvaneRun, ACapAnswerThatIsNoWholeNumberIsAskedAgain) {
  const std::string expected = "Please enter a whole number of CAP's, or just hit ENTER.";
  struct Case {
    V answers;  // typed one after another; the last one is taken
    const char* capcfg;
  } cases[] = {
      {{"abc", "2"}, " 2 "},
      {{"2.5", "1e39", "3x", "3 4", "2"}, " 2 "},
      {{"\"1,2\"", "&H3", "+", "-", "2"}, " 2 "},
      // A whole number is taken whatever its value, blanks around it and its sign allowed.
      {{" 4 "}, " 4 "},
      {{"+2"}, " 2 "},
      {{"-3"}, "-3 "},
      {{"0099"}, " 99 "},
  };
  for (const auto& c : cases) {
    SetUp();
    Mission(Basic());
    host_->WriteFile("TIME", "time=09:00\r\n");
    std::string keys = "\r";
    for (const std::string& answer : c.answers) keys += answer + "\r";
    EXPECT_EQ(Run(keys + "\r\r\rk"), textfile::Outcome::kEndPrompt) << c.answers[0];
    EXPECT_EQ(window_->KeysLeft(), 0u) << c.answers[0];
    EXPECT_TRUE(window_->Boxes().empty()) << c.answers[0];
    EXPECT_EQ(host_->ReadFile("capcfg"), std::string(c.capcfg) + "\r\n") << c.answers[0];
    // The question's screen at its last answer: a line saying what is expected after
    // every answer that was asked again, each followed by the prompt with the next one.
    V question;
    for (const auto& snap : window_->Snapshots())
      if (snap[0] == "Please enter your recommended minimum number of CAP's you want") question = snap;
    ASSERT_FALSE(question.empty());
    V shown(question.begin() + 10, question.begin() + 10 + 2 * static_cast<long>(c.answers.size()) - 1);
    V wanted;
    for (std::size_t i = 0; i < c.answers.size(); ++i) {
      if (i > 0) wanted.push_back(expected);
      std::string prompt = "? " + c.answers[i];
      while (!prompt.empty() && prompt.back() == ' ') prompt.pop_back();
      wanted.push_back(prompt);
    }
    EXPECT_EQ(shown, wanted);
  }
}

TEST_F(KorvaneRun, TimeAlternation) {
  struct Case {
    const char* timeFile;  // nullptr: no TIME file
    const char* missionTime;
    const char* formationTime;
    const char* timeAfter;
    std::size_t boxes;
  } cases[] = {
      {"time=09:00\r\n", "time=13:00", "time=13:00", "time=13:00\r\n", 0},
      {"time=13:00\r\n", "time=09:00", "time=09:00", "time=09:00\r\n", 0},
      {"  time=13:00,x\r\n", "time=09:00", "time=09:00", "time=09:00\r\n", 0},
      // Neither time: the mission keeps its times, TIME starts the alternation again.
      {"noon\r\n", "time=10:00", "time=00:0", "time=09:00\r\n", 0},
      {"", "time=10:00", "time=00:0", "time=09:00\r\n", 1},       // empty TIME: read past its end
      {nullptr, "time=10:00", "time=00:0", "time=09:00\r\n", 2},  // 53 at the open, 52 at the read
  };
  for (const auto& c : cases) {
    SetUp();
    Mission(Basic());
    if (c.timeFile) host_->WriteFile("TIME", c.timeFile);
    EXPECT_EQ(Run(Keys("1"), std::deque<bool>(5, true)), textfile::Outcome::kEndPrompt);
    EXPECT_EQ(window_->Boxes().size(), c.boxes) << (c.timeFile ? c.timeFile : "none");
    V lines = Lines("Mission.mis");
    EXPECT_EQ(lines[12], c.missionTime);
    EXPECT_EQ(lines[44], c.formationTime);
    EXPECT_EQ(host_->ReadFile("TIME"), c.timeAfter);
  }
  // Two runs in a row alternate; a time of 17:00 or later stays.
  SetUp();
  Mission(Replace(Basic(), "time=10:00", "time=18:00"));
  host_->WriteFile("TIME", "time=13:00\r\n");
  Run(Keys("1"));
  EXPECT_EQ(Lines("Mission.mis")[12], "time=18:00");
  EXPECT_EQ(Lines("Mission.mis")[44], "time=09:00");
  Run(Keys("1"));
  EXPECT_EQ(Lines("Mission.mis")[44], "time=13:00");
  EXPECT_EQ(host_->ReadFile("TIME"), "time=13:00\r\n");
}

// Started without TIME, KORVANE says which file is missing, in both boxes it shows for
// it (its opening and its reading), named from the folder the user started it in.
TEST_F(KorvaneRun, StartedWithoutTimeNamesIt) {
  Mission(Basic());
  // korvane typed as campaigns/korvane in the main folder
  EXPECT_EQ(Run(Keys("1"), std::deque<bool>(5, true), "/sim"), textfile::Outcome::kEndPrompt);
  EXPECT_EQ(window_->Boxes(), (V{"Unhandled Error #53|Line:300\nFile not found\ncampaigns/TIME\nContinue?",
                                 "Unhandled Error #52|Line:301\nBad file name or number\ncampaigns/TIME\nContinue?"}));
}

TEST_F(KorvaneRun, TwoSquadronFilesMode) {
  // ">+" as the first characters of the player squadron's name: no question, capcfg 1.
  Mission(Replace(Basic(), "=  VMF-121:", "=  >+  VMF-121:"));
  host_->WriteFile("TIME", "time=09:00\r\n");
  host_->WriteFile("capcfg", " 999 \r\n");
  EXPECT_EQ(Run("\r\r\r\r\rk"), textfile::Outcome::kEndPrompt);
  EXPECT_EQ(window_->KeysLeft(), 0u);
  EXPECT_FALSE(ScreenWith("Multiple 'squadrons' files detected - CAP code adjusted accordingly").empty());
  EXPECT_FALSE(ScreenWith("hit ENTER to continue?").empty());
  EXPECT_TRUE(ScreenWith("Please enter your recommended").empty());
  EXPECT_EQ(host_->ReadFile("capcfg"), " 1 \r\n");
  EXPECT_EQ(Directives(Lines("Mission.mis")), (V{"16", "16", "128", "2048", "128", "32", "32"}));

  // A carrier-loss text before the name hides the mode.
  SetUp();
  Mission(Replace(Basic(), "=  VMF-121:", "=Losses to the taskforce.  >+  VMF-121:"));
  host_->WriteFile("TIME", "time=09:00\r\n");
  host_->WriteFile("capcfg", " 3 \r\n");
  Run(Keys(""));
  EXPECT_FALSE(ScreenWith("Please enter your recommended").empty());
  EXPECT_EQ(host_->ReadFile("capcfg"), " 3 \r\n");

  // Of two summary lines the later decides.
  SetUp();
  std::string two = Basic();
  two = Replace(two, "\"objective_string\"", "\"summary_string\"=  >+ later\r\n\"objective_string\"");
  Mission(two);
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run("\r\r\r\r\rk");
  EXPECT_EQ(host_->ReadFile("capcfg"), " 1 \r\n");
}

}  // namespace
}  // namespace korvane
