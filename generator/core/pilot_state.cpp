// The pilot caption of the title panel and the message that refuses a pilot.
#include "generator/core/pilot_state.h"

#include "platform/textlines.h"

namespace qzd {

std::string PilotLogCaption(const std::string& pilot_log_path) {
  const std::string file = platform::BaseName(pilot_log_path);
  return "Pilot: " + file.substr(0, file.size() >= 4 ? file.size() - 4 : 0);
}

std::string PilotCaption(const std::string& pilot_log_path) {
  const std::string caption = PilotLogCaption(pilot_log_path);
  return caption == "Pilot: " ? "No Pilot Chosen" : caption;
}

std::string SelectPilotMessage() {
  using platform::kCrLf;
  return std::string("Please select a pilot from the PILOTLOG") + kCrLf +
         "folder or create a new pilot for this campaign." + kCrLf + kCrLf +
         "Note: the pilot's nationality must match the" + kCrLf + "side of the campaign being played.";
}

}  // namespace qzd
