// The mission file (Mission.mis) and the script file (Mission.dyn) for the simulator.
//
// Mission.mis is the concatenation of the generation's text pieces: header (with the
// time line and an empty line added here), weather, task forces, air text, installation
// types, installation units, runways, locations, then the front line as campaign.qzd held
// it, an empty line, the second front line and the strings section. Mission.dyn is the
// four script blocks: areas, triggers, events, actions.
//
// Identifier spaces (decimal, no padding), as the writers of the pieces number them:
//   unit types:  [unit_type.0] type_id=3800 (player); ship and vehicle types T from 1,
//                type_id=6040+T; then AI aircraft types, section S, type_id=3800+S; then
//                installation types, type_id=4200+S.
//   units:       one running number N: ships id=1000+N, then aircraft id=9078+N, then
//                installations id=1000+N; a unit's name is "name=%name_string.N%".
//   formations:  task forces first, then air formations: [formation.F] id=6000+F with
//                [waypoint_path.F] id=5000+F (the player's alternate path F+1, 5001+F).
//   scripts:     unit N: trigger N (destroyed), event N+200, action N+100, and for
//                aircraft trigger N+300 (moving); AI row b: held-back patrol b+1000 to
//                b+1600, warp switch-off b+400 to b+600; the player 997 to 999; the
//                mission goal 9999. From unit 100 on these numbers can meet (a unit's
//                moving trigger N+300 and a strike's warp trigger b+400): a block whose
//                id or name an earlier block of the script holds takes a free one
//                instead (ScriptIds), so no two blocks share an id or a name.
#pragma once

#include <string>

namespace qzd {

struct Qzd;
struct WorkState;

// Lines 1 to 12 of the mission header: "[mission]" .. "date=" + DD/MM/YYYY. The squadron
// update starts the header with it as soon as the player's allegiance line is known.
std::string MissionHeader(const std::string& allegiance_line, const std::string& date);

// The "[strings]" section: title, airfield, player aircraft name, summary, objective and
// intelligence strings, then one name string per unit number 0 to the unit counter.
std::string StringsSection(const WorkState& work);

// The summary line's value: carrier-loss text, two blanks, the player squadron's name,
// ":  ", the orders, "  Other operations from " + base + " include: " + AI briefing.
std::string SummaryText(const WorkState& work);

// The whole mission file. `hour` is the mission hour ("HH:00"); `front_line_text` the
// "[frontline.0]" section as campaign.qzd held it when the campaign step read it.
std::string MissionText(const WorkState& work, const std::string& hour, const std::string& front_line_text);

// Writes Mission.mis and Mission.dyn into main folder + "campaigns\" and then into main
// folder + "missions\" (the same text in both). A missing folder stops with the file
// layer's failure; the campaigns copy may then be written and the missions copy not.
void WriteMissionFiles(Qzd& q, const std::string& mission, const std::string& script);

}  // namespace qzd
