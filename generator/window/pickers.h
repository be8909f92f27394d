// Pickers: the three repair pickers of the main form, drawn over the campaign picture and
// hidden until a command asks for one (core.face.picker, core/pickers.h). A generation
// that meets an aircraft, ship or object name without a description file asks for its
// picker and stops; the user then chooses a folder (or a description file) in the
// picker, which writes the chosen name into the campaign file in place of the missing
// one, and presses Generate Mission again.
//
//   aircraft (RepoPlaneBox, folder list): squadrons.qzd
//   ship (ShipListBox folder list with ShipFileBox "*.dp" file list): ships.qzd
//   installation object (InfraListBox with InfraFileBox "*.dp"): infrastructures.qzd
//
// A choice is taken by the rules of PickedName; one that is not taken changes nothing and
// leaves the picker open. Escape in a picker's list closes the picker and writes nothing
// (the generation's stop stands). A picker that closes gives Generate Mission back and the
// title panel the pilot caption, except that an object taken from objects_dp shows its
// name there. The name is found relative to the simulator's main folder, so a
// main folder whose own path holds "aircraft" or "ships" does not change it. The repair
// (RepairCampaignText) replaces the missing name wherever it stands as a whole field.
#pragma once

#include <optional>
#include <string>

#include "formkit/formkit.h"
#include "generator/core/pickers.h"

namespace platform {
class Host;
}

namespace qzd {

class MainForm;

// The new name (lower case) that a choice in a picker gives, or nothing when the choice is
// not taken. `folder` is the folder chosen (a host path), `chosen_file` the bare name of
// the file chosen in the picker's file list ("" for none).
//   aircraft: the folder holds a *.dp and its path contains aircraft\: the path after it
//     (50 characters at most);
//   installation: the folder holds a *.dp and its path contains aircraft\ or ships\, or the
//     chosen file's name contains ".dp": the path after aircraft\, after ships\, or for a
//     path containing objects_dp the file's name less ".dp" (the later one wins);
//   ship: as the installation without aircraft\ (the path after ships\, 50 at most).
// A choice that gives no name (an empty one) is not taken.
std::optional<std::string> PickedName(const platform::Host& host, const std::string& main_folder, Picker picker,
                                      const std::string& folder, const std::string& chosen_file);

// The campaign file's text with every whole field equal to `missing` (without regard to
// case) replaced by `new_name`, so that one choice repairs every line that names it: the value of a "type_id=" line (aircraft, squadrons.qzd),
// the description name that begins a ship line after a record's "ships=" line (ships.qzd),
// the value of a "name=" line (objects, infrastructures.qzd). A longer name that holds the
// missing one, a task-force name or a label is never changed; an empty new name changes
// nothing.
std::string RepairCampaignText(const std::string& text, Picker picker, const std::string& missing,
                               const std::string& new_name);

class Pickers {
 public:
  explicit Pickers(MainForm& form);
  Pickers(const Pickers&) = delete;
  Pickers& operator=(const Pickers&) = delete;

  formkit::FolderList RepoPlaneBox;
  formkit::FolderList InfraListBox;
  formkit::FileList InfraFileBox;
  formkit::FolderList ShipListBox;
  formkit::FileList ShipFileBox;

  // Shows the picker a command asked for (and takes the request); the main form's
  // ShowState calls it after every command.
  void ShowRequested();
  void RepoPlane();
  void RepoShip();
  void RepoInfra();

  // Event handlers: take the user's choice.
  void RepoPlaneBoxChange();
  void InfraListBoxChange();  // also the change of InfraFileBox
  void ShipListBoxChange();   // also the change of ShipFileBox

  // The missing names the pickers replace: the aircraft or ship name, the object name.
  std::string missing_vehicle;
  std::string missing_object;

 private:
  void Show(formkit::Control& control, bool shown);
  // Hides the picker's lists and shows Generate Mission (and the campaign picture, which
  // the ship picker leaves in view); the title panel shows the pilot caption.
  void Close(Picker picker);
  // Runs the choice of `picker`; true when it was taken and the campaign file repaired.
  bool Take(Picker picker, const formkit::FolderList& folders, const formkit::FileList* files);

  MainForm& form_;
};

}  // namespace qzd
