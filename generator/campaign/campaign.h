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

#include <string>

#include "generator/core/campaign_state.h"
#include "generator/core/coords.h"

namespace qzd {

struct Qzd;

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
