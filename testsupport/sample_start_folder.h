// The folder the main form starts in as the user starts it: a fresh copy of sample/ in a
// temporary folder ("sim") made the current folder, its qzd.ini naming a campaign folder
// of the sample (Guadalcanal, or Cactus, where the player flies a bomber) by its full path
// and, when a name is given, the pilot log of that name in the copy's PilotLog folder.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/host.h"
#include "platform/textlines.h"
#include "testsupport/temp_folder.h"

namespace testsupport {

// Returns the disk host whose current folder is the copy.
inline std::unique_ptr<platform::Host> SampleStartFolder(const TempFolder& temp, const std::string& pilot_log = "",
                                                         const std::string& campaign = "Guadalcanal") {
  temp.CopyTree(std::string(SUITE_SOURCE_DIR) + "/sample", "sim");
  std::unique_ptr<platform::Host> host = platform::NewDiskHost();
  std::vector<std::string> ini = platform::ReadLines(*host, temp.At("sim/qzd.ini"));
  ini.at(0) = temp.At("sim/qzd_campaign/" + campaign);
  if (!pilot_log.empty()) ini.at(1) = temp.At("sim") + "\\PilotLog\\" + pilot_log;
  platform::WriteLines(*host, temp.At("sim/qzd.ini"), ini);
  host->SetCurrentFolder(temp.At("sim"));
  return host;
}

}  // namespace testsupport
