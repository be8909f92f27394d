/*
 * Plans the AI squadrons of a mission, one row at a time. AiRowSetUp works out the row's alliance
 * and side, finds its home airfield and filters out rows that cannot or do not fly. The stages
 * then run in a fixed order, each free to overwrite the row's SquadronPlan points (start, out,
 * mid, target, ret, in), its mission_state and the AiRowState fields. mission_state gates later
 * stages: a ship strike of 3 or more makes the base strike skip, and 2 blocks further escort
 * matches. Every stage draws from q.random, so reordering calls changes every later draw of the
 * mission.
 */
#include "generator/ai/ai_planning.h"

#include <cstdlib>
#include <optional>
#include <vector>

#include "generator/ai/ai_output.h"
#include "generator/core/airfield_list.h"
#include "generator/core/coords.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/simulator/aircraft_data.h"
#include "generator/squadrons/squad_trans.h"
#include "platform/failure.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

const char* const kNationMissing = "A nation in the campaign is not present in the Country.cfg file.";
const char* const kShipsMissing =
    "The ships.qzd file is missing.  At least one taskforce of ships or vehicles must be present in a QZD campaign.";
const char* const kSectorCleared = "All opposition in the sector has been eliminated.  Congratulations!";

// Valid only once AiRowSetUp has accepted the row: a ship base (-2) or no base (-1) fails in
// AirfieldAt.
RunwayRecord& Home(Qzd& q, int b) { return AirfieldAt(q, q.work.At(b).plan.home_airfield); }

Position PositionOf(const RunwayRecord& a) { return {a.base_lat, a.base_lon}; }
// Both texts must be non-empty; an airfield missing either is skipped as a target, transfer
// destination or forced-transfer base.
bool HasPosition(const RunwayRecord& a) { return !a.base_lat.empty() && !a.base_lon.empty(); }
bool Same(const Position& a, const Position& b) { return a.lat == b.lat && a.lon == b.lon; }

Position Midpoint(const Position& a, const Position& b) {
  return {CreateWayPoint(a.lat, b.lat), CreateWayPoint(a.lon, b.lon)};
}
// Latitude draws before longitude, so callers get a fixed draw order.
Position Jitter(Random& random, const Position& p) {
  Position j;
  j.lat = WayPoints(random, p.lat);
  j.lon = WayPoints(random, p.lon);
  return j;
}
Position Drift(const Position& p, const std::string& by) { return {WayDrift(p.lat, by), WayDrift(p.lon, by)}; }
// "-100000" gives "100000", and "100000" gives "-100000".
std::string Negated(const std::string& offset) { return StartsWith(offset, "-") ? offset.substr(1) : "-" + offset; }

bool InRange(const Qzd& q, const Position& from, const Position& to, const std::string& code) {
  // Any result of DistanceCheck other than "1" counts as out of range.
  return DistanceCheck(from.lat, from.lon, to.lat, to.lon, code, q.campaign.year) == "1";
}
// The same between two airfields, their positions read in place.
bool InRange(const Qzd& q, const RunwayRecord& from, const RunwayRecord& to, const std::string& code) {
  return DistanceCheck(from.base_lat, from.base_lon, to.base_lat, to.base_lon, code, q.campaign.year) == "1";
}

// The coordinate of an airfield on the front's axis.
const std::string& FrontAxis(const Qzd& q, const RunwayRecord& a) {
  // "EW" campaigns read longitude; any other orientation reads latitude.
  return q.campaign.orientation == "EW" ? a.base_lon : a.base_lat;
}

bool PlayersBase(const Qzd& q, const std::string& name) { return name == q.work.player.base; }

// The surface rule of bug-outs and transfers: the same surface, or a dirt strip for any
// aircraft but a category 2 one that does not come from the sea.
bool SurfaceFits(const RunwayRecord& candidate, const RunwayRecord& home, int category) {
  // The equality test is case-sensitive; only the dirt test lowers case. A home on "grass" fits a
  // "Dirt" candidate for category 1 but not for category 2, and no home on "Sea" fits a dirt
  // candidate.
  return candidate.surface == home.surface ||
         (LowerCase(candidate.surface) == "dirt" && category != 2 && LowerCase(home.surface) != "sea");
}

// Moves row b to airfield m for the rest of the loop: start at the old base, land at m,
// turn halfway; squadrons.qzd is rewritten.
void MoveTo(Qzd& q, int b, int m) {
  SquadronPlan& p = q.work.At(b).plan;
  const RunwayRecord& to = AirfieldAt(q, m);
  // start must take the old base before base is overwritten, or the flight would start at its
  // destination.
  p.start = p.base;
  p.base = PositionOf(to);
  p.target_name = "Transfer to " + to.name;
  p.target = Midpoint(p.start, p.base);
  p.out = p.target;
  p.in = p.base;
  p.home_airfield = m;
}

// Rows beyond the route table of a task force read as empty points.
const Position& RoutePoint(const Row& row, int i) {
  // A function-local static, so the returned reference outlives the call.
  static const Position kNone;
  if (i < 0 || i >= static_cast<int>(row.route.size())) return kNone;
  return row.route[static_cast<std::size_t>(i)];
}

// |Trunc(distance / speed)|, failing like the floating-point division on a speed of 0.
long long Legtime(std::int64_t distance, int speed) {
  // Distance 1000 at speed 300 gives 3 (3.33 truncated); distance -1000 gives 3 as well.
  if (speed == 0) throw platform::Failure("Floating point division by zero");
  return std::llabs(static_cast<long long>(static_cast<double>(distance) / speed));
}

}  // namespace

RunwayRecord& AirfieldAt(Qzd& q, int m) {
  // LastIndex is inclusive, so m == LastIndex() is a valid entry.
  if (m < 0 || m > q.airfields.LastIndex())
    throw platform::Failure("Airfield " + IntToStr(m) + " is not in the airfield list.");
  return q.airfields.entries[static_cast<std::size_t>(m)];
}

bool IsAttack(const std::string& directive) { return directive == "256" || directive == "512" || directive == "16384"; }

bool AiRowSetUp(Qzd& q, int b, AiRowState& s) {
  WorkState& w = q.work;
  Row& row = w.At(b);
  SquadronPlan& p = row.plan;
  p.active = 0;
  s.briefing.clear();

  // start_date is "dd/mm/yyyy", as AiPlanning writes it for the player's row; Copy is 1-based, so
  // "07/12/1941" yields 7, 12 and 1941.
  s.day = StrToInt(Copy(row.start_date, 1, 2));
  s.month = StrToInt(Copy(row.start_date, 4, 2));
  s.year = StrToInt(Copy(row.start_date, 7, 4));

  // "allegiance=" is 11 characters, so the nation number starts at position 12 and can have up to
  // two digits: "allegiance=4" gives 4.
  s.alliance = q.nations.NeededAlliance(StrToInt(Copy(row.allegiance_line, 12, 2)), kNationMissing);
  s.side = s.alliance == q.campaign.player_alliance ? q.campaign.front_sign : -q.campaign.front_sign;

  p.home_airfield = -1;
  // The side of every airfield on land (TestWayPoint against the front), the front's
  // coordinate converted once, after the first airfield's as TestWayPoint does.
  std::optional<MicroDegrees> front;
  // Sides are recomputed on every row and stored on the airfield records. An airfield exactly on
  // the front keeps its earlier side, and carriers get none here.
  for (int m = 0; m <= q.airfields.LastIndex(); ++m) {
    RunwayRecord& a = AirfieldAt(q, m);
    const std::string& axis = FrontAxis(q, a);
    if (a.carrier_flag.empty() && !axis.empty()) {
      const MicroDegrees at = FFloat(axis);
      if (!front) front = FFloat(q.campaign.front_pos);
      if (at != *front) a.side = at > *front ? 1 : -1;
    }
    // There is no break, so the last runway-bearing airfield with the base's name wins.
    if (a.name == row.base && a.runway_id != "NONE") {
      p.home_airfield = m;
      p.base = PositionOf(a);
    }
  }

  if (p.home_airfield == -1) {
    const std::string ships = q.settings.CampaignFile("ships.qzd");
    if (!q.host.FileExists(ships)) throw platform::Failure(kShipsMissing);
    if (!s.ship_lines) s.ship_lines = platform::ReadLines(q.host, ships);
    // A substring match: any line containing the base name marks a ship base (-2). That value
    // later fails the fit test, so such rows never fly.
    for (const std::string& line : *s.ship_lines)
      if (Contains(line, row.base)) {
        p.home_airfield = -2;
        break;
      }
  }

  // Takes the first airfield on the row's own side that has a runway and a position; row.base is
  // renamed to it before SquadTrans.
  if (p.home_airfield == -1) {  // forced transfer
    for (int m = 0; m <= q.airfields.LastIndex(); ++m) {
      const RunwayRecord& a = AirfieldAt(q, m);
      if (a.name == row.base || a.runway_id == "NONE" || a.side != s.side || !HasPosition(a)) continue;
      row.base = a.name;
      p.base = PositionOf(a);
      p.home_airfield = m;
      SquadTrans(q, b, m);
      q.face.trace[0] = "Forced Transfer";
      break;
    }
  }

  if (!PlaneInfo(q, b)) StopForMissingAircraft(q, row.aircraft);
  s.range_code = IntToStr(row.category);
  // A category-1 fighter that CheckLongRange reports as "0N" uses range code "111" instead of "1".
  if (row.category == 1 && CheckLongRange(q, row.aircraft) == "0N") s.range_code = "111";

  bool fit = p.home_airfield >= 0;
  if (fit) {
    const RunwayRecord& home = Home(q, b);
    if (!HasPosition(home)) fit = false;
    // A carrier-based non-fighter flies only when some enemy-side airfield with a position lies
    // within its range code.
    if (fit && row.category != 1 && home.carrier_flag == "Y") {
      bool target = false;
      for (const RunwayRecord& a : q.airfields.entries)
        if (a.name != row.base && a.side != s.side && HasPosition(a) && InRange(q, home, a, s.range_code))
          target = true;
      fit = target;
    }
  }
  if (!fit) p.flight_size = 0;
  // Returns before the density draw, so a row without home or flight draws nothing.
  if (p.flight_size <= 0) return false;

  const RunwayRecord& home = Home(q, b);
  // The density draw always happens first. A nonzero result skips the row unless it is
  // carrier-based, a fighter flight larger than 3 at an airfield without a patrol, or based on the
  // enemy side of the front.
  if (q.random(q.settings.squadron_density) != 0 && home.carrier_flag != "Y" &&
      !(row.category == 1 && p.flight_size > 3 && home.patrol_flag != "Y") && home.side == s.side)
    return false;
  // The date test comes after the density draw, so a row rejected here has already used that draw.
  if (!DateTest(q, s.day, s.month, s.year)) return false;

  p.active = 1;
  p.escort = "0";
  ++w.formation_counter;
  if (!PlaneInfo(q, b)) StopForMissingAircraft(q, row.aircraft);
  s.type = RegisterAircraftType(w, w.unit_type_text, row.aircraft, row.unit_family);

  s.scramble_runway_id.clear();
  s.waypoint_time.clear();
  p.mission_state = 0;
  // The default target is home. AiLongRangePatrol detects a row no stage has moved by comparing
  // target with base.
  p.target_name = home.name;
  p.target = PositionOf(home);
  return true;
}

// Fighters take task forces of their own alliance (cover) and others take enemy ones. Each
// accepted task force overwrites the plan, so the last one wins. Once mission_state, copied from a
// task force's unit_family, reaches 3, each further task force needs a Random(3) of 0.
void AiShipStrike(Qzd& q, int b, AiRowState& s) {
  WorkState& w = q.work;
  Row& row = w.At(b);
  SquadronPlan& p = row.plan;
  for (int m = 0; m <= w.last_taskforce_row; ++m) {
    if (p.mission_state >= 3 && q.random(3) != 0) continue;
    const Row& tf = w.At(m);
    // Needs route points 0 to 2.
    if (tf.plan.active <= 0 || tf.route[0].lon.empty() || tf.route[1].lon.empty() || tf.route[2].lon.empty()) continue;
    if (row.category == 1 ? tf.alliance != s.alliance : tf.alliance == s.alliance) continue;
    const RunwayRecord& home = Home(q, b);
    if (!InRange(q, PositionOf(home), tf.route[0], "1")) continue;
    if (home.name == tf.slots[1].name) continue;

    // The route point where the flight meets the task force best.
    long long best = 9999999;
    long long ship_time = 0;
    int best_point = 0;
    // ship_time adds, for each point, the time from route point 0 to that point. The first usable
    // point always beats 9999999. Points whose next entry has no longitude are skipped, and a
    // speed of 0 fails in Legtime.
    for (int point = 1; point <= 26; ++point) {
      const Position& at = tf.route[static_cast<std::size_t>(point)];
      if (tf.route[static_cast<std::size_t>(point + 1)].lon.empty()) continue;
      const long long plane_time =
          Legtime(CalcDistance(home.base_lat, home.base_lon, at.lat, at.lon), StrToInt(row.speed));
      ship_time += Legtime(CalcDistance(tf.route[0].lat, tf.route[0].lon, at.lat, at.lon), StrToInt(tf.speed));
      const long long d = plane_time - ship_time;
      if (std::llabs(d) < std::llabs(best)) {
        best = d;
        best_point = point;
      }
    }
    // Only flights from the player's base keep the computed point. Any other flight gets best 1
    // and point 1, so mid is halfway from route 0 to route 1 and the target becomes route 0.
    if (row.base != w.player.base) {
      best = 1;
      best_point = 1;
    }
    // best_point 0 (no point met the flight at all) keeps the task force's present position.
    const Position& before = RoutePoint(tf, best_point > 0 ? best_point - 1 : 0);
    p.target = tf.route[static_cast<std::size_t>(best_point)];
    p.mid = Midpoint(before, p.target);
    // A flight reaching the point no earlier than the ships (d >= 0) aims at the point before it.
    if (best >= 0) p.target = before;

    const bool own = tf.alliance == s.alliance;
    p.target_name = own ? "Base CAP" : tf.name;
    p.mission_state = StrToInt(tf.unit_family);
    s.leg_directive = "1";
    p.out = Jitter(q.random, Midpoint(Midpoint(PositionOf(home), p.target), p.target));
    if (row.category == 1) s.waypoint_time = "02:00";
    if (PlayersBase(q, row.base))
      s.briefing =
          row.name + (own ? " flying an combat air patrol over " : " flying a strike against ") + tf.name + ".  ";
  }
}

void AiBaseStrike(Qzd& q, int b, AiRowState& s) {
  Row& row = q.work.At(b);
  SquadronPlan& p = row.plan;
  // Land airfields only. Each accepted one sets mission_state 2, so every later candidate needs a
  // Random(3) of 0, and the last accepted airfield is the target.
  if (p.mission_state >= 3) return;
  // Each airfield taken sets the outbound point anew: it is made for the last one only,
  // with the jitter's draws of every one, when making it cannot fail.
  const RunwayRecord* out_from = nullptr;
  JitterDraws lat_draws, lon_draws;
  for (int m = 0; m <= q.airfields.LastIndex(); ++m) {
    const RunwayRecord& a = AirfieldAt(q, m);
    if (a.name == row.base || !a.carrier_flag.empty()) continue;
    if (p.mission_state >= 2 && q.random(3) != 0) continue;
    const bool own = a.side == s.side;
    // An own-side airfield becomes a target (Base CAP) only when it has no runway and the row's
    // range code is "1".
    if (own && !(a.runway_id == "NONE" && s.range_code == "1")) continue;
    const RunwayRecord& home = Home(q, b);
    if (!HasPosition(a) || !InRange(q, home, a, s.range_code)) continue;

    p.target_name = own ? "Base CAP" : a.name;
    p.target = PositionOf(a);
    if (QuarterPointConverts(home.base_lat, a.base_lat) && QuarterPointConverts(home.base_lon, a.base_lon)) {
      out_from = &home;
      lat_draws = DrawJitter(q.random);
      lon_draws = DrawJitter(q.random);
    } else {
      out_from = nullptr;
      p.out = Jitter(q.random, Midpoint(Midpoint(PositionOf(home), p.target), p.target));
    }
    p.mission_state = 2;
    s.leg_directive = own ? "8388608" : "1";
    s.waypoint_time = own ? "02:00" : "";
    if (PlayersBase(q, row.base))
      s.briefing = row.name + (row.category != 1 ? " flying a strike against " : " flying an offensive mission over ") +
                   a.name + ".  ";
  }
  if (out_from != nullptr) {
    const Position at = Midpoint(Midpoint(PositionOf(*out_from), p.target), p.target);
    p.out = {WayPoints(lat_draws, at.lat), WayPoints(lon_draws, at.lon)};
  }
}

void AiFighterCap(Qzd& q, int b, AiRowState& s) {
  WorkState& w = q.work;
  Row& row = w.At(b);
  SquadronPlan& p = row.plan;
  // A text offset in micro-degrees, with its sign set by the row's side.
  s.drift = s.side == 1 ? "100000" : "-100000";
  RunwayRecord& home = Home(q, b);
  const Position at_home = PositionOf(home);
  p.base = at_home;
  // Altitude climbs with the row index: row 7 flies 2100 higher.
  row.cruise_altitude += b * 300;

  // Random(4) is always drawn. At an airfield already patrolled, the row is withheld unless it
  // draws 0.
  const bool withheld = q.random(4) != 0 && home.patrol_flag == "Y";
  // The patrol overrides any strike target chosen earlier, for fighters only. Setting patrol_flag
  // makes later rows at this airfield likely to be withheld.
  if (!withheld && row.category == 1) {
    p.target_name = "Base CAP";
    s.leg_directive = "8388608";
    s.waypoint_time = "02:00";
    if (q.random(2) != 0) p.mission_state = 1;
    s.scramble_runway_id = home.runway_id;
    s.cap_airfield = p.home_airfield;
    home.patrol_flag = "Y";
    p.target = at_home;
    p.mid = Drift(p.target, s.drift);
    p.ret = Drift(p.target, Negated(s.drift));
    p.out = Jitter(q.random, Midpoint(Midpoint(at_home, p.target), p.target));
    p.in = Jitter(q.random, Midpoint(at_home, Midpoint(at_home, p.target)));
    if (home.carrier_flag == "Y") {
      // Task force rows whose slot 0 names the home carrier; the last match sets the patrol over
      // its route point 1.
      for (int m = 0; m <= w.last_taskforce_row; ++m) {
        const Row& tf = w.At(m);
        // A carrier at the end of its path keeps its patrol over itself.
        if (tf.slots[0].name != home.name || tf.route[1].lat.empty() || tf.route[1].lon.empty()) continue;
        p.target = tf.route[1];
        p.mid = Midpoint(tf.route[0], tf.route[1]);
        p.ret = tf.route[1];
        p.out = Jitter(q.random, Midpoint(Midpoint(at_home, p.target), p.target));
        p.in = tf.route[1];
      }
    }
    if (PlayersBase(q, row.base)) s.briefing = row.name + " flying a combat air patrol over " + w.player.base + ".  ";
  }
  // Runs whether or not the patrol was given, so every row starts at its home.
  p.start = p.base;
}

void AiBugOut(Qzd& q, int b, AiRowState& s) {
  Row& row = q.work.At(b);
  SquadronPlan& p = row.plan;
  const RunwayRecord& home = Home(q, b);
  // Only land homes lying on the other side of the front move. There is no range check, and the
  // first own-side airfield with a runway, a position and a fitting surface is taken.
  if (home.carrier_flag != "Y" && TestWayPoint(FrontAxis(q, home), q.campaign.front_pos) != s.side) {
    p.mission_state = 0;
    for (int m = 0; m <= q.airfields.LastIndex(); ++m) {
      const RunwayRecord& a = AirfieldAt(q, m);
      if (a.name == row.base || a.runway_id == "NONE" || !a.carrier_flag.empty() || a.side != s.side ||
          !HasPosition(a) || !SurfaceFits(a, home, row.category))
        continue;
      MoveTo(q, b, m);
      p.mid = Jitter(q.random, p.target);
      // home still refers to the old airfield record, which is what SurfaceFits needed; MoveTo has
      // already set in and target.
      p.ret = Jitter(q.random, Midpoint(p.in, p.target));
      p.mission_state = 2;
      s.leg_directive = "1";
      p.escort = "1";
      s.waypoint_time.clear();
      SquadTrans(q, b, m);
      if (PlayersBase(q, a.name))
        s.briefing = row.name + " is bugging out and transfering to " + q.work.player.base + ".  ";
      break;
    }
  }
  // Category 9 always leaves at state 0, so AiTransfer still draws its Random(6) for it.
  if (row.category == 9) p.mission_state = 0;
}

void AiTransfer(Qzd& q, int b, AiRowState& s) {
  Row& row = q.work.At(b);
  SquadronPlan& p = row.plan;
  const RunwayRecord& home = Home(q, b);
  if (home.carrier_flag == "Y") return;
  // The Random(6) is drawn only at state 0, since && stops at a nonzero state. Category 9
  // transfers whatever the draw.
  const bool drawn = p.mission_state == 0 && q.random(6) == 0;
  if (row.category != 9 && !drawn) return;
  for (int m = 0; m <= q.airfields.LastIndex(); ++m) {
    const RunwayRecord& a = AirfieldAt(q, m);
    // Candidates must lie on the home airfield's side, not the row's expected side, and be in
    // range for code "T". The first fit wins.
    if (a.name == row.base || !a.carrier_flag.empty() || a.runway_id == "NONE" || a.side != home.side ||
        !HasPosition(a) || !SurfaceFits(a, home, row.category) || !InRange(q, home, a, "T"))
      continue;
    MoveTo(q, b, m);
    p.mid = Drift(p.target, s.drift);
    p.ret = Jitter(q.random, Midpoint(p.in, p.target));
    p.mission_state = 1;
    s.leg_directive = "1";
    SquadTrans(q, b, m);
    s.waypoint_time = "00:00";
    p.escort = "1";
    const std::string& player_base = q.work.player.base;
    if (PlayersBase(q, a.name))
      s.briefing = row.name + " is transfering to " + player_base + " from " + row.base + ".  ";
    if (PlayersBase(q, row.base))
      s.briefing = row.name + " is transfering from " + player_base + " to " + a.name + ".  ";
    return;
  }
}

void AiLongRangePatrol(Qzd& q, int b, AiRowState& s) {
  Row& row = q.work.At(b);
  SquadronPlan& p = row.plan;
  // Non-fighter rows whose target longitude still equals the base's and that are not transferring.
  if (row.category <= 1 || p.target.lon != p.base.lon || Contains(p.target_name, "Transfer")) return;
  if (p.target.lat != p.base.lat && !InRange(q, PositionOf(Home(q, b)), p.target, s.range_code)) return;
  p.start = p.base;
  p.target_name = "Transfer";
  // The target is pushed 3000000 on both axes, with the opposite sign of the fighter-patrol drift.
  // mid and ret sit 100000 off it on each axis, with crossed signs.
  p.target = Drift(p.target, s.side == 1 ? "-3000000" : "3000000");
  p.out = p.target;
  p.in = p.base;
  p.mid = {WayDrift(p.target.lat, "-100000"), WayDrift(p.target.lon, "100000")};
  p.ret = {WayDrift(p.target.lat, "100000"), WayDrift(p.target.lon, "-100000")};
  p.mission_state = 0;
  s.leg_directive = "1";
  s.waypoint_time = "00:00";
  p.escort = "1";
  if (PlayersBase(q, row.base)) s.briefing = row.name + " is flying a long-range patrol.  ";
}

void AiPlayerEscort(Qzd& q, int b, AiRowState& s) {
  WorkState& w = q.work;
  Row& row = w.At(b);
  SquadronPlan& p = row.plan;
  // Random(3) is drawn first in the chain, so every planned row draws it. A row becomes the
  // player's escort only when no escort or intercept row exists yet.
  if (q.random(3) == 0 && row.category > 1 && w.intercept_row == kNoRow && w.escort_row == kNoRow &&
      s.alliance == q.campaign.player_alliance && PlayersBase(q, row.base) && p.escort != "1" &&
      !p.target.lat.empty() && InRange(q, p.base, p.target, s.player_range_code)) {
    w.escort_row = b;
    p.escort = "1";
    q.face.trace[2] = "Escort " + IntToStr(b) + " " + p.escort + "   " + row.base;
  }
  // A row left without a target latitude ends the whole generation with this message.
  if (p.target.lat.empty()) throw platform::Failure(kSectorCleared);
}

void AiSetWaypoints(Qzd& q, int b, AiRowState& s) {
  SquadronPlan& p = q.work.At(b).plan;
  // Transfers and base patrols keep the points their stage set.
  if (Contains(p.target_name, "Transfer") || p.target_name == "Base CAP") return;
  const int r = q.random(50000);
  // r = 1234 gives "201234" for side 1 and "-201234" for side -1.
  const std::string drift = IntToStr(s.side == 1 ? r + 200000 : -(r + 200000));
  // From state 3 on, the ship strike's mid is kept. ret is computed last because it uses the new
  // in.
  if (p.mission_state < 3) p.mid = Drift(p.target, drift);
  p.out = Jitter(q.random, Midpoint(p.start, p.mid));
  p.in = Jitter(q.random, Midpoint(p.start, p.target));
  p.ret = Jitter(q.random, Midpoint(p.in, p.target));
}

void AiSetStartPoint(Qzd& q, int b, AiRowState&) {
  WorkState& w = q.work;
  Row& row = w.At(b);
  SquadronPlan& p = row.plan;
  // A row without return points flies back to its base.
  if (p.ret.lat.empty()) {
    p.ret = p.base;
    p.in = p.base;
  }
  int moves = 0;
  for (int pass = 0; pass < 8; ++pass) {
    // The draw comes first, so all eight passes draw even for the player's base, whose rows never
    // move.
    if (q.random(2) != 0 || PlayersBase(q, row.base)) continue;
    p.start = p.out;
    if (p.mission_state < 3) {
      p.mid = Midpoint(p.out, p.target);
      p.in = Jitter(q.random, p.out);
      p.ret = Midpoint(p.in, p.target);
    }
    p.out = Midpoint(p.start, p.mid);
    ++moves;
    // Needs at least 7 of the 8 passes to move: a row attacking the player's base with no escort
    // assigned becomes the intercept row.
    if (moves > 6 && PlayersBase(q, p.target_name) && w.escort_row == kNoRow) w.intercept_row = b;
  }
}

void AiEscorts(Qzd& q, int b, AiRowState& s) {
  WorkState& w = q.work;
  Row& row = w.At(b);
  SquadronPlan& p = row.plan;
  // Fighters scan the squadron rows before this one for an unescorted attack flight from the same
  // base whose target differs from its base. A name containing "zero" waives the range check.
  if (row.category == 1) {
    for (int n = w.last_taskforce_row + 1; n < b; ++n) {
      Row& other = w.At(n);
      SquadronPlan& o = other.plan;
      if (Same(o.target, o.base) || o.target.lat.empty() || o.target.lon.empty()) continue;
      if (!IsAttack(o.directive) || p.mission_state == 2) continue;
      if (o.escort == "1" || other.category == 1 || !Same(p.base, o.base)) continue;
      if (!InRange(q, p.base, o.target, s.range_code) && !Contains(LowerCase(row.aircraft), "zero")) continue;
      // Setting state 2 makes the check above skip every later candidate, so a fighter escorts at
      // most one flight.
      p.mission_state = 2;
      row.speed = other.speed;
      row.cruise_altitude = other.cruise_altitude + 500;
      p.target = o.target;
      p.start = o.start;
      p.out = o.out;
      p.in = o.in;
      p.mid = o.mid;
      p.ret = o.ret;
      p.target_name = "Escort " + IntToStr(n);
      s.leg_directive = "1";
      o.escort = "1";
      s.waypoint_time = "00:01";
      s.scramble_runway_id.clear();
      if (PlayersBase(q, row.base)) s.briefing = row.name + " flying an escort mission for " + other.name + ".  ";
    }
  }
  // cap_airfield is set only by AiFighterCap, so here it can still name an earlier row's patrol
  // airfield.
  if (AirfieldAt(q, s.cap_airfield).scramble_counter == 0 && (p.flight_size > 3 || row.crew > 1))
    s.scramble_runway_id.clear();
}

void AiPlanning(Qzd& q) {
  WorkState& w = q.work;
  // The picks are reset on every call; enemy_taskforce is not set again in this loop.
  w.escort_row = kNoRow;
  w.intercept_row = kNoRow;
  w.enemy_taskforce = kNoRow;
  // No player row, or a player row among the task forces, leaves nothing to plan.
  if (w.player_row < 0 || w.player_row <= w.last_taskforce_row) return;
  const CampaignState& c = q.campaign;
  // Gives the player's row the "dd/mm/yyyy" date that AiRowSetUp parses, since that row is planned
  // too.
  w.At(w.player_row).start_date = TwoDigits(c.day) + "/" + TwoDigits(c.month) + "/" + IntToStr(c.year);

  // Shared across rows: ship_lines, leg_directive and cap_airfield carry over, and AiRowSetUp
  // clears the per-row fields.
  AiRowState s;
  for (int b = w.last_taskforce_row + 1; b <= w.player_row; ++b) {
    if (!AiRowSetUp(q, b, s)) continue;
    q.face.title = "AI Ship Strike";
    AiShipStrike(q, b, s);
    q.face.title = "AI Base Strike";
    AiBaseStrike(q, b, s);
    q.face.title = "AI Fighter Cap " + IntToStr(b);
    AiFighterCap(q, b, s);
    q.face.title = "AI Bug Out";
    AiBugOut(q, b, s);
    q.face.title = "AI Transfer";
    AiTransfer(q, b, s);
    q.face.title = "Long Range Patrol";
    AiLongRangePatrol(q, b, s);

    const SquadronPlan& p = w.At(b).plan;
    q.face.trace[3] =
        s.briefing + " Escort " + IntToStr(w.escort_row) + " " + p.escort + "   " + IntToStr(p.home_airfield);
    // Computed before AiPlayerEscort, its only user.
    s.player_range_code = CheckLongRange(q, w.player.aircraft) == "0N" ? "111" : "1";

    q.face.title = "Player Escort Assigned";
    AiPlayerEscort(q, b, s);
    q.face.title = "AI Set Waypoints";
    AiSetWaypoints(q, b, s);
    q.face.title = "AI Set Start Point";
    AiSetStartPoint(q, b, s);
    q.face.title = "AI Escorts";
    AiEscorts(q, b, s);
    q.face.title = "AI Build Mission";
    AiFlightOutput(q, b, s);
  }
}

}  // namespace qzd
