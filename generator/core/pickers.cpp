// The picker requests of the generation steps.
#include "generator/core/pickers.h"

#include "generator/core/qzd.h"

namespace qzd {

namespace {

// Each request overwrites the face's picker and title. The window acts only when the command ends,
// so a later request in the same command replaces an earlier one.
void Request(Qzd& q, Picker kind, const std::string& name, const char* title) {
  q.face.picker = {kind, name};
  q.face.title = title;
}

}  // namespace

void RepoPlane(Qzd& q, const std::string& missing_aircraft) {
  Request(q, Picker::kPlane, missing_aircraft, "Select a Plane from the Aircraft Folder");
}

void RepoShip(Qzd& q, const std::string& missing_ship) {
  Request(q, Picker::kShip, missing_ship, "Select a Ship from the Ships Folder");
}

void RepoInfra(Qzd& q, const std::string& missing_object) {
  Request(q, Picker::kInfra, missing_object, "Select a Plane, Ship, or Object's DP.");
}

}  // namespace qzd
