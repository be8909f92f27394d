/*
 * Builds the text of the player flight's waypoint paths, one stage at a time, over the WorkState
 * in q.work. PatrolPath writes player_plan.path_text first. The transfer, bug-out,
 * sweep-or-strike, intercept and escort stages may each overwrite it, and AlternatePath then
 * appends a second path. The stages pass decisions through shared fields: a transfer or bug-out
 * sets mission_state and clears strike_flag, and a bug-out also clears the escort and intercept
 * rows. Later stages return early on those values, so the call order in PlayerRoutes decides which
 * path survives. Lines come from PathHeader, StartLine, LegLine and LandingOrReturnLine, or are
 * written by hand in the same comma-separated form.
 */
#include "generator/player/player_routes.h"

#include <cmath>
#include <cstdlib>

#include "generator/core/positions.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/player/player_row.h"
#include "generator/simulator/aircraft_data.h"
#include "generator/squadrons/squad_trans.h"

namespace qzd {

namespace {

// Half of an altitude, rounded half to even.
long long HalfRounded(int altitude) { return static_cast<long long>(std::nearbyint(altitude / 2.0)); }

// The surface rule of a transfer or bug-out destination: the same surface word as the
// player's airfield, or a dirt field for anything but a category 2 aircraft leaving a land base.
bool SurfaceFits(const RunwayRecord& m, const RunwayRecord& home, int category) {
  // The exact match is case-sensitive, while the dirt and sea tests lower-case first: a home of
  // "grass" accepts "Dirt" for category 1, but a home of "Sea" accepts no dirt field at all.
  return m.surface == home.surface ||
         (LowerCase(m.surface) == "dirt" && category != 2 && LowerCase(home.surface) != "sea");
}

// The three blocks of the mission goal (id 9999) on the player's formation.
void WriteGoal(WorkState& w, const std::string& condition, const std::string& event_name,
               const std::string& debrief_text) {
  MissionScript& script = w.script;
  const std::string unit = "unit " + IntToStr(6000 + w.player_plan.formation);
  // The event's input names this trigger id and its action names the action id, so the three
  // blocks are tied together by the ids script.Id hands out for 9999.
  const std::string trigger = IntToStr(script.Id(ScriptIds::kTrigger, 9999));
  const std::string action = IntToStr(script.Id(ScriptIds::kAction, 9999));
  script.triggers += ScriptBlock("trigger id " + trigger, {script.NameLine("Trigger9999"), unit, condition});
  script.events += ScriptBlock("event id " + IntToStr(script.Id(ScriptIds::kEvent, 9999)),
                               {script.NameLine(event_name), "input id " + trigger, "action { id " + action + "}",
                                "flags goal", "desc " + Quoted("")});
  script.actions += ScriptBlock("action id " + action, {"type debrief_text", "string " + Quoted(debrief_text)});
}

// The transfer and bug-out destination's route and path: out point halfway, mid point the
// jittered base, return point the jittered destination (six jitters); legs at cruise altitude.
std::string TransferPath(Qzd& q, Row& row, const RunwayRecord& destination, const std::string& start_speed) {
  SquadronPlan& plan = row.plan;
  // The jitters are drawn in the order out, mid, ret, but the legs visit mid (near the old base)
  // first, then out, then ret near the destination.
  plan.out = Jitter(q.random, Midpoint(plan.base, plan.target));
  plan.mid = Jitter(q.random, plan.base);
  plan.ret = Jitter(q.random, plan.target);
  std::string path = PathHeader(q.work.player_plan.formation) + StartLine(q, plan.base, start_speed);
  path += LegLine(1, "1", plan.mid, row.cruise_altitude, row.speed, kTailA);
  path += LegLine(2, "1", plan.out, row.cruise_altitude, row.speed, kTailB);
  path += LegLine(3, "1", plan.ret, row.cruise_altitude, row.speed, kTailB);
  // The landing is waypoint 4; the return line is numbered 6 although there are no 4 and 5.
  path += LandingOrReturnLine(q, q.settings.landings ? 4 : 6, plan.target, destination.base_alt, destination.runway_id,
                              row.speed);
  return path;
}

// The squadron moves with its flight: the player's record takes the new base at once.
void MoveThePlayersSquadron(Qzd& q, Row& row, int v, int m) {
  // The row is renamed and its payload emptied before SquadTrans gets the row index v and the
  // destination's airfield index m.
  row.name = kPlayerSquadronName;
  row.plan.payload = "0";
  SquadTrans(q, v, m);
}

// The class letter of a payload code (its last character, blanks removed) as the directive
// of the attack: rockets 512, bombs 256, torpedo 16384, guns only 32768.
std::string AttackDirective(const std::string& payload) {
  // For example, a payload of " 2 B " becomes "2B", letter 'B', directive "256"; an empty or
  // unknown code gives "", which leaves the leg's directive field empty.
  std::string code;
  for (char c : payload)
    if (c != ' ') code += c;
  const char letter = code.empty() ? '\0' : code.back();
  if (letter == 'R') return "512";
  if (letter == 'B') return "256";
  if (letter == 'T') return "16384";
  if (letter == 'N' || letter == 'D') return "32768";
  return "";
}

// Flips the sign of a drift text: "150000" gives "-150000" and "-150000" gives "150000".
std::string Negated(const std::string& offset) { return offset[0] == '-' ? offset.substr(1) : "-" + offset; }

}  // namespace

std::string PathHeader(int formation) {
  // Formation 3 gives "[waypoint_path.3]" with "id=5003"; AlternatePath writes the same form by
  // hand for formation + 1.
  return "\r\n[waypoint_path." + IntToStr(formation) + "]\r\nid=" + IntToStr(5000 + formation) + "\r\n";
}

std::string LegLine(int n, const std::string& directive, const Position& p, long long altitude,
                    const std::string& speed, const std::string& tail) {
  // Latitude and longitude get a trailing apostrophe and the altitude a leading plus: LegLine(2,
  // "8", p, 3000, "250", kTailC) yields "waypoint.2=8,1,<lat>',<lon>',+3000,,,,250,01:30,1,1,1".
  return "waypoint." + IntToStr(n) + "=" + directive + ",1," + p.lat + "'," + p.lon + "',+" + IntToStr(altitude) +
         ",,,," + speed + tail + "\r\n";
}

std::string StartLine(Qzd& q, const Position& base, const std::string& speed) {
  // The take-off form ignores `speed`, writes altitude +0 and speed 0, and uses the player's
  // runway id whatever base is passed.
  if (q.settings.take_offs)
    return "waypoint.0=2,1," + base.lat + "'," + base.lon + "',+0,,,,0,," + q.work.player_plan.runway_id + ",1,1\r\n";
  // Air start example: a base_alt of "120" gives altitude 670, written without the plus sign the
  // other lines carry.
  const long long altitude = static_cast<long long>(StrToInt(PlayerAirfield(q).base_alt)) + 550;
  return "waypoint.0=1,1," + base.lat + "'," + base.lon + "'," + IntToStr(altitude) + ",,,," + speed + ",,0,1,1\r\n";
}

std::string LandingOrReturnLine(Qzd& q, int n, const Position& p, const std::string& altitude,
                                const std::string& runway_id, const std::string& speed) {
  // With landings, the altitude and runway id are the caller's texts. The return form below drops
  // the apostrophes after the coordinates, flies at +0, and is the only form that uses `speed`.
  if (q.settings.landings)
    return "waypoint." + IntToStr(n) + "=4,1," + p.lat + "'," + p.lon + "',+" + altitude + ",,,,,," + runway_id +
           ",0,1\r\n";
  return "waypoint." + IntToStr(n) + "=4096,1," + p.lat + "," + p.lon + ",+0,,,," + speed + ",,0,0,1\r\n";
}

void PatrolPath(Qzd& q) {
  q.face.title = "Players Generation - WayDrift on Patrol.";
  Row& row = PlayerRow(q);
  SquadronPlan& plan = row.plan;
  const RunwayRecord& home = PlayerAirfield(q);
  // mid and ret are drifted from the target by mirrored offset pairs, while out and in are two
  // separate jitters of the same base-target midpoint.
  plan.mid = Drift(plan.target, "-100000", "100000");
  plan.ret = Drift(plan.target, "100000", "-100000");
  plan.out = Jitter(q.random, Midpoint(plan.base, plan.target));
  plan.in = Jitter(q.random, Midpoint(plan.base, plan.target));

  std::string path = PathHeader(q.work.player_plan.formation) + StartLine(q, plan.base, row.speed);
  // Only the first leg uses half the cruise altitude: 3000 gives 1500, and an odd 1501 gives
  // 750.5, rounded to 750.
  path += LegLine(1, "1", plan.out, HalfRounded(row.cruise_altitude), row.speed, kTailA);
  path += LegLine(2, "8", plan.mid, row.cruise_altitude, row.speed, kTailC);
  path += LegLine(3, "8388608", plan.target, row.cruise_altitude, row.speed, kTailD);
  path += LegLine(4, "16", plan.ret, row.cruise_altitude, row.speed, kTailE);
  path += LegLine(5, "1", plan.in, row.cruise_altitude, row.speed, kTailA);
  path += LandingOrReturnLine(q, 6, plan.base, home.base_alt, home.runway_id, row.speed);
  q.work.player_plan.path_text = path;
}

void TransferStage(Qzd& q) {
  q.face.title = "Players Generation - Transfer.";
  WorkState& w = q.work;
  const int v = PlayerRowIndex(q);
  Row& row = w.At(v);
  PlayerPlan& p = w.player_plan;
  // Held by value, so its fields stay as read here whatever SquadTrans changes inside the loop
  // below.
  const RunwayRecord home = PlayerAirfield(q);
  // The || stops before q.random(5) at a carrier, so no draw is made there; elsewhere only a draw
  // of 0 goes on.
  if (home.carrier_flag == "Y" || q.random(5) != 0) return;
  const int front_sign = q.campaign.front_sign;
  const int year = q.campaign.year;
  const auto& fields = q.airfields.entries;

  // The enemy's field nearest to the player's base.
  int nearest = 0;
  // Strict < keeps the first of equally near fields; if no enemy field passes the filters, nearest
  // stays 0 and field 0's position is used as the enemy.
  long long best = 10000000;
  for (int m = 0; m <= q.airfields.LastIndex(); ++m) {
    const RunwayRecord& a = fields[static_cast<std::size_t>(m)];
    if (a.side == front_sign || a.runway_id == "NONE" || !SurfaceFits(a, home, row.category)) continue;
    const long long d = std::llabs(Distance(row.plan.base, AirfieldPosition(a)));
    if (d < best) {
      nearest = m;
      best = d;
    }
  }
  const Position enemy = AirfieldPosition(fields[static_cast<std::size_t>(nearest)]);

  for (int m = 0; m <= q.airfields.LastIndex(); ++m) {
    const RunwayRecord a = fields[static_cast<std::size_t>(m)];
    if (a.name == w.player.base || a.runway_id == "NONE" || !SurfaceFits(a, home, row.category)) continue;
    // A player flight with an escort or intercept row never transfers, and only fields of the
    // player's own side remain.
    if (w.escort_row != kNoRow || w.intercept_row != kNoRow || a.side != front_sign) continue;
    const Position there = AirfieldPosition(a);
    // 19 times in 20 only a field out of combat range qualifies.
    if (q.random(20) != 0 && RangeCheck(row.plan.base, there, p.range_code, year) != "0") continue;
    // The destination must be strictly nearer the enemy field than the current base, and also
    // within RangeCheck's "T" range.
    if (!(std::llabs(Distance(there, enemy)) < std::llabs(Distance(row.plan.base, enemy)))) continue;
    if (RangeCheck(row.plan.base, there, "T", year) != "1") continue;

    // There is no break: each later field that passes repeats the whole body, drawing six more
    // jitters and calling SquadTrans again, so the last passing field is the one kept.
    row.plan.target = there;
    // mission_state 2 and a cleared strike_flag make SweepOrStrikeStage return at once.
    p.mission_state = 2;
    p.strike_flag = false;
    w.orders = "The squadron is transfering to " + a.name + ".  Fly the planes to the new base.";
    p.path_text = TransferPath(q, row, a, row.speed);
    MoveThePlayersSquadron(q, row, v, m);
  }
}

void BugOutStage(Qzd& q) {
  WorkState& w = q.work;
  const int v = PlayerRowIndex(q);
  Row& row = w.At(v);
  PlayerPlan& p = w.player_plan;
  const RunwayRecord home = PlayerAirfield(q);
  const int front_sign = q.campaign.front_sign;
  // Runs only when the player's airfield lies on a side other than front_sign.
  if (home.side == front_sign) return;
  q.face.title = "Players Generation - Bug Out.";
  static const SquareOffsets kOffsets = {
      {{"-10000", "10000"}, {"10000", "10000"}, {"10000", "-10000"}, {"-10000", "-9500"}}};
  for (int m = 0; m <= q.airfields.LastIndex(); ++m) {
    const RunwayRecord a = q.airfields.entries[static_cast<std::size_t>(m)];
    // At a carrier every field is skipped, so nothing changes and no draw is made.
    if (home.carrier_flag == "Y" || a.name == w.player.base || a.runway_id == "NONE") continue;
    const Position there = AirfieldPosition(a);
    // After the first destination only fields in range qualify.
    if (RangeCheck(row.plan.base, there, p.range_code, q.campaign.year) != "1" && p.mission_state == 99) continue;
    if (a.side != front_sign || !SurfaceFits(a, home, row.category)) continue;

    row.plan.target = there;
    p.mission_state = 99;
    p.strike_flag = false;
    // Clearing both rows makes InterceptStage and EscortStage return, and the cleared strike_flag
    // skips the strike stage.
    w.escort_row = kNoRow;
    w.intercept_row = kNoRow;
    w.orders =
        "Enemy troops are on the perimeter of the base.  The squadron is bugging out immediately.  Get the planes "
        "to " +
        a.name + ".";
    p.path_text = TransferPath(q, row, a, "0");
    MoveThePlayersSquadron(q, row, v, m);
    w.second_front = SecondFrontSquare(row.plan.base, kOffsets);
  }
}

void SweepOrStrikeStage(Qzd& q) {
  WorkState& w = q.work;
  Row& row = PlayerRow(q);
  SquadronPlan& plan = row.plan;
  PlayerPlan& p = w.player_plan;
  // Runs only when the strike flag is set and there is neither an escort nor an intercept row.
  if (!p.strike_flag || w.escort_row != kNoRow || w.intercept_row != kNoRow) return;
  const RunwayRecord home = PlayerAirfield(q);
  const int year = q.campaign.year;
  const bool at_sea = home.surface == "sea" && p.range_code != "1";

  w.orders = "Fly a sweep over " + plan.target_name + ".";
  if (at_sea) plan.flight_size = 1;
  if (plan.flight_size < 2) w.orders = "Fly an armed reconnaisance mission over " + plan.target_name + ".";

  // Sweep or strike, tested in this order on the current values.
  plan.payload = Copy(CheckLongRange(q, row.aircraft), 1, 1);
  // Every strike branch needs an enemy target, so over a friendly target the flight always sweeps.
  // The branches are tried in order: a "0" payload under range "111" switches range_code and
  // unit_family; a payload, or a mission_state other than 7, needs RangeCheck "1"; a non-fighter
  // code strikes regardless of range.
  const bool enemy = p.target_alliance != w.player.alliance;
  bool strike = false;
  if (plan.payload == "0" && enemy && RangeCheck(plan.base, plan.target, "111", year) != "0") {
    strike = true;
    p.range_code = "111";
    row.unit_family = "2";
  } else if (plan.payload != "0" && enemy && RangeCheck(plan.base, plan.target, p.range_code, year) == "1") {
    strike = true;
  } else if (enemy && p.mission_state != 7 && RangeCheck(plan.base, plan.target, p.range_code, year) == "1") {
    strike = true;
  } else if (enemy && !FighterCode(p.range_code)) {
    strike = true;  // a non-fighter strikes any enemy target; over its own side it sweeps
  }

  std::string directive;  // empty for a sweep: no goal
  if (strike) {
    if (row.category == 2) p.mission_state = 2;
    const std::string state = IntToStr(p.mission_state);
    // GetPayload is called twice with the same arguments, first for plan.payload and then for the
    // directive, and each call's random draws happen in this order.
    plan.payload = Copy(GetPayload(q, row.aircraft, row.unit_family, state), 1, 1);
    directive = AttackDirective(GetPayload(q, row.aircraft, row.unit_family, state));
    w.orders = "Fly a strike against " + plan.target_name + ".";
    // This flight_size is still the value from before the resize below, or 1 at sea.
    if (plan.flight_size < 2 || directive == "32768")
      w.orders = "Fly an armed reconnaisance mission over " + plan.target_name + ".";

    // For example, a draw of 2 gives 7; under k631 a 5-plane squadron cuts that to 4, and small
    // squadrons cut it to 3.
    int size = q.random(3) * 2 + 3;
    // Release 6.1 does not hold the flight to the squadron's own aircraft.
    if (q.release == Release::k631 && row.planes - 1 < size) size = row.planes - 1;
    // At sea by the range code as the tests above left it: a fighter that strikes at the
    // short range flies with one wingman.
    if (home.surface == "sea" && p.range_code != "1") size = 1;
    if (q.settings.small_squadrons && size > 3) size = 3;
    if (q.settings.night && size > 1 && row.category == 1) size = 1;
    // Under k631, a squadron with no planes would otherwise give -1.
    plan.flight_size = size < 0 ? 0 : size;  // never below the player's own aircraft

    // Reconnaissance orders force the guns-only directive on waypoint 3 and a goal of reaching
    // waypoint 4, while a plain strike gets the destroy goal. A sweep writes no goal and leaves
    // waypoint 3's directive empty.
    if (Contains(w.orders, "reconnaisance")) {
      directive = "32768";
      WriteGoal(w, "waipoint_reached eq 4", "Recon Waypoint 3 and 4.", "Objectives achieved.  Good work!");
    } else {
      WriteGoal(w, "objects_destroyed ge 1", "Destroy 1 Enemy Land/Sea Unit.", "Objectives achieved.  Good work!");
    }
  }

  // The drift's sign follows front_sign; the in point drifts from the base with the opposite sign.
  const std::string drift = q.campaign.front_sign == 1 ? "150000" : "-150000";
  // Midpoint is applied twice, base to target and then that point to target. The mid jitter is
  // drawn even when a task force replaces mid, so the eight draws stay in step.
  plan.out = Jitter(q.random, Midpoint(Midpoint(plan.base, plan.target), plan.target));
  plan.mid = Jitter(q.random, Drift(plan.target, drift, drift));
  if (w.enemy_taskforce != -1) {
    plan.mid = plan.target;  // the interception point
    // With an enemy task force, the old target becomes the interception point at waypoint 2 and
    // waypoint 3 moves to the task force's first route point; ret then drifts from this new
    // target.
    plan.target = w.At(w.enemy_taskforce).route[0];
  }
  plan.ret = Jitter(q.random, Drift(plan.target, drift, drift));
  plan.in = Jitter(q.random, Drift(plan.base, Negated(drift), Negated(drift)));

  std::string path = PathHeader(p.formation) + StartLine(q, plan.base, row.speed);
  path += LegLine(1, "1", plan.out, row.cruise_altitude, row.speed, kTailA);
  path += LegLine(2, "1", plan.mid, row.cruise_altitude, row.speed, kTailB);
  path += LegLine(3, directive, plan.target, row.cruise_altitude, row.speed, kTailB);
  path += LegLine(4, "1", plan.ret, row.cruise_altitude, row.speed, kTailB);
  path += LegLine(5, "1", plan.in, row.cruise_altitude, row.speed, kTailA);
  path += LandingOrReturnLine(q, 6, plan.base, home.base_alt, home.runway_id, row.speed);
  p.path_text = path;
}

void InterceptStage(Qzd& q) {
  WorkState& w = q.work;
  // Runs only for an intercept row below kNoRow; t is the intercepted flight.
  if (w.intercept_row >= kNoRow) return;
  Row& row = PlayerRow(q);
  const Row& t = w.At(w.intercept_row);
  SquadronPlan& plan = row.plan;
  // The out point is the base shifted in latitude only.
  plan.out = {WayDrift(plan.base.lat, "-50000"), plan.base.lon};

  w.orders = "Intercept enemy aircraft bound for " + t.plan.target_name + ".";
  const bool here = SamePosition(plan.base, t.plan.target);
  // The orders become a scramble when the player's base is the bombers' target, with observers
  // instead of radar before 1940.
  if (here) w.orders = "Radar reports enemy planes approaching.  Scramble!";
  if (q.campaign.year < 1940 && here) w.orders = "Forward observers reports enemy planes approaching.  Scramble!";

  const int alt = t.cruise_altitude;
  const std::string& speed = row.speed;
  std::string path = PathHeader(w.player_plan.formation) + StartLine(q, plan.base, speed);
  path += LegLine(1, "1", plan.out, HalfRounded(alt), speed, kTailB);
  // Altitudes follow the bombers' cruise altitude: 3000 gives 1500 on leg 1, 2000 (3000 / 1.5,
  // truncated) on leg 2, 3000 on leg 3, 3500 on legs 4 to 6 along the bombers' out, mid and target
  // points, and 3000 back at the out point.
  path += LegLine(2, "1", t.plan.target, static_cast<long long>(alt / 1.5), speed, kTailB);
  path += LegLine(3, "1", Midpoint(t.plan.target, t.plan.out), alt, speed, kTailB);
  path += LegLine(4, "1", t.plan.out, alt + 500LL, speed, kTailB);
  path += LegLine(5, "1", t.plan.mid, alt + 500LL, speed, kTailB);
  path += LegLine(6, "1", t.plan.target, alt + 500LL, speed, kTailB);
  path += LegLine(7, "1", plan.out, alt, speed, kTailB);
  // Waypoint 8 is written by hand. Both forms drop the coordinate apostrophes and fly at +0; the
  // landing form carries the speed and the player's runway, and the return form speed 0.
  if (q.settings.landings)
    path += "waypoint.8=4,1," + plan.base.lat + "," + plan.base.lon + ",+0,,,," + speed + ",," +
            w.player_plan.runway_id + ",0,1\r\n";
  else
    path += "waypoint.8=4096,1," + plan.base.lat + "," + plan.base.lon + ",+0,,,,0,,0,0,1\r\n";
  w.player_plan.path_text = path;
  WriteGoal(w, "aircraft_killed ge 1", "Destroy 1 Enemy Aircraft", "Objective achieved. Good Work!");
}

void EscortStage(Qzd& q) {
  WorkState& w = q.work;
  // Runs only for an escort row below kNoRow; o is the escorted flight.
  if (w.escort_row >= kNoRow) return;
  Row& row = PlayerRow(q);
  const Row& o = w.At(w.escort_row);
  w.orders = "Fly close escort for Cpt. " + o.slots[0].name + " and " + o.name + ".";

  const int alt = o.cruise_altitude;
  std::string path = PathHeader(w.player_plan.formation) + StartLine(q, row.plan.base, row.speed);
  // Legs 1 to 5 copy the escorted flight's route points, cruise altitude and speed, so the escort
  // flies that route rather than the player's own.
  path += LegLine(1, "1", o.plan.out, alt, o.speed, kTailG);
  path += LegLine(2, "1", o.plan.mid, alt, o.speed, kTailG);
  path += LegLine(3, "1", o.plan.target, alt, o.speed, kTailG);
  path += LegLine(4, "1", o.plan.ret, alt, o.speed, kTailG);
  path += LegLine(5, "1", o.plan.in, alt, o.speed, kTailG);
  // The landing goes to the escorted flight's base at its cruise altitude but with the player's
  // runway id. Without landings, the return line points at the player's own base, and its empty
  // altitude and runway texts go unused.
  if (q.settings.landings)
    path += "waypoint.6=4,1," + o.plan.base.lat + "'," + o.plan.base.lon + "',+" + IntToStr(alt) + ",,,,,," +
            w.player_plan.runway_id + ",1,1\r\n";
  else
    path += LandingOrReturnLine(q, 6, row.plan.base, "", "", row.speed);  // the return line
  w.player_plan.path_text = path;
}

void AlternatePath(Qzd& q) {
  WorkState& w = q.work;
  const Row& row = PlayerRow(q);
  const Position& base = row.plan.base;
  const int f = w.player_plan.formation;
  // The sign is opposite to the sweep's drift for the same front_sign.
  const std::string drift = q.campaign.front_sign == 1 ? "-50000" : "50000";
  // An escort flies the escorted flight's speed, otherwise the player's own.
  const std::string& speed = w.escort_row < kNoRow ? w.At(w.escort_row).speed : row.speed;
  const std::string altitude = IntToStr(row.cruise_altitude);
  std::string& path = w.player_plan.path_text;
  // Appended, so it follows whichever main path the stages left; formation f + 1 gets id 5001 + f,
  // the same form PathHeader writes.
  path += "\r\n[waypoint_path." + IntToStr(f + 1) + "]\r\nid=" + IntToStr(5001 + f) + "\r\n";
  path += "waypoint.0=1,1," + WayDrift(base.lat, drift) + "'," + WayDrift(base.lon, drift) + "',+" + altitude + ",,,," +
          speed + ",,0,1,1\r\n";
  // Always a landing line at the player's base and runway, whatever the landings setting.
  path += "waypoint.1=4,1," + base.lat + "'," + base.lon + "',+" + altitude + ",,,,,," + w.player_plan.runway_id +
          ",1,1\r\n";
}

void PlayerRoutes(Qzd& q) {
  // The bug-out must clear the rows and flags before the strike, intercept and escort stages test
  // them, and AlternatePath must come last to append.
  PatrolPath(q);
  TransferStage(q);
  BugOutStage(q);
  SweepOrStrikeStage(q);
  InterceptStage(q);
  EscortStage(q);
  AlternatePath(q);
}

}  // namespace qzd
