// The rows of ZORV's instruction screen.
#include "preproc/run_screen.h"

namespace zorv {

// With the exchange on, a notice row heads the screen, and step 5 and the reason for it are added.
// The closing row then repeats steps 1 to 5 instead of 1 to 4.
Lines InstructionRows(bool swap_enabled) {
  Lines rows;
  // This row is shown only when squadz.qzd was found, ahead of the blank row.
  if (swap_enabled) rows.push_back("SQUADZ file detected, 'squadrons' file swapping enabled.");
  rows.push_back("");
  rows.push_back("Remember the mission generation sequence:");
  rows.push_back("");
  rows.push_back("1. Run this application first.");
  rows.push_back("2. Run QZD and generate a mission.");
  rows.push_back("3. Run KORVANE.");
  rows.push_back("4. Fly the mission.");
  if (swap_enabled) rows.push_back("5. Run QZD and generate another mission, but do not fly the mission.");
  rows.push_back("");
  if (swap_enabled) rows.push_back("Step 5 causes QZD to correctly apply losses to the active 'squadrons' file.");
  rows.push_back("");
  if (swap_enabled)
    rows.push_back("Repeat steps 1 through 5 to generate and fly another mission.");
  else
    rows.push_back("Repeat steps 1 through 4 to generate and fly another mission.");
  rows.push_back("");
  // The last row waits for Enter; the rows are printed exactly as written here.
  rows.push_back("Hit [ENTER} to continue.");
  return rows;
}

}  // namespace zorv
