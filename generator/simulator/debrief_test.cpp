// Tests of the debrief and event-log readers.
#include "generator/simulator/debrief.h"

#include <gtest/gtest.h>

#include <memory>

#include "generator/core/qzd.h"
#include "platform/host.h"
#include "platform/textlines.h"

namespace qzd {
namespace {

using Lines = std::vector<std::string>;

// Each test gets its own in-memory host with the folder /sim/missions, so the debrief and
// event-log files exist only when a test writes them.
class DebriefTest : public ::testing::Test {
 protected:
  DebriefTest() : host_(platform::NewMemoryHost()), q_(*host_) {
    host_->CreateFolder("/sim/missions");
    // The helpers below write below /sim, so the readers are expected to find their files from
    // this main folder, given with a trailing backslash.
    q_.settings.main_folder = "/sim\\";
  }
  void Debrief(const Lines& lines) { platform::WriteLines(*host_, "/sim/missions/debrief.txt", lines); }
  void Events(const Lines& lines) { platform::WriteLines(*host_, "/sim/events.log", lines); }

  std::unique_ptr<platform::Host> host_;
  Qzd q_;
};

TEST_F(DebriefTest, LossListsAndBonus) {
  // One case per debrief text: the three loss lists and the objective bonus it should leave; each
  // listed name keeps the blank that stood before "was".
  struct Case {
    const char* what;
    Lines lines;
    Lines shot_down, knocked_out, destroyed;
    long long bonus;
  } cases[] = {
      {"two aircraft and a ship",
       {"Debriefing", "Jack Smith was shot down.", "Saburo Sakai was shot down.", "DD Mutsuki was sunk.",
        "Objectives achieved."},
       {"Jack Smith ", "Saburo Sakai "},
       {"DD Mutsuki "},
       {},
       50000},
      {"further lines after the objective",
       {"Objectives achieved.", "Hangar 2 was destroyed."},
       {},
       {},
       {"Hangar 2 "},
       0},
      {"knocked out, with and without was",
       {"Truck 3 was knocked out.", "Truck 4 knocked out."},
       {},
       {"Truck 3 ", ""},
       {},
       0},
      {"names holding was stay whole",
       {"Kawasaki Ki-61 was shot down.", "Oswald Boelcke was shot down.", "DD Hayashio was sunk.",
        "Was Depot was destroyed."},
       {"Kawasaki Ki-61 ", "Oswald Boelcke "},
       {"DD Hayashio "},
       {"Was Depot "},
       0},
      {"one line in several lists",
       {"AA 1 was destroyed. Val 2 was shot down."},
       {"AA 1 was destroyed. Val 2 "},
       {},
       {"AA 1 "},
       0},
      {"case-sensitive", {"Jack Smith WAS SHOT DOWN.", "objectives achieved."}, {}, {}, {}, 0},
      {"intercept report gives no bonus", {"Enemy bombers intercepted.  Mission successful."}, {}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    // Resetting to 12345 before each read shows that the reader writes 0 itself; together the
    // cases expect 50000 only when the last line is exactly "Objectives achieved.".
    q_.campaign.objective_bonus = 12345;
    Debrief(c.lines);
    ReadDebrief(q_);
    EXPECT_EQ(q_.debrief.shot_down, c.shot_down) << c.what;
    EXPECT_EQ(q_.debrief.knocked_out, c.knocked_out) << c.what;
    EXPECT_EQ(q_.debrief.destroyed, c.destroyed) << c.what;
    EXPECT_EQ(q_.campaign.objective_bonus, c.bonus) << c.what;
    EXPECT_EQ(q_.face.title, "Log Loaded and Parsed");
  }
}

// An empty or missing debrief leaves the bonus as the last read set it, yet still empties the loss
// lists.
TEST_F(DebriefTest, MissingOrEmptyDebriefKeepsTheBonusAndEmptiesTheLists) {
  Debrief({"Zero 1 was shot down.", "Objectives achieved."});
  ReadDebrief(q_);
  EXPECT_EQ(q_.campaign.objective_bonus, 50000);
  Debrief({});
  ReadDebrief(q_);
  EXPECT_EQ(q_.campaign.objective_bonus, 50000);
  EXPECT_TRUE(q_.debrief.shot_down.empty());
  host_->DeleteFile("/sim/missions/debrief.txt");
  // Cleared so the last expectation shows that reading a missing file sets the title again.
  q_.face.title.clear();
  ReadDebrief(q_);
  EXPECT_EQ(q_.campaign.objective_bonus, 50000);
  EXPECT_TRUE(q_.debrief.shot_down.empty());
  EXPECT_EQ(q_.face.title, "Log Loaded and Parsed");
}

// The lists are replaced on each read, not appended to (250 entries, not 500); nothing caps them,
// and the file is left in place.
TEST_F(DebriefTest, ReadAgainTheSameEntriesWithoutLimit) {
  Lines lines;
  for (int i = 0; i < 250; ++i) lines.push_back("Betty " + std::to_string(i) + " was shot down.");
  lines.push_back("CV Wasp was sunk.");
  Debrief(lines);
  ReadDebrief(q_);
  ReadDebrief(q_);  // a second generation without a flight finds the same again
  ASSERT_EQ(q_.debrief.shot_down.size(), 250u);
  EXPECT_EQ(q_.debrief.shot_down[249], "Betty 249 ");
  EXPECT_EQ(q_.debrief.knocked_out, Lines{"CV Wasp "});
  EXPECT_TRUE(host_->FileExists("/sim/missions/debrief.txt"));
}

// EventLog lowers the count for each victim_type=1 line whose next line is isfriendly=True; enemy
// losses and vehicles (victim_type=3) leave it, so the second case gives 6 - 2 = 4.
TEST_F(DebriefTest, EventLogCountsFriendlyAircraftLost) {
  struct Case {
    const char* what;
    Lines lines;
    int planes;
  } cases[] = {
      {"no log", {}, 6},
      {"two friendly, one enemy, one vehicle",
       {"[event.1]", "victim_type=1", "isfriendly=True", "[event.2]", "victim_type=1", "isfriendly=False", "[event.3]",
        "victim_type=1", "isfriendly=True", "[event.4]", "victim_type=3", "isfriendly=True"},
       4},
      {"the line after is not tested itself", {"victim_type=1", "victim_type=1", "isfriendly=True"}, 6},
      {"last line", {"victim_type=1"}, 6},
  };
  for (const Case& c : cases) {
    if (c.lines.empty()) {
      if (host_->FileExists("/sim/events.log")) host_->DeleteFile("/sim/events.log");
    } else {
      Events(c.lines);
    }
    // In the third case the second victim_type=1 line is only read as the first one's follow-up,
    // so nothing is counted; a victim line with no next line counts nothing either.
    int planes = 6;
    EventLog(q_, planes);
    EXPECT_EQ(planes, c.planes) << c.what;
  }
}

}  // namespace
}  // namespace qzd
