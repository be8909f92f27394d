// KORVANE's last stage: the flights' summary texts and target points, the plan screen of
// the player's airfield and the payload dialogue to Missionxx.
#include "postproc/plan_screen.h"

#include "platform/file_names.h"
#include "postproc/line_tests.h"

namespace korvane {

namespace {

constexpr const char* kPayloadPrompt = "desired payload (hit ENTER for no change)";

// Maps a flight's stored "directive=N" line to its plan-screen wording; any other value comes back
// unchanged, so "directive=4" is shown as "directive=4".
std::string SummaryText(const std::string& directive) {
  if (directive == "directive=2") return ": intercept at: ";
  if (directive == "directive=8") return ": armed recon at: ";
  if (directive == "directive=16") return ": escort to: ";
  if (directive == "directive=32") return ": combat air patrol at: ";
  if (directive == "directive=128") return ": strike at: ";
  if (directive == "directive=2048") return ": anti-ship strike at: ";
  return directive;
}

// A payload number as the aircraft's description file numbers its payloads: a whole
// number with no minus sign (so "-0" is refused too), blanks around it allowed.
bool IsPayloadNumber(std::string_view reply) {
  return IsWholeNumber(reply) && reply.find('-') == std::string_view::npos;
}

}  // namespace

// Column 1 is overwritten in place, so afterwards it no longer holds a directive line, and
// comparisons with "directive=32" (as in PayloadPass) stop matching.
void SummaryTexts(textfile::Runtime& rt, RunState& run) {
  for (Number k = 1; k <= run.flight_count; k += 1) {
    rt.At(1100);
    run.units(k, 1) = SummaryText(run.units(k, 1));
  }
  rt.At(1101);
  // Applied after the loop, so the player's row reads ": YOUR SQUADRON : combat air patrol at: ".
  run.units(run.player_flight, 1) = ": YOUR SQUADRON " + run.units(run.player_flight, 1);
}

void TargetPoints(textfile::Runtime& rt, RunState& run) {
  // Counts "type=air" lines; lines before the first flight are skipped.
  Number flight = 0;
  rt.At(1300).OpenForReading(files::kMissionScratch, kIn);
  while (!rt.At(1301).AtEnd(kIn)) {
    const std::string_view line = rt.At(1302).ReadLineView(kIn);
    rt.At(1303);
    if (Is(line, "type=air")) flight += 1;
    if (flight == 0) continue;
    // Short "waypoint.3=" lines are ignored, and a later long one overwrites columns 4 and 5, so a
    // flight keeps its last long point.
    if (!Starts(line, "waypoint.3=") || line.size() <= 36) continue;
    std::string lat, lon;
    // A line PointOf cannot split ends the whole scan, so later flights keep whatever points they
    // had.
    if (!PointOf(line, lat, lon)) break;
    run.units(flight, 4) = lat;
    run.units(flight, 5) = lon;
  }
  rt.At(1304).CloseAll();
}

void PlanScreen(textfile::Runtime& rt, RunState& run) {
  rt.At(1400).ClearScreen();
  rt.At(1401).PrintText("Some of the fighter squadrons' missions may have been changed.");
  rt.At(1402).PrintText("The current mission plan for squadrons at your airfield follows:");
  rt.At(1403).PrintText("");
  for (Number k = 1; k <= run.flight_count; k += 1) {
    rt.At(1404);
    // Only flights sharing the player's base id (column 2) are listed, the player's own included,
    // in flight order.
    if (run.units(k, 2) != run.units(run.player_flight, 2)) continue;
    std::string texts[] = {run.units(k, 7), " ", run.units(k, 1), " ", run.units(k, 4), " ", run.units(k, 5)};
    // Only the last piece ends the line; the summary's trailing blank plus the separator give the
    // double space in "escort to:  S8* 19.50".
    for (int i = 0; i < 7; ++i) rt.PrintText(texts[i], i == 6);
  }
  rt.At(1405).PrintText("");
  rt.At(1406).PrintText("hit ENTER to continue.");
  rt.At(1407).AskLine("");
  rt.At(1408).ClearScreen();
}

void PayloadDialogue(textfile::Runtime& rt, RunState& run) {
  static const char* const kWarning[] = {
      "You can change your squadron's payloads now.",
      "",
      "Enter only the number of the desired payload, as found in the aircraft DP file.",
      "Be careful! If you enter something invalid, you will corrupt the mission file.",
      "",
      "If you accidentally corrupt the mission file, go to your 'MISSIONS' folder.",
      "Copy 'Mission' from the 'MISSIONS' folder, drop it into your 'CAMPAIGNS' folder,",
      "and run Hessick again.",
      "",
      "Just keep hitting ENTER at the prompt if you don't want to change your payloads.",
      "",
  };
  for (const char* text : kWarning) rt.At(1500).PrintText(text);
  rt.At(1501);
  // Lines before this number are copied unasked; with a start of 1 or less every payload line in
  // the file is offered.
  Number start_line = NumberValue(run.units(run.player_flight, 6));
  Number line_number = 0;
  // The first offer is labelled "player", later ones "wingman" with their count, e.g. "wingman  2
  // payload=1".
  Number offered = 0;
  rt.At(1502).OpenForReading(files::kMissionScratch, kIn);
  run.CheckFiles(rt);
  rt.At(1503).OpenScratchForWriting(files::kMissionScratch2, kOut);
  run.CheckFiles(rt);
  // Declared outside the loop because line is a view into it and must stay valid until WriteLine.
  std::string edited;  // a line the player changes
  while (!rt.At(1504).AtEnd(kIn)) {
    std::string_view line = rt.At(1505).ReadLineView(kIn);
    rt.At(1506);
    line_number += 1;
    if (line_number >= start_line && Starts(line, "payload=")) {
      offered += 1;
      if (offered == 1) {
        rt.PrintText("player ", false);
        rt.PrintText(std::string(line));
      } else {
        rt.PrintText("wingman ", false);
        rt.PrintNumber(offered);
        rt.PrintText(" ", false);
        rt.PrintText(std::string(line));
      }
      std::string reply = rt.At(1507).AskLine(kPayloadPrompt);
      // A payload that is no whole number, or a negative one, is asked for again; a
      // payload number is written as typed.
      while (!reply.empty() && !IsPayloadNumber(reply)) {
        rt.At(1511).PrintText("Please enter a whole payload number, or just hit ENTER for no change.");
        reply = rt.At(1512).AskLine(kPayloadPrompt);
      }
      rt.At(1508);
      // An empty reply leaves the original line as read.
      if (!reply.empty()) {
        edited = "payload=" + reply;
        line = edited;
      }
    }
    // Every line is written, changed or not, so Missionxx has as many lines as Missionx.
    rt.At(1509).WriteLine(kOut, line);
  }
  // Missionx is only read here and is left in place.
  rt.At(1510).CloseAll();
  run.CheckFiles(rt);
}

}  // namespace korvane
