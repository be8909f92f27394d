// Tests of the ship squadron update.
#include "generator/taskforces/ships.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "testsupport/taskforce_fixture.h"

namespace qzd {
namespace {

using namespace testfixture;

using ShipsTest = ShipsFixture;

std::vector<std::string> Fleet(const std::string& dp, const std::vector<std::string>& labels) {
  std::vector<std::string> lines;
  for (const std::string& l : labels) lines.push_back("name=" + dp + (l.empty() ? "" : " " + l));
  return lines;
}

TEST(ShipLineTest, DpNameAndLabel) {
  struct Case {
    const char* line;
    const char* dp;
    const char* label;
  } cases[] = {
      {"name=kagero DD Kagero", "kagero", "DD Kagero"},
      {"name=kagero", "kagero", ""},
      // The label starts at the line's first blank.
      {"name=  kagero   DD Kuroshio  ", "kagero", "kagero   DD Kuroshio"},
      {"name=kagero Sunk", "kagero", "Sunk"},
      {"name=", "", ""},
      {"", "", ""},
      // The label is the 30 characters from the first blank: at most 29 of them count.
      {"name=kagero 123456789012345678901234567890XYZ", "kagero", "12345678901234567890123456789"},
  };
  for (const Case& c : cases) {
    const ShipLine s = ParseShipLine(c.line);
    EXPECT_EQ(s.dp_name, c.dp) << c.line;
    EXPECT_EQ(s.label, c.label) << c.line;
  }
}

TEST_F(ShipsTest, ShipInfoReadsTheLastValueOfEachKey) {
  q.work.NewRow();
  Row& row = q.work.At(0);
  row.speed = "99";
  row.category = 99;
  row.unit_family = "9";
  // From the ships folder; keys anywhere in a line, a later line wins, a missing key keeps.
  Write("ships\\odd\\odd.dp", Crlf({"cruise_speed=12", "cruise_speed=08", "category=33"}));
  row.slots[2].dp_name = "odd";
  ShipInfo(q, 0, 2);
  EXPECT_EQ(row.speed, "8");
  EXPECT_EQ(row.category, 33);
  EXPECT_EQ(row.unit_family, "9");
  // Objects folder as the fallback.
  row.slots[1].dp_name = "truck";
  ShipInfo(q, 0, 1);
  EXPECT_EQ(row.speed, "12");
  EXPECT_EQ(row.unit_family, "3");
  EXPECT_EQ(row.slots[1].unit_family, "3");

  row.slots[0].dp_name = "yamato";
  EXPECT_EQ(FailureOf([&] { ShipInfo(q, 0, 0); }),
            "No Matching DP File was found for yamato.\r\n\r\nTroubleshooting:\r\n\r\nEnsure that QZD.EXE and "
            "QZD.INI are in your main CFS2 folder.\r\nEnsure that the requested ship is in your SHIPS folder.");
  Write("ships\\bad\\bad.dp", Crlf({"category=x1"}));
  row.slots[0].dp_name = "bad";
  EXPECT_EQ(FailureOf([&] { ShipInfo(q, 0, 0); }), "'x1' is not a valid integer value");
}

// The block of row n is the one whose header holds "unit_type." + n + "]": row 1 does not
// read the blocks of rows 10 and 11; a later matching header wins.
TEST(LastPathIndexTest, FindsTheBlockOfTheRow) {
  std::string text;
  for (int n = 0; n < 12; ++n) text += TaskforceBlock(n, "kagero", 5, n + 3);
  std::vector<std::string> lines = platform::SplitLines(text);
  int last = -7;
  for (int n = 0; n < 12; ++n) {
    ASSERT_TRUE(LastPathIndex(lines, n, last));
    EXPECT_EQ(last, n + 2) << n;
  }
  EXPECT_FALSE(LastPathIndex(lines, 12, last));
  lines.push_back("[unit_type.1]");
  for (const char* l : {"name=x", "unit_family=5", "category=", "allegiance=", "waypoint= 40 "}) lines.push_back(l);
  ASSERT_TRUE(LastPathIndex(lines, 1, last));
  EXPECT_EQ(last, 40);
  // A header at the end of the file: its waypoint line reads as empty.
  lines.push_back("[unit_type.2]");
  EXPECT_THROW(LastPathIndex(lines, 2, last), platform::Failure);
}

// A line names a row wherever it holds "unit_type." + row + "]", however many rows it
// names, and counts once for a row it names twice.
TEST(LastPathIndexTest, EveryKeyALineHoldsCounts) {
  struct Case {
    std::string header;
    int row;
    bool found;
  };
  const std::vector<Case> cases = {
      {"[unit_type.3][unit_type.4]", 3, true},
      {"[unit_type.3][unit_type.4]", 4, true},
      {"x unit_type.unit_type.5] y", 5, true},
      {"[unit_type.05]", 5, false},
      {"[unit_type.5 ]", 5, false},
      {"[unit_type.5", 5, false},
      {"[unit_type.6]]unit_type.6]", 6, true},
      {"[unit_type.]", 7, false},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> lines = {c.header, "", "", "", "", "waypoint= 12 "};
    int last = -1;
    EXPECT_EQ(LastPathIndex(lines, c.row, last), c.found) << c.header << " " << c.row;
    EXPECT_EQ(last, c.found ? 12 : -1) << c.header;
  }
}

// ships.qzd is rewritten line for line but for the route position, the ships count and
// the ship lines. Lines outside the records are dropped, except a header that stands where
// a record's empty 16th line should be: it starts the next record.
TEST_F(ShipsTest, RewriteKeepsTheLayout) {
  const std::vector<std::string> japanese = {
      "name=kagero DD Kagero", "name=kagero   DD Kuroshio", "name=kagero DD Oyashio", "name=kagero DD Hayashio",
      "name=kagero Sunk",      "name=kagero Sunk",          "name=kagero Sunk",       "name=kagero Sunk"};
  std::string record1 = ShipRecord(1, "Supply Column", "01/12/1942", 4, 1, 0, 8,
                                   Fleet("truck", {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8"}));
  record1.resize(record1.size() - 2);  // no empty 16th line
  Ships("; a comment before the first record\r\n" +
        Crlf({"[squadron.0]", "name=Tokyo Express  ", "startdt=01/10/1942", "allegiance=4", "skill=3", "waypoint= 17",
              "ships=7"}) +
        Crlf(japanese) + "\r\nstray line after the record\r\n" + record1 +
        ShipRecord(2, "Cactus Boats", "01/12/1942", 3, 2, 0, 0, Fleet("lcm", {"Boat 1", "", "", "", "", "", "", ""})));
  Taskforces(TaskforceBlock(0, "kagero", 5, 20) + TaskforceBlock(1, "truck", 3, 4) + TaskforceBlock(2, "lcm", 5, 4));
  q.debrief.knocked_out = {"DD Oyashio "};

  UpdateShips(q);

  EXPECT_EQ(ShipsFile(),
            Crlf({"[squadron.0]", "name=Tokyo Express  ", "startdt=01/10/1942", "allegiance=4", "skill=3",
                  // At sea at 17 of a 20-point route: 20 to 22 is past the last point, back in port.
                  "waypoint=0", "ships=7", "name=kagero DD Kagero", "name=kagero DD Kuroshio", "name=kagero Sunk",
                  "name=kagero DD Hayashio", "name=kagero Sunk", "name=kagero Sunk", "name=kagero Sunk",
                  "name=kagero Sunk", "",
                  // Starts next month: stays in port.
                  "[squadron.1]", "name=Supply Column", "startdt=01/12/1942", "allegiance=4", "skill=1", "waypoint=0",
                  "ships=8", "name=truck T1", "name=truck T2", "name=truck T3", "name=truck T4", "name=truck T5",
                  "name=truck T6", "name=truck T7", "name=truck T8", "",
                  // Seven empty labels are seven losses: 0 + 1 - 7 stays at 0.
                  "[squadron.2]", "name=Cactus Boats", "startdt=01/12/1942", "allegiance=3", "skill=2", "waypoint=0",
                  "ships=0", "name=lcm Boat 1", "name=lcm Sunk", "name=lcm Sunk", "name=lcm Sunk", "name=lcm Sunk",
                  "name=lcm Sunk", "name=lcm Sunk", "name=lcm Sunk", ""}));
  EXPECT_EQ(q.work.last_taskforce_row, 2);
  EXPECT_EQ(q.work.current_row, 2);
  const Row& row = q.work.At(0);
  EXPECT_EQ(row.name, "Tokyo Express  ");
  EXPECT_EQ(row.start_date, "01/10/1942");
  EXPECT_EQ(row.allegiance_line, "allegiance=4");
  EXPECT_EQ(row.country, 4);
  EXPECT_EQ(row.skill, 3);
  EXPECT_EQ(row.losses, 1);
  EXPECT_EQ(row.ships_afloat, 7);
  EXPECT_LE(row.slots[2].skill, 1);  // lost: skill 0 before its drift draw
  EXPECT_EQ(row.unit_family, "5");
  EXPECT_EQ(row.speed, "35");
  EXPECT_EQ(q.face.title, "Task Force Generation");
}

TEST_F(ShipsTest, NoRecordGivesAnEmptyFileAndNoTaskForce) {
  Ships("; nothing here\r\n");
  Taskforces("");
  UpdateShips(q);
  EXPECT_EQ(ShipsFile(), "");
  EXPECT_EQ(q.work.last_taskforce_row, -1);
}

// Losses: a ship is lost when its label occurs in an entry of the knocked-out list
// (case-sensitive), or when it has no label; a lost vehicle is replaced under a new name,
// against which the following entries are tested.
TEST_F(ShipsTest, LossesAndReplacements) {
  struct Case {
    const char* what;
    std::vector<std::string> ship_lines;
    std::vector<std::string> knocked_out;
    int ships_in;
    std::vector<std::string> labels;
    int losses;
    int ships_out;
  } cases[] = {
      {"label sought inside the entry, case-sensitive",
       Fleet("kagero", {"Harrow", "Kagero", "Sunk", "Oite", "Yuzuki", "Mutsuki", "Yayoi", "Uzuki"}),
       {"Harrow Bay ", "kagero ", "Kagero was"},
       5,
       {"Sunk", "Sunk", "Sunk", "Oite", "Yuzuki", "Mutsuki", "Yayoi", "Uzuki"},
       2,
       4},
      {"no losses: the count grows by one up to 8, sunk labels or not",
       Fleet("kagero", {"Sunk", "Sunk", "Sunk", "A", "B", "C", "D", "E"}),
       {},
       7,
       {"Sunk", "Sunk", "Sunk", "A", "B", "C", "D", "E"},
       0,
       8},
      {"an empty label is lost whatever the list holds",
       Fleet("kagero", {"", "B", "C", "D", "E", "F", "G", "H"}),
       {},
       8,
       {"Sunk", "B", "C", "D", "E", "F", "G", "H"},
       1,
       7},
      {"a vehicle gets a new name, tested against the following entries",
       Fleet("truck", {"Truck 1", "Truck 2", "", "T4", "T5", "T6", "T7", "T8"}),
       {"Truck 2 ", "Truck 1 ", "Taro Sato "},
       3,
       {"Taro Sato", "Taro Sato", "Taro Sato", "T4", "T5", "T6", "T7", "T8"},
       // Each of the three is lost twice: by its own entry (or its empty label), then by
       // the entry of the new name, which comes later in the list.
       6,
       0},
      {"the count never goes below 0",
       Fleet("kagero", {"", "", "", "D", "E", "F", "G", "H"}),
       {},
       1,
       {"Sunk", "Sunk", "Sunk", "D", "E", "F", "G", "H"},
       3,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ships(ShipRecord(0, "Group", "01/12/1942", 4, 2, 0, c.ships_in, c.ship_lines));
    Taskforces(TaskforceBlock(0, "kagero", 5, 9));
    q.debrief.knocked_out = c.knocked_out;
    q.work = WorkState();
    UpdateShips(q);
    const Row& row = q.work.At(0);
    std::vector<std::string> labels;
    for (const Slot& s : row.slots) labels.push_back(s.name);
    EXPECT_EQ(labels, c.labels);
    EXPECT_EQ(row.losses, c.losses);
    EXPECT_EQ(row.ships_afloat, c.ships_out);
    // A lost ship starts again at skill 0 before its drift draw; the others at the record's 2.
    for (std::size_t s = 0; s < 8; ++s) {
      if (labels[s] != ParseShipLine(c.ship_lines[s]).label || ParseShipLine(c.ship_lines[s]).label.empty())
        EXPECT_LE(row.slots[s].skill, 1) << s;
      else
        EXPECT_GE(row.slots[s].skill, 2) << s;
    }
    EXPECT_NE(ShipsFile().find("ships=" + std::to_string(c.ships_out) + "\r\n"), std::string::npos);
  }
}

// Release 6.1 takes the losses off before the cap at 8.
TEST_F(ShipsTest, Release61ShipsAfloat) {
  q.release = Release::k61;
  struct Case {
    int ships_in;
    std::vector<std::string> knocked_out;
    int ships_out;
  } cases[] = {
      {8, {"DD A ", "DD B "}, 7}, {8, {}, 8}, {7, {}, 8}, {0, {}, 1}, {1, {"DD A ", "DD B ", "DD C "}, 0}, {-5, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ships_in);
    Ships(ShipRecord(0, "Group", "01/12/1942", 4, 2, 0, c.ships_in,
                     Fleet("kagero", {"DD A", "DD B", "DD C", "DD D", "DD E", "DD F", "DD G", "DD H"})));
    Taskforces(TaskforceBlock(0, "kagero", 5, 9));
    q.debrief.knocked_out = c.knocked_out;
    q.work = WorkState();
    UpdateShips(q);
    EXPECT_EQ(q.work.At(0).ships_afloat, c.ships_out);
    EXPECT_NE(ShipsFile().find("ships=" + std::to_string(c.ships_out) + "\r\n"), std::string::npos);
  }
}

// Release 6.1 names a replaced vehicle from places 0 to 24 of its nation's pools, first
// name drawn first; a nation without names gives the task force's name, "_" and the slot.
TEST_F(ShipsTest, Release61VehicleNamesComeStraightFromThePools) {
  q.release = Release::k61;
  Nation& japan = *q.nations.Find(4);
  for (std::size_t i = 0; i <= 30; ++i) {
    japan.first_names[i] = "Given" + std::to_string(i);
    japan.last_names[i] = "Family" + std::to_string(i);
  }
  const auto trucks = Fleet("truck", {"T1", "T2", "T3", "T4", "T5", "T6", "T7", "T8"});
  for (std::uint32_t seed : {1u, 77u, 2026u}) {
    SCOPED_TRACE(seed);
    Ships(ShipRecord(0, "Column A", "01/12/1942", 4, 2, 0, 8, trucks) +
          ShipRecord(1, "Column B", "01/12/1942", 10, 2, 0, 8, trucks));
    Taskforces(TaskforceBlock(0, "truck", 3, 9) + TaskforceBlock(1, "truck", 3, 9));
    q.debrief.knocked_out = {"T2 "};
    q.work = WorkState();
    q.random.set_seed(seed);
    UpdateShips(q);
    Random r(seed);
    r(5);  // slot 0's skill
    const int first = r(25), last = r(25);
    EXPECT_EQ(q.work.At(0).slots[1].name, "Given" + std::to_string(first) + " Family" + std::to_string(last));
    EXPECT_EQ(q.work.At(1).slots[1].name, "Column B_1");
    EXPECT_EQ(q.work.At(0).losses, 1);
    EXPECT_EQ(q.work.At(1).losses, 1);
  }
}

// The draws of one record, in the order the update takes them: a skill draw per ship, the
// departure draw while in port (after the player's carrier rule), the advance draw.
struct Draws {
  std::vector<int> skill;  // the eight Random(5) draws
  int departure = -1;      // Random(5), or -1 when not drawn
  int step = -1;           // Random(3), or -1 when not drawn
};

Draws Replay(std::uint32_t seed, bool draw_departure, bool departure_decides) {
  Random r(seed);
  Draws d;
  for (int i = 0; i < 8; ++i) d.skill.push_back(r(5));
  if (draw_departure) d.departure = r(5);
  if (!draw_departure || (departure_decides && d.departure == 0)) d.step = r(3);
  return d;
}

TEST_F(ShipsTest, RouteAdvanceAndPathEnd) {
  struct Case {
    const char* what;
    bool carries_player;
    int route;
    const char* start_date;
    int points;    // path points of the task force's block (last index = points - 1)
    bool departs;  // whether the departure draw (when there is one) gives 0
    int step;      // the advance draw, 0 to 2 (3 to 5 points)
    int expected;
  } cases[] = {
      {"in port, date come, departs", false, 0, "01/10/1942", 10, true, 1, 4},
      {"in port, date come, stays", false, 0, "01/10/1942", 10, false, 0, 0},
      {"in port, starts later this month", false, 0, "11/10/1942", 10, true, 0, 0},
      {"in port, starts today", false, 0, "10/10/1942", 10, true, 0, 3},
      {"at sea 8 of last index 9: back in port", false, 8, "01/10/1942", 10, false, 0, 0},
      {"at sea 2 advances by 5", false, 2, "01/10/1942", 10, false, 2, 7},
      {"raised past the path end by the pre-processor", false, 12, "01/10/1942", 10, false, 0, 0},
      {"player's carrier never waits in port", true, 0, "01/12/1942", 10, false, 0, 4},
      {"player's carrier back in port sails again", true, 7, "01/10/1942", 10, false, 0, 1},
      {"player's carrier on a short path", true, 0, "01/10/1942", 3, false, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const bool in_port = c.route <= 0 && !c.carries_player;
    std::uint32_t seed = 1;
    Draws d;
    for (;; ++seed) {
      d = Replay(seed, in_port, true);
      const bool departs = d.departure == 0;
      if (in_port && departs != c.departs) continue;
      if (d.step >= 0 && d.step != c.step) continue;
      break;
    }
    // The start date decides only after the draw: replay with the date's outcome.
    d = Replay(seed, in_port, std::string(c.start_date) != "11/10/1942");
    q.random.set_seed(seed);
    q.work = WorkState();
    std::vector<std::string> labels = {"DD A", "DD B", "DD C", "DD D", "DD E", "DD F", "DD G", "DD H"};
    if (c.carries_player) labels[5] = "Henderson";
    Ships(ShipRecord(0, "Group", c.start_date, 3, 2, c.route, 8, Fleet("kagero", labels)));
    Taskforces(TaskforceBlock(0, "kagero", 5, c.points));
    UpdateShips(q);
    EXPECT_EQ(q.work.At(0).route_position, c.expected);
    EXPECT_NE(ShipsFile().find("\r\nwaypoint=" + std::to_string(c.expected) + "\r\nships=8\r\n"), std::string::npos);
    for (int s = 0; s < 8; ++s) EXPECT_EQ(q.work.At(0).slots[s].skill, d.skill[s] == 0 ? 3 : 2) << s;
    // Nothing else was drawn.
    Random after(seed);
    for (int i = 0; i < 8 + (d.departure >= 0) + (d.step >= 0); ++i) after(5);
    EXPECT_EQ(q.random.seed(), after.seed());
  }
}

TEST_F(ShipsTest, SkillsStayWithinZeroToFour) {
  Ships(ShipRecord(0, "Group", "01/12/1942", 3, 4, 0, 8, Fleet("kagero", {"A", "B", "C", "D", "E", "F", "G", "H"})));
  Taskforces(TaskforceBlock(0, "kagero", 5, 9));
  for (std::uint32_t seed = 1; seed < 40; ++seed) {
    q.random.set_seed(seed);
    q.work = WorkState();
    UpdateShips(q);
    for (const Slot& s : q.work.At(0).slots) EXPECT_EQ(s.skill, 4);
  }
}

// Every failure stops the generation before ships.qzd is rewritten.
TEST_F(ShipsTest, FailuresLeaveShipsQzdAsItWas) {
  const std::string good = ShipRecord(0, "Tokyo Express", "01/10/1942", 4, 3, 0, 8,
                                      Fleet("kagero", {"A", "B", "C", "D", "E", "F", "G", "H"}));
  const std::string missing_dp =
      "No Matching DP File was found for yamato.\r\n\r\nTroubleshooting:\r\n\r\nEnsure that QZD.EXE and QZD.INI are "
      "in your main CFS2 folder.\r\nSelect the requested ship or substitute from your SHIPS folder.";
  struct Case {
    const char* what;
    std::string ships;
    std::string taskforces;
    std::string message;
  } cases[] = {
      {"a sunk ship whose description file is gone",
       good + ShipRecord(1, "Battleships", "01/10/1942", 4, 3, 0, 8,
                         {"name=kagero A", "name=yamato Sunk", "name=kagero C", "name=kagero D", "name=kagero E",
                          "name=kagero F", "name=kagero G", "name=kagero H"}),
       TaskforceBlock(0, "kagero", 5, 9) + TaskforceBlock(1, "kagero", 5, 9), missing_dp},
      {"no description file",
       ShipRecord(0, "Battleships", "01/10/1942", 4, 3, 0, 8,
                  {"name=kagero A", "name=yamato Yamato", "name=kagero C", "name=kagero D", "name=kagero E",
                   "name=kagero F", "name=kagero G", "name=kagero H"}),
       TaskforceBlock(0, "kagero", 5, 9), missing_dp},
      {"an empty description name is never looked for",
       ShipRecord(0, "Battleships", "01/10/1942", 4, 3, 0, 8, {"name=kagero A", "name=", "", "", "", "", "", ""}),
       TaskforceBlock(0, "kagero", 5, 9),
       "No Matching DP File was found for .\r\n\r\nTroubleshooting:\r\n\r\nEnsure that QZD.EXE and QZD.INI are in "
       "your main CFS2 folder.\r\nSelect the requested ship or substitute from your SHIPS folder."},
      {"a record without its block in taskforces.qzd",
       good + ShipRecord(1, "Tokyo Express II", "01/10/1942", 4, 3, 0, 8,
                         Fleet("kagero", {"A", "B", "C", "D", "E", "F", "G", "H"})),
       TaskforceBlock(0, "kagero", 5, 9),
       "The task force Tokyo Express II ([squadron.1] of ships.qzd) has no route in the taskforces.qzd file: no line "
       "holds \"[unit_type.1]\".  ships.qzd has not been changed."},
      {"the first record without a block", good, "",
       "The task force Tokyo Express ([squadron.0] of ships.qzd) has no route in the taskforces.qzd file: no line "
       "holds \"[unit_type.0]\".  ships.qzd has not been changed."},
      {"a skill that is no number", "[squadron.0]\r\nname=X\r\nstartdt=01/10/1942\r\nallegiance=4\r\nskill=x\r\n",
       TaskforceBlock(0, "kagero", 5, 9), "'x' is not a valid integer value"},
      {"a record cut short", "[squadron.0]\r\nname=X\r\nstartdt=01/10/1942\r\nallegiance=4\r\nskill=1\r\n",
       TaskforceBlock(0, "kagero", 5, 9), "'' is not a valid integer value"},
      {"a date that is no date", "[squadron.0]\r\nname=X\r\nstartdt=1/10/1942\r\nallegiance=4\r\nskill=1\r\n",
       TaskforceBlock(0, "kagero", 5, 9), "'1/' is not a valid integer value"},
  };
  host->WriteFile(kMain + "objects_dp\\.dp", "unit_family=5\r\n");  // no name finds this file
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ships(c.ships);
    Taskforces(c.taskforces);
    q.work = WorkState();
    EXPECT_EQ(FailureOf([&] { UpdateShips(q); }), c.message);
    EXPECT_EQ(ShipsFile(), c.ships);
  }
}

TEST_F(ShipsTest, MissingFiles) {
  EXPECT_EQ(FailureOf([&] { UpdateShips(q); }),
            "The ships.qzd file is missing.  At least one taskforce of ships or vehicles must be present in a QZD "
            "campaign.");
  const std::string ships =
      ShipRecord(0, "Group", "01/10/1942", 4, 3, 0, 8, Fleet("kagero", {"A", "B", "C", "D", "E", "F", "G", "H"}));
  Ships(ships);
  EXPECT_EQ(FailureOf([&] { UpdateShips(q); }), "File not found");
  EXPECT_EQ(ShipsFile(), ships);
}

}  // namespace
}  // namespace qzd
