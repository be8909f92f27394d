// ZORV's instruction screen as the user sees it, row by row, up to the reply row "?":
// 16 rows when the squadron files are exchanged, 13 when they are not.
#pragma once

#include <string>
#include <vector>

namespace testsupport {

inline std::vector<std::string> ZorvInstructionScreen(bool exchange) {
  if (exchange)
    return {"SQUADZ file detected, 'squadrons' file swapping enabled.",
            "",
            "Remember the mission generation sequence:",
            "",
            "1. Run this application first.",
            "2. Run QZD and generate a mission.",
            "3. Run KORVANE.",
            "4. Fly the mission.",
            "5. Run QZD and generate another mission, but do not fly the mission.",
            "",
            "Step 5 causes QZD to correctly apply losses to the active 'squadrons' file.",
            "",
            "Repeat steps 1 through 5 to generate and fly another mission.",
            "",
            "Hit [ENTER} to continue.",
            "?"};
  return {"",
          "Remember the mission generation sequence:",
          "",
          "1. Run this application first.",
          "2. Run QZD and generate a mission.",
          "3. Run KORVANE.",
          "4. Fly the mission.",
          "",
          "",
          "Repeat steps 1 through 4 to generate and fly another mission.",
          "",
          "Hit [ENTER} to continue.",
          "?"};
}

}  // namespace testsupport
