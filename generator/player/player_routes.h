// The player's routes: the second half of the planning of the player's flight, after the
// orders and targets (player_orders.h). A patrol path is always built first; then, in this
// order, a transfer, a bug-out, a sweep or strike, an intercept and an escort may each
// replace it, each also setting the orders text; the last path built is the one written.
// It chooses the transfer and bug-out destinations (rewriting squadrons.qzd through
// SquadTrans), decides between sweep, armed reconnaissance and strike (payload, target
// directive, flight size), writes the flight's goal script (id 9999) and ends with the
// alternate path that every player flight carries for its return to base.
//
// Leaves for the flight output: player_plan.path_text (main path, then alternate path),
// the orders text, row v's flight size, payload code text (plan.payload), unit family and
// route fields (out, mid, return, in points, which the close escort copies), and
// MissionState, StrikeFlag and the escort and intercept rows as the stages left them.
//
// Random draws, in order: the patrol's four jitters (out point, then in point, latitude
// before longitude); Random(5) for the transfer at a land airfield; per transfer candidate
// Random(20), per destination taken six jitters; per bug-out destination six jitters; in
// the strike the draws of the two GetPayload calls, Random(3) for the flight size, then
// eight jitters (out, mid, return, in points). The intercept and escort draw nothing.
#pragma once

#include <string>

#include "generator/core/work_state.h"

namespace qzd {

struct Qzd;

// Every stage below, in order. Fails with "No dp found for " + aircraft + "." when the
// player's aircraft has no description file, with the conversion error when the player's
// airfield's base_alt is no whole number and an air start is written, and with the
// geometry failures of the positions it reads.
void PlayerRoutes(Qzd& q);

// The stages one by one, in the order PlayerRoutes runs them.
void PatrolPath(Qzd& q);          // always: the patrol around the target
void TransferStage(Qzd& q);       // one time in five from a land airfield: to a field nearer the enemy
void BugOutStage(Qzd& q);         // the player's airfield lies beyond the front: away from it
void SweepOrStrikeStage(Qzd& q);  // StrikeFlag: sweep, armed reconnaissance or strike, and its goal
void InterceptStage(Qzd& q);      // InterceptRow: meet the bombers on their way, and the goal
void EscortStage(Qzd& q);         // EscortRow: the escorted flight's route
void AlternatePath(Qzd& q);       // always: appended to the path text

// The line forms of the player's paths (each ended with CR LF).
std::string PathHeader(int formation);  // CR LF, "[waypoint_path.F]", "id=" 5000 + F
std::string LegLine(int n, const std::string& directive, const Position& p, long long altitude,
                    const std::string& speed, const std::string& tail);
// Waypoint 0: the take-off line (Take Offs on) or the air start 550 above the player's
// airfield, at `speed`.
std::string StartLine(Qzd& q, const Position& base, const std::string& speed);
// The landing line (AI Landings on) at an airfield's altitude text and runway id, else the
// return line at `speed`.
std::string LandingOrReturnLine(Qzd& q, int n, const Position& p, const std::string& altitude,
                                const std::string& runway_id, const std::string& speed);

// Tails of the leg lines.
inline constexpr const char* kTailA = ",0,0,1,1";
inline constexpr const char* kTailB = ",0,1,1,1";
inline constexpr const char* kTailC = ",01:30,1,1,1";
inline constexpr const char* kTailD = ",00:05,1,1,1";
inline constexpr const char* kTailE = ",00:00,1,1,1";
inline constexpr const char* kTailG = ",,0,1,1";

}  // namespace qzd
