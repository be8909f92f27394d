// KORVANE's start: the banner, the summary scan with the mode test, the CAP question with
// capcfg, and TIME.
#include "postproc/startup_settings.h"

#include "platform/file_names.h"
#include "postproc/line_tests.h"

namespace korvane {

void Banner(textfile::Runtime& rt) {
  rt.At(110).PrintText("-------------------");
  rt.At(111).PrintText("KORVANE version 8.0");
  rt.At(112).PrintText("-------------------");
  rt.At(113).PrintText("");
  rt.At(114).PrintText("Hit (ENTER) to continue.");
  rt.At(115).AskLine("");
}

void CapQuestion(textfile::Runtime& rt, RunState& run) {
  // Summary scan: the last summary line's characters 20 to 23.
  rt.At(200).OpenForReading(run.mission, kIn);
  while (!rt.At(201).AtEnd(kIn)) {
    const std::string_view line = rt.At(202).ReadLineView(kIn);
    rt.At(203);
    // Mid(line, 2, 14) == "summary_string", told in place.
    if (line.size() >= 15 && Starts(line.substr(1), "summary_string")) run.summary_marks = Mid(line, 20, 4);
  }
  rt.At(204).CloseAll();
  rt.At(205).ClearScreen();
  rt.At(206).PrintText("You must generate a QZD mission before running this program.");
  rt.At(207).PrintText("");
  rt.At(208).ClearScreen();

  // Mode test and question.
  rt.At(210);
  if (Left(run.summary_marks, 2) == ">+") {
    rt.At(211).PrintText("Multiple 'squadrons' files detected - CAP code adjusted accordingly");
    run.answer = "1";
    rt.At(212).AskLine("hit ENTER to continue");
  } else {
    static const char* const kQuestion[] = {
        "Please enter your recommended minimum number of CAP's you want",
        "KORVANE to keep at each carrier or airfield if possible.",
        "I recommend a minimum of (2) CAP's per task force for carrier operations.",
        "--------------------------------------------------------------------------",
        "NOTE: If you enter 999, KORVANE will automatically determine the number of",
        "CAP and escort flights for each individual carrier or runway, based on the",
        "number of fighter flights available.",
        "--------------------------------------------------------------------------",
        "",
        "If you've already made your recommendation, just hit ENTER at the prompt.",
    };
    for (const char* text : kQuestion) rt.At(213).PrintText(text);
    run.answer = rt.At(214).AskLine("");
    // A count that is no whole number is asked for again (an empty answer keeps the
    // stored one).
    while (!run.answer.empty() && !IsWholeNumber(run.answer)) {
      rt.At(215).PrintText("Please enter a whole number of CAP's, or just hit ENTER.");
      run.answer = rt.At(216).AskLine("");
    }
  }

  // Settings: a non-empty answer is stored; capcfg is read in every case.
  rt.At(220);
  if (!run.answer.empty()) {
    rt.At(221).OpenForWriting(files::kPatrolSetting, kIn);
    rt.At(222).WriteNumberLine(kIn, NumberValue(run.answer));
    rt.At(223).CloseAll();
  }
  rt.At(224).OpenForReading(files::kPatrolSetting, kIn);
  run.minimum_cap_count = rt.At(225).ReadNumberItem(kIn);
  rt.At(226).CloseAll();
}

void MissionTime(textfile::Runtime& rt, RunState& run) {
  rt.At(300).OpenForReading(files::kTimeSetting, kIn);
  std::string item = rt.At(301).ReadTextItem(kIn);
  rt.At(302).CloseAll();
  rt.At(303);
  if (item == "time=09:00")
    run.new_time_line = "time=13:00";
  else if (item == "time=13:00")
    run.new_time_line = "time=09:00";
  else
    run.new_time_line = "";
  // TIME takes its next line together with the mission (ReplaceMission). With no valid
  // time in TIME the mission keeps its own times and TIME starts the alternation again.
  run.next_time_setting = run.new_time_line.empty() ? "time=09:00" : run.new_time_line;
}

}  // namespace korvane
