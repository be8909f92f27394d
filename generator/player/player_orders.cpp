/*
 * Plans the player's flight by running a fixed sequence of stages from PlayerOrders. Every stage
 * reads and writes the shared WorkState in q.work: the player's row v, player_plan, escort_row,
 * intercept_row and enemy_taskforce. The early stages reset the plan, load the player's aircraft,
 * settle who may be escorted or intercepted, and fix the home airfield and base. The target stages
 * then run in turn, and any of them may overwrite the target, target name, mission state and
 * target alliance that an earlier one left. A mission state of 3 or more, taken from a task force,
 * makes the later ship and sweep stages stand aside. The last two stages size the flight and pull
 * a fighter patrol's target towards home.
 */
#include "generator/player/player_orders.h"

#include <string>

#include "generator/core/positions.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/player/player_row.h"
#include "generator/simulator/aircraft_data.h"
#include "generator/squadrons/squad_trans.h"
#include "platform/failure.h"

namespace qzd {

namespace {

// Route point `wanted` of a task force, or the nearest earlier one that has both
// coordinates (point 0 last): a task force near the end of its route keeps a target.
const Position& ShipStrikePoint(const Row& taskforce, int wanted) {
  // The loop stops above 0, so point 0 is returned without being checked, and a `wanted` of 0 or
  // less goes straight to it.
  for (int p = wanted; p > 0; --p)
    if (!HasEmptyCoordinate(taskforce.route[static_cast<std::size_t>(p)]))
      return taskforce.route[static_cast<std::size_t>(p)];
  return taskforce.route[0];
}

// The directive codes are compared as text, so only these exact strings count as attacks.
bool IsAttackDirective(const std::string& d) { return d == "256" || d == "512" || d == "16384"; }

}  // namespace

// 1.
void PlayerOrdersInitialization(Qzd& q) {
  q.face.title = "Player Orders Initialization";
  WorkState& w = q.work;
  const int v = PlayerRowIndex(q);
  // The counter is raised before it is copied into the plan: a counter of 4 gives formation 5.
  w.formation_counter += 1;

  PlayerPlan& p = w.player_plan;
  const int planes = w.player.planes;
  // Resetting the plan clears home_airfield, mission_state and strike_flag left by any earlier
  // generation before the fields below are set.
  p = PlayerPlan();
  p.formation = w.formation_counter;
  p.planes = planes;
  p.target_alliance = w.player.alliance;
  w.enemy_taskforce = -1;
  w.second_front.clear();

  Row& row = w.At(v);
  row.plan.payload = "0";
  row.aircraft = w.player.aircraft;
  // PlaneInfo fills the row's aircraft data; when it fails, the stop is called with the aircraft's
  // name.
  if (!PlaneInfo(q, v)) StopForMissingAircraft(q, row.aircraft);
  row.name = kPlayerSquadronName;
  p.range_code = IntToStr(row.category);
  // The range code is the category as text, so category 1 gives "1". A category-1 aircraft whose
  // CheckLongRange result is "0N" gets "111" instead: the f4f gets "111" and the p38 keeps "1".
  if (CheckLongRange(q, row.aircraft) == "0N" && row.category == 1) p.range_code = "111";
}

// 2. A fighter that may intercept does not escort; a non-fighter does neither. The player's
// own row is never the flight the player escorts or intercepts.
void PlayerEscortChoice(Qzd& q) {
  q.face.title = "Players Generation.";
  WorkState& w = q.work;
  const int v = PlayerRowIndex(q);
  // The player's own row is cleared first, so the fighter rule below only weighs other rows.
  if (w.escort_row == v) w.escort_row = kNoRow;
  if (w.intercept_row == v) w.intercept_row = kNoRow;
  const bool fighter = FighterCode(w.player_plan.range_code);
  // For example, a fighter with escort 2 and intercept 1 keeps only the interception.
  if (fighter && w.intercept_row != kNoRow) w.escort_row = kNoRow;
  if (!fighter) {
    w.escort_row = kNoRow;
    w.intercept_row = kNoRow;
  }
  q.face.trace[0] = "Escort " + IntToStr(w.escort_row);
}

// 3.
void CarrierSafeZone(Qzd& q) {
  q.face.title = "Players Generation Carrier Safe Zone.";
  WorkState& w = q.work;
  // A value of -1 marks no match. The loop does not break, so when two airfields share the base
  // name the last one wins.
  w.player_plan.home_airfield = -1;
  static const SquareOffsets kOffsets = {
      {{"-300000", "300000"}, {"300000", "300000"}, {"300000", "-300000"}, {"-300000", "-295000"}}};
  for (int m = 0; m <= q.airfields.LastIndex(); ++m) {
    const RunwayRecord& a = q.airfields.entries[static_cast<std::size_t>(m)];
    if (a.name != w.player.base) continue;
    w.player_plan.home_airfield = m;
    // Only a carrier flagged "Y" on the other side of the front gets the square of offsets around
    // its position as a second front line.
    if (a.carrier_flag == "Y" &&
        TestGroundPoint(FrontAxisCoordinate(q, a), q.campaign.front_pos) != q.campaign.front_sign)
      w.second_front = SecondFrontSquare(AirfieldPosition(a), kOffsets);
  }
}

// 4 and 5.
void CarrierSunkTransfer(Qzd& q) {
  q.face.title = "Players Generation - Carrier Sunk/Transfer.";
  WorkState& w = q.work;
  const int v = PlayerRowIndex(q);
  PlayerPlan& p = w.player_plan;
  // The carrier counts as lost when no airfield bears the base's name, or when the matching entry
  // has been renamed "Sunk".
  const bool lost =
      p.home_airfield == -1 || q.airfields.entries[static_cast<std::size_t>(p.home_airfield)].name == "Sunk";
  if (lost) {
    // The loop does not break. Every qualifying airfield calls SquadTrans and overwrites the base,
    // so the last own airfield ashore is the one that stands.
    for (int m = 0; m <= q.airfields.LastIndex(); ++m) {
      const RunwayRecord& a = q.airfields.entries[static_cast<std::size_t>(m)];
      const std::string& axis = FrontAxisCoordinate(q, a);
      // Any airfield with a non-empty carrier flag is skipped, as is one without a front-axis
      // coordinate.
      if (axis.empty() || !a.carrier_flag.empty()) continue;
      if (TestGroundPoint(axis, q.campaign.front_pos) != q.campaign.front_sign) continue;
      if (a.runway_id == "NONE" || a.surface == "sea") continue;
      p.home_airfield = m;
      SquadTrans(q, v, m);
      w.player.base = a.name;
      w.carrier_loss = "With the loss of your carrier, your squadron has been transfered to " + a.name + ".";
    }
    if (p.home_airfield == -1)
      throw platform::Failure("Warning: There is no matching runway for the player's squadron.");
  }

  const RunwayRecord& home = PlayerAirfield(q);
  Row& row = w.At(v);
  row.plan.base = AirfieldPosition(home);
  // The altitude is staggered by row: row 3 adds 4 × 300 = 1200.
  row.cruise_altitude += (v + 1) * 300;
  p.runway_id = home.runway_id;
  row.base = home.name;
  p.airfield_name = home.name;
  w.player_airfield = home.name;
}

// 6.
void EscortRange(Qzd& q) {
  WorkState& w = q.work;
  // Any value at or above kNoRow counts as no escort.
  if (w.escort_row >= kNoRow) return;
  Row& row = PlayerRow(q);
  const std::string in_range =
      RangeCheck(row.plan.base, w.At(w.escort_row).plan.target, w.player_plan.range_code, q.campaign.year);
  // Only a RangeCheck result of "0" cancels the escort.
  if (in_range != "0") return;
  q.face.trace[0] = "Escort Cancelled " + IntToStr(w.escort_row) + "  " + in_range;
  w.escort_row = kNoRow;
  w.player_plan.mission_state = 0;
  // Clearing the target lets NoTargetFound and the later stages choose afresh.
  row.plan.target = Position();
}

// 7. The first candidate is always taken, each later one replaces it with chance 1/2.
void SelectPatrolCoordinates(Qzd& q) {
  q.face.title = "Players Generation - Select Patrol Coordinates.";
  WorkState& w = q.work;
  // With an escort set, no draw is made and the row's target stays.
  if (w.escort_row != kNoRow) return;
  Row& row = PlayerRow(q);
  PlayerPlan& p = w.player_plan;
  for (const RunwayRecord& a : q.airfields.entries) {
    if (a.name == row.base || a.carrier_flag == "Y") continue;
    // One draw is made for each airfield that is neither the base nor a carrier, before any other
    // test.
    const bool draw = q.random(2) == 0;
    // The mission state starts at 0, so the first candidate is taken whatever its draw.
    if (!draw && p.mission_state >= 1) continue;
    const bool enemy = a.side != q.campaign.front_sign;
    // An own-side airfield qualifies only when its runway id is "NONE" and it lies out of the
    // "111" range.
    if (!enemy &&
        !(a.runway_id == "NONE" && RangeCheck(row.plan.base, AirfieldPosition(a), "111", q.campaign.year) == "0"))
      continue;
    row.plan.target = AirfieldPosition(a);
    row.plan.target_name = a.name;
    p.mission_state = 1;
    // The target alliance is set to the opposite of the player's, even for an own place.
    p.target_alliance = -w.player.alliance;
  }
}

// 8.
void NoTargetFound(Qzd& q) {
  q.face.title = "No Target for Player Found.";
  WorkState& w = q.work;
  Row& row = PlayerRow(q);
  // A target counts as set only when it has a longitude; a latitude alone does not.
  if (!row.plan.target.lon.empty()) return;
  row.plan.target = row.plan.base;
  row.plan.target_name = w.player_plan.airfield_name;
  w.player_plan.mission_state = 1;
  w.player_plan.target_alliance = w.player.alliance;
}

// 9. The first task force in range wins; its target point is where the flight can meet it.
void ShipStrikeSweep(Qzd& q) {
  q.face.title = "Players Generation - Ship Strike/Sweep.";
  WorkState& w = q.work;
  Row& row = PlayerRow(q);
  PlayerPlan& p = w.player_plan;
  const int year = q.campaign.year;
  w.enemy_taskforce = -1;
  for (int i = 0; i <= w.last_taskforce_row; ++i) {
    const Row& tf = w.At(i);
    // The tests in this order; the own-alliance draw is made only when the two before fail.
    if (p.mission_state >= 3) continue;
    if (tf.slots[0].name == p.airfield_name) continue;
    if (tf.alliance == w.player.alliance && q.random(3) != 0) continue;
    const Position& now = tf.route[0];
    if (HasEmptyCoordinate(now)) continue;
    if (w.escort_row != kNoRow || w.intercept_row != kNoRow) continue;
    bool in_range;
    // A "1" range code excludes a task force whose lead slot carries a carrier unit id.
    if (p.range_code == "1")
      in_range = tf.slots[0].carrier_unit_id.empty() && RangeCheck(row.plan.base, now, "1", year) == "1";
    else
      in_range = RangeCheck(row.plan.base, now, p.range_code, year) == "1";
    if (!in_range) continue;

    const long long plane_time = TravelTime(Distance(row.plan.base, now), row.speed);
    const Position& next = tf.route[1];
    const long long ship_time = HasEmptyCoordinate(next) ? 0 : TravelTime(Distance(now, next), tf.speed);
    // The ratio is the truncated quotient of ship time and plane time. A plane time of 60 and a
    // ship time of 333 give a ratio of 5, and a plane time of 0 gives 0.
    long long ratio = plane_time == 0 ? 0 : static_cast<long long>(static_cast<double>(ship_time) / plane_time);

    row.plan.target = ShipStrikePoint(tf, 1);
    row.plan.target_name = tf.name;
    // StrToInt fails on a unit family that is not a number.
    p.mission_state = StrToInt(tf.unit_family);
    p.strike_flag = true;
    p.target_alliance = tf.alliance;
    if (tf.alliance != w.player.alliance) w.enemy_taskforce = i;

    // With a ratio below 1, the task force reaches point 1 before the flight does, so the aim
    // moves to point 2, or to the nearest earlier point with coordinates.
    if (ratio < 1) {
      row.plan.target = ShipStrikePoint(tf, 2);
    } else {
      // Halfway back towards the task force's present position, ratio - 1 times; once the
      // point stops moving further rounds change nothing.
      for (long long k = 1; k < ratio; ++k) {
        const Position back = Midpoint(row.plan.target, now);
        if (SamePosition(back, row.plan.target)) break;
        row.plan.target = back;
      }
    }
  }
}

// 10. The first enemy bomber flight within interception reach of its way in.
void BomberIntercept(Qzd& q) {
  q.face.title = "Players Generation - Bomber Intercept.";
  WorkState& w = q.work;
  const int v = PlayerRowIndex(q);
  Row& row = w.At(v);
  PlayerPlan& p = w.player_plan;
  for (int i = w.last_taskforce_row + 1; i < v; ++i) {
    const Row& ai = w.At(i);
    // The alliance is looked up before any test, so an unknown country fails even on a row that
    // would be skipped.
    const int alliance =
        q.nations.NeededAlliance(ai.country, "A nation in the campaign is not present in the Country.cfg file.");
    if (HasEmptyCoordinate(ai.plan.target)) continue;
    // After the first interception is taken, intercept_row is set and the later rows are skipped.
    if (w.intercept_row != kNoRow || w.escort_row != kNoRow) continue;
    if (!IsAttackDirective(ai.plan.directive) || ai.category >= 11) continue;
    if (alliance == w.player.alliance || !FighterCode(p.range_code)) continue;
    // Both ends of the bomber's way in must be within "X" reach of the base.
    if (RangeCheck(row.plan.base, ai.plan.target, "X", q.campaign.year) != "1") continue;
    if (RangeCheck(row.plan.base, ai.plan.start, "X", q.campaign.year) != "1") continue;
    // A start of N10 E150*30 and a target of N11 E150 give N10*30 E150*15.
    row.plan.target = Midpoint(ai.plan.start, ai.plan.target);
    row.plan.target_name = ai.name;
    p.mission_state = 1;
    w.intercept_row = i;
    p.strike_flag = false;
    w.escort_row = kNoRow;
    p.target_alliance = -w.player.alliance;
  }
}

// 11. The last airfield or place taken wins.
void SweepTarget(Qzd& q) {
  q.face.title = "Players Generation - Sweep.";
  WorkState& w = q.work;
  Row& row = PlayerRow(q);
  PlayerPlan& p = w.player_plan;
  if (p.mission_state >= 3 || w.escort_row != kNoRow) return;
  const int front_sign = q.campaign.front_sign;
  for (const RunwayRecord& a : q.airfields.entries) {
    if (a.name == row.base) continue;
    // The draw comes before the carrier test, so carriers also use up a draw.
    if (q.random(3) != 0) continue;
    if (!a.carrier_flag.empty()) continue;
    // An own-side airfield qualifies only as a place with runway id "NONE", and only for category
    // 1.
    if (a.side == front_sign && !(a.runway_id == "NONE" && row.category == 1)) continue;
    if (RangeCheck(row.plan.base, AirfieldPosition(a), p.range_code, q.campaign.year) != "1") continue;
    row.plan.target = AirfieldPosition(a);
    row.plan.target_name = a.name;
    p.mission_state = 1;
    p.target_alliance = a.side != front_sign ? -w.player.alliance : w.player.alliance;
    w.enemy_taskforce = -1;
    p.strike_flag = true;
  }
}

// 12. The flight never falls below the player's own aircraft (flight size 0).
void FlightSizeAndPatrolOrders(Qzd& q) {
  WorkState& w = q.work;
  Row& row = PlayerRow(q);
  PlayerPlan& p = w.player_plan;
  // The draw gives a size of 3, 5 or 7.
  int size = q.random(3) * 2 + 3;
  // Release 6.1 does not hold the flight to the squadron's own aircraft.
  if (q.release == Release::k631 && row.planes - 1 < size) {
    size = row.planes - 1;
    if (row.planes - 1 < p.planes) p.planes = row.planes - 1;
  }
  row.plan.active = 1;
  const RunwayRecord& home = PlayerAirfield(q);
  w.orders = home.carrier_flag == "Y" ? "Fly a combat patrol for the carrier " + w.player.base + "."
                                      : "Fly a combat patrol covering the approaches to " + w.player.base + ".";
  // The size is held to an odd count below the player's planes: 6 planes turn 7 into 5, and 7
  // planes give 5 too.
  if (size > p.planes - 1) size = p.planes / 2 * 2 - 1;
  if (q.settings.small_squadrons && size > 3) size = 3;
  if (q.settings.night && size > 1 && row.category == 1) size = 1;
  // A row with 0 planes drives the size to -1, which is raised to 0 here.
  if (size < 0) size = 0;
  row.plan.flight_size = size;
  row.plan.start = row.plan.base;
}

// 13.
void SetPatrolWaypoints(Qzd& q) {
  q.face.title = "Players Generation - set Patrol Waypoints.";
  WorkState& w = q.work;
  Row& row = PlayerRow(q);
  PlayerPlan& p = w.player_plan;
  // The strike flag set for a non-fighter makes the early return below skip the pull towards home.
  if (!FighterCode(p.range_code)) p.strike_flag = true;
  if (p.strike_flag || w.escort_row != kNoRow || w.intercept_row != kNoRow) return;
  // An empty target becomes the base, so every midpoint below stays at home.
  if (HasEmptyCoordinate(row.plan.target)) row.plan.target = row.plan.base;
  row.plan.target = Midpoint(row.plan.target, row.plan.base);
  for (int round = 0; round < 8; ++round)
    if (q.random(2) == 0) row.plan.target = Midpoint(row.plan.target, row.plan.base);
}

void PlayerOrders(Qzd& q) {
  // The order matters. EscortRange and the target stages need the base set by CarrierSunkTransfer,
  // and the later target stages overwrite the earlier ones.
  PlayerOrdersInitialization(q);
  PlayerEscortChoice(q);
  CarrierSafeZone(q);
  CarrierSunkTransfer(q);
  EscortRange(q);
  SelectPatrolCoordinates(q);
  NoTargetFound(q);
  ShipStrikeSweep(q);
  BomberIntercept(q);
  SweepTarget(q);
  FlightSizeAndPatrolOrders(q);
  SetPatrolWaypoints(q);
}

}  // namespace qzd
