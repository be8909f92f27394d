// Generate Mission: one uninterrupted run that advances the campaign, applies the last
// flight's results to the campaign files (once: flight_note.h), plans the mission and
// writes Mission.mis and Mission.dyn. The steps run in a fixed order; each sets its stage
// text in the title panel (face.title) before it works, so after a failure the title
// shows the last stage reached. A failure is a platform::Failure that goes on to the
// caller: the command stops there.
//
// The generation changes its files together or not at all: every change is kept in
// memory (q.staging) until the last step has succeeded, then made through the journal of
// GenerationJournal (platform/staging_host.h). A generation that stops leaves every file
// as it was (campaign.qzd, the squadron files, ships.qzd, infrastructures.qzd, the pilot
// log, the mission files, the flight note); one cut off while its changes are made is
// finished or undone by the next start (RecoverCommit).
//
// Also here: the objective and air-activity texts of the briefing, and the
// historic-mission replacement (`ScriptedMission`): a hand-made mission in the campaign's
// Historic folder for the pilot's nation and the campaign date replaces the
// campaigns-folder copy of the generated one.
#pragma once

#include <string>

#include "platform/staging_host.h"

namespace qzd {

struct Qzd;
struct Settings;
struct WorkState;

// Where a generation keeps the journal of its changes: in the main folder (or the folder
// QZD started in, before the start-up has set it).
platform::Journal GenerationJournal(const Settings& settings);

// The "Generate Mission" command.
void MissionButtonClick(Qzd& q);

// The historic-mission replacement: campaign folder + "\Historic\Mission" + NN + "_" +
// YYYYMMDD + ".mis" (and ".dyn", each on its own), NN being the pilot's nation number,
// copied line by line over the campaigns-folder copy; the orders text becomes the
// historic file's summary string (characters 18 to 272 of its line, trimmed). NN comes
// from the pilot's allegiance line (the last pilot log loaded).
void ScriptedMission(Qzd& q);

// The objective string for the player's alliance, allegiance line and base.
std::string ObjectiveText(const WorkState& work);
// "Enemy air activity is expected to be ..." from the squadrons flying from the
// player's target.
std::string AirActivityText(const WorkState& work);

}  // namespace qzd
