// KORVANE's run: its step groups in order, each in a file of its own (startup_settings,
// mission_scan, escort_assignment, rewrite_passes, plan_screen), on one RunState.
#include "postproc/korvane.h"

#include "postproc/escort_assignment.h"
#include "postproc/mission_scan.h"
#include "postproc/plan_screen.h"
#include "postproc/rewrite_passes.h"
#include "postproc/startup_settings.h"

namespace korvane {

Korvane::Korvane(textfile::Runtime& rt) : rt_(rt), run_(rt) {}

void Korvane::Run() {
  rt_.At(100);
  run_.Reset(rt_.host());
  rt_.At(101).CloseAll();
  rt_.At(102).ClearScreen();
  if (RecoverReplacement(rt_, run_) || RestoreInterruptedResult(rt_, run_)) rt_.At(106).EndPrompt();
  Banner(rt_);
  CapQuestion(rt_, run_);
  MissionTime(rt_, run_);
  RunwayScan(rt_, run_);
  FirstRewritePass(rt_, run_);
  BasesAndNames(rt_, run_);
  CollectStrikeRoutes(rt_, run_);
  AssignEscorts(rt_, run_);
  DirectivePass(rt_, run_);
  PayloadPass(rt_, run_);
  SummaryTexts(rt_, run_);
  StartPointPass(rt_, run_);
  TargetPoints(rt_, run_);
  PlanScreen(rt_, run_);
  PayloadDialogue(rt_, run_);
  ReplaceMission(rt_, run_);
  rt_.At(1700);
  run_.Reset(rt_.host());
  rt_.At(1701).EndPrompt();
}

}  // namespace korvane
