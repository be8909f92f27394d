// The repair pickers: showing them, taking a choice, repairing the campaign file.
#include "generator/window/pickers.h"

#include <vector>

#include "generator/core/pilot_state.h"
#include "generator/core/text.h"
#include "generator/window/main_form.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

// Lower case with "/" separators and no "/" at the end.
std::string HostKey(std::string path) {
  // Backslashes become "/" first, so host paths written with either separator compare alike; for
  // example "/sim\" and "/sim/" both give "/sim".
  for (char& c : path)
    if (c == '\\') c = '/';
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return LowerCase(path);
}

// The folder's path below the main folder, lower case with "\" separators; nothing for a
// folder outside it.
std::optional<std::string> BelowMain(const platform::Host& host, const std::string& main_folder,
                                     const std::string& folder) {
  // Both sides go through HostKey, so case and separators never decide a match. The main folder is
  // resolved through the host first because the folder comes from the list as a host path.
  const std::string main = HostKey(host.Resolve(main_folder));
  const std::string path = HostKey(folder);
  // This rejects the main folder itself, a folder one character longer, and a sibling that only
  // shares the prefix, such as "/simx" beside "/sim". Example: main "/sim" and folder
  // "/sim/aircraft/p51" give "aircraft\p51".
  if (path.size() <= main.size() + 1 || path.compare(0, main.size(), main) != 0 || path[main.size()] != '/')
    return std::nullopt;
  std::string relative = path.substr(main.size() + 1);
  for (char& c : relative)
    if (c == '/') c = '\\';
  return relative;
}

// The part of `path` after `key`, at most `count` characters; "" when the key is absent.
std::string After(const std::string& path, const std::string& key, int count) {
  // Pos and Copy count from 1, so 0 means the key is absent, and at + key.size() is the first
  // character after the key. Example: key "aircraft\" in "aircraft\sub\f4u" gives "sub\f4u".
  const int at = Pos(key, path);
  return at == 0 ? std::string() : Copy(path, at + static_cast<int>(key.size()), count);
}

bool SameName(const std::string& a, const std::string& b) { return LowerCase(a) == LowerCase(b); }

// The value of a "key" line (after the key, blanks at both ends removed) when the line
// begins with the key in any case.
std::optional<std::string> Value(const std::string& line, const std::string& key) {
  // Only the prefix is compared, so "TYPE_ID=x" matches the key "type_id=". The value is
  // everything after the key with its blanks trimmed.
  if (!SameName(Copy(line, 1, static_cast<int>(key.size())), key)) return std::nullopt;
  return Trim(line.substr(key.size()));
}

}  // namespace

std::optional<std::string> PickedName(const platform::Host& host, const std::string& main_folder, Picker picker,
                                      const std::string& folder, const std::string& chosen_file) {
  const std::optional<std::string> below = BelowMain(host, main_folder, folder);
  if (!below) return std::nullopt;
  const std::string& path = *below;
  // The folder must directly hold at least one description file; a folder holding only subfolders
  // is not taken.
  const bool holds_dp = !host.FindFiles(platform::JoinName(folder, "*.dp")).empty();
  // Any chosen file whose lower-cased name contains ".dp" counts as a file choice, whatever folder
  // it lies in.
  const bool file_chosen = Contains(LowerCase(chosen_file), ".dp");
  // These tests use the path below the main folder. A folder named just "aircraft" gives no
  // "aircraft\" and so no name.
  const bool in_aircraft = Contains(path, "aircraft\\");
  const bool in_ships = Contains(path, "ships\\");
  std::string name;
  switch (picker) {
    case Picker::kPlane:
      if (holds_dp && in_aircraft) name = After(path, "aircraft\\", 50);
      break;
    case Picker::kInfra:
      // A path holding both "aircraft\" and "ships\" ends with the ships name, and a path with
      // "objects_dp" then overrides both with the file's name.
      if (!((holds_dp && (in_aircraft || in_ships)) || file_chosen)) break;
      if (in_aircraft) name = After(path, "aircraft\\", 50);
      if (in_ships) name = After(path, "ships\\", 50);
      if (Contains(path, "objects_dp"))
        name = LowerCase(Copy(chosen_file, 1, static_cast<int>(chosen_file.size()) - 3));
      break;
    case Picker::kShip:
      if (!((holds_dp && in_ships) || file_chosen)) break;
      if (in_ships) name = After(path, "ships\\", 50);
      if (Contains(path, "objects_dp"))
        name = LowerCase(Copy(chosen_file, 1, static_cast<int>(chosen_file.size()) - 3));
      break;
    case Picker::kNone:
      break;
  }
  // An empty name can come from an empty tail after the key or from a chosen file outside every
  // known folder. It counts as not taken, so the picker stays open.
  if (name.empty()) return std::nullopt;
  return name;
}

std::string RepairCampaignText(const std::string& text, Picker picker, const std::string& missing,
                               const std::string& new_name) {
  std::vector<std::string> lines = platform::SplitLines(text);
  // Even with nothing to replace, the text is still split and rejoined, so its line breaks come
  // out in JoinLines' form.
  if (new_name.empty() || missing.empty()) return platform::JoinLines(lines);
  int ship_lines = 0;  // ship lines still to come after a "ships=" line
  for (std::string& line : lines) {
    if (picker == Picker::kPlane) {
      const std::optional<std::string> value = Value(line, "type_id=");
      if (value && SameName(*value, missing)) {
        // The first 8 characters are the "type_id=" key as the line wrote it. Any blanks around
        // the old value are dropped with it.
        line = line.substr(0, 8) + new_name;
      }
    } else if (picker == Picker::kInfra) {
      const std::optional<std::string> value = Value(line, "name=");
      if (value && SameName(*value, missing)) {
        // The first 5 characters keep the line's own "name=" key.
        line = line.substr(0, 5) + new_name;
      }
    } else if (picker == Picker::kShip) {
      if (Value(line, "ships=")) {
        // Only the next 8 consecutive "name=" lines count as ship lines. The number given after
        // "ships=" is not read.
        ship_lines = 8;
        continue;
      }
      // A blank line, a section header or any other key ends the run. This is why the task-force
      // "name=" line before "ships=" and the names of later sections are never touched.
      if (ship_lines == 0 || !Value(line, "name=")) {
        ship_lines = 0;
        continue;
      }
      --ship_lines;
      // "name=" + description name + " " + label
      std::size_t start = 5;
      while (start < line.size() && line[start] == ' ') ++start;
      // The description name ends at the first blank. The label after it is kept unchanged, even
      // when it equals the missing name, as in "name=Kagero Kagero".
      std::size_t end = line.find(' ', start);
      if (end == std::string::npos) end = line.size();
      if (SameName(line.substr(start, end - start), missing)) {
        line = line.substr(0, start) + new_name + line.substr(end);
      }
    }
  }
  return platform::JoinLines(lines);
}

Pickers::Pickers(MainForm& form)
    : RepoPlaneBox(form, "RepoPlaneBox", {176, 28, 256, 131}),
      InfraListBox(form, "InfraListBox", {176, 28, 128, 131}),
      InfraFileBox(form, "InfraFileBox", {304, 28, 128, 131}),
      ShipListBox(form, "ShipListBox", {176, 28, 128, 131}),
      ShipFileBox(form, "ShipFileBox", {304, 28, 128, 131}),
      form_(form) {
  // Both file lists show only description files, and each is filled once here before any picker is
  // shown.
  InfraFileBox.mask = "*.dp";
  ShipFileBox.mask = "*.dp";
  InfraFileBox.Refresh();
  ShipFileBox.Refresh();
  // The file_list link makes a folder list drive its file list, so choosing a folder refills the
  // files beside it.
  InfraListBox.file_list = &InfraFileBox;
  ShipListBox.file_list = &ShipFileBox;
  for (formkit::Control* c :
       {static_cast<formkit::Control*>(&RepoPlaneBox), static_cast<formkit::Control*>(&InfraListBox),
        static_cast<formkit::Control*>(&InfraFileBox), static_cast<formkit::Control*>(&ShipListBox),
        static_cast<formkit::Control*>(&ShipFileBox)})
    Show(*c, false);

  // Each handler is wrapped by form.Command, so a choice runs like any other command of the form.
  RepoPlaneBox.on_change = form.Command([this] { RepoPlaneBoxChange(); });
  InfraListBox.on_change = form.Command([this] { InfraListBoxChange(); });
  // A change in either list of a picker runs the same Take. The folder list and the file list are
  // then read together.
  InfraFileBox.on_change = form.Command([this] { InfraListBoxChange(); });
  ShipListBox.on_change = form.Command([this] { ShipListBoxChange(); });
  ShipFileBox.on_change = form.Command([this] { ShipListBoxChange(); });
  // Escape in any list of a picker closes the picker; nothing is written.
  RepoPlaneBox.on_close = form.Command([this] { Close(Picker::kPlane); });
  InfraListBox.on_close = InfraFileBox.on_close = form.Command([this] { Close(Picker::kInfra); });
  ShipListBox.on_close = ShipFileBox.on_close = form.Command([this] { Close(Picker::kShip); });
}

// Visible and enabled always move together, so a hidden list never takes input.
void Pickers::Show(formkit::Control& control, bool shown) { control.visible = control.enabled = shown; }

void Pickers::ShowRequested() {
  PickerRequest& request = form_.core.face.picker;
  // The request is copied and then cleared before anything else is done. A request is therefore
  // acted on once, and a later ShowState finds kNone.
  const PickerRequest taken = request;
  request = PickerRequest();
  switch (taken.kind) {
    case Picker::kPlane:
      // The missing name is stored here because Take runs later, from a list event, and reads it
      // from this member.
      missing_vehicle = taken.missing_name;
      RepoPlane();
      break;
    case Picker::kShip:
      missing_vehicle = taken.missing_name;
      RepoShip();
      break;
    case Picker::kInfra:
      missing_object = taken.missing_name;
      RepoInfra();
      break;
    case Picker::kNone:
      break;
  }
}

// The ship lists are not hidden here.
void Pickers::RepoPlane() {
  Show(RepoPlaneBox, true);
  Show(InfraListBox, false);
  Show(InfraFileBox, false);
  // The plane and object pickers hide the campaign picture (Panel2); the ship picker leaves it in
  // view.
  Show(form_.MissionButton, false);
  Show(form_.Panel2, false);
}

void Pickers::RepoInfra() {
  Show(InfraListBox, true);
  Show(InfraFileBox, true);
  Show(form_.MissionButton, false);
  Show(form_.Panel2, false);
}

void Pickers::RepoShip() {
  Show(ShipListBox, true);
  Show(ShipFileBox, true);
  Show(RepoPlaneBox, false);
  Show(InfraListBox, false);
  Show(InfraFileBox, false);
  Show(form_.MissionButton, false);
}

void Pickers::Close(Picker picker) {
  if (picker == Picker::kPlane) {
    Show(RepoPlaneBox, false);
  } else if (picker == Picker::kInfra) {
    Show(InfraListBox, false);
    Show(InfraFileBox, false);
  } else {
    Show(ShipListBox, false);
    Show(ShipFileBox, false);
  }
  Show(form_.MissionButton, true);
  if (picker != Picker::kShip) Show(form_.Panel2, true);
  // The title no longer asks for a choice: it names the pilot again.
  form_.core.face.title = PilotCaption(form_.core.settings.pilot_log_path);
}

bool Pickers::Take(Picker picker, const formkit::FolderList& folders, const formkit::FileList* files) {
  Qzd& q = form_.core;
  // The folder-only aircraft picker passes no file list, so the chosen file is "".
  const std::string chosen = files ? platform::BaseName(files->FileName()) : std::string();
  const std::optional<std::string> name = PickedName(q.host, q.settings.main_folder, picker, folders.folder(), chosen);
  // A choice that is not taken leaves the picker open and the file untouched.
  if (!name) return false;

  // The picker closes before the file is touched.
  Close(picker);
  const char* file = files::kSquadrons;
  std::string missing = missing_vehicle;
  if (picker == Picker::kInfra) {
    file = files::kInfrastructures;
    missing = missing_object;
    // This runs after Close has set the pilot caption, so an object taken from objects_dp
    // overwrites it with the new name.
    if (Contains(HostKey(folders.folder()), "objects_dp")) q.face.title = *name;
  } else if (picker == Picker::kShip) {
    file = files::kShips;
  }

  const std::string path = q.settings.CampaignFile(file);
  // The whole file is read, repaired in memory and written back in one write.
  const std::string text = platform::JoinLines(platform::ReadLines(q.host, path));
  q.host.WriteFile(path, RepairCampaignText(text, picker, missing, *name));
  return true;
}

void Pickers::RepoPlaneBoxChange() { Take(Picker::kPlane, RepoPlaneBox, nullptr); }
void Pickers::InfraListBoxChange() { Take(Picker::kInfra, InfraListBox, &InfraFileBox); }
void Pickers::ShipListBoxChange() { Take(Picker::kShip, ShipListBox, &ShipFileBox); }

}  // namespace qzd
