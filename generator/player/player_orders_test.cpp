#include "generator/player/player_orders.h"

#include <gtest/gtest.h>

#include "generator/core/positions.h"
#include "generator/core/qzd.h"
#include "platform/textlines.h"
#include "testsupport/player_fixture.h"

namespace qzd::playertest {
namespace {

using Draws = std::vector<Random::Draw>;

class PlayerOrdersTest : public PlayerFixture {};

TEST_F(PlayerOrdersTest, InitializationTakesThePlayersAircraftAndRangeCode) {
  struct Case {
    std::string aircraft, range_code, speed;
    int category;
  } cases[] = {
      {"f4f", "111", "165", 1},  // a fighter without a long-range gun payload
      {"p38", "1", "198", 1},
      {"sbd", "2", "132", 2},
      {"b26", "4", "165", 4},
  };
  for (const Case& c : cases) {
    q.work.formation_counter = 4;
    q.work.second_front = "[frontline.1]\r\n";
    q.work.player.aircraft = c.aircraft;
    Player().plan.payload = "3";
    PlayerOrdersInitialization(q);
    const PlayerPlan& p = q.work.player_plan;
    EXPECT_EQ(p.range_code, c.range_code) << c.aircraft;
    EXPECT_EQ(Player().speed, c.speed) << c.aircraft;
    EXPECT_EQ(Player().category, c.category) << c.aircraft;
    EXPECT_EQ(Player().name, "player squadron");
    EXPECT_EQ(Player().aircraft, c.aircraft);
    EXPECT_EQ(Player().plan.payload, "0");
    EXPECT_EQ(q.work.formation_counter, 5);
    EXPECT_EQ(p.formation, 5);
    EXPECT_EQ(p.planes, 6);
    EXPECT_EQ(p.target_alliance, 1);
    EXPECT_EQ(p.mission_state, 0);
    EXPECT_EQ(q.work.enemy_taskforce, -1);
    EXPECT_EQ(q.work.second_front, "");
  }
}

TEST_F(PlayerOrdersTest, InitializationFailures) {
  q.work.player.aircraft = "zero";
  EXPECT_EQ(Message([&] { PlayerOrders(q); }),
            "No aircraft folder found for zero.\r\nPlease supply the path to a plane\r\nyou wish to substitute and "
            "then\r\nregenerate the mission again.");
  // squadrons.qzd without a squadron record: no row to plan, a clear stop.
  q.work.player.aircraft = "f4f";
  q.work.player_row = -1;
  EXPECT_EQ(Message([&] { PlayerOrders(q); }),
            "The squadrons.qzd file holds no squadron record besides the player's.  At least one [squadron.] record "
            "must follow the player's squadron.");
}

TEST_F(PlayerOrdersTest, WhoMayEscortOrIntercept) {
  struct Case {
    std::string aircraft;
    int escort, intercept, want_escort, want_intercept;
  } cases[] = {
      {"f4f", 2, kNoRow, 2, kNoRow},           {"p38", 2, 1, kNoRow, 1},  // an interception drops the escort
      {"sbd", 2, 1, kNoRow, kNoRow},                                      // a bomber does neither
      {"b26", kNoRow, 1, kNoRow, kNoRow},                                 //
      {"f4f", 3, kNoRow, kNoRow, kNoRow},                                 // never the player's own row
      {"f4f", kNoRow, 3, kNoRow, kNoRow},                                 //
      {"f4f", kNoRow, kNoRow, kNoRow, kNoRow},                            //
  };
  for (const Case& c : cases) {
    q.work.player.aircraft = c.aircraft;
    q.work.escort_row = c.escort;
    q.work.intercept_row = c.intercept;
    PlayerOrdersInitialization(q);
    PlayerEscortChoice(q);
    EXPECT_EQ(q.work.escort_row, c.want_escort) << c.aircraft << " " << c.escort << " " << c.intercept;
    EXPECT_EQ(q.work.intercept_row, c.want_intercept) << c.aircraft << " " << c.escort << " " << c.intercept;
    EXPECT_EQ(q.face.trace[0], "Escort " + std::to_string(c.want_escort));
    EXPECT_EQ(q.face.title, "Players Generation.");
  }
}

TEST_F(PlayerOrdersTest, ThePlayersAirfieldGivesTheBaseValues) {
  UpToTheAirfield();
  const PlayerPlan& p = q.work.player_plan;
  EXPECT_EQ(p.home_airfield, 0);
  EXPECT_EQ(Player().plan.base.lat, "N11* 0.00");
  EXPECT_EQ(Player().plan.base.lon, "E150* 0.00");
  EXPECT_EQ(Player().cruise_altitude, 10000 + 4 * 300);  // row 3
  EXPECT_EQ(p.runway_id, "R001");
  EXPECT_EQ(Player().base, "Home");
  EXPECT_EQ(p.airfield_name, "Home");
  EXPECT_EQ(q.work.player_airfield, "Home");
  EXPECT_EQ(q.work.second_front, "");
  EXPECT_EQ(q.work.carrier_loss, "");
}

TEST_F(PlayerOrdersTest, ACarrierBeyondTheFrontGetsASafeZone) {
  q.work.player.base = "CV-6";  // N9* 30', south of the front at N10
  UpToTheAirfield();
  EXPECT_EQ(q.work.player_plan.home_airfield, 5);
  EXPECT_EQ(q.work.second_front,
            "[frontline.1]\r\n"
            "waypoint.0=N9* 12.00,E150* 18.00\r\n"
            "waypoint.1=N9* 48.00,E150* 18.00\r\n"
            "waypoint.2=N9* 48.00,E149* 42.00\r\n"
            "waypoint.3=N9* 12.00,E149* 42.3\r\n"
            "\r\n");
  EXPECT_EQ(q.work.player_airfield, "CV-6");
  EXPECT_EQ(q.work.player_plan.runway_id, "1000");

  // On the own side of the front: no second front line.
  q.campaign.front_pos = "N9* 0.00";
  UpToTheAirfield();
  EXPECT_EQ(q.work.second_front, "");
}

TEST_F(PlayerOrdersTest, ALostCarrierSendsTheSquadronToTheLastOwnAirfieldAshore) {
  struct Case {
    std::string base, sunk_name, near_surface, want;
  } cases[] = {
      {"Lexington", "", "dirt", "Near"},  // no such airfield: the last one of the own side ashore
      {"Sunk", "Sunk", "dirt", "Near"},   // the carrier's entry renamed "Sunk"
      {"Lexington", "", "sea", "Home"},   // "sea" does not take the squadron
  };
  for (const Case& c : cases) {
    q.airfields.entries[2].surface = c.near_surface;
    if (!c.sunk_name.empty()) q.airfields.entries[5].name = c.sunk_name;
    q.work.player.base = c.base;
    platform::WriteLines(*host, kCampaign + "\\squadrons.qzd",
                         {"[player squadron]", "name=VMF-1", "allegiance=3", "type_id=f4f", "update=01/01/1950",
                          "type_id=none", "base=" + c.base, "skill=2", "planes=6"});
    UpToTheAirfield();
    EXPECT_EQ(q.work.player.base, c.want) << c.base;
    EXPECT_EQ(q.work.player_airfield, c.want);
    EXPECT_EQ(q.work.carrier_loss,
              "With the loss of your carrier, your squadron has been transfered to " + c.want + ".");
    EXPECT_EQ(platform::ReadLines(*host, kCampaign + "\\squadrons.qzd")[6], "base=" + c.want);
    q.airfields.entries[5].name = "CV-6";
  }
}

TEST_F(PlayerOrdersTest, NoAirfieldForTheSquadronStops) {
  q.work.player.base = "Lexington";
  q.campaign.front_pos = "N20* 0.00";  // every airfield lies beyond the front
  EXPECT_EQ(Message([&] { UpToTheAirfield(); }), "Warning: There is no matching runway for the player's squadron.");
  EXPECT_EQ(q.face.title, "Players Generation - Carrier Sunk/Transfer.");
}

TEST_F(PlayerOrdersTest, AnEscortOutOfRangeIsCancelled) {
  // Row 2 bound for Vila, about 3.2 degrees away: beyond a short-range fighter ("111"),
  // within a long-range one ("1").
  q.work.At(2).plan.target = {"N8* 0.00", "E151* 0.00"};
  struct Case {
    std::string aircraft;
    int want_escort;
    std::string trace;
  } cases[] = {{"f4f", kNoRow, "Escort Cancelled 2  0"}, {"p38", 2, "Escort 2"}};
  for (const Case& c : cases) {
    q.work.player.aircraft = c.aircraft;
    q.work.escort_row = 2;
    UpToTheAirfield();
    Player().plan.target = {"N1* 0.00", "E1* 0.00"};
    q.work.player_plan.mission_state = 1;
    EscortRange(q);
    EXPECT_EQ(q.work.escort_row, c.want_escort) << c.aircraft;
    EXPECT_EQ(q.face.trace[0], c.trace);
    EXPECT_EQ(Player().plan.target.empty(), c.want_escort == kNoRow);
    EXPECT_EQ(q.work.player_plan.mission_state, c.want_escort == kNoRow ? 0 : 1);
  }
}

TEST_F(PlayerOrdersTest, PatrolTargetIsAnEnemyAirfieldOrAFarOwnPlace) {
  // Candidates in list order: Far (own place out of the short fighter range), Near (own
  // airfield: never), Munda and Vila (enemy); Home (the base) and the carrier draw nothing.
  struct Case {
    std::vector<int> draws;
    std::string want;
  } cases[] = {
      {{1, 1, 1, 1}, "Far"},    // the first candidate is always taken
      {{1, 1, 0, 1}, "Munda"},  // a later one with a draw of 0 replaces it
      {{1, 0, 0, 0}, "Vila"},
      {{0, 0, 1, 0}, "Vila"},
  };
  for (const Case& c : cases) {
    UpToTheAirfield();
    Player().plan.target = Position();
    Draws want;
    for (int d : c.draws) want.push_back({2, d});
    q.random.set_seed(SeedFor(want));
    Draws made;
    q.random.Record(&made);
    SelectPatrolCoordinates(q);
    q.random.Record(nullptr);
    EXPECT_EQ(made, want);
    EXPECT_EQ(Player().plan.target_name, c.want);
    EXPECT_EQ(q.work.player_plan.mission_state, 1);
    EXPECT_EQ(q.work.player_plan.target_alliance, -1);  // also for an own place
  }
  // While an escort is set nothing is drawn and the row keeps its target.
  UpToTheAirfield();
  q.work.escort_row = 2;
  Player().plan.target_name = "Escorted";
  Draws made;
  q.random.Record(&made);
  SelectPatrolCoordinates(q);
  q.random.Record(nullptr);
  EXPECT_TRUE(made.empty());
  EXPECT_EQ(Player().plan.target_name, "Escorted");
}

TEST_F(PlayerOrdersTest, WithoutTargetThePatrolCoversThePlayersAirfield) {
  UpToTheAirfield();
  Player().plan.target = {"N1* 0.00", ""};  // an empty longitude counts as no target
  NoTargetFound(q);
  EXPECT_EQ(Player().plan.target.lat, "N11* 0.00");
  EXPECT_EQ(Player().plan.target.lon, "E150* 0.00");
  EXPECT_EQ(Player().plan.target_name, "Home");
  EXPECT_EQ(q.work.player_plan.mission_state, 1);
  EXPECT_EQ(q.work.player_plan.target_alliance, 1);
  // A target left by the row's own plan stays.
  Player().plan.target = {"N1* 0.00", "E1* 0.00"};
  Player().plan.target_name = "Own";
  NoTargetFound(q);
  EXPECT_EQ(Player().plan.target_name, "Own");
}

class ShipStrikeTest : public PlayerFixture {
 protected:
  // Task force row 0 at N10* 0', E150* 0' (1 degree from Home): the f4f reaches it in 60
  // (10,000 / 165); its next points at the longitudes given (empty for none).
  void Route(const std::string& lon1, const std::string& lon2) {
    Row& tf = q.work.At(0);
    tf.route[0] = {"N10* 0.00", "E150* 0.00"};
    tf.route[1] = lon1.empty() ? Position() : Position{"N10* 0.00", lon1};
    tf.route[2] = lon2.empty() ? Position() : Position{"N10* 0.00", lon2};
  }
};

TEST_F(ShipStrikeTest, TheTargetIsWhereTheFlightMeetsTheTaskForce) {
  struct Case {
    std::string lon1, lon2, want_lon;
  } cases[] = {
      {"E151* 0.00", "E152* 0.00", "E150* 3.75"},    // ship time 333: ratio 5, 4 times halfway back
      {"E150* 12.00", "E152* 0.00", "E150* 12.00"},  // ratio 1: route point 1
      {"E150* 6.00", "E152* 0.00", "E152* 0.00"},    // ratio 0: route point 2
      {"E150* 6.00", "", "E150* 6.00"},              // route point 2 empty: point 1 (the target is never empty)
      {"", "", "E150* 0.00"},                        // no next point: ship time 0, ratio 0, point 0
  };
  for (const Case& c : cases) {
    Route(c.lon1, c.lon2);
    UpToTheAirfield();
    ShipStrikeSweep(q);
    EXPECT_EQ(Player().plan.target.lat, "N10* 0.00") << c.lon1 << " " << c.lon2;
    EXPECT_EQ(Player().plan.target.lon, c.want_lon) << c.lon1 << " " << c.lon2;
    EXPECT_EQ(Player().plan.target_name, "TF Tanaka");
    const PlayerPlan& p = q.work.player_plan;
    EXPECT_EQ(p.mission_state, 5);
    EXPECT_TRUE(p.strike_flag);
    EXPECT_EQ(p.target_alliance, -1);
    EXPECT_EQ(q.work.enemy_taskforce, 0);
  }
}

TEST_F(ShipStrikeTest, WhichTaskForcesAreTaken) {
  struct Case {
    std::string label, aircraft, carrier_id;
    int alliance, escort, draw;  // draw -1: none expected
    bool taken;
  } cases[] = {
      {"Kagero", "f4f", "", -1, kNoRow, -1, true},
      {"Home", "f4f", "", -1, kNoRow, -1, false},  // the player's own task force: no draw
      {"Kagero", "f4f", "", 1, kNoRow, 0, true},   // own alliance: taken on a draw of 0
      {"Kagero", "f4f", "", 1, kNoRow, 2, false},
      {"Kagero", "f4f", "", -1, 2, -1, false},           // an escort is set
      {"Kagero", "p38", "1003", -1, kNoRow, -1, false},  // led by a carrier: not for a "1" fighter
      {"Kagero", "f4f", "1003", -1, kNoRow, -1, true},   // but for "111"
      {"Kagero", "p38", "", -1, kNoRow, -1, true},
  };
  for (const Case& c : cases) {
    Route("E151* 0.00", "E152* 0.00");
    Row& tf = q.work.At(0);
    tf.slots[0].name = c.label;
    tf.slots[0].carrier_unit_id = c.carrier_id;
    tf.alliance = c.alliance;
    q.work.player.aircraft = c.aircraft;
    q.work.escort_row = c.escort;
    UpToTheAirfield();
    Player().plan.target_name = "before";
    Draws want, made;
    if (c.draw >= 0) {
      want.push_back({3, c.draw});
      q.random.set_seed(SeedFor(want));
    }
    q.random.Record(&made);
    ShipStrikeSweep(q);
    q.random.Record(nullptr);
    EXPECT_EQ(made, want) << c.label << " " << c.aircraft << " " << c.alliance;
    EXPECT_EQ(Player().plan.target_name, c.taken ? "TF Tanaka" : "before") << c.label << " " << c.aircraft;
    EXPECT_EQ(q.work.enemy_taskforce, c.taken && c.alliance == -1 ? 0 : -1);
    EXPECT_EQ(q.work.player_plan.target_alliance, c.taken ? c.alliance : 1);
  }
}

TEST_F(ShipStrikeTest, TheFirstTaskForceTakenWinsAndLaterOnesDrawNothing) {
  q.work.last_taskforce_row = 1;
  Row& second = q.work.At(1);
  second = q.work.At(0);
  second.name = "TF Own";
  second.alliance = 1;
  Route("E151* 0.00", "E152* 0.00");
  second.route = q.work.At(0).route;
  UpToTheAirfield();
  Draws made;
  q.random.Record(&made);
  ShipStrikeSweep(q);
  q.random.Record(nullptr);
  EXPECT_TRUE(made.empty());  // MissionState 5 skips the own task force before its draw
  EXPECT_EQ(Player().plan.target_name, "TF Tanaka");
}

TEST_F(ShipStrikeTest, ASpeedOfZeroStops) {
  Route("E151* 0.00", "E152* 0.00");
  q.work.At(0).speed = "0";
  UpToTheAirfield();
  EXPECT_EQ(Message([&] { ShipStrikeSweep(q); }), "Floating point division by zero");
  q.work.At(0).speed = "fast";
  EXPECT_EQ(Message([&] { ShipStrikeSweep(q); }), "'fast' is not a valid integer value");
}

TEST_F(PlayerOrdersTest, BomberIntercept) {
  struct Case {
    std::string what;
    int country, category;
    std::string directive, start_lat, aircraft;
    int escort;
    bool taken;
  } cases[] = {
      {"enemy bombers", 4, 2, "256", "N10* 0.00", "f4f", kNoRow, true},
      {"torpedoes", 4, 4, "16384", "N10* 0.00", "p38", kNoRow, true},
      {"not an attack", 4, 2, "1", "N10* 0.00", "f4f", kNoRow, false},
      {"category 11", 4, 11, "512", "N10* 0.00", "f4f", kNoRow, false},
      {"own alliance", 3, 2, "256", "N10* 0.00", "f4f", kNoRow, false},
      {"start beyond reach", 4, 2, "256", "N8* 0.00", "f4f", kNoRow, false},
      {"escort set", 4, 2, "256", "N10* 0.00", "f4f", 2, false},
  };
  for (const Case& c : cases) {
    Row& ai = q.work.At(1);
    ai.country = c.country;
    ai.category = c.category;
    ai.plan.directive = c.directive;
    ai.plan.target = {"N11* 0.00", "E150* 0.00"};
    ai.plan.start = {c.start_lat, "E150* 30.00"};
    q.work.player.aircraft = c.aircraft;
    q.work.escort_row = c.escort;
    q.work.intercept_row = kNoRow;
    UpToTheAirfield();
    Player().plan.target_name = "before";
    q.work.player_plan.strike_flag = true;
    BomberIntercept(q);
    EXPECT_EQ(Player().plan.target_name, c.taken ? "Squadron 1" : "before") << c.what;
    EXPECT_EQ(q.work.intercept_row, c.taken ? 1 : kNoRow) << c.what;
    if (!c.taken) continue;
    EXPECT_EQ(Player().plan.target.lat, "N10* 30.00");  // halfway along the way in
    EXPECT_EQ(Player().plan.target.lon, "E150* 15.00");
    EXPECT_FALSE(q.work.player_plan.strike_flag);
    EXPECT_EQ(q.work.player_plan.mission_state, 1);
    EXPECT_EQ(q.work.player_plan.target_alliance, -1);
  }
  // A bomber never intercepts (its range code is not a fighter's).
  q.work.player.aircraft = "sbd";
  UpToTheAirfield();
  BomberIntercept(q);
  EXPECT_EQ(q.work.intercept_row, kNoRow);
  // A nation without alliance stops.
  q.work.At(2).country = 7;
  EXPECT_EQ(Message([&] { BomberIntercept(q); }), "A nation in the campaign is not present in the Country.cfg file.");

  // Release 6.1 refuses no nation; the built-in list gives Russia (5) the player's alliance
  // and country 7 the alliance 7, which is not the player's.
  q.release = Release::k61;
  q.work.At(2).country = 3;
  const struct {
    int country;
    bool taken;
  } six_one[] = {{5, false}, {2, true}, {7, true}, {0, true}};
  for (const auto& c : six_one) {
    Row& ai = q.work.At(1);
    ai.country = c.country;
    ai.category = 2;
    ai.plan.directive = "256";
    ai.plan.target = {"N11* 0.00", "E150* 0.00"};
    ai.plan.start = {"N10* 0.00", "E150* 30.00"};
    q.work.player.aircraft = "f4f";
    q.work.escort_row = kNoRow;
    q.work.intercept_row = kNoRow;
    UpToTheAirfield();
    ASSERT_EQ(q.work.player.alliance, 1);
    EXPECT_NO_THROW(BomberIntercept(q)) << c.country;
    EXPECT_EQ(q.work.intercept_row, c.taken ? 1 : kNoRow) << c.country;
  }
}

TEST_F(PlayerOrdersTest, SweepTakesTheLastAirfieldInRangeOfADrawOfZero) {
  // Draws for Far, Near, Munda, Vila and the carrier (Home, the base, draws nothing).
  struct Case {
    std::string aircraft;
    std::vector<int> draws;
    std::string want;
    int alliance;
  } cases[] = {
      {"p38", {0, 0, 0, 0, 0}, "Vila", -1},  {"p38", {0, 0, 0, 1, 0}, "Munda", -1},
      {"p38", {0, 1, 1, 1, 1}, "Far", 1},     // an own place for a fighter
      {"f4f", {0, 0, 1, 0, 0}, "before", 1},  // Far and Vila lie beyond 2 degrees
      {"f4f", {0, 0, 0, 0, 0}, "Munda", -1}, {"p38", {1, 1, 1, 1, 1}, "before", 1},
  };
  for (const Case& c : cases) {
    q.work.player.aircraft = c.aircraft;
    UpToTheAirfield();
    Player().plan.target_name = "before";
    Draws want, made;
    for (int d : c.draws) want.push_back({3, d});
    q.random.set_seed(SeedFor(want));
    q.random.Record(&made);
    SweepTarget(q);
    q.random.Record(nullptr);
    EXPECT_EQ(made, want) << c.aircraft << " " << c.want;
    EXPECT_EQ(Player().plan.target_name, c.want) << c.aircraft;
    EXPECT_EQ(q.work.player_plan.strike_flag, c.want != "before");
    EXPECT_EQ(q.work.player_plan.target_alliance, c.alliance) << c.want;
  }
  // After a task force was chosen (MissionState 3 or more) nothing is drawn.
  UpToTheAirfield();
  q.work.player_plan.mission_state = 5;
  Draws made;
  q.random.Record(&made);
  SweepTarget(q);
  q.random.Record(nullptr);
  EXPECT_TRUE(made.empty());
}

TEST_F(PlayerOrdersTest, FlightSize) {
  struct Case {
    int row_planes, player_planes;
    bool small, night;
    std::string aircraft;
    int draw, want, want_player_planes;
  } cases[] = {
      {8, 8, false, false, "f4f", 2, 7, 8},
      {8, 6, false, false, "f4f", 2, 5, 6},  // limited by the player's planes: 6 / 2 x 2 - 1
      {4, 8, false, false, "f4f", 1, 1, 3},  // 5 becomes 3, the player's planes 3, then 1
      {8, 4, true, false, "f4f", 2, 3, 4},   // Small Squadrons
      {8, 8, false, true, "f4f", 0, 1, 8},   // Night, a fighter: 2 aircraft
      {8, 8, false, true, "sbd", 0, 3, 8},   // Night, not a fighter
      {2, 6, false, false, "f4f", 0, 0, 1},  // never below the player's own aircraft
      {0, 6, false, false, "f4f", 2, 0, -1},
  };
  for (const Case& c : cases) {
    q.settings.small_squadrons = c.small;
    q.settings.night = c.night;
    q.work.player.aircraft = c.aircraft;
    q.work.player.planes = c.player_planes;
    Player().planes = c.row_planes;
    UpToTheAirfield();
    q.random.set_seed(SeedFor({{3, c.draw}}));
    FlightSizeAndPatrolOrders(q);
    EXPECT_EQ(Player().plan.flight_size, c.want) << c.row_planes << " " << c.player_planes << " " << c.draw;
    EXPECT_EQ(q.work.player_plan.planes, c.want_player_planes) << c.row_planes << " " << c.player_planes;
    EXPECT_EQ(Player().plan.active, 1);
    EXPECT_TRUE(SamePosition(Player().plan.start, Player().plan.base));
    EXPECT_EQ(q.work.orders, "Fly a combat patrol covering the approaches to Home.");
  }
  q.work.player.base = "CV-6";
  UpToTheAirfield();
  FlightSizeAndPatrolOrders(q);
  EXPECT_EQ(q.work.orders, "Fly a combat patrol for the carrier CV-6.");
}

// Release 6.1 does not hold the patrol to the squadron's own aircraft: only the player's
// planes limit it, and they keep their value.
TEST_F(PlayerOrdersTest, FlightSizeByRelease) {
  struct Case {
    Release release;
    int row_planes, player_planes, draw, want, want_player_planes;
  } cases[] = {
      {Release::k631, 4, 8, 1, 1, 3}, {Release::k61, 4, 8, 1, 5, 8}, {Release::k631, 2, 6, 0, 0, 1},
      {Release::k61, 2, 6, 0, 3, 6},  {Release::k61, 8, 6, 2, 5, 6}, {Release::k61, 0, 2, 2, 1, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.row_planes) + " " + std::to_string(c.player_planes) + " " + std::to_string(c.draw));
    q.release = c.release;
    q.work.player.planes = c.player_planes;
    Player().planes = c.row_planes;
    UpToTheAirfield();
    q.random.set_seed(SeedFor({{3, c.draw}}));
    FlightSizeAndPatrolOrders(q);
    EXPECT_EQ(Player().plan.flight_size, c.want);
    EXPECT_EQ(q.work.player_plan.planes, c.want_player_planes);
  }
}

TEST_F(PlayerOrdersTest, AFighterPatrolsTargetIsPulledTowardsHome) {
  struct Case {
    std::vector<int> draws;
    std::string lat, lon;
  } cases[] = {
      {{1, 1, 1, 1, 1, 1, 1, 1}, "N10* 0.00", "E150* 15.00"},  // Munda halfway home
      {{0, 1, 1, 1, 1, 1, 1, 1}, "N10* 30.00", "E150* 7.5"},
      {{0, 1, 1, 0, 1, 1, 1, 1}, "N10* 45.00", "E150* 3.75"},
  };
  for (const Case& c : cases) {
    UpToTheAirfield();
    Player().plan.target = {"N9* 0.00", "E150* 30.00"};
    Draws want, made;
    for (int d : c.draws) want.push_back({2, d});
    q.random.set_seed(SeedFor(want));
    q.random.Record(&made);
    SetPatrolWaypoints(q);
    q.random.Record(nullptr);
    EXPECT_EQ(made, want);
    EXPECT_EQ(Player().plan.target.lat, c.lat);
    EXPECT_EQ(Player().plan.target.lon, c.lon);
  }
  // A non-fighter gets the strike flag; a strike, an escort or an interception keeps its
  // target and draws nothing.
  struct Other {
    std::string aircraft;
    bool strike;
    int escort, intercept;
    bool want_strike;
  } others[] = {{"sbd", false, kNoRow, kNoRow, true},
                {"f4f", true, kNoRow, kNoRow, true},
                {"f4f", false, 2, kNoRow, false},
                {"f4f", false, kNoRow, 1, false}};
  for (const Other& o : others) {
    q.work.player.aircraft = o.aircraft;
    UpToTheAirfield();
    q.work.player_plan.strike_flag = o.strike;
    q.work.escort_row = o.escort;
    q.work.intercept_row = o.intercept;
    Player().plan.target = {"N9* 0.00", "E150* 30.00"};
    Draws made;
    q.random.Record(&made);
    SetPatrolWaypoints(q);
    q.random.Record(nullptr);
    EXPECT_TRUE(made.empty()) << o.aircraft;
    EXPECT_EQ(Player().plan.target.lat, "N9* 0.00");
    EXPECT_EQ(q.work.player_plan.strike_flag, o.want_strike);
  }
  // A patrol without target circles home.
  q.work.player.aircraft = "f4f";
  q.work.intercept_row = kNoRow;
  UpToTheAirfield();
  Player().plan.target = Position();
  SetPatrolWaypoints(q);
  EXPECT_EQ(Player().plan.target.lat, "N11* 0.00");
}

}  // namespace
}  // namespace qzd::playertest
