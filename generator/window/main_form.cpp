// The main form: start-up at activation, menus and options, campaign choice, the commands.
#include "generator/window/main_form.h"

#include "generator/core/text.h"
#include "generator/installations/infrastructure_import.h"
#include "generator/pipeline/pipeline.h"
#include "generator/player/pilot_log.h"
#include "generator/simulator/nations.h"
#include "generator/taskforces/taskforce_import.h"
#include "generator/window/pilot_dialog.h"
#include "generator/window/qzd_ini.h"
#include "generator/window/stored_pictures.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

const std::vector<std::string> kDensities = {"Full", "Dense", "Moderate", "Sparse"};
constexpr const char* kAbout = "Sarvane Beta 6.31 - July 2004 - for CFS2";
constexpr const char* kAbout61 = "Sarvane Beta 6.1 - January 2002 - for CFS2";

}  // namespace

MainForm::MainForm(formkit::Application& app, Release release)
    : Form(app, "Form1", 592, 407),
      core(app.host(), release),
      Background(*this, "Background", {-8, -8, 600, 400}),
      Label4(*this, "Label4", {8, 200, 120, 13}, "Debug 1"),
      Label3(*this, "Label3", {8, 216, 120, 13}, "Debug 2"),
      Label9(*this, "Label9", {8, 232, 120, 13}, "Debug 3"),
      Label10(*this, "Label10", {8, 248, 120, 13}, "Debug 4"),
      Label1(*this, "Label1", {8, 264, 120, 13}, "Path"),
      Panel1(*this, "Panel1", {176, 4, 256, 25}, "Sarvane"),
      Panel2(*this, "Panel2", {176, 28, 256, 131}),
      CampImage(Panel2, "CampImage", {0, 1, 256, 128}),
      MissionButton(*this, "MissionButton", {250, 163, 105, 25}, "Generate Mission"),
      LabelSummary(*this, "LabelSummary", {40, 328, 513, 57}, "Combat Flight Sim 2 is a product of Microsoft"),
      DensityPanel(*this, "DensityPanel", {440, 32, 137, 121}),
      DensityHeading(DensityPanel, "DensityHeading", {0, 4, 137, 13}, "Density Settings"),
      SqDensityLabel(DensityPanel, "SqDensityLabel", {8, 22, 121, 13}, "Squadron Density"),
      SqDensityBox(DensityPanel, "SqDensityBox", {8, 38, 121, 21}, kDensities),
      ObDensityLabel(DensityPanel, "ObDensityLabel", {8, 66, 121, 13}, "Object Density"),
      ObDensityBox(DensityPanel, "ObDensityBox", {8, 82, 121, 21}, kDensities),
      PanelEdit(*this, "PanelEdit", {40, 192, 513, 190}),
      CampListBox(*this, "CampListBox", {0, 0, 153, 116}),
      StatusPanel(*this, "StatusPanel"),
      File1(menu, "File1", "&Files"),
      SelectCamp(File1, "SelectCamp", "&Campaign"),
      Pilot1(File1, "Pilot1", "&Pilot"),
      Edit1(File1, "Edit1", "&Edit"),
      Options1(menu, "Options1", "&Options"),
      ActionWarp(Options1, "ActionWarp", "Action &Warp"),
      TakeOffs(Options1, "TakeOffs", "&Take Offs"),
      Landings(Options1, "Landings", "AI &Landings"),
      FrontMovement(Options1, "FrontMovement", "&Front Movement"),
      SquadSize(Options1, "SquadSize", "&Small Squadrons"),
      SetSkill(Options1, "SetSkill", "Fix S&quad Skill"),
      PilotNames(Options1, "PilotNames", "&Pilot Names"),
      ShowDensitySettings(Options1, "ShowDensitySettings", "Show &Density Settings"),
      Weather1(menu, "Weather1", "&Weather"),
      Clouds1(Weather1, "Clouds1", "&Clouds On"),
      Night(Weather1, "Night", "&Night"),
      Import1(menu, "Import1", "&Import"),
      Infrastructures1(Import1, "Infrastructures1", "&Infrastructures"),
      TaskForces1(Import1, "TaskForces1", "&Task Forces"),
      About1(menu, "About1", "&About"),
      OpenPilot(*this, "OpenPilot"),
      OpenInfrastructures(*this, "OpenInfrastructures"),
      editor(*this),
      pickers(*this) {
  caption = "Sarvane for CFS2";

  Background.stretch = true;
  Background.SetPicture(platform::DecodeJpeg(std::string(StoredBackgroundJpeg())));
  // The title panel's edge: release 6.1 lowers both bevels and draws no border line.
  Panel1.single_border = release == Release::k631;
  Panel1.bevel_outer = release == Release::k631 ? formkit::Bevel::kRaised : formkit::Bevel::kLowered;
  Panel1.bevel_inner = release == Release::k631 ? formkit::Bevel::kNone : formkit::Bevel::kLowered;
  CampImage.center = true;
  CampImage.SetPicture(platform::DecodeJpeg(std::string(StoredCampaignJpeg())));
  for (formkit::Label* trace : {&Label4, &Label3, &Label9, &Label10, &Label1}) trace->visible = false;
  LabelSummary.alignment = formkit::Align::kCenter;
  LabelSummary.word_wrap = true;
  DensityHeading.alignment = formkit::Align::kCenter;
  DensityPanel.visible = false;
  DensityPanel.enabled = false;
  PanelEdit.visible = false;
  CampListBox.visible = false;
  Import1.hint = "Generate Files to Create a Campaign";
  Infrastructures1.hint = "Generate an Installation File From a Mission File";

  OpenPilot.title = "Select a Pilot Log for the Campaign";
  OpenPilot.filter = "Pilot Logs|*.log";
  OpenPilot.default_ext = ".LOG";
  OpenInfrastructures.title = "Open Mission File";
  OpenInfrastructures.filter = "Mission Files|*.mis|All Files|*.*";
  OpenInfrastructures.default_ext = "MIS";
  OpenInfrastructures.no_change_dir = true;

  // The window's design texts are where the face starts.
  core.face.title = Panel1.caption;
  core.face.summary = LabelSummary.caption;
  core.face.trace = {Label4.caption, Label3.caption, Label9.caption, Label10.caption, Label1.caption};
  core.settings.squadron_density_text = "Squadron";
  core.settings.object_density_text = "Object";
  core.settings.start_folder = app.host().CurrentFolder();

  on_activate = Command(&MainForm::Action1Execute);
  ActionWarp.on_click = Command(&MainForm::ActionWarpClick);
  Clouds1.on_click = Command(&MainForm::Clouds1Click);
  TakeOffs.on_click = Command(&MainForm::TakeOffsClick);
  Landings.on_click = Command(&MainForm::LandingsClick);
  FrontMovement.on_click = Command(&MainForm::FrontMovementClick);
  SquadSize.on_click = Command(&MainForm::SquadSizeClick);
  Night.on_click = Command(&MainForm::NightClick);
  SetSkill.on_click = Command(&MainForm::SetSkillClick);
  PilotNames.on_click = Command(&MainForm::PilotNamesClick);
  ShowDensitySettings.on_click = Command(&MainForm::ShowDensitySettingsClick);
  SqDensityBox.on_change = Command(&MainForm::SqDensityBoxChange);
  ObDensityBox.on_change = Command(&MainForm::ObDensityBoxChange);
  SelectCamp.on_click = Command(&MainForm::SelectCampClick);
  CampListBox.on_change = Command(&MainForm::CampListBoxChange);
  CampImage.on_click = Command(&MainForm::CampListBoxChange);
  About1.on_click = Command(&MainForm::Info1Click);
  // The commands that work on the main folder's files, the campaign's and the nations
  // need a start-up that has completed. Files > Campaign and the options do not: choosing
  // a campaign is what writes a missing qzd.ini.
  MissionButton.on_click = CommandAfterStartUp([this] { MissionButtonClick(core); });
  Pilot1.on_click = CommandAfterStartUp([this] { Pilot1Click(); });
  OpenPilot.on_can_close = [this](bool&) { OpenPilotCanClose(core, OpenPilot.file_name); };
  TaskForces1.on_click = CommandAfterStartUp([this] { ImportTaskForcesClick(); });
  core.face.show_campaign_picture = [this](const std::string& file) { CampImage.LoadFromFile(file); };
  Infrastructures1.on_click = CommandAfterStartUp([this] { InfrastructuresClick(); });
  // Files > Edit is wired by the squadron editor, the same way.

  ShowState();
}

std::function<void()> MainForm::Command(std::function<void()> command) {
  return [this, command] {
    try {
      command();
    } catch (...) {
      ShowState();
      throw;
    }
    ShowState();
  };
}

std::function<void()> MainForm::CommandAfterStartUp(std::function<void()> command) {
  return Command([this, command] {
    if (!started_) Action1Execute();
    command();
  });
}

std::function<void()> MainForm::Command(void (MainForm::*handler)()) {
  return Command([this, handler] { (this->*handler)(); });
}

void MainForm::ShowState() {
  const Face& f = core.face;
  const Settings& s = core.settings;
  Panel1.caption = f.title;
  StatusPanel.text = f.status;
  LabelSummary.caption = f.summary;
  Label4.caption = f.trace[0];
  Label3.caption = f.trace[1];
  Label9.caption = f.trace[2];
  Label10.caption = f.trace[3];
  Label1.caption = f.trace[4];
  DensityPanel.visible = DensityPanel.enabled = ShowDensitySettings.checked = f.density_panel;
  PanelEdit.visible = f.editor_panel;
  pickers.ShowRequested();
  ActionWarp.checked = s.action_warp;
  Clouds1.checked = s.clouds_on;
  TakeOffs.checked = s.take_offs;
  Landings.checked = s.landings;
  FrontMovement.checked = s.front_movement;
  SquadSize.checked = s.small_squadrons;
  Night.checked = s.night;
  SetSkill.checked = s.fix_squad_skill;
  PilotNames.checked = s.pilot_names;
  SqDensityBox.text = s.squadron_density_text;
  ObDensityBox.text = s.object_density_text;
}

void MainForm::Action1Execute() {
  // A start-up that has completed is not run again: it would reset the title and seed
  // the generator again for nothing. One that failed runs again at the next activation.
  if (started_) return;
  Settings& s = core.settings;
  platform::Host& host = core.host;

  // A generation cut off while its changes were being made is finished, or undone, before
  // anything is read.
  platform::RecoverCommit(host, GenerationJournal(s));

  seed_random(core.random);
  core.face.title = core.release == Release::k61 ? kRelease61 : kRelease;

  // qzd.ini and the main folder are where QZD started, whatever folder is current now.
  const std::vector<std::string> lines = platform::ReadLines(host, IniFile(s));
  s.campaign_folder = platform::LineAt(lines, 0);
  s.pilot_log_path = platform::LineAt(lines, 1);
  core.face.title = "No Pilot Chosen";
  if (Contains(s.pilot_log_path, ".LOG")) core.face.title = PilotLogCaption(s.pilot_log_path);
  bool* const marks[] = {&s.action_warp,     &s.clouds_on, &s.take_offs,       &s.landings,   &s.front_movement,
                         &s.small_squadrons, &s.night,     &s.fix_squad_skill, &s.pilot_names};
  for (std::size_t i = 0; i < 9; ++i) *marks[i] = platform::LineAt(lines, 2 + i) == "True";
  // Both density texts are taken before the first rewrite, so that each rewrite holds
  // the user's values.
  SqDensityBox.text = s.squadron_density_text = platform::LineAt(lines, 11);
  ObDensityBox.text = s.object_density_text = platform::LineAt(lines, 12);

  SqDensityBoxChange();
  ObDensityBoxChange();

  s.main_folder = s.start_folder + "\\";
  core.face.status = "Current Campaign Directory = " + s.campaign_folder;
  const std::string picture = s.CampaignFile(files::kCampaignPicture);
  if (host.FileExists(picture)) CampImage.LoadFromFile(picture);

  // The simulator's country file, last (release 6.1 has its nations built in).
  if (core.release == Release::k631) CountryCfg(core);
  started_ = true;
}

void MainForm::WriteIni() { qzd::WriteIni(core); }

void MainForm::Toggle(bool& mark) {
  mark = !mark;
  WriteIni();
}

void MainForm::ActionWarpClick() { Toggle(core.settings.action_warp); }
void MainForm::Clouds1Click() { Toggle(core.settings.clouds_on); }
void MainForm::TakeOffsClick() { Toggle(core.settings.take_offs); }
void MainForm::LandingsClick() { Toggle(core.settings.landings); }
void MainForm::FrontMovementClick() { Toggle(core.settings.front_movement); }
void MainForm::SquadSizeClick() { Toggle(core.settings.small_squadrons); }
void MainForm::NightClick() { Toggle(core.settings.night); }
void MainForm::SetSkillClick() { Toggle(core.settings.fix_squad_skill); }
void MainForm::PilotNamesClick() { Toggle(core.settings.pilot_names); }

void MainForm::ShowDensitySettingsClick() { core.face.density_panel = !core.face.density_panel; }

void MainForm::SqDensityBoxChange() {
  core.settings.squadron_density_text = SqDensityBox.text;
  ApplySquadronDensity(core.settings);
  WriteIni();
}

void MainForm::ObDensityBoxChange() {
  core.settings.object_density_text = ObDensityBox.text;
  ApplyObjectDensity(core.settings);
  WriteIni();
}

void MainForm::SelectCampClick() {
  if (core.face.editor_panel) return;
  CampListBox.enabled = true;
  CampListBox.visible = true;
}

void MainForm::CampListBoxChange() {
  Settings& s = core.settings;
  const std::string folder = CampListBox.folder();
  const bool accepted = !core.host.FindFiles("*.qzd").empty() && Contains(folder, "qzd_camp");
  if (accepted) {
    // Below the main folder it is kept relative to it: a copy of the simulator folder
    // then generates into its own campaign. The status bar shows it as stored.
    s.campaign_folder = StoredBelowMainFolder(s, folder);
    core.face.status = "Current Campaign Directory = " + s.campaign_folder;
    CampListBox.visible = false;
    const std::string picture = s.CampaignFile(files::kCampaignPicture);
    if (core.host.FileExists(picture)) CampImage.LoadFromFile(picture);
    core.face.title = PilotCaption(s.pilot_log_path);
  }
  WriteIni();
}

void MainForm::Info1Click() { core.face.title = core.release == Release::k61 ? kAbout61 : kAbout; }

// Files > Pilot: the dialog opens in the PilotLog folder; confirming a file runs
// OpenPilotCanClose (the dialog closes in every case).
void MainForm::Pilot1Click() {
  OpenPilot.initial_dir = PilotLogFolder(core);
  OpenPilot.Execute();
}

// Import > Task Forces: the campaign must have a taskforces.qzd before the dialog opens.
void MainForm::ImportTaskForcesClick() {
  RequireTaskforcesFile(core);
  OpenInfrastructures.initial_dir = kOpenMissionInitialDir;
  if (OpenInfrastructures.Execute()) ImportTaskForces(core, OpenInfrastructures.file_name);
}

// Import > Infrastructures: the campaign must have an infrastructures.qzd before the
// dialog opens.
void MainForm::InfrastructuresClick() {
  RequireInfrastructuresFile(core);
  OpenInfrastructures.initial_dir = kOpenMissionInitialDir;
  if (OpenInfrastructures.Execute()) ImportInfrastructures(core, OpenInfrastructures.file_name);
}

}  // namespace qzd
