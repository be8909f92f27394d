// The repair pickers as the generator asks for them. A step that meets an aircraft, ship
// or installation name without a description file calls RepoPlane, RepoShip or RepoInfra
// with the missing name and then stops with its own message; the request stays in the
// face, and the main window shows the picker when the command ends. The pickers
// themselves (their lists, the choice and the repaired campaign file) are the window's.
#pragma once

#include <string>

namespace qzd {

struct Qzd;

enum class Picker { kNone, kPlane, kShip, kInfra };

// A picker to show when the running command ends, with the name it replaces.
struct PickerRequest {
  Picker kind = Picker::kNone;
  std::string missing_name;
};

// Asks for the aircraft picker (squadrons.qzd): title "Select a Plane from the Aircraft Folder".
void RepoPlane(Qzd& q, const std::string& missing_aircraft);
// Asks for the ship picker (ships.qzd): title "Select a Ship from the Ships Folder".
void RepoShip(Qzd& q, const std::string& missing_ship);
// Asks for the installation picker (infrastructures.qzd): title "Select a Plane, Ship, or Object's DP.".
void RepoInfra(Qzd& q, const std::string& missing_object);

}  // namespace qzd
