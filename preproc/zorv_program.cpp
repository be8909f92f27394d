// ZORV's run as its numbered steps over the campaign folder's files.
#include "preproc/zorv_program.h"

#include <optional>

#include "preproc/folder_listing.h"
#include "preproc/plane_caps.h"
#include "preproc/route_advance.h"
#include "preproc/run_screen.h"
#include "preproc/ship_pruning.h"
#include "preproc/squadron_exchange.h"

namespace zorv {
namespace {

using textfile::Runtime;

// The run's state; ZorvClearVariables is a fresh one.
struct ZorvState {
  bool swap_enabled = false;
  std::string option_marks;  // stays empty without the exchange
  float allegiance = 0.0f;   // the allegiance in effect, carried from file to file
};

// A whole file as lines, through file number 1. Nothing when it cannot be read; the
// failure is then pending and the next step shows its box.
std::optional<Lines> ReadWhole(Runtime& rt, const std::string& name) {
  rt.OpenForReading(name, 1);
  Lines lines;
  while (!rt.AtEnd(1)) lines.push_back(rt.ReadLine(1));
  rt.CloseAll();
  if (rt.Pending() != 0) return std::nullopt;
  return lines;
}

// Replaces a file by `lines` in one piece (written beside and renamed over), so it is
// either as it was or complete. False (with the failure pending) when refused.
bool ReplaceWhole(Runtime& rt, const std::string& name, const Lines& lines) {
  rt.ReplaceFile(name, lines);
  return rt.Pending() == 0;
}

// Faults met on a line of a pass: the box for the step, then the pass goes on.
FaultReport FaultsAt(Runtime& rt, int step) {
  return [&rt, step](int code) {
    rt.Fail(code);
    rt.At(step);
  };
}

void ShowInstructions(Runtime& rt, const ZorvState& state) {
  rt.At(50);
  for (const std::string& row : InstructionRows(state.swap_enabled)) rt.PrintText(row, true);
  rt.At(60).AskLine("");
}

// The exchange of squadrons.qzd and squadz.qzd. Both are read whole first; the
// outgoing squadrons.qzd is kept in squady.qzd before squadrons.qzd is replaced, and
// squady.qzd then takes the name squadz.qzd, so both contents exist at every moment.
void SquadronFileSwap(Runtime& rt, ZorvState& state) {
  rt.At(100);
  state.option_marks = "-----";
  const auto outgoing = ReadWhole(rt, "squadrons.qzd");
  if (!outgoing) return;
  rt.At(110);
  const auto incoming = ReadWhole(rt, "squadz.qzd");
  if (!incoming) return;
  rt.At(120);
  if (!ReplaceWhole(rt, "squady.qzd", *outgoing)) return;
  rt.At(130);
  if (!ReplaceWhole(rt, "squadrons.qzd", *incoming)) return;
  state.option_marks = ReadOptionMarks(*outgoing);
  rt.At(140).DeleteFiles("squadz.qzd");
  rt.At(150).RenameFile("squady.qzd", "squadz.qzd");
}

// Sunk ship squadrons: ships.qzd loses its records with no ship afloat and is
// renumbered; taskforces.qzd loses the sections of exactly the records removed, and only
// once ships.qzd has really been replaced.
void SunkSquadronPruning(Runtime& rt) {
  rt.At(200);
  const auto ships = ReadWhole(rt, "ships.qzd");
  if (!ships) return;
  rt.At(210);
  const ShipCount count = CountShipsAfloat(*ships, FaultsAt(rt, 210));
  rt.At(220);
  const ShipPruning pruned = DropSunkRecords(*ships, count);
  rt.At(230);
  if (!ReplaceWhole(rt, "ships.qzd", RenumberShipRecords(pruned.lines))) return;

  rt.At(240);
  const auto taskforces = ReadWhole(rt, "taskforces.qzd");
  if (!taskforces) return;
  rt.At(250);
  const Lines kept = DropTaskforceSections(*taskforces, pruned.removed, FaultsAt(rt, 250));
  rt.At(260);
  ReplaceWhole(rt, "taskforces.qzd", RenumberTaskforceSections(kept));
}

void PlaneCapsAndRoutes(Runtime& rt, ZorvState& state) {
  rt.At(300);
  const auto infrastructures = ReadWhole(rt, "infrastructures.qzd");
  rt.At(310);
  const NationTable ratio = InstallationRating(infrastructures.value_or(Lines{}), state.allegiance, FaultsAt(rt, 310));
  rt.At(320);
  const auto runways = ReadWhole(rt, "runways.qzd");
  rt.At(330);
  const std::vector<std::string> airfields = ReadRunwayNames(runways.value_or(Lines{}));

  rt.At(340);
  if (const auto squadrons = ReadWhole(rt, "squadrons.qzd")) {
    rt.At(350);
    const Lines capped =
        PlaneCapping(*squadrons, ratio, airfields, state.option_marks, state.allegiance, FaultsAt(rt, 350));
    rt.At(360);
    ReplaceWhole(rt, "squadrons.qzd", capped);
  }

  rt.At(400);
  if (const auto ships = ReadWhole(rt, "ships.qzd")) {
    rt.At(410);
    const NationTable highest = MaxWaypointScan(*ships, state.allegiance, FaultsAt(rt, 410));
    rt.At(420);
    const Lines advanced = WaypointAdvance(*ships, highest, state.option_marks, state.allegiance, FaultsAt(rt, 420));
    rt.At(430);
    ReplaceWhole(rt, "ships.qzd", advanced);
  }
}

}  // namespace

void ZorvMain(Runtime& rt) {
  rt.SetCommandRunner(RunCommandLine);
  ZorvState state;
  rt.At(10).CloseAll();
  rt.At(20).ClearScreen();
  rt.At(30).RunCommand("dir > director");
  rt.At(40);
  if (const auto listing = ReadWhole(rt, "director")) state.swap_enabled = ListingShowsAlternateFile(*listing);
  ShowInstructions(rt, state);
  if (state.swap_enabled) SquadronFileSwap(rt, state);
  SunkSquadronPruning(rt);
  PlaneCapsAndRoutes(rt, state);
  rt.At(900);
  state = ZorvState{};
  rt.CloseAll();
  rt.EndPrompt();
}

}  // namespace zorv
