// ZORV's run as its numbered steps over the campaign folder's files.
#include "preproc/zorv_program.h"

#include <optional>
#include <string>
#include <string_view>

#include "platform/file_names.h"
#include "preproc/folder_listing.h"
#include "preproc/plane_caps.h"
#include "preproc/route_advance.h"
#include "preproc/run_screen.h"
#include "preproc/ship_pruning.h"
#include "preproc/squadron_exchange.h"

namespace zorv {
namespace {

using textfile::Runtime;

// The screen lines of a run that finds an operation that the last run began and did
// not end.
constexpr const char* kExchangeUndone = "The interrupted exchange of the 'squadrons' files was undone; it is made now.";
constexpr const char* kExchangeCompleted =
    "The interrupted run is finished; the 'squadrons' files are not exchanged again.";
constexpr const char* kPruningUndone = "The interrupted removal of sunk ship squadrons was undone; it is made now.";
constexpr const char* kPruningCompleted = "The interrupted removal of sunk ship squadrons has been completed.";

// The run's state; ZorvClearVariables is a fresh one.
struct ZorvState {
  bool swap_enabled = false;
  bool exchanged = false;    // squady.qzd holds the outgoing file until the run's end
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

// Whether a file is there, without a box.
bool Present(Runtime& rt, const std::string& name) { return rt.host().FileExists(name); }

// The exchange of squadrons.qzd and squadz.qzd, in steps that each leave the folder in
// a state the next run can tell apart:
//   1. squady.qzd takes the outgoing squadrons.qzd (squadz.qzd still there);
//   2. squadz.qzd is renamed over squadrons.qzd (squady.qzd there, squadz.qzd gone);
//   3. at the very end of the run, after every later pass, squady.qzd takes the name
//      squadz.qzd (FinishExchange).
// A run cut off after 1 is undone by the next one; one cut off anywhere after 2 is
// finished by it without a second exchange (RecoverExchange): the later passes are
// made again, and making them twice gives what making them once does.
void SquadronFileSwap(Runtime& rt, ZorvState& state) {
  rt.At(100);
  state.option_marks = "-----";
  const auto outgoing = ReadWhole(rt, files::kSquadrons);
  if (!outgoing) return;
  rt.At(110);
  if (!ReadWhole(rt, files::kAlternateSquadrons)) return;
  rt.At(120);
  if (!ReplaceWhole(rt, files::kExchangeSquadrons, *outgoing)) return;
  rt.At(130).RenameOver(files::kAlternateSquadrons, files::kSquadrons);
  if (rt.Pending() != 0) {
    rt.At(140).DeleteFiles(files::kExchangeSquadrons);
    return;
  }
  state.option_marks = ReadOptionMarks(*outgoing);
  state.exchanged = true;
}

// An exchange that a run began and did not end: squady.qzd there, squadz.qzd gone.
bool ExchangeUnfinished(Runtime& rt) {
  return Present(rt, files::kExchangeSquadrons) && !Present(rt, files::kAlternateSquadrons);
}

// The next run's half of the exchange: squady.qzd beside squadz.qzd is an exchange cut
// off before squadrons.qzd was replaced (squady.qzd goes, and this run exchanges as
// usual); squady.qzd alone is a run cut off after it (this run goes on with the marks
// the exchange read, without exchanging again, and ends the exchange at its end).
void RecoverExchange(Runtime& rt, ZorvState& state) {
  rt.At(70);
  if (!Present(rt, files::kExchangeSquadrons)) return;
  if (Present(rt, files::kAlternateSquadrons)) {
    rt.At(71).DeleteFiles(files::kExchangeSquadrons);
    rt.At(72).PrintText(kExchangeUndone);
    return;
  }
  const auto outgoing = ReadWhole(rt, files::kExchangeSquadrons);
  if (!outgoing) return;
  state.option_marks = ReadOptionMarks(*outgoing);
  state.exchanged = true;
  rt.At(74).PrintText(kExchangeCompleted);
}

// The exchange's last step, the run's last change of a file: squady.qzd, the outgoing
// squadron file, takes the name squadz.qzd.
void FinishExchange(Runtime& rt, const ZorvState& state) {
  rt.At(150);
  if (state.exchanged) rt.RenameFile(files::kExchangeSquadrons, files::kAlternateSquadrons);
}

// A record header in other letter case in ships.qzd or taskforces.qzd: two screen lines
// name the file and the line, and the removal of sunk ship squadrons is left undone, so
// that no record goes with the one before it and no section is renumbered onto another
// record. True when such a header was found.
bool HeaderInOtherCaseShown(Runtime& rt, const Lines& lines, const char* file, std::string_view header) {
  const auto line = HeaderInOtherCase(lines, header);
  if (!line) return false;
  rt.PrintText(std::string(file) + ", line " + std::to_string(*line + 1) + ": \"" + lines[*line] +
               "\" is a record header");
  rt.PrintText("in other letter case. Sunk ship squadrons were not removed: correct the header.");
  return true;
}

// Sunk ship squadrons: ships.qzd loses its records with no ship afloat and is
// renumbered; taskforces.qzd loses the sections of exactly the records removed. Both
// new files are written whole beside (shipsx.qzd, task.qzd) before either is renamed
// over its file, so a run cut off before the renames is undone by the next one and one
// cut off between them completed (RecoverPruning): the k-th ship record and the k-th
// task-force section stay together.
void SunkSquadronPruning(Runtime& rt) {
  rt.At(200);
  const auto ships = ReadWhole(rt, files::kShips);
  if (!ships) return;
  if (HeaderInOtherCaseShown(rt, *ships, files::kShips, kShipHeader)) return;
  rt.At(210);
  const ShipCount count = CountShipsAfloat(*ships, FaultsAt(rt, 210));
  rt.At(220);
  const ShipPruning pruned = DropSunkRecords(*ships, count);
  rt.At(230);
  if (!ReplaceWhole(rt, files::kScratchShips, RenumberShipRecords(pruned.lines))) return;

  rt.At(240);
  const auto taskforces = ReadWhole(rt, files::kTaskforces);
  rt.At(250);
  if (taskforces) {
    if (HeaderInOtherCaseShown(rt, *taskforces, files::kTaskforces, kUnitTypeHeader)) {
      rt.At(256).DeleteFiles(files::kScratchShips);
      return;
    }
    const Lines kept = DropTaskforceSections(*taskforces, pruned.removed, FaultsAt(rt, 250));
    rt.At(260);
    if (!ReplaceWhole(rt, files::kScratchTaskforces, RenumberTaskforceSections(kept))) {
      rt.At(262).DeleteFiles(files::kScratchShips);
      return;
    }
    // Both renames must go through: a taskforces.qzd that cannot be replaced stops the
    // pruning before ships.qzd is.
    rt.At(264).CheckReplaceable(files::kTaskforces);
    if (rt.Pending() != 0) {
      rt.At(266).DeleteFiles(files::kScratchShips);
      rt.At(267).DeleteFiles(files::kScratchTaskforces);
      return;
    }
  }
  rt.At(270).RenameOver(files::kScratchShips, files::kShips);
  if (rt.Pending() != 0) {
    rt.At(275).DeleteFiles(files::kScratchShips);
    if (taskforces) rt.At(276).DeleteFiles(files::kScratchTaskforces);
    return;
  }
  if (taskforces) rt.At(280).RenameOver(files::kScratchTaskforces, files::kTaskforces);
}

// The next run's half of the pruning: shipsx.qzd still there means neither file was
// replaced (the scratch files go, and this run prunes as usual); task.qzd alone means
// ships.qzd was, and task.qzd is renamed over taskforces.qzd.
void RecoverPruning(Runtime& rt) {
  rt.At(80);
  if (Present(rt, files::kScratchShips)) {
    rt.At(81).DeleteFiles(files::kScratchShips);
    if (Present(rt, files::kScratchTaskforces)) rt.At(82).DeleteFiles(files::kScratchTaskforces);
    rt.At(83).PrintText(kPruningUndone);
  } else if (Present(rt, files::kScratchTaskforces)) {
    rt.At(84).RenameOver(files::kScratchTaskforces, files::kTaskforces);
    rt.At(85).PrintText(kPruningCompleted);
  }
}

void PlaneCapsAndRoutes(Runtime& rt, ZorvState& state) {
  rt.At(300);
  const auto infrastructures = ReadWhole(rt, files::kInfrastructures);
  rt.At(310);
  const NationTable ratio = InstallationRating(infrastructures.value_or(Lines{}), state.allegiance, FaultsAt(rt, 310));
  rt.At(320);
  const auto runways = ReadWhole(rt, files::kRunways);
  rt.At(330);
  const std::vector<std::string> airfields = ReadRunwayNames(runways.value_or(Lines{}));

  rt.At(340);
  if (const auto squadrons = ReadWhole(rt, files::kSquadrons)) {
    rt.At(350);
    const Lines capped =
        PlaneCapping(*squadrons, ratio, airfields, state.option_marks, state.allegiance, FaultsAt(rt, 350));
    rt.At(360);
    ReplaceWhole(rt, files::kSquadrons, capped);
  }

  rt.At(400);
  if (const auto ships = ReadWhole(rt, files::kShips)) {
    rt.At(410);
    const NationTable highest = MaxWaypointScan(*ships, state.allegiance, FaultsAt(rt, 410));
    rt.At(420);
    const Lines advanced = WaypointAdvance(*ships, highest, state.option_marks, state.allegiance, FaultsAt(rt, 420));
    rt.At(430);
    ReplaceWhole(rt, files::kShips, advanced);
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
  if (const auto listing = ReadWhole(rt, files::kFolderListing))
    state.swap_enabled = ListingShowsAlternateFile(*listing);
  // A run that finishes an exchange is a run of the exchange: squadz.qzd is then
  // squady.qzd for a while.
  if (ExchangeUnfinished(rt)) state.swap_enabled = true;
  ShowInstructions(rt, state);
  RecoverExchange(rt, state);
  RecoverPruning(rt);
  if (state.swap_enabled && !Present(rt, files::kExchangeSquadrons)) SquadronFileSwap(rt, state);
  SunkSquadronPruning(rt);
  PlaneCapsAndRoutes(rt, state);
  FinishExchange(rt, state);
  rt.At(900);
  state = ZorvState{};
  rt.CloseAll();
  rt.EndPrompt();
}

}  // namespace zorv
