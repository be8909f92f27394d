// SquadronEditor: the squadron editor's panel (PanelEdit) of the main form, its fields,
// lists and buttons, and its event handlers. Files > Edit opens it; "Save Squad" writes
// the record back; "Close" closes it. The record logic lies below the window
// (squadrons/squadron_editing.h); each handler copies the controls' texts into the
// editor's fields, runs that logic and shows the fields again, also when it fails. A
// choice in the nation box runs nothing: the save compares the nation it writes with the
// one loaded and replaces the roster only when they differ.
//
// While the panel is open the Generate Mission button is hidden and Files > Campaign,
// Import > Infrastructures and Import > Task Forces are disabled; the campaign step
// leaves campaign.qzd as it is.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "formkit/formkit.h"
#include "generator/squadrons/squadron_editing.h"

namespace qzd {

class MainForm;
struct Qzd;

// The airfield box's list: the labels of the carriers of ships.qzd (a ship line whose
// DP name, characters 6 up to the line's first blank, has ships\<name>\<name>.dp
// with unit family "7"; the label is the text after that blank, at most 30
// characters, trimmed), then the names of the airfield list. The names go through a
// temporary airfields.txt in the campaign folder, which is deleted again.
std::vector<std::string> EditorAirfieldNames(Qzd& q);

class SquadronEditor {
 public:
  // Creates the controls inside form.PanelEdit and wires Files > Edit.
  explicit SquadronEditor(MainForm& form);
  SquadronEditor(const SquadronEditor&) = delete;
  SquadronEditor& operator=(const SquadronEditor&) = delete;

  // Fields, in drawing order (which is also the keyboard's order): the first column
  // (record, name, skill, nation, airfield), the second (aircraft, replacement date,
  // the date row, end date), the third (side, buttons), then the two aircraft folder
  // lists on top.
  formkit::Label SquadLabel;
  formkit::ComboBox SquadBox;
  formkit::Label NameLabel;
  formkit::Edit SqNmEdit;
  formkit::Label SkillLabel;
  formkit::ComboBox SkillBox;
  formkit::Label NationLabel;
  formkit::ComboBox NationComboBox;
  formkit::Label AirfieldLabel;
  formkit::ComboBox AirfieldBox;
  formkit::Label PlaneLabel;
  formkit::Edit PlyrSqPlane;
  formkit::Label Plane2Label;
  formkit::Edit PlyrSq2Plane;
  formkit::Label RepoLabel;
  formkit::ComboBox RepoMonth;
  formkit::ComboBox RepoDay;
  formkit::ComboBox RepoYear;
  formkit::Label SideLabel;
  formkit::Edit PlyrSideEdit;
  formkit::Label DateLabel;  // "Campaign Current Date" or "Squadron Activation Date"
  formkit::ComboBox StartMonth;
  formkit::ComboBox StartDay;
  formkit::ComboBox StartYear;
  formkit::ComboBox ActiveMonth;
  formkit::ComboBox ActiveDay;
  formkit::ComboBox ActiveYear;
  formkit::Label EndLabel;
  formkit::ComboBox EndMonth;
  formkit::ComboBox EndDay;
  formkit::ComboBox EndYear;
  formkit::Button UpButton;
  formkit::Button EditCancel;
  formkit::FolderList PlaneListBox;
  formkit::FolderList Plane2ListBox;

  // Event handlers.
  void EditClick();
  void SquadBoxChange();
  void UpButtonClick();
  void SquadBoxSave();
  void PlyrSideEditClick();
  void PlyrSqPlaneClick();
  void PlyrSq2PlaneClick();
  void PlaneListBoxChange();
  void Plane2ListBoxChange();
  void EditCancelClick();

  SquadronEditing state;
  SquadronFields fields;

 private:
  // Runs a handler between ReadControls and ShowFields.
  std::function<void()> Handler(void (SquadronEditor::*handler)());
  void ReadControls();
  void ShowFields();
  void TakeAircraftFolder(formkit::FolderList& list, std::string& field);

  MainForm& form_;
};

}  // namespace qzd
