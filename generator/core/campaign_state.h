// CampaignState: the campaign clock and front as the last campaign step left them (date,
// mission hour, orientation, front sign and position, the front-line text as read, the
// objective bonus) and the head of the player's record that the step reads. The campaign
// step fills it; every later step of a generation reads it.
#pragma once

#include <cstdint>
#include <string>

namespace qzd {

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

}  // namespace qzd
