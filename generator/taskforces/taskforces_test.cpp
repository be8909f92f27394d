// Tests of the task-force output and the carriers.
#include "generator/taskforces/taskforces.h"

#include <gtest/gtest.h>

#include <array>
#include <regex>

#include "generator/taskforces/ships.h"
#include "testsupport/taskforce_fixture.h"

namespace qzd {
namespace {

using namespace testfixture;

struct Ship {
  std::string dp;
  std::string label;
  int skill = 2;
};

class TaskforcesTest : public ShipsFixture {
 protected:
  // A task-force row as the first pass leaves it.
  Row& AddTaskforce(const std::string& name, int country, int route, const std::vector<Ship>& ships) {
    Row& row = q.work.NewRow();
    row.name = name;
    row.country = country;
    row.allegiance_line = "allegiance=" + std::to_string(country);
    row.route_position = route;
    for (std::size_t s = 0; s < 8; ++s) {
      row.slots[s].dp_name = ships[s].dp;
      row.slots[s].name = ships[s].label;
      row.slots[s].skill = ships[s].skill;
    }
    q.work.last_taskforce_row = q.work.current_row;
    return row;
  }
  static std::vector<Ship> Same(const std::string& dp, std::vector<std::string> labels) {
    std::vector<Ship> ships;
    for (const std::string& l : labels) ships.push_back({dp, l});
    return ships;
  }
  // The slot lines of the task-force text: (unit id, x, y) each.
  std::vector<std::array<int, 3>> SlotLines() const {
    std::vector<std::array<int, 3>> out;
    static const std::regex re("unit_id_position\\.(\\d+)=(\\d+),0,(-?\\d+),(-?\\d+),0\\.0\r\n");
    const std::string& t = q.work.taskforce_text;
    for (auto it = std::sregex_iterator(t.begin(), t.end(), re); it != std::sregex_iterator(); ++it)
      out.push_back({std::stoi((*it)[2]), std::stoi((*it)[3]), std::stoi((*it)[4])});
    return out;
  }
  // The mission path's point lines of the task-force text.
  std::vector<std::string> PathLines() const {
    std::vector<std::string> out;
    for (const std::string& l : platform::SplitLines(q.work.taskforce_text))
      if (l.rfind("waypoint.", 0) == 0) out.push_back(l);
    return out;
  }
  std::string Point(int i) const {
    const std::string t = PathPointText(i);
    return t.substr(0, t.find('\'')) + "," + t.substr(t.find(',') + 1, t.size() - t.find(',') - 2);
  }
};

// A US carrier group at sea, a Japanese group in port and a Japanese group at sea: the
// task-force text, unit types, script blocks, unit names and counters, written out line
// by line.
TEST_F(TaskforcesTest, MissionFragmentOfACarrierGroup) {
  AddTaskforce("Task Force 17", 3, 3,
               {{"cv_yorktown", "Hornet", 2},
                {"fletcher", "Anderson", 3},
                {"fletcher", "Sunk", 0},
                {"fletcher", "Hughes", 2},
                {"fletcher", "Morris", 1},
                {"fletcher", "Mustin", 2},
                {"fletcher", "Russell", 4},
                {"fletcher", "Sunk", 0}});
  AddTaskforce("Tokyo Express", 4, 0, Same("kagero", {"A", "B", "C", "D", "E", "F", "G", "H"}));
  AddTaskforce("Reinforcement Group", 4, 7,
               {{"kagero", "Kagero", 3},
                {"kagero", "Oyashio", 3},
                {"kagero2", "Hayashio", 2},
                {"kagero", "Sunk", 0},
                {"kagero", "Sunk", 0},
                {"kagero", "Sunk", 0},
                {"kagero", "Sunk", 0},
                {"kagero", "Sunk", 0}});
  Taskforces(TaskforceBlock(0, "cv_yorktown", 7, 12) + TaskforceBlock(1, "kagero", 5, 9) +
             TaskforceBlock(2, "kagero", 5, 10));
  q.campaign.player_base = "Hornet";
  q.work.script.Reset();

  TaskforceOutput(q);
  CarrierInfo(q);

  auto unit = [](int n, int type, const char* allegiance, int skill) {
    const std::string s = std::to_string(n);
    return Crlf({"[unit." + s + "]", "id=" + std::to_string(1000 + n), "type_id=" + std::to_string(type),
                 "name=%name_string." + s + "%", "heading=180", allegiance, "skill=" + std::to_string(skill),
                 "points=0", ""});
  };
  EXPECT_EQ(q.work.taskforce_text,
            unit(0, 6041, "allegiance=3", 2) + unit(1, 6042, "allegiance=3", 3) + unit(2, 6042, "allegiance=3", 2) +
                unit(3, 6042, "allegiance=3", 1) + unit(4, 6042, "allegiance=3", 2) + unit(5, 6042, "allegiance=3", 4) +
                Crlf({"[formation.0]",
                      "id=6000",
                      "type=ground",
                      "waypoint_path_id=5000",
                      "directive=0",
                      "hidden=0",
                      "unit_id_position.0=1000,0,0,0,0.0",
                      "unit_id_position.1=1001,0,0,3000,0.0",
                      "unit_id_position.2=1002,0,-3000,0,0.0",
                      "unit_id_position.3=1003,0,3000,0,0.0",
                      "unit_id_position.4=1004,0,0,-6000,0.0",
                      "unit_id_position.5=1005,0,-3000,-3000,0.0",
                      "",
                      "[waypoint_path.0]",
                      "id=5000",
                      "waypoint.0=67108864,1,S8* 22.00,E158* 41.00,+0,,,,30,,0,0,1",
                      "waypoint.1=67108864,1,S8* 26.00,E158* 38.00,+0,,,,30,,0,0,1",
                      "waypoint.2=67108864,1,S8* 30.00,E158* 35.00,+0,,,,30,,0,0,1",
                      "waypoint.3=67108864,1,S8* 34.00,E158* 32.00,+0,,,,30,,0,0,1",
                      "waypoint.4=67108864,1,S8* 38.00,E158* 29.00,+0,,,,30,,0,0,1",
                      "waypoint.5=67108864,1,S8* 42.00,E158* 26.00,+0,,,,30,,0,0,1",
                      ""}) +
                unit(6, 6043, "allegiance=4", 3) + unit(7, 6043, "allegiance=4", 3) + unit(8, 6044, "allegiance=4", 2) +
                Crlf({"[formation.1]", "id=6001", "type=ground", "waypoint_path_id=5001", "directive=0", "hidden=1",
                      "unit_id_position.0=1006,0,0,0,0.0", "unit_id_position.1=1007,0,0,3000,0.0",
                      "unit_id_position.2=1008,0,-3000,0,0.0", "", "[waypoint_path.1]", "id=5001",
                      "waypoint.0=67108864,1,S8* 38.00,E158* 29.00,+0,,,,15,,0,0,1",
                      "waypoint.1=67108864,1,S8* 42.00,E158* 26.00,+0,,,,15,,0,0,1",
                      "waypoint.2=67108864,1,S8* 46.00,E158* 23.00,+0,,,,15,,0,0,1", ""}));
  EXPECT_EQ(q.work.unit_type_text, Crlf({"[unit_type.1]", "type_id=6041", "unit_family=7", "name=cv_yorktown", "",
                                         "[unit_type.2]", "type_id=6042", "unit_family=5", "name=fletcher",    "",
                                         "[unit_type.3]", "type_id=6043", "unit_family=5", "name=kagero",      "",
                                         "[unit_type.4]", "type_id=6044", "unit_family=5", "name=kagero2",     ""}));

  std::string triggers = "# TRIGGERS\r\n\r\n", events = "# EVENTS\r\n\r\n", actions = "# ACTIONS\r\n\r\n";
  const char* names[] = {"Hornet",  "Anderson", "Hughes",  "Morris",  "Mustin",
                         "Russell", "Kagero",   "Oyashio", "Hayashio"};
  for (int n = 0; n < 9; ++n) {
    const std::string s = std::to_string(n);
    triggers += Crlf({"trigger id " + s, "{", "name \"Trigger" + s + "\"", "unit " + std::to_string(1000 + n),
                      "unit_health le 1", "}", ""});
    events += Crlf({"event id " + std::to_string(200 + n), "{", "name \"Event" + s + "\"", "input id " + s,
                    "action { id " + std::to_string(100 + n) + "}", "desc \"\"", "}", ""});
    actions += Crlf({"action id " + std::to_string(100 + n), "{", "type debrief_text",
                     "string \"" + std::string(names[n]) + " was sunk.\"", "}", ""});
    EXPECT_EQ(q.work.unit_names.Get(n), names[n]);
  }
  EXPECT_EQ(q.work.script.triggers, triggers);
  EXPECT_EQ(q.work.script.events, events);
  EXPECT_EQ(q.work.script.actions, actions);
  EXPECT_EQ(q.work.script.areas, "# AREAS\r\n\r\n");

  EXPECT_EQ(q.work.unit_counter, 8);
  EXPECT_EQ(q.work.formation_counter, 3);  // four ship types, from -1
  EXPECT_EQ(q.work.taskforce_formation_counter, 1);
  EXPECT_EQ(q.work.carrier_loss, "");

  const Row& tf17 = q.work.At(0);
  EXPECT_EQ(tf17.plan.active, 1);
  EXPECT_EQ(tf17.plan.flight_size, 7);
  EXPECT_EQ(tf17.alliance, 1);
  EXPECT_EQ(tf17.speed, "30");
  EXPECT_EQ(tf17.unit_family, "5");  // the last ship afloat's
  EXPECT_EQ(tf17.route[0].lat, "S8* 22.00");
  EXPECT_EQ(tf17.route[8].lon, "E159* 47.00");  // path point 11, the last
  EXPECT_TRUE(tf17.route[9].empty());
  EXPECT_EQ(tf17.route[29].lat, "S8* 10.00");  // path point 0
  EXPECT_EQ(tf17.route[30].lat, "S8* 14.00");  // path point 1
  EXPECT_EQ(tf17.slots[0].carrier_unit_id, "1000");
  EXPECT_EQ(tf17.slots[1].carrier_unit_id, "");
  const Row& tokyo = q.work.At(1);
  EXPECT_EQ(tokyo.plan.active, 0);
  EXPECT_EQ(tokyo.alliance, 0);
  EXPECT_TRUE(tokyo.route[0].empty());
  EXPECT_EQ(q.work.At(2).alliance, -1);

  ASSERT_EQ(q.airfields.entries.size(), 1u);
  const RunwayRecord& hornet = q.airfields.entries[0];
  EXPECT_EQ(hornet.name, "Hornet");
  EXPECT_EQ(hornet.side, 1);
  EXPECT_EQ(hornet.base_lat, "S8* 22.00");
  EXPECT_EQ(hornet.base_lon, "E158* 41.00");
  EXPECT_EQ(hornet.base_alt, "0");
  EXPECT_EQ(hornet.allegiance_line, "allegiance=3");
  EXPECT_EQ(hornet.carrier_flag, "Y");
  EXPECT_EQ(hornet.runway_id, "1000");
  EXPECT_EQ(hornet.patrol_flag, "");
  EXPECT_EQ(hornet.surface, "");
  EXPECT_EQ(hornet.scramble_counter, 0);
}

TEST_F(TaskforcesTest, FormationOffsets) {
  using Offsets = std::vector<std::array<int, 2>>;
  const Offsets standard = {{0, 0},     {0, 3000},      {-3000, 0},    {3000, 0},
                            {0, -6000}, {-3000, -3000}, {3000, -3000}, {0, 6000}};
  auto line = [](int step) {
    Offsets o;
    for (int m = 0; m < 8; ++m) o.push_back({0, step * m});
    return o;
  };
  auto tenth = [](Offsets o) {
    for (auto& xy : o) xy = {xy[0] / 10, xy[1] / 10};
    return o;
  };
  struct Case {
    const char* name;
    std::vector<std::string> dps;
    Offsets expected;
  } cases[] = {
      {"Destroyer Group", std::vector<std::string>(8, "kagero"), standard},
      {"Tank Group", std::vector<std::string>(8, "truck"), tenth(standard)},
      {"Supply Column", std::vector<std::string>(8, "truck"), line(-100)},
      {"Barge Column", std::vector<std::string>(8, "kagero"), line(-1000)},
      {"Tokyo Train", std::vector<std::string>(8, "kagero"), line(-50)},
      {"Column Train", std::vector<std::string>(8, "truck"), line(-50)},
      // Each slot takes the family of the ship placed just before it.
      {"Mixed Group",
       {"kagero", "truck", "kagero", "truck", "truck", "kagero", "kagero", "kagero"},
       {{0, 0}, {0, 3000}, {-300, 0}, {3000, 0}, {0, -600}, {-300, -300}, {3000, -3000}, {0, 6000}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    q.work = WorkState();
    q.work.script.Reset();
    std::vector<Ship> ships;
    for (const std::string& dp : c.dps) ships.push_back({dp, "Unit"});
    AddTaskforce(c.name, 4, 3, ships);
    Taskforces(TaskforceBlock(0, c.dps[0], 5, 10));
    TaskforceOutput(q);
    const auto lines = SlotLines();
    ASSERT_EQ(lines.size(), 8u);
    for (int m = 0; m < 8; ++m) {
      EXPECT_EQ(lines[m][0], 1000 + m);
      EXPECT_EQ(lines[m][1], c.expected[m][0]) << m;
      EXPECT_EQ(lines[m][2], c.expected[m][1]) << m;
    }
  }
}

// Ships 1 and 4 sunk: six units numbered on without gaps, in slot lines 0 to 5 with the
// offsets of positions 0 to 5; the sunk ships get no unit, name or script.
TEST_F(TaskforcesTest, SunkShipsLeaveNoGaps) {
  q.work.script.Reset();
  AddTaskforce("Destroyer Group", 4, 3, Same("kagero", {"A", "Sunk", "C", "D", "Sunk", "F", "G", "H"}));
  Taskforces(TaskforceBlock(0, "kagero", 5, 10));
  TaskforceOutput(q);
  const std::vector<std::array<int, 3>> expected = {{1000, 0, 0},    {1001, 0, 3000},  {1002, -3000, 0},
                                                    {1003, 3000, 0}, {1004, 0, -6000}, {1005, -3000, -3000}};
  EXPECT_EQ(SlotLines(), expected);
  EXPECT_EQ(q.work.unit_counter, 5);
  EXPECT_EQ(q.work.unit_names.Get(1), "C");
  EXPECT_EQ(q.work.unit_names.Get(5), "H");
  EXPECT_EQ(q.work.script.triggers.find("Sunk"), std::string::npos);
  EXPECT_EQ(q.work.script.actions.find("Sunk"), std::string::npos);

  // Every ship sunk but still at sea: a formation without slot lines, and a path.
  q.work = WorkState();
  q.work.script.Reset();
  AddTaskforce("Destroyer Group", 4, 3, Same("kagero", std::vector<std::string>(8, "Sunk")));
  TaskforceOutput(q);
  EXPECT_EQ(q.work.unit_counter, -1);
  EXPECT_EQ(q.work.unit_type_text, "");
  EXPECT_TRUE(SlotLines().empty());
  EXPECT_NE(q.work.taskforce_text.find("[formation.0]"), std::string::npos);
  EXPECT_EQ(PathLines().size(), 6u);
}

// The mission path starts at the route position (at least 2) and holds at most six
// points; route point c is path point start + c up to route point 28, and points past
// that are read but not stored.
TEST_F(TaskforcesTest, RoutePointsAndMissionPath) {
  struct Case {
    int route;
    int points;
    std::vector<int> path;  // path points written as waypoint.0, .1, ...
    int last_route_point;   // highest route point stored (-1: none)
  } cases[] = {
      {1, 10, {2, 3, 4, 5, 6, 7}, 7},
      {7, 10, {7, 8, 9}, 2},
      {9, 10, {9}, 0},
      {12, 10, {}, -1},                 // the path ends before the start point: a path section without points
      {2, 40, {2, 3, 4, 5, 6, 7}, 28},  // a path longer than the route table
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.route);
    q.work = WorkState();
    q.work.script.Reset();
    Row& row = AddTaskforce("Destroyer Group", 4, c.route, Same("kagero", {"A", "B", "C", "D", "E", "F", "G", "H"}));
    Taskforces(TaskforceBlock(0, "kagero", 5, c.points));
    TaskforceOutput(q);
    std::vector<std::string> expected;
    for (std::size_t d = 0; d < c.path.size(); ++d)
      expected.push_back("waypoint." + std::to_string(d) + "=67108864,1," + Point(c.path[d]) + ",+0,,,,15,,0,0,1");
    EXPECT_EQ(PathLines(), expected);
    for (int d = 0; d <= 28; ++d) {
      if (d <= c.last_route_point)
        EXPECT_EQ(row.route[d].lat + "," + row.route[d].lon, Point(std::max(c.route, 2) + d)) << d;
      else
        EXPECT_TRUE(row.route[d].empty()) << d;
    }
    EXPECT_EQ(row.route[29].lat + "," + row.route[29].lon, Point(0));
    EXPECT_EQ(row.route[30].lat + "," + row.route[30].lon, Point(1));
    for (int d = 31; d <= 40; ++d) EXPECT_TRUE(row.route[d].empty());
    // The path ends with the block's empty line, copied into the mission.
    EXPECT_NE(q.work.taskforce_text.find("[waypoint_path.0]\r\nid=5000\r\n"), std::string::npos);
    EXPECT_EQ(q.work.taskforce_text.substr(q.work.taskforce_text.size() - 4), "\r\n\r\n");
    EXPECT_EQ(row.speed, c.path.empty() ? "35" : "15");  // the cruise speed when no point is written
  }
}

// A ground task force whose present point lies on the enemy's side of the front turns
// back: path point 0, then path point 1 for every further point.
TEST_F(TaskforcesTest, GroundTaskForceOnTheWrongSideTurnsBack) {
  struct Case {
    const char* what;
    const char* dp;
    int country;
    int player_alliance;
    int route;
    bool turned_back;
    Release release = Release::k631;
  } cases[] = {
      // The front at S9* 20.00; the Allied player's side (FrontSign -1) lies north of it.
      {"Axis column north of the front", "truck", 4, 1, 3, true},    // point 3 lies at S8* 22.00
      {"Axis column south of the front", "truck", 4, 1, 15, false},  // point 15 lies at S9* 30.00
      {"Allied column south of the front", "truck", 3, 1, 15, true},
      {"Allied column north of the front", "truck", 3, 1, 3, false},
      {"first generation: every column counts as the enemy's", "truck", 3, 0, 3, true},
      {"ships never turn back", "kagero", 4, 1, 3, false},
      // Release 6.1: Russia (5) is Allied, country 7 counts as alliance 7, not the player's.
      {"6.1 Russian column south of the front", "truck", 5, 1, 15, true, Release::k61},
      {"6.1 Russian column north of the front", "truck", 5, 1, 3, false, Release::k61},
      {"6.1 country 7 column north of the front", "truck", 7, 1, 3, true, Release::k61},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    q.release = c.release;
    q.work = WorkState();
    q.work.script.Reset();
    q.campaign.player_alliance = c.player_alliance;
    q.campaign.front_sign = -1;  // the player's own side lies where coordinates are smaller
    Row& row = AddTaskforce("Supply Column", c.country, c.route, Same(c.dp, {"A", "B", "C", "D", "E", "F", "G", "H"}));
    Taskforces(TaskforceBlock(0, c.dp, 3, 20));
    TaskforceOutput(q);
    const std::vector<std::string> path = PathLines();
    ASSERT_EQ(path.size(), c.route == 15 ? 5u : 6u);
    for (int d = 0; d < static_cast<int>(path.size()); ++d) {
      const int expected = c.turned_back ? (d == 0 ? 0 : 1) : c.route + d;
      EXPECT_NE(path[d].find("=67108864,1," + Point(expected) + ",+0,"), std::string::npos) << path[d];
      EXPECT_EQ(row.route[d].lat + "," + row.route[d].lon, Point(expected));
    }
  }
}

// The present point of a ground task force, read to test its side of the front, that is
// no coordinate stops the output with the conversion's message and names its line of
// taskforces.qzd.
TEST_F(TaskforcesTest, AGroundColumnsPointThatIsNoCoordinateNamesItsLine) {
  q.campaign.player_alliance = 1;
  q.campaign.front_sign = -1;
  AddTaskforce("Supply Column", 4, 3, Same("truck", {"A", "B", "C", "D", "E", "F", "G", "H"}));
  std::string block = TaskforceBlock(0, "truck", 3, 20);
  const std::string point3 = "waypoint.3=" + PathPointText(3);
  block.replace(block.find(point3), point3.size(), "waypoint.3=S8* 2x.00',E158* 41.00'");
  Taskforces(block);
  try {
    TaskforceOutput(q);
    ADD_FAILURE() << "no failure";
  } catch (const platform::Failure& f) {
    EXPECT_STREQ(f.what(), "'2x' is not a valid integer value");
    EXPECT_EQ(f.file(), host->Resolve(kCampaign + "\\taskforces.qzd"));
    EXPECT_EQ(f.line(), 11u);  // the block's header, five lines, the path header, points 0 to 3
  }
}

TEST_F(TaskforcesTest, SpeedOfTheMissionPath) {
  struct Case {
    std::vector<std::string> dps;
    const char* speed;
  } cases[] = {
      {{"kagero", "kagero"}, "15"},        {{"cv_yorktown", "fletcher"}, "30"},
      {{"truck", "truck"}, "10"},          {{"fletcher", "cv_yorktown"}, "15"},  // the lead ship decides
      {{"cv_yorktown", "SubChaser"}, "8"},  // the second ship's DP name holds "sub"
      {{"SubChaser", "kagero"}, "15"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.dps[0] + " " + c.dps[1]);
    q.work = WorkState();
    q.work.script.Reset();
    std::vector<Ship> ships(8, Ship{"kagero", "X"});
    ships[0].dp = c.dps[0];
    ships[1].dp = c.dps[1];
    const Row& row = AddTaskforce("Group", 3, 3, ships);
    Taskforces(TaskforceBlock(0, "kagero", 5, 10));
    TaskforceOutput(q);
    EXPECT_EQ(row.speed, c.speed);
    EXPECT_NE(PathLines()[0].find(",+0,,,," + std::string(c.speed) + ",,0,0,1"), std::string::npos);
  }
}

// Five sunk labels in the task force that carries the player's base give the withdrawal
// text and move the player ashore for this generation; four do not.
TEST_F(TaskforcesTest, Withdrawal) {
  const std::string text_start = "Losses to the taskforce have force the withdrawl of the ";
  const std::string text_end = ".  You have been transfered to a squadron on shore.";
  struct Case {
    const char* what;
    std::vector<std::string> labels;
    int route;
    std::string loss_text;
    const char* base;
    const char* hidden;
  } cases[] = {
      {"four sunk", {"Enterprise", "Sunk", "Sunk", "Sunk", "Sunk", "F", "G", "H"}, 3, "", "Enterprise", "hidden=0"},
      {"five sunk",
       {"Enterprise", "Sunk", "Sunk", "Sunk", "Sunk", "Sunk", "G", "H"},
       3,
       text_start + "Enterprise" + text_end,
       "Transfer",
       "hidden=1"},
      {"the lead ship is one of the five",
       {"Sunk", "Sunk", "Sunk", "Sunk", "Sunk", "Enterprise", "G", "H"},
       3,
       text_start + "Sunk" + text_end,
       "Transfer",
       "hidden=1"},
      {"in port too",
       {"Enterprise", "Sunk", "Sunk", "Sunk", "Sunk", "Sunk", "G", "H"},
       0,
       text_start + "Enterprise" + text_end,
       "Transfer",
       nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    q.work = WorkState();
    q.work.script.Reset();
    q.campaign.player_base = "Enterprise";
    std::vector<Ship> ships = Same("fletcher", c.labels);
    ships[0].dp = "cv_yorktown";
    AddTaskforce("Task Force 16", 3, c.route, ships);
    // A second task force with a ship of the player's base name is not matched any more.
    AddTaskforce("Task Force 17", 3, 3, Same("fletcher", {"Enterprise", "B", "C", "D", "E", "F", "G", "H"}));
    Taskforces(TaskforceBlock(0, "cv_yorktown", 7, 10) + TaskforceBlock(1, "fletcher", 5, 10));
    TaskforceOutput(q);
    EXPECT_EQ(q.work.carrier_loss, c.loss_text);
    EXPECT_EQ(q.campaign.player_base, c.base);
    if (c.hidden) {
      EXPECT_NE(q.work.taskforce_text.find("directive=0\r\n" + std::string(c.hidden)), std::string::npos);
    }
    const std::string second = q.work.taskforce_text.substr(q.work.taskforce_text.rfind("[formation."));
    EXPECT_NE(second.find(c.loss_text.empty() ? "hidden=0" : "hidden=1"), std::string::npos) << second;
  }
}

TEST_F(TaskforcesTest, NationWithoutAlliance) {
  const std::string message = "The nation in the QZD Taskforces file is not in the Country.cfg file.";
  q.work.script.Reset();
  // In port: not checked.
  AddTaskforce("Group", 9, 0, Same("kagero", {"A", "B", "C", "D", "E", "F", "G", "H"}));
  Taskforces(TaskforceBlock(0, "kagero", 5, 10) + TaskforceBlock(1, "kagero", 5, 10));
  TaskforceOutput(q);
  CarrierInfo(q);
  // At sea with its block: the path stops the command.
  q.work.At(0).route_position = 3;
  EXPECT_EQ(FailureOf([&] { TaskforceOutput(q); }), message);
  // A carrier whose nation vanished before CarrierInfo.
  q.work = WorkState();
  q.work.script.Reset();
  AddTaskforce("Carrier Group", 3, 3, Same("cv_yorktown", {"A", "B", "C", "D", "E", "F", "G", "H"}));
  TaskforceOutput(q);
  q.work.At(0).allegiance_line = "allegiance=9";
  EXPECT_EQ(FailureOf([&] { CarrierInfo(q); }), message);
}

// Release 6.1 takes a task force's alliance from its built-in list, for the row and a
// carrier's side alike, and refuses no nation (ExpectedSide: the ground column cases).
TEST_F(TaskforcesTest, ReleaseSixOneAlliancesFromTheBuiltInList) {
  q.release = Release::k61;
  q.campaign.player_alliance = 1;
  const struct {
    int country;
    int alliance;
  } cases[] = {{5, 1}, {4, -1}, {7, 7}, {0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.country);
    q.work = WorkState();
    q.airfields = AirfieldList();
    q.work.script.Reset();
    AddTaskforce("Carrier Group", c.country, 3, Same("cv_yorktown", {"A", "B", "C", "D", "E", "F", "G", "H"}));
    Taskforces(TaskforceBlock(0, "cv_yorktown", 7, 10));
    EXPECT_NO_THROW(TaskforceOutput(q));
    EXPECT_EQ(q.work.At(0).alliance, c.alliance);
    EXPECT_NO_THROW(CarrierInfo(q));
    ASSERT_FALSE(q.airfields.entries.empty());
    EXPECT_EQ(q.airfields.entries.back().side, c.alliance);
  }
}

// Carriers become airfields only while their task force is at sea; a full airfield list
// refuses another entry.
TEST_F(TaskforcesTest, CarriersIntoTheAirfieldList) {
  q.work.script.Reset();
  AddTaskforce("Carrier Group", 3, 3,
               {{"cv_yorktown", "Wasp"},
                {"cv_yorktown", "Sunk"},
                {"cv_yorktown", "Saratoga"},
                {"fletcher", "A"},
                {"fletcher", "B"},
                {"fletcher", "C"},
                {"fletcher", "D"},
                {"fletcher", "E"}});
  AddTaskforce("Carrier Group in port", 3, 0, Same("cv_yorktown", {"A", "B", "C", "D", "E", "F", "G", "H"}));
  Taskforces(TaskforceBlock(0, "cv_yorktown", 7, 10) + TaskforceBlock(1, "cv_yorktown", 7, 10));
  AppendAirfield(q.airfields, "Henderson");
  TaskforceOutput(q);
  CarrierInfo(q);
  ASSERT_EQ(q.airfields.entries.size(), 3u);
  EXPECT_EQ(q.airfields.entries[1].name, "Wasp");
  EXPECT_EQ(q.airfields.entries[1].runway_id, "1000");
  EXPECT_EQ(q.airfields.entries[2].name, "Saratoga");
  EXPECT_EQ(q.airfields.entries[2].runway_id, "1001");
  EXPECT_EQ(q.airfields.entries[2].base_lat, "S8* 22.00");

  q.airfields.entries.resize(kMaxAirfields);
  EXPECT_NE(FailureOf([&] { CarrierInfo(q); }).find("Too many airfields: \"Wasp\""), std::string::npos);
}

// Past 64 units and 64 types every unit keeps its name and every type its number.
TEST_F(TaskforcesTest, UnitNamesAndTypesGrowAsNeeded) {
  q.work.script.Reset();
  std::string blocks;
  for (int t = 0; t < 9; ++t) {
    std::vector<Ship> ships;
    for (int s = 0; s < 8; ++s) {
      const std::string dp = "ship" + std::to_string(t * 8 + s);
      Dp("ships\\" + dp + "\\" + dp + ".dp", 5, 15, 20);
      ships.push_back({dp, "Unit " + std::to_string(t * 8 + s)});
    }
    AddTaskforce("Group " + std::to_string(t), 3, 3, ships);
    blocks += TaskforceBlock(t, "ship0", 5, 10);
  }
  Taskforces(blocks);
  TaskforceOutput(q);
  EXPECT_EQ(q.work.unit_counter, 71);
  EXPECT_EQ(q.work.formation_counter, 71);
  EXPECT_EQ(q.work.taskforce_formation_counter, 8);
  for (int n : {0, 64, 65, 71}) EXPECT_EQ(q.work.unit_names.Get(n), "Unit " + std::to_string(n));
  EXPECT_NE(q.work.unit_type_text.find("[unit_type.72]\r\ntype_id=6112\r\nunit_family=5\r\nname=ship71\r\n"),
            std::string::npos);
  EXPECT_NE(q.work.taskforce_text.find("[unit.71]\r\nid=1071\r\ntype_id=6112\r\n"), std::string::npos);
}

// Both passes in one call: the update rewrites ships.qzd, the output follows it.
TEST_F(TaskforcesTest, GeneratorRunsBothPasses) {
  q.work.script.Reset();
  Ships(ShipRecord(0, "Task Force 17", "01/10/1942", 3, 2, 4, 8,
                   {"name=cv_yorktown Hornet", "name=fletcher Anderson", "name=fletcher Hughes", "name=fletcher Sunk",
                    "name=fletcher Sunk", "name=fletcher Sunk", "name=fletcher Sunk", "name=fletcher Sunk"}));
  Taskforces(TaskforceBlock(0, "cv_yorktown", 7, 20));
  q.debrief.knocked_out = {"Hughes "};
  TaskforceGenerator(q);
  EXPECT_NE(ShipsFile().find("name=fletcher Sunk\r\nname=fletcher Sunk\r\nname=fletcher Sunk"), std::string::npos);
  EXPECT_EQ(q.work.last_taskforce_row, 0);
  EXPECT_EQ(q.work.unit_counter, 1);
  EXPECT_EQ(q.work.unit_names.Get(1), "Anderson");
  const int route = q.work.At(0).route_position;
  EXPECT_TRUE(route >= 7 && route <= 9) << route;
  EXPECT_NE(PathLines()[0].find(Point(route)), std::string::npos);
}

}  // namespace
}  // namespace qzd
