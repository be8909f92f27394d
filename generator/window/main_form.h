// MainForm: QZD's one window, built of formkit controls at the pixel positions the
// program has always used. It holds the generator's state (`core`, a Qzd) and runs
// every command as an event handler: the start-up sequence at the window's activation
// (until it has completed once; it first finishes or undoes a generation cut off while
// its changes were made), qzd.ini (WriteIni), the nine option marks, the density
// settings, the campaign folder choice and the About text. Commands of other modules are
// wired to their menu items and button here through Command(), which shows core.face and
// the settings in the controls when the command ends, normally or by a failure (the
// failure then goes on to the application's error box). Generate Mission, Files > Pilot,
// Files > Edit and the two imports run a start-up that has not completed first.
#pragma once

#include <functional>
#include <string>

#include "formkit/formkit.h"
#include "generator/core/qzd.h"
#include "generator/window/pickers.h"
#include "generator/window/squadron_editor.h"

namespace qzd {

class MainForm : public formkit::Form {
 public:
  static constexpr const char* kRelease = "Sarvane Beta 6.31";
  static constexpr const char* kRelease61 = "Sarvane Beta 6.1";

  // The program chooses the release the run behaves as (qzd: 6.31, qzd61: 6.1).
  explicit MainForm(formkit::Application& app, Release release = Release::k631);

  Qzd core;
  // Seeds core.random at start-up; the clock (milliseconds since midnight, UTC)
  // unless a test puts in another source.
  std::function<void(Random&)> seed_random = [](Random& r) { r.Randomize(); };

  // Controls, in drawing order (later ones on top).
  formkit::Image Background;  // the stored background picture, stretched over the form
  formkit::Label Label4;      // hidden trace labels "Debug 1".."Debug 4" and "Path"
  formkit::Label Label3;
  formkit::Label Label9;
  formkit::Label Label10;
  formkit::Label Label1;
  formkit::Panel Panel1;  // the title panel
  formkit::Panel Panel2;  // holds the campaign picture
  formkit::Image CampImage;
  formkit::Button MissionButton;
  formkit::Label LabelSummary;
  formkit::Panel DensityPanel;
  formkit::Label DensityHeading;
  formkit::Label SqDensityLabel;
  formkit::ComboBox SqDensityBox;
  formkit::Label ObDensityLabel;
  formkit::ComboBox ObDensityBox;
  formkit::Panel PanelEdit;  // the squadron editor's panel (its controls come with the editor)
  formkit::FolderList CampListBox;
  formkit::StatusBar StatusPanel;

  // Main menu, in order.
  formkit::MenuItem File1;
  formkit::MenuItem SelectCamp;
  formkit::MenuItem Pilot1;
  formkit::MenuItem Edit1;
  formkit::MenuItem Options1;
  formkit::MenuItem ActionWarp;
  formkit::MenuItem TakeOffs;
  formkit::MenuItem Landings;
  formkit::MenuItem FrontMovement;
  formkit::MenuItem SquadSize;
  formkit::MenuItem SetSkill;
  formkit::MenuItem PilotNames;
  formkit::MenuItem ShowDensitySettings;
  formkit::MenuItem Weather1;
  formkit::MenuItem Clouds1;
  formkit::MenuItem Night;
  formkit::MenuItem Import1;
  formkit::MenuItem Infrastructures1;
  formkit::MenuItem TaskForces1;
  formkit::MenuItem About1;

  formkit::OpenDialog OpenPilot;
  formkit::OpenDialog OpenInfrastructures;

  SquadronEditor editor;  // the squadron editor's controls in PanelEdit, and Files > Edit
  Pickers pickers;        // the repair pickers over the campaign picture

  // Event handlers.
  void Action1Execute();  // the start-up sequence; runs at activations until it has completed once
  void WriteIni();
  void ActionWarpClick();
  void Clouds1Click();
  void TakeOffsClick();
  void LandingsClick();
  void FrontMovementClick();
  void SquadSizeClick();
  void NightClick();
  void SetSkillClick();
  void PilotNamesClick();
  void ShowDensitySettingsClick();
  void SqDensityBoxChange();
  void ObDensityBoxChange();
  void SelectCampClick();
  void CampListBoxChange();
  void Info1Click();
  void Pilot1Click();            // Files > Pilot (pilot_log.h)
  void ImportTaskForcesClick();  // Import > Task Forces (taskforce_import.h)
  void InfrastructuresClick();   // Import > Infrastructures (infrastructure_import.h)

  // Wraps a command for a control's event: runs it, then shows the state (ShowState),
  // also when it fails; the failure goes on to the error box.
  std::function<void()> Command(std::function<void()> command);
  // Command() for a command that needs a completed start-up: a start-up that has not
  // completed (it failed, as in a read-only or full folder) runs again first and, failing
  // again, stops the command with its failure before the command does anything.
  std::function<void()> CommandAfterStartUp(std::function<void()> command);
  // Copies core.face, the option marks and the density texts into the controls. (The
  // campaign picture is loaded where a command reaches it: core.face.show_campaign_picture.)
  void ShowState();

 private:
  std::function<void()> Command(void (MainForm::*handler)());
  void Toggle(bool& mark);

  bool started_ = false;
};

}  // namespace qzd
