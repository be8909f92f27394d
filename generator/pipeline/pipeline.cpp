// Generate Mission's steps in order, the briefing texts and the historic-mission replacement.
#include "generator/pipeline/pipeline.h"

#include "generator/ai/ai_planning.h"
#include "generator/campaign/airfields.h"
#include "generator/campaign/campaign.h"
#include "generator/campaign/record_headers.h"
#include "generator/campaign/weather.h"
#include "generator/core/mission_file.h"
#include "generator/core/pilot_state.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/core/work_state.h"
#include "generator/installations/installations.h"
#include "generator/player/close_escort.h"
#include "generator/player/pilot_log.h"
#include "generator/player/player_flight.h"
#include "generator/player/player_orders.h"
#include "generator/player/player_routes.h"
#include "generator/player/player_row.h"
#include "generator/simulator/debrief.h"
#include "generator/simulator/flight_note.h"
#include "generator/simulator/nations.h"
#include "generator/squadrons/squadron_update.h"
#include "generator/taskforces/taskforces.h"
#include "platform/failure.h"
#include "platform/staging_host.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

std::string ObjectiveText(const WorkState& work) {
  std::string objective;
  if (work.player.alliance == 1) objective = "Wrestle air superiority away from the Axis.";
  if (work.player.alliance == -1) objective = "Maintain air superiority over the Allieds.";
  if (work.player.allegiance_line == "allegiance=3" && work.player.base == "Henderson")
    objective =
        "The Cactus Airforce has two simple tasks: to discourage Japanese ships from resupplying Guadalcanal and to "
        "shoot down Japanese bombers intent on crippling Henderson Field.";
  return objective;
}

std::string AirActivityText(const WorkState& work) {
  const int v = work.player_row;
  int count = 0;
  if (v >= 0 && v < kRows) {
    const std::string& target = work.At(v).plan.target_name;
    for (int i = work.last_taskforce_row + 1; i < v; ++i) {
      if (i < 0) continue;
      const Row& row = work.At(i);
      if (row.plan.active == 1 && row.base == target && row.allegiance_line != work.player.allegiance_line &&
          row.base != work.player.base)
        ++count;
    }
  }
  if (count > 8) return "Expected enemy air activity to be intense.";
  if (count > 5) return "Enemy air activity is expected to be heavy.";
  if (count > 2) return "Enemy air activity is expected to be moderate.";
  return "Enemy air activity is expected to be light.";
}

namespace {

// Copies a historic file line by line over `to` (every line ended with CR LF).
std::vector<std::string> CopyLines(Qzd& q, const std::string& from, const std::string& to) {
  std::vector<std::string> lines = platform::ReadLines(q.host, from);
  platform::WriteLines(q.host, to, lines);
  return lines;
}

}  // namespace

void ScriptedMission(Qzd& q) {
  const std::string& allegiance = q.pilot.allegiance_line;
  const std::string nation = Trim(Copy(allegiance, Pos("=", allegiance) + 1, 2));
  const CampaignState& c = q.campaign;
  const std::string stamp = std::to_string(c.year * 10000 + c.month * 100 + c.day);
  const std::string base = q.settings.CampaignFile(files::HistoricMission(nation, stamp));

  if (q.host.FileExists(base + ".mis")) {
    q.work.orders.clear();
    for (const std::string& line :
         CopyLines(q, base + ".mis", q.settings.MainFile(std::string(files::kCampaignsFolder) + files::kMission)))
      if (Contains(line, "\"summary_string\"=")) q.work.orders = Trim(Copy(line, 18, 255));
  }
  if (q.host.FileExists(base + ".dyn"))
    CopyLines(q, base + ".dyn", q.settings.MainFile(std::string(files::kCampaignsFolder) + files::kMissionScript));
}

namespace {

// Steps 1 to 19 of a generation: every file change is kept by q.staging.
void Generate(Qzd& q) {
  WorkState& w = q.work;

  // 1. A fresh work state: text pieces, unit names and the objective emptied. The density
  // panel is hidden (Show Density Settings unchecked) and so is the squadron editor.
  w.ResetForGeneration();
  q.face.density_panel = false;
  q.face.editor_panel = false;
  q.campaign.editor_open = false;
  q.face.title.clear();
  // A record header in other letter case stops the command before anything is written;
  // an installation file cut off in a rewrite through its backup is put back first.
  CheckRecordHeaders(q);
  RestoreInfrastructures(q);

  // A generation needs a pilot: a log to read at step 3, or one read earlier in this run.
  // Without one the squadron update would refuse the pilot only after the campaign step,
  // the weather and the task forces; it is refused here, before any of them runs.
  if (!q.pilot.read && !q.host.FileExists(q.settings.PilotLogFile())) {
    q.face.title = PilotCaption(q.settings.pilot_log_path);
    throw platform::Failure(SelectPilotMessage());
  }

  // 2. The campaign step and the end test, 3. the pilot log (it runs the campaign step
  // again first).
  CampaignGenerator(q);
  if (CampaignEnded(q.campaign)) {
    q.face.title = "The Campaign has ended.";
    throw platform::Failure("Hostilities in the area have ceased.  The campaign has ended.");
  }
  LoadPilotLog(q);

  // 4. Weather, then the airfield list and the places.
  WeatherGenerator(q);                              // shows "Weather Generation"
  if (q.release == Release::k61) NameGenerator(q);  // release 6.1's built-in name pools
  RunwayGenerator(q);
  LocationsGenerator(q);

  // 5. Resets before the planning.
  w.ResetForPlanning();

  // 6. The last flight's debrief, when this campaign has not taken it yet (the flight
  // note is rewritten with the generation's files).
  q.debrief.apply = TakeFlightResults(q);
  ReadDebrief(q);  // shows "Log Loaded and Parsed"

  // 7. Task forces (ships.qzd rewritten), then the carriers into the airfield list.
  w.unit_counter = -1;
  TaskforceGenerator(q);  // shows "Task Force Generation"
  q.face.title = "Taskforce Generation";
  CarrierInfo(q);
  q.face.title = "Squadron Generation";

  // 8 to 12 rewrite squadrons.qzd (the update, then the planning's moves) and write no
  // other file: squadrons.qzd is written once, after the last move, or before a failure
  // leaves the command.
  q.held_squadrons.Hold(q.settings.CampaignFile(files::kSquadrons));
  try {
    // 8. The squadron update (squadrons.qzd rewritten; starts the mission header).
    SquadronUpdate(q);

    // 9. Counters for the planning: the air units follow the ships, the aircraft types
    // the ship types, the air formations the task-force formations.
    w.unit_type_counter = w.formation_counter;
    w.formation_counter = w.taskforce_formation_counter;

    // 10. AI planning and output per squadron row.
    AiPlanning(q);
    // 11. The player's orders, routes and flight.
    PlayerOrders(q);
    PlayerRoutes(q);
    PlayerFlightOutput(q);
    // 12. Close escort when row v flies bombers.
    if (PlayerRow(q).category > 1) Escort(q, PlayerRowIndex(q));
  } catch (...) {
    q.held_squadrons.Release(q.host);
    throw;
  }
  q.held_squadrons.Release(q.host);

  // 13. The player's unit type, then all unit types, into the air text.
  w.air_text += PlayerUnitTypeText(w);
  w.air_text += w.unit_type_text;

  // 14. Installations (infrastructures.qzd rewritten).
  ObjectsGenerator(q);

  // 15 to 18. Briefing texts, strings, assembly and writing. The second front line
  // follows the front line and an empty line (MissionText).
  w.objective = ObjectiveText(w);
  w.air_activity = AirActivityText(w);
  WriteMissionFiles(q, MissionText(w, q.campaign.mission_hour, q.campaign.front_line_text), w.script.Text());

  // 19. A historic mission for the day replaces the campaigns-folder copy.
  ScriptedMission(q);
}

}  // namespace

platform::Journal GenerationJournal(const Settings& settings) {
  const std::string main = settings.MainOrStartFolder();
  return {platform::JoinName(main, files::kJournalPrepared), platform::JoinName(main, files::kJournalCommitted)};
}

void MissionButtonClick(Qzd& q) {
  // What no step writes is read once in this command (steady_files.h).
  const platform::SteadyFiles::Command command(q.host, q.steady_files);
  // The generation's file changes are kept until it has succeeded, then made together;
  // a generation that stops changes no file, and the campaign values it carries to the
  // next one (the objective bonus, the player's alliance) stay as they were.
  platform::StagedCommand staged(q.staging);
  const std::int64_t bonus = q.campaign.objective_bonus;
  const int alliance = q.campaign.player_alliance;
  try {
    Generate(q);
    staged.Commit(GenerationJournal(q.settings));
  } catch (...) {
    q.campaign.objective_bonus = bonus;
    q.campaign.player_alliance = alliance;
    throw;
  }

  // 20. Results.
  q.face.title = "End of Players Generation.";
  q.face.summary = q.work.orders;
  q.face.title = "Mission Generated:  " + TwoDigits(q.campaign.day) + "/" + TwoDigits(q.campaign.month) + "/" +
                 std::to_string(q.campaign.year) + ", " + q.campaign.mission_hour + " hrs.";
}

}  // namespace qzd
