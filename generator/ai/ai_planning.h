// The AI planning loop of Generate Mission: every squadron row from the first squadron row
// to the player's row is set up and, when it flies, planned in named stages (shown in the
// title panel) and written into the mission (ai_output.h). It leaves the rows' plans, the
// rows picked for the player (escort_row, intercept_row; enemy_taskforce is only reset),
// the AI briefing and the mission texts of the AI flights.
//
// Random draws of a planned row, in order (besides those of the jitter and the payload
// choice): Random(SquadronDensity); Random(3) per task force while MissionState >= 3;
// Random(3) per candidate airfield of the base strike while MissionState >= 2; Random(4);
// Random(2) when the patrol is given; Random(6) when MissionState is 0 at a land airfield;
// Random(3); Random(50000) when the waypoint stage applies; Random(2) eight times. A row
// that does not fly draws Random(SquadronDensity) only when it has a home airfield and a
// flight.
//
// Coordinates are compared as texts. An airfield or place with an empty coordinate is never
// a side, a target or a destination; a row without home airfield never reads one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qzd {

struct Qzd;
struct RunwayRecord;

// The working values of the loop. leg_directive and cap_airfield carry over from row to row
// (the leg directive of a row that sets none is the previous planned row's); the rest
// belong to the row being planned.
struct AiRowState {
  std::string leg_directive;  // LegDirective: directive of waypoint 2 before the stage rules
  int cap_airfield = 0;       // CapAirfield: airfield of the latest fighter patrol

  int alliance = 0;                  // +1 / -1, from the nation table
  int side = 0;                      // ExpectedSide: FrontSign for the player's alliance, else -FrontSign
  std::string range_code;            // RangeCode: the category as text, "111" for a fighter without range
  std::string player_range_code;     // "111" or "1", worked out anew for every planned row
  std::string waypoint_time;         // WaypointTime
  std::string scramble_runway_id;    // ScrambleRunwayId: non-empty for a patrol that may scramble
  std::string briefing;              // the row's briefing sentence
  std::string drift;                 // drift of the fighter-patrol stage, micro-degrees as text
  int day = 0, month = 0, year = 0;  // the row's start date
  int type = 0;                      // unit-type number of the row's aircraft

  // ships.qzd's lines, read at the first row based at no airfield and kept for the rows
  // after it: nothing writes the file during the planning.
  std::optional<std::vector<std::string>> ship_lines;
};

// Entry m of the airfield list; an index outside the list fails with a clear message.
RunwayRecord& AirfieldAt(Qzd& q, int m);
// An attack directive: "256" (bombs), "512" (rockets) or "16384" (torpedo).
bool IsAttack(const std::string& directive);

// The whole loop (step 10 of Generate Mission).
void AiPlanning(Qzd& q);

// The parts of one row, in loop order. AiRowSetUp returns whether the row flies (set-up steps
// 1 to 13: alliance, home airfield, forced transfer, aircraft data, carrier, density and date
// tests, type registration); the stages that follow plan the row.
bool AiRowSetUp(Qzd& q, int b, AiRowState& s);
void AiShipStrike(Qzd& q, int b, AiRowState& s);
void AiBaseStrike(Qzd& q, int b, AiRowState& s);
void AiFighterCap(Qzd& q, int b, AiRowState& s);
void AiBugOut(Qzd& q, int b, AiRowState& s);
void AiTransfer(Qzd& q, int b, AiRowState& s);
void AiLongRangePatrol(Qzd& q, int b, AiRowState& s);
void AiPlayerEscort(Qzd& q, int b, AiRowState& s);
void AiSetWaypoints(Qzd& q, int b, AiRowState& s);
void AiSetStartPoint(Qzd& q, int b, AiRowState& s);
void AiEscorts(Qzd& q, int b, AiRowState& s);

}  // namespace qzd
