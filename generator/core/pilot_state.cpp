// The pilot caption of the title panel.
#include "generator/core/pilot_state.h"

#include "platform/textlines.h"

namespace qzd {

std::string PilotLogCaption(const std::string& pilot_log_path) {
  const std::string file = platform::BaseName(pilot_log_path);
  return "Pilot: " + file.substr(0, file.size() >= 4 ? file.size() - 4 : 0);
}

}  // namespace qzd
