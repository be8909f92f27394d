// The squadron editor's panel: its controls, their layout and the event handlers, and
// the airfield box's list.
#include "generator/window/squadron_editor.h"

#include "generator/campaign/airfields.h"
#include "generator/core/text.h"
#include "generator/simulator/nations.h"
#include "generator/taskforces/ships.h"
#include "generator/window/main_form.h"
#include "generator/window/pickers.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

// Three columns of five rows: the record (its identity, nation and airfield), the
// aircraft and the dates, the side and the buttons. The widths hold the longest item of
// every list in the window's font: "September" in a month box, a name of 30 characters
// (the most a nation or airfield name has) in the nation and airfield boxes.
constexpr int kColumn1 = 6;
constexpr int kColumn2 = 218;
constexpr int kColumn3 = 418;

int Width(int x) {
  if (x == kColumn1) return 206;
  return x == kColumn2 ? 194 : 90;
}
formkit::Bounds Caption(int x, int row) { return {x, 3 + 36 * row, Width(x), 13}; }
formkit::Bounds Field(int x, int row) { return {x, 16 + 36 * row, Width(x), 21}; }
// The three boxes of a date in the second column: month, day, year.
formkit::Bounds Month(int row) { return {kColumn2, 16 + 36 * row, 90, 21}; }
formkit::Bounds Day(int row) { return {kColumn2 + 92, 16 + 36 * row, 43, 21}; }
formkit::Bounds Year(int row) { return {kColumn2 + 137, 16 + 36 * row, 57, 21}; }

// Whether a ship line's DP names a carrier: ships\<dp>\<dp>.dp exists under the main
// folder and its unit family is "7". The description file is read as the task-force
// update reads it (ShipInfo, row 0 and slot 0); row 0 is put back afterwards.
bool IsCarrier(Qzd& q, const std::string& dp_name) {
  if (!q.host.FileExists(q.settings.MainFile(files::ShipDp(dp_name)))) return false;
  Row& row = q.work.At(0);
  const Row kept = row;
  row.slots[0].dp_name = dp_name;
  try {
    ShipInfo(q, 0, 0);
  } catch (...) {
    row = kept;
    throw;
  }
  const bool carrier = row.slots[0].unit_family == "7";
  row = kept;
  return carrier;
}

void ShowDate(const EditorDate& d, formkit::ComboBox& month, formkit::ComboBox& day, formkit::ComboBox& year) {
  month.text = d.month;
  day.text = d.day;
  year.text = d.year;
}

EditorDate ReadDate(const formkit::ComboBox& month, const formkit::ComboBox& day, const formkit::ComboBox& year) {
  return {month.text, day.text, year.text};
}

}  // namespace

std::vector<std::string> EditorAirfieldNames(Qzd& q) {
  std::vector<std::string> names;
  const std::string ships = q.settings.CampaignFile(files::kShips);
  if (q.host.FileExists(ships)) {
    for (const std::string& line : platform::ReadLines(q.host, ships)) {
      if (!Contains(line, "name")) continue;
      const int blank = Pos(" ", line);
      if (blank == 0) continue;
      const std::string dp_name = Trim(Copy(line, 6, blank - 6));
      if (!dp_name.empty() && IsCarrier(q, dp_name)) names.push_back(Trim(Copy(line, blank + 1, 30)));
    }
  }
  for (const RunwayRecord& airfield : q.airfields.entries) names.push_back(airfield.name);

  const std::string file = q.settings.CampaignFile(files::kEditorAirfields);
  platform::WriteLines(q.host, file, names);
  std::vector<std::string> listed = platform::ReadLines(q.host, file);
  q.host.DeleteFile(file);
  return listed;
}

SquadronEditor::SquadronEditor(MainForm& form)
    : SquadLabel(form.PanelEdit, "SquadLabel", Caption(kColumn1, 0), "Squadron ID"),
      SquadBox(form.PanelEdit, "SquadBox", Field(kColumn1, 0), SquadronIdItems()),
      NameLabel(form.PanelEdit, "NameLabel", Caption(kColumn1, 1), "Squadron Name"),
      SqNmEdit(form.PanelEdit, "SqNmEdit", Field(kColumn1, 1)),
      SkillLabel(form.PanelEdit, "SkillLabel", Caption(kColumn1, 2), "Skill Level"),
      SkillBox(form.PanelEdit, "SkillBox", Field(kColumn1, 2), SkillNames()),
      NationLabel(form.PanelEdit, "NationLabel", Caption(kColumn1, 3), "Squadron Allegiance"),
      NationComboBox(form.PanelEdit, "NationComboBox", Field(kColumn1, 3)),
      AirfieldLabel(form.PanelEdit, "AirfieldLabel", Caption(kColumn1, 4), "Airfield"),
      AirfieldBox(form.PanelEdit, "AirfieldBox", Field(kColumn1, 4)),
      PlaneLabel(form.PanelEdit, "PlaneLabel", Caption(kColumn2, 0), "Starting Aircraft"),
      PlyrSqPlane(form.PanelEdit, "PlyrSqPlane", Field(kColumn2, 0)),
      Plane2Label(form.PanelEdit, "Plane2Label", Caption(kColumn2, 1), "Later Aircraft"),
      PlyrSq2Plane(form.PanelEdit, "PlyrSq2Plane", Field(kColumn2, 1)),
      RepoLabel(form.PanelEdit, "RepoLabel", Caption(kColumn2, 2), "Aircraft Replacement Date"),
      RepoMonth(form.PanelEdit, "RepoMonth", Month(2), MonthNames()),
      RepoDay(form.PanelEdit, "RepoDay", Day(2), DayItems()),
      RepoYear(form.PanelEdit, "RepoYear", Year(2), YearItems()),
      SideLabel(form.PanelEdit, "SideLabel", Caption(kColumn3, 0), "Player's Side"),
      PlyrSideEdit(form.PanelEdit, "PlyrSideEdit", Field(kColumn3, 0)),
      DateLabel(form.PanelEdit, "DateLabel", Caption(kColumn2, 3), kCurrentDateLabel),
      StartMonth(form.PanelEdit, "StartMonth", Month(3), MonthNames()),
      StartDay(form.PanelEdit, "StartDay", Day(3), DayItems()),
      StartYear(form.PanelEdit, "StartYear", Year(3), YearItems()),
      ActiveMonth(form.PanelEdit, "ActiveMonth", Month(3), MonthNames()),
      ActiveDay(form.PanelEdit, "ActiveDay", Day(3), DayItems()),
      ActiveYear(form.PanelEdit, "ActiveYear", Year(3), YearItems()),
      EndLabel(form.PanelEdit, "EndLabel", Caption(kColumn2, 4), "Campaign End Date"),
      EndMonth(form.PanelEdit, "EndMonth", Month(4), MonthNames()),
      EndDay(form.PanelEdit, "EndDay", Day(4), DayItems()),
      EndYear(form.PanelEdit, "EndYear", Year(4), YearItems()),
      UpButton(form.PanelEdit, "UpButton", {kColumn3, 122, Width(kColumn3), 25}, "Save Squad"),
      EditCancel(form.PanelEdit, "EditCancel", {kColumn3, 158, Width(kColumn3), 25}, "Close"),
      PlaneListBox(form.PanelEdit, "PlaneListBox", {kColumn2, 37, Width(kColumn2), 120}),
      Plane2ListBox(form.PanelEdit, "Plane2ListBox", {kColumn2, 73, Width(kColumn2), 110}),
      form_(form) {
  PlyrSqPlane.read_only = true;
  PlyrSq2Plane.read_only = true;
  PlaneListBox.visible = false;
  Plane2ListBox.visible = false;
  // A text typed into the Squadron ID box picks a record only when the user presses
  // Return: a keystroke alone must not replace the record shown, and its unsaved edits.
  SquadBox.change_on_typing = false;
  // Release 6.1's nation box holds the built-in names from the start, for the whole run.
  if (form.core.release == Release::k61)
    for (const FixedNationList::Entry& nation : FixedNationList::Named()) NationComboBox.items.push_back(nation.name);
  ShowFields();

  form.Edit1.on_click = form.CommandAfterStartUp(Handler(&SquadronEditor::EditClick));
  SquadBox.on_change = form.Command(Handler(&SquadronEditor::SquadBoxChange));
  UpButton.on_click = form.Command(Handler(&SquadronEditor::UpButtonClick));
  PlyrSideEdit.on_click = form.Command(Handler(&SquadronEditor::PlyrSideEditClick));
  PlyrSqPlane.on_click = form.Command(Handler(&SquadronEditor::PlyrSqPlaneClick));
  PlyrSq2Plane.on_click = form.Command(Handler(&SquadronEditor::PlyrSq2PlaneClick));
  PlaneListBox.on_change = form.Command(Handler(&SquadronEditor::PlaneListBoxChange));
  Plane2ListBox.on_change = form.Command(Handler(&SquadronEditor::Plane2ListBoxChange));
  EditCancel.on_click = form.Command(Handler(&SquadronEditor::EditCancelClick));
}

std::function<void()> SquadronEditor::Handler(void (SquadronEditor::*handler)()) {
  return [this, handler] {
    ReadControls();
    try {
      (this->*handler)();
    } catch (...) {
      ShowFields();
      throw;
    }
    ShowFields();
  };
}

void SquadronEditor::ReadControls() {
  SquadronFields& f = fields;
  f.squadron = SquadBox.text;
  f.name = SqNmEdit.text;
  f.skill = SkillBox.text;
  f.aircraft = PlyrSqPlane.text;
  f.later_aircraft = PlyrSq2Plane.text;
  f.replacement = ReadDate(RepoMonth, RepoDay, RepoYear);
  f.nation = NationComboBox.text;
  f.airfield = AirfieldBox.text;
  f.side = PlyrSideEdit.text;
  f.current = ReadDate(StartMonth, StartDay, StartYear);
  f.activation = ReadDate(ActiveMonth, ActiveDay, ActiveYear);
  f.end = ReadDate(EndMonth, EndDay, EndYear);
}

void SquadronEditor::ShowFields() {
  const SquadronFields& f = fields;
  SquadBox.text = f.squadron;
  SqNmEdit.text = f.name;
  SkillBox.text = f.skill;
  PlyrSqPlane.text = f.aircraft;
  PlyrSq2Plane.text = f.later_aircraft;
  ShowDate(f.replacement, RepoMonth, RepoDay, RepoYear);
  NationComboBox.text = f.nation;
  AirfieldBox.text = f.airfield;
  PlyrSideEdit.text = f.side;
  ShowDate(f.current, StartMonth, StartDay, StartYear);
  ShowDate(f.activation, ActiveMonth, ActiveDay, ActiveYear);
  ShowDate(f.end, EndMonth, EndDay, EndYear);
  DateLabel.caption = f.date_label;
  for (formkit::Control* player_only : std::initializer_list<formkit::Control*>{
           &SideLabel, &PlyrSideEdit, &StartMonth, &StartDay, &StartYear, &EndLabel, &EndMonth, &EndDay, &EndYear})
    player_only->visible = f.player_fields;
  for (formkit::Control* other : std::initializer_list<formkit::Control*>{&ActiveMonth, &ActiveDay, &ActiveYear})
    other->visible = !f.player_fields;
}

// Files > Edit.
void SquadronEditor::EditClick() {
  Qzd& q = form_.core;
  // 1. The nation box (release 6.31 fills it from the nation table; release 6.1's keeps
  // its built-in names), the panel shown, the commands that must not run meanwhile
  // disabled or hidden.
  if (q.release == Release::k631) {
    const NationBox nations = BuildNationBox(q);
    NationComboBox.items = nations.items;
    fields.nation = nations.item_index >= 0 ? nations.items[static_cast<std::size_t>(nations.item_index)] : "";
  }
  q.face.editor_panel = true;
  q.campaign.editor_open = true;
  form_.SelectCamp.enabled = false;
  form_.Infrastructures1.enabled = false;
  form_.TaskForces1.enabled = false;
  form_.CampListBox.visible = false;
  form_.CampListBox.enabled = false;
  form_.MissionButton.visible = false;

  // 2, 3. The player's record, then the campaign step. A failure is kept for the
  // refusal of a save, which only a new opening can lift.
  try {
    OpenSquadronEditor(q, state, fields);

    // 4, 5. The land airfields whose start date has come, after the carriers.
    RunwayGenerator(q);
    AirfieldBox.items = EditorAirfieldNames(q);
  } catch (const std::exception& failure) {
    state.opening_failure = failure.what();
    throw;
  }
  fields.airfield = q.campaign.player_base;
  FinishOpening(state);
}

void SquadronEditor::SquadBoxChange() { LoadSquadronRecord(form_.core, state, fields); }

void SquadronEditor::UpButtonClick() { SquadBoxSave(); }

void SquadronEditor::SquadBoxSave() { SaveSquadronRecord(form_.core, state, fields); }

void SquadronEditor::PlyrSideEditClick() { FlipSide(state, fields); }

void SquadronEditor::PlyrSqPlaneClick() {
  PlaneListBox.enabled = true;
  PlaneListBox.visible = true;
}

void SquadronEditor::PlyrSq2PlaneClick() {
  Plane2ListBox.enabled = true;
  Plane2ListBox.visible = true;
}

void SquadronEditor::TakeAircraftFolder(formkit::FolderList& list, std::string& field) {
  const Settings& s = form_.core.settings;
  if (const std::optional<std::string> folder =
          PickedName(form_.core.host, s.main_folder, Picker::kPlane, list.folder(), "")) {
    field = *folder;
    list.visible = false;
  }
}

void SquadronEditor::PlaneListBoxChange() { TakeAircraftFolder(PlaneListBox, fields.aircraft); }

void SquadronEditor::Plane2ListBoxChange() { TakeAircraftFolder(Plane2ListBox, fields.later_aircraft); }

// "Close": unsaved changes are dropped.
void SquadronEditor::EditCancelClick() {
  Qzd& q = form_.core;
  q.face.editor_panel = false;
  q.campaign.editor_open = false;
  form_.MissionButton.visible = true;
  form_.SelectCamp.enabled = true;
  form_.TaskForces1.enabled = true;
  form_.Infrastructures1.enabled = true;
}

}  // namespace qzd
