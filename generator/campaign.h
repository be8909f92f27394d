// The campaign clock and front. `CampaignGenerator` (the campaign step) reads
// campaign.qzd and the head of the player's record in squadrons.qzd, advances the
// mission hour and, past the day's last mission hour, the date (every month has 28
// days), moves the front (`MoveFront`), and rewrites campaign.qzd in its 9-line
// layout, unless the squadron editor's panel is open. It leaves in `CampaignState`
// what the rest of a generation reads: date, hour, front and the player's head values.
//
// campaign.qzd (CR LF lines, read by position):
//   time=HH:00 / date=DD/MM/YYYY / end_date=DD/MM/YYYY / side=North|South|East|West /
//   (blank) / [frontline.0] / waypoint.0=<lat>,<lon> / waypoint.1=<lat>,<lon> / (blank)
#pragma once

#include <cstdint>
#include <string>

#include "generator/coords.h"

namespace qzd {

struct Qzd;

struct CampaignState {
  // Campaign date (day 1 to 28) and mission hour, as the last step computed them.
  int day = 0;
  int month = 0;
  int year = 0;
  std::string date_line;     // "date=" + DD/MM/YYYY, as written
  std::string mission_hour;  // two digits + ":00"

  // The end date as read from "end_date=" (the line itself is kept unchanged).
  int end_day = 0;
  int end_month = 0;
  int end_year = 0;

  std::string side_word;    // "North", "South", "East" or "West"
  std::string orientation;  // "NS" or "EW"
  int front_sign = 0;       // +1 or -1: the TestWayPoint sign of the player's own side
  // The moved front coordinate: a latitude under "NS", a longitude under "EW"; the
  // letter of the coordinate it was moved from, no closing "'".
  std::string front_pos;
  // The unmoved coordinates of front points 0 and 1 (longitudes under "NS",
  // latitudes under "EW"), as read.
  std::string fixed0;
  std::string fixed1;
  // "[frontline.0]" and its two waypoint lines as read, each followed by CR LF: the
  // mission shows the front as it stood before the step's move.
  std::string front_line_text;

  // Earned by the last successful mission (micro-degrees); set by the debrief
  // reading (50,000 or 0), 0 when the program starts. MoveFront applies it times
  // the player's alliance and never changes it.
  std::int64_t objective_bonus = 0;
  // The player's alliance (+1 Allied, -1 Axis, 0 none), from the allegiance line of
  // the player's record through the nation table; set by every campaign step.
  int player_alliance = 0;

  // Head of the player's record in squadrons.qzd, as the step reads it.
  std::string player_name_line;        // line 2, whole
  std::string player_allegiance_line;  // line 3, whole
  std::string player_aircraft;         // line 4, characters 9-38, trimmed
  std::string player_base;             // line 7, characters 6-35, trimmed
  std::string player_skill;            // line 8, characters 7-9, trimmed
  int player_category = 1;             // the player's aircraft category (description file)
  std::string player_class;            // "F" (category 1) or "B"

  // Set by the squadron editor while its panel is shown: the step then leaves
  // campaign.qzd as it is.
  bool editor_open = false;
};

// The campaign step. Fails (platform::Failure) with the messages the user sees;
// a failure leaves campaign.qzd as it was.
void CampaignGenerator(Qzd& q);

// Moves a front coordinate by the year's random amount, mirrored by the player's
// alliance against FrontSign, plus ObjectiveBonus x alliance; uses the campaign
// year, the Front Movement option and the random generator. Returns the letter of
// the coordinate + UnFFloat of the result (no closing "'").
std::string MoveFront(Qzd& q, const std::string& coordinate);

// The campaign end test, after the first campaign step of a generation: true when
// the campaign date is later than the end date (whole dates compared).
bool CampaignEnded(const CampaignState& campaign);

}  // namespace qzd
