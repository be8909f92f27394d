// KORVANE run whole on hand-made missions with the scripted window: the rewritten mission
// byte for byte, the plan screen, patrols kept, escorts and their routes, TIME, capcfg,
// the two-squadron-files mode, the payload dialogue and the error boxes of bad missions.
#include "postproc/korvane.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>

#include <sys/stat.h>

#include "platform/host.h"
#include "platform/host_wrapper.h"
#include "platform/textlines.h"
#include "testsupport/korvane_mission_fixture.h"
#include "testsupport/temp_folder.h"
#include "textfile/scripted_window.h"

namespace korvane {
namespace {

std::string Basic() { return fixtures::Mission("mission_basic.mis"); }

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  std::size_t p = text.find(from);
  EXPECT_NE(p, std::string::npos) << from;
  if (p != std::string::npos) text.replace(p, from.size(), to);
  return text;
}

// The directive line of every formation, in file order.
std::vector<std::string> Directives(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  bool inFormation = false;
  for (const auto& l : lines) {
    if (l.rfind("[formation.", 0) == 0) inFormation = true;
    if (inFormation && l.rfind("directive=", 0) == 0) {
      out.push_back(l.substr(10));
      inFormation = false;
    }
  }
  return out;
}

// The lines of waypoint path section `n`.
std::vector<std::string> Path(const std::vector<std::string>& lines, int n) {
  std::vector<std::string> out;
  bool in = false;
  for (const auto& l : lines) {
    if (l == "[waypoint_path." + std::to_string(n) + "]") {
      in = true;
      continue;
    }
    if (in && l.empty()) break;
    if (in && l.rfind("waypoint.", 0) == 0) out.push_back(l);
  }
  return out;
}

// Keys of a run of the basic mission: Enter at the banner, the answer, Enter at the
// plan, Enter for both of the player's payloads, a key at the end.
std::string Keys(const std::string& answer) { return "\r" + answer + "\r\r\r\rk"; }

using V = std::vector<std::string>;

class KorvaneRun : public ::testing::Test {
 protected:
  void SetUp() override {
    host_ = platform::NewMemoryHost();
    host_->CreateFolder("/sim");
    host_->CreateFolder("/sim/campaigns");
    host_->SetCurrentFolder("/sim/campaigns");
  }
  void Mission(const std::string& text) { host_->WriteFile("Mission.mis", text); }
  // The run on a fresh folder of the real disk instead.
  void OnDisk() {
    temp_ = std::make_unique<testsupport::TempFolder>();
    host_ = platform::NewDiskHost();
    host_->SetCurrentFolder(temp_->path());
  }
  textfile::Outcome Run(const std::string& keys, std::deque<bool> answers = {}) {
    window_ = std::make_unique<textfile::ScriptedWindow>(keys, std::move(answers));
    rt_ = std::make_unique<textfile::Runtime>(*host_, *window_);
    Korvane program(*rt_);
    return textfile::RunProgram(*rt_, [&](textfile::Runtime&) { program.Run(); });
  }
  std::vector<std::string> Lines(const std::string& name) { return platform::SplitLines(host_->ReadFile(name)); }
  // The snapshot that shows `text` on some row, or an empty list.
  std::vector<std::string> ScreenWith(const std::string& text) const {
    for (const auto& snap : window_->Snapshots())
      for (const auto& row : snap)
        if (row.find(text) != std::string::npos) return snap;
    return {};
  }

  std::unique_ptr<testsupport::TempFolder> temp_;
  std::unique_ptr<platform::Host> host_;
  std::unique_ptr<textfile::ScriptedWindow> window_;
  std::unique_ptr<textfile::Runtime> rt_;
};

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
    // Durable: the settings and the finished mission; the passes' copies stay in memory.
    EXPECT_EQ(counter.durable, (FileCounter::Counts{{"capcfg", 1}, {"Mission.mis", 1}, {"TIME", 1}}));
    EXPECT_EQ(counter.scratch, FileCounter::Counts{});
    // The mission is read by the summary scan and, after the question, by the runway
    // scan, whose bytes the passes after it share.
    EXPECT_EQ(counter.reads, (FileCounter::Counts{{"capcfg", 1}, {"Mission.mis", 2}, {"TIME", 1}}));
    EXPECT_EQ(host_->FindFiles("*"), (std::vector<std::string>{"capcfg", "Mission.mis", "TIME"}));
  }
}

TEST_F(KorvaneRun, PlanScreenRows) {
  Mission(Basic());
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  V screen = ScreenWith("The current mission plan");
  ASSERT_FALSE(screen.empty());
  V expected = {
      "Some of the fighter squadrons' missions may have been changed.",
      "The current mission plan for squadrons at your airfield follows:",
      "",
      "Hawks : escort to:  S8* 19.50 E157* 15.80",
      "Eagles : escort to:  S9* 50.00 E161* 10.00",
      "Dauntless : strike at:  S8* 19.50 E157* 15.80",
      "Avengers : anti-ship strike at:  S9* 50.00 E161* 10.00",
      "Y : YOUR SQUADRON : combat air patrol at:  S9* 8.00 E159* 50.00",
      "",
      "hit ENTER to continue.",
      "?",
  };
  expected.resize(25);
  EXPECT_EQ(screen, expected);
  V banner = ScreenWith("KORVANE version 8.0");
  ASSERT_FALSE(banner.empty());
  EXPECT_EQ(V(banner.begin(), banner.begin() + 6), (V{"-------------------", "KORVANE version 8.0",
                                                      "-------------------", "", "Hit (ENTER) to continue.", "?"}));
}

TEST_F(KorvaneRun, PatrolsKeptPerBase) {
  // Henderson (2102) has three patrols (Hawks, Eagles and the player's flight) and two
  // strike flights (Dauntless, Avengers); Munda (2105) one patrol and one strike.
  // Formations: Hawks, Eagles, Dauntless, Avengers, Zekes, Oscars, the player.
  struct Case {
    const char* answer;
    const char* capcfg;
    V directives;
  } cases[] = {
      {"1", " 1 ", {"16", "16", "128", "2048", "128", "32", "32"}},
      {"999", " 999 ", {"16", "32", "128", "2048", "128", "32", "32"}},  // keeps 2 of 3
      {"2", " 2 ", {"16", "32", "128", "2048", "128", "32", "32"}},
      {"2.5", " 2.5 ", {"16", "32", "128", "2048", "128", "32", "32"}},  // two where there are three
      {"3", " 3 ", {"32", "32", "128", "2048", "128", "32", "32"}},
      // None kept: Oscars escort Zekes at Munda too.
      {"0", " 0 ", {"16", "16", "128", "2048", "128", "16", "32"}},
      {"-1", "-1 ", {"16", "16", "128", "2048", "128", "16", "32"}},
      {"abc", " 0 ", {"16", "16", "128", "2048", "128", "16", "32"}},
      // Too large for single precision: the largest finite value, read back as stored.
      {"1e39", " 3.402823E+38 ", {"32", "32", "128", "2048", "128", "32", "32"}},
  };
  for (const auto& c : cases) {
    SetUp();
    Mission(Basic());
    host_->WriteFile("TIME", "time=09:00\r\n");
    EXPECT_EQ(Run(Keys(c.answer)), textfile::Outcome::kEndPrompt) << c.answer;
    EXPECT_TRUE(window_->Boxes().empty()) << c.answer;
    EXPECT_EQ(host_->ReadFile("capcfg"), std::string(c.capcfg) + "\r\n") << c.answer;
    EXPECT_EQ(Directives(Lines("Mission.mis")), c.directives) << c.answer;
  }
}

TEST_F(KorvaneRun, AnEmptyAnswerUsesTheStoredCount) {
  Mission(Basic());
  host_->WriteFile("TIME", "time=09:00\r\n");
  host_->WriteFile("capcfg", " 3 \r\n");
  Run(Keys(""));
  EXPECT_EQ(host_->ReadFile("capcfg"), " 3 \r\n");
  EXPECT_EQ(Directives(Lines("Mission.mis"))[0], "32");  // three kept: nothing to escort with
}

TEST_F(KorvaneRun, EscortRoutes) {
  Mission(Basic());
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  V lines = Lines("Mission.mis");
  // Hawks (path 0, the player's base) escort Dauntless: their own waypoint 0, the
  // strike's points 1 to 6 with the altitude raised by 2000.
  EXPECT_EQ(Path(lines, 0), (V{
                                "waypoint.0=2,1,S9* 25.70',E160* 3.30',+300,,,,,,2102,0,1",
                                "waypoint.1=32,1,S9* 0.00',E159* 30.00',+11000,,,,250,,6002,1,1",
                                "waypoint.2=1,1,S8* 40.00',E158* 40.00',+11000,,,,250,,0,1,1",
                                "waypoint.3=1,1,S8* 19.50',E157* 15.80',+11000,,,,250,,0,1,1",
                                "waypoint.4=1,1,S8* 50.00',E158* 30.00',+11000,,,,250,,0,1,1",
                                "waypoint.5=1,1,S9* 10.00',E159* 40.00',+11000,,,,250,,0,1,1",
                                "waypoint.6=4096,1,S9* 25.70',E160* 3.30',+11000,,,,250,,2102,1,1",
                            }));
  // The strike flights themselves are not changed.
  V before = platform::SplitLines(Basic());
  EXPECT_EQ(Path(lines, 2), Path(before, 2));
  EXPECT_EQ(Path(lines, 3), Path(before, 3));
}

TEST_F(KorvaneRun, AnEscortFromAnotherBaseStartsAtTheStrikesFirstPoint) {
  // The player flies from Munda: Henderson's escorts take all seven points.
  std::string m = Basic();
  m = Replace(m, "waypoint.1=4,1,S9* 25.70',E160* 3.30',+3000,,,,,,2102,1,1",
              "waypoint.1=4,1,S8* 19.50',E157* 15.80',+3000,,,,,,2105,1,1");
  Mission(m);
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  V lines = Lines("Mission.mis");
  EXPECT_EQ(Path(lines, 0)[0], "waypoint.0=1,1,S9* 23.00',E160* 0.00',3008,,,,250,,0,1,1");
  // Munda's Oscars, now at the player's base, escort Zekes from their own first point.
  EXPECT_EQ(Path(lines, 5)[0], "waypoint.0=2,1,S8* 19.50',E157* 15.80',+280,,,,,,2105,0,1");
  EXPECT_EQ(Path(lines, 5)[1], "waypoint.1=32,1,S8* 30.00',E157* 40.00',+7000,,,,280,,6004,1,1");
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

TEST_F(KorvaneRun, PayloadDialogue) {
  Mission(Basic());
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run("\r1\r\r\"7,b\"\r 3x\rk");
  V lines = Lines("Mission.mis");
  EXPECT_EQ(lines[256], "payload=7,b");  // written as typed, no test
  EXPECT_EQ(lines[264], "payload= 3x");
  V screen = window_->LastScreen();
  EXPECT_EQ(screen[11], "player payload=1");
  EXPECT_EQ(screen[12], "desired payload (hit ENTER for no change)? \"7,b\"");
  EXPECT_EQ(screen[13], "wingman  2  payload=1");

  // Without a player flight every payload line of the file is offered, the first as "player".
  SetUp();
  Mission(Replace(Basic(), "players_formation=1\r\n", ""));
  host_->WriteFile("TIME", "time=09:00\r\n");
  EXPECT_EQ(Run("\r1\r\r" + std::string(14, '\r') + "k"), textfile::Outcome::kEndPrompt);
  EXPECT_EQ(window_->KeysLeft(), 0u);  // exactly 14 payload questions
  EXPECT_FALSE(ScreenWith("player payload=1").empty());
  EXPECT_FALSE(ScreenWith("wingman  14  payload=1").empty());
}

TEST_F(KorvaneRun, EscortBlocksNeverReachTheWrongFlight) {
  // Dauntless flies from base "0002" (value 2) and gets no escort: flight 2 (Eagles)
  // must keep its own route.
  std::string m = Replace(Basic(), "+9000,,,,250,,2102,0,1", "+9000,,,,250,,0002,0,1");
  Mission(m);
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("3"));
  EXPECT_TRUE(window_->Boxes().empty());
  V lines = Lines("Mission.mis");
  V before = platform::SplitLines(m);
  EXPECT_EQ(Path(lines, 1), Path(before, 1));
  EXPECT_EQ(Directives(lines), (V{"32", "32", "128", "2048", "128", "32", "32"}));
}

TEST_F(KorvaneRun, OnlyFullPathsTakePartInEscorts) {
  // A strike with six collected points gets no escort: Hawks go to Avengers instead.
  std::string m = Replace(Basic(), "waypoint.5=1,1,S9* 10.00',E159* 40.00',+9000,,,,250,,0,0,1\r\n", "");
  Mission(m);
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  V lines = Lines("Mission.mis");
  EXPECT_EQ(Directives(lines), (V{"16", "32", "128", "2048", "128", "32", "32"}));
  EXPECT_EQ(Path(lines, 0)[1], "waypoint.1=32,1,S9* 30.00',E160* 30.00',+2500,,,,220,,6003,1,1");

  // A patrol whose path lacks waypoints 4 and 5 cannot escort: Eagles go to Dauntless.
  SetUp();
  m = Basic();
  m = Replace(m, "waypoint.4=16,1,S9* 0.00',E159* 40.00',+4000,,,,300,02:00,0,0,1\r\n", "");
  m = Replace(m, "waypoint.5=1,1,S9* 15.00',E159* 55.00',+4000,,,,300,02:00,0,0,1\r\n", "");
  Mission(m);
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  lines = Lines("Mission.mis");
  EXPECT_TRUE(window_->Boxes().empty());
  EXPECT_EQ(Directives(lines), (V{"32", "16", "128", "2048", "128", "32", "32"}));
  EXPECT_EQ(Path(lines, 0).size(), 5u);
  EXPECT_EQ(Path(lines, 1)[1], "waypoint.1=32,1,S9* 0.00',E159* 30.00',+11000,,,,250,,6002,1,1");
}

TEST_F(KorvaneRun, AWaypointWithoutPlusKeepsItsAltitude) {
  std::string m =
      Replace(Basic(), "waypoint.2=1,1,S8* 40.00',E158* 40.00',+9000,", "waypoint.2=1,1,S8* 40.00',E158* 40.00',9000,");
  Mission(m);
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  EXPECT_EQ(Path(Lines("Mission.mis"), 0)[2], "waypoint.2=1,1,S8* 40.00',E158* 40.00',9000,,,,250,,0,1,1");
}

TEST_F(KorvaneRun, AStrikeOverItsOwnBaseBecomesAPatrol) {
  // The test sees the base position only after the flight's waypoint 6, so this
  // Avengers path lists waypoint 3, which repeats Henderson's texts, after waypoint 6.
  std::string m = Basic();
  m = Replace(m, "waypoint.3=16384,1,S9* 50.00',E161* 10.00',+500,,,,220,,0,0,1\r\n", "");
  m = Replace(m, "waypoint.6=4096,1,S9* 25.70',E160* 3.30',+500,,,,220,,2102,0,1\r\n",
              "waypoint.6=4096,1,S9* 25.70',E160* 3.30',+500,,,,220,,2102,0,1\r\n"
              "waypoint.3=512,1,S9* 25.70',E160* 3.30',+500,,,,220,,0,0,1\r\n");
  m = Replace(m,
              "[unit.6]\r\nid=9084\r\ntype_id=3803\r\nname=%name_string.6%\r\nallegiance=01\r\nskill=2\r\naggression="
              "3\r\npayload=1",
              "[unit.6]\r\nid=9084\r\ntype_id=3803\r\nname=%name_string.6%\r\nallegiance=01\r\nskill=2\r\naggression="
              "3\r\npayload=5");
  Mission(m);
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  V lines = Lines("Mission.mis");
  // Four patrols at Henderson now: the first three are freed, Hawks escort Dauntless.
  EXPECT_EQ(Directives(lines), (V{"16", "32", "128", "32", "128", "32", "32"}));
  EXPECT_EQ(lines[141], "payload=1");
  EXPECT_EQ(Path(lines, 3)[6], "waypoint.3=1,1,S9* 25.70',E160* 3.30',+500,,,,220,,0,0,1");

  // One character off (another number of decimals) and it stays a strike.
  SetUp();
  Mission(Replace(m, "waypoint.3=512,1,S9* 25.70',", "waypoint.3=512,1,S9* 25.7',"));
  host_->WriteFile("TIME", "time=09:00\r\n");
  Run(Keys("1"));
  EXPECT_EQ(Directives(Lines("Mission.mis"))[3], "2048");
}

TEST_F(KorvaneRun, MissingMissionFile) {
  host_->WriteFile("TIME", "time=09:00\r\n");
  EXPECT_EQ(Run(Keys("1"), {false}), textfile::Outcome::kDeclined);
  ASSERT_EQ(window_->Boxes().size(), 1u);
  EXPECT_EQ(window_->Boxes()[0], "Unhandled Error #53|Line:200\nFile not found\nContinue?");
  EXPECT_EQ(host_->FindFiles("*"), (V{"TIME"}));

  // Going on at every box runs to the end without harm.
  SetUp();
  host_->WriteFile("TIME", "time=09:00\r\n");
  EXPECT_EQ(Run(Keys("1"), std::deque<bool>(100, true)), textfile::Outcome::kEndPrompt);
  EXPECT_GT(window_->Boxes().size(), 3u);
}

TEST_F(KorvaneRun, AFlightWithoutPathEndsTheDirectivePassWithOneBox) {
  Mission(Basic() + "[formation.9]\r\ntype=air\r\ndirective=32\r\n");
  host_->WriteFile("TIME", "time=09:00\r\n");
  EXPECT_EQ(Run(Keys("1"), std::deque<bool>(20, true)), textfile::Outcome::kEndPrompt);
  std::size_t endOfFile = 0;
  for (const auto& box : window_->Boxes())
    if (box.find("Input past end of file") != std::string::npos) ++endOfFile;
  EXPECT_EQ(endOfFile, 1u);
  ASSERT_FALSE(window_->Boxes().empty());
  EXPECT_EQ(window_->Boxes()[0], "Unhandled Error #62|Line:906\nInput past end of file\nContinue?");
}

TEST_F(KorvaneRun, TooManyFlightsIsSubscriptOutOfRange) {
  // 56 patrols: the 56th row is outside the flight table.
  std::string flights;
  for (int i = 0; i < 56; ++i) {
    flights += "[formation." + std::to_string(i) + "]\r\ntype=air\r\ndirective=32\r\n\r\n[waypoint_path." +
               std::to_string(i) + "]\r\nid=" + std::to_string(5000 + i) + "\r\n";
    for (int w = 0; w <= 6; ++w)
      flights += "waypoint." + std::to_string(w) + "=1,1,S9* 1.00',E160* 1.00',+4000,,,,300,,2102,0,1\r\n";
    flights += "\r\n";
  }
  Mission(flights);
  host_->WriteFile("TIME", "time=09:00\r\n");
  EXPECT_EQ(Run(Keys("1"), {false}), textfile::Outcome::kDeclined);
  ASSERT_EQ(window_->Boxes().size(), 1u);
  EXPECT_EQ(window_->Boxes()[0].substr(0, 19), "Unhandled Error #9|");

  SetUp();
  Mission(flights);
  host_->WriteFile("TIME", "time=09:00\r\n");
  EXPECT_EQ(Run(Keys("1") + std::string(200, '\r'), std::deque<bool>(2000, true)), textfile::Outcome::kEndPrompt);
  EXPECT_TRUE(host_->FileExists("Mission.mis"));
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

TEST_F(KorvaneRun, AWriteProtectedMissionIsNotReplaced) {
  OnDisk();
  Mission(Basic());
  host_->WriteFile("TIME", "time=09:00\r\n");
  ASSERT_EQ(::chmod(temp_->At("Mission.mis").c_str(), 0444), 0);
  EXPECT_EQ(Run(Keys("1"), {true}), textfile::Outcome::kEndPrompt);
  ASSERT_EQ(window_->Boxes().size(), 1u);
  EXPECT_EQ(window_->Boxes()[0], "Unhandled Error #55|Line:1601\nFile already open\nContinue?");
  EXPECT_EQ(temp_->Read("Mission.mis"), Basic());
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
