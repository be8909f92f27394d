// The squadron update: losses, new pilots, skills, replacements, later aircraft; the file rewritten.
#include "generator/squadrons/squadron_update.h"

#include <algorithm>

#include "generator/campaign/airfields.h"
#include "generator/core/file_fields.h"
#include "generator/core/mission_file.h"
#include "generator/core/pilot_state.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/simulator/aircraft_data.h"
#include "generator/simulator/debrief.h"
#include "generator/simulator/nations.h"
#include "generator/simulator/pool_names.h"
#include "generator/squadrons/squadron_file.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

std::string CampaignDate(const Qzd& q) {
  return TwoDigits(q.campaign.day) + "/" + TwoDigits(q.campaign.month) + "/" + IntToStr(q.campaign.year);
}

bool LaterAircraftDue(const Qzd& q, const RecordDate& d) { return DateTest(q, d.day, d.month, d.year); }

// The player's record: lines 1 to 9. Fills q.work.player and returns the record with
// its planes line rewritten. A number field that is no number fails naming its line.
PlayerRecord UpdatePlayer(Qzd& q, const FileFields& fields, PlayerRecord record) {
  PlayerValues& p = q.work.player;
  p = PlayerValues{};
  p.name_line = record.lines[PlayerRecord::kName];
  p.squadron_name = record.Name();
  p.allegiance_line = record.AllegianceLine();
  if (p.allegiance_line != q.pilot.allegiance_line) {
    q.face.title = PilotCaption(q.settings.pilot_log_path);
    throw platform::Failure(SelectPilotMessage());
  }
  p.alliance = q.nations.NeededAlliance(fields.Line(PlayerRecord::kAllegiance, [&] { return record.CountryNumber(); }),
                                        kPlayerNationMissing);
  q.campaign.player_alliance = p.alliance;
  q.work.header = MissionHeader(p.allegiance_line, CampaignDate(q));

  p.aircraft = record.Aircraft();
  const RecordDate update = fields.Line(PlayerRecord::kUpdate, [&] { return record.UpdateDate(); });
  if (LaterAircraftDue(q, update) && !record.HasNoLaterAircraft()) p.aircraft = record.LaterAircraft();
  p.base = record.Base();
  p.skill_text = record.SkillText();

  int planes = fields.Line(PlayerRecord::kPlanes, [&] { return record.Planes(); });
  EventLog(q, planes);
  planes = std::clamp(planes + 1, 2, 8);
  if (q.settings.small_squadrons && planes > 4) planes = 4;
  p.planes = planes;
  record.lines[PlayerRecord::kPlanes] = PlanesLine(planes);
  return record;
}

// Replaces the pilot of `slot` after a loss.
void ReplacePilot(Qzd& q, Row& row, int slot) {
  Slot& pilot = row.slots[slot];
  pilot.name.clear();
  pilot.name = NewSlotName(q, row.country, row.name, slot, kPilotNamePlaces);
  pilot.skill = q.random(row.skill + 1);
  pilot.aggression = 0;
  ++row.losses;
}

// One pilot slot, as read from its roster line: losses from the debrief, an empty name,
// fixed skill, drift, clamps.
void UpdatePilot(Qzd& q, Row& row, int slot, const PilotSlot& read) {
  Slot& pilot = row.slots[slot];
  pilot.name = read.name;
  pilot.skill = read.skill;
  pilot.aggression = read.aggression;

  // With Pilot Names off the mission names its units after the squadron: "VF-3 2" is
  // slot 1 of VF-3.
  const std::string unit_name = row.name + " " + IntToStr(slot + 1);
  for (const std::string& entry : q.debrief.shot_down) {
    if (Contains(entry, pilot.name) || Contains(entry, unit_name)) ReplacePilot(q, row, slot);
  }
  if (Trim(pilot.name).empty()) ReplacePilot(q, row, slot);

  if (q.settings.fix_squad_skill) pilot.skill = row.skill;
  if (q.random(20) == 0) ++pilot.skill;
  if (q.random(20) == 0) --pilot.aggression;
  if (q.random(20) == 0) ++pilot.aggression;
  pilot.skill = std::clamp(pilot.skill, 0, 4);
  pilot.aggression = std::clamp(pilot.aggression, 0, 2);
}

// One "[squadron." record: takes the next row and rewrites the record's planes and
// roster lines. A number field that is no number fails naming its line.
void UpdateSquadron(Qzd& q, const FileFields& fields, SquadronRecord& record) {
  // The line of the file that holds line `k` of the record (a line past the end of a
  // record cut short reads as empty).
  const auto line = [&record](std::size_t k) { return record.first_line + k; };
  Row& row = q.work.NewRow();
  row.name = record.Name();
  row.start_date = record.StartDate();
  row.allegiance_line = record.AllegianceLine();
  row.country = fields.Line(line(SquadronRecord::kAllegiance), [&] { return record.CountryNumber(); });
  row.aircraft = record.Aircraft();
  const RecordDate update = fields.Line(line(SquadronRecord::kUpdate), [&] { return record.UpdateDate(); });
  if (LaterAircraftDue(q, update) && !record.HasNoLaterAircraft()) row.aircraft = record.LaterAircraft();

  if (!PlaneInfo(q, q.work.current_row)) StopForMissingAircraft(q, row.aircraft);

  row.base = record.Base();
  row.skill = fields.Line(line(SquadronRecord::kSkill), [&] { return record.Skill(); });
  row.planes = fields.Line(line(SquadronRecord::kPlanes), [&] { return record.Planes(); });
  row.losses = 0;

  for (int slot = 0; slot < kPilotSlots; ++slot) {
    const std::size_t at = static_cast<std::size_t>(slot);
    const PilotSlot read =
        fields.Line(line(record.lines.size() + at), [&] { return ParseRosterLine(record.roster[at]); });
    UpdatePilot(q, row, slot, read);
    const Slot& pilot = row.slots[slot];
    record.roster[slot] = RosterLine(PilotSlot{pilot.name, pilot.skill, pilot.aggression});
  }

  row.planes = ReinforcedCount(q.release, row.planes, row.losses);
  int flight = row.planes < 1 ? 0 : row.planes - 1;
  flight = std::min(flight, 7);
  // Release 6.1 draws the flight size again at the end of the record, whatever the
  // planes count: 3, 5 or 7, before the same two limits.
  if (q.release == Release::k61) flight = 3 + 2 * q.random(3);
  if (q.settings.small_squadrons) flight = std::min(flight, 3);
  if (q.settings.night && row.category == 1 && flight > 1) flight = 1;
  row.plan.flight_size = flight;
  record.lines[SquadronRecord::kPlanes] = PlanesLine(row.planes);
}

}  // namespace

void SquadronUpdate(Qzd& q) {
  q.face.title = "Squadron Generation";
  const std::string file_name = q.settings.CampaignFile(files::kSquadrons);
  SquadronFile file = SplitSquadronFile(platform::ReadLines(q.host, file_name));
  const FileFields fields(q.host, file_name);

  file.player = UpdatePlayer(q, fields, file.player);
  int last_row = -1;
  for (SquadronRecord& record : file.squadrons) {
    UpdateSquadron(q, fields, record);
    last_row = q.work.current_row;
  }
  // The start dates, which the planning reads, are dates, so a damaged one stops the
  // update here, naming its line, before the file is rewritten. The last record's is
  // not read: its row, the player's, flies from the campaign date.
  for (std::size_t r = 0; r + 1 < file.squadrons.size(); ++r) {
    const SquadronRecord& record = file.squadrons[r];
    fields.Line(record.first_line + SquadronRecord::kStartDate, [&] { return record.StartDateFields(); });
  }

  q.held_squadrons.Write(q.host, file_name, platform::JoinLines(SquadronFileLines(file)));

  if (last_row >= 0) {
    q.work.player_row = last_row;
    q.work.At(last_row).start_date = CampaignDate(q);
  }
}

}  // namespace qzd
