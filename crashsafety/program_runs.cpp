#include "crashsafety/program_runs.h"

#include <deque>

#include "generator/window/main_form.h"
#include "postproc/korvane.h"
#include "preproc/zorv_program.h"
#include "textfile/runtime.h"
#include "textfile/scripted_window.h"

namespace crashsafety {

namespace {

constexpr int kYesAnswers = 400;

RunResult RunTextProgram(platform::Host& host, const std::string& folder, const std::string& keys, bool answer_yes,
                         const std::function<void(textfile::Runtime&)>& program) {
  host.SetCurrentFolder(folder);
  textfile::ScriptedWindow window(keys, std::deque<bool>(answer_yes ? kYesAnswers : 0, true));
  textfile::Runtime rt(host, window);
  textfile::RunProgram(rt, program);
  return RunResult{window.Boxes()};
}

}  // namespace

RunResult RunQzd(platform::Host& host, const std::string& sim_folder, bool stop_at_box) {
  host.SetCurrentFolder(sim_folder);
  formkit::Application app(host, "QZD.exe");
  qzd::MainForm form(app);
  form.seed_random = [](qzd::Random& r) { r.set_seed(1942); };
  const auto boxes = [&] { return app.recorded_boxes().shown.size(); };
  const auto result = [&] {
    RunResult run;
    for (const auto& box : app.recorded_boxes().shown) run.boxes.push_back(box.title + "|" + box.text);
    return run;
  };
  form.Activate();
  if (stop_at_box && boxes()) return result();
  const std::string main = form.core.settings.main_folder;
  app.scripted_chooser().answers.push_back(main + "PilotLog\\Briggs.LOG");
  form.Pilot1.Click();
  if (stop_at_box && boxes()) return result();
  form.MissionButton.Click();
  if (stop_at_box && boxes()) return result();
  app.scripted_chooser().answers.push_back(main + "missions\\SlotTaskForces.mis");
  form.TaskForces1.Click();
  return result();
}

RunResult RunKorvane(platform::Host& host, const std::string& folder, bool answer_yes) {
  return RunTextProgram(host, folder, "\r3\r" + std::string(40, '\r'), answer_yes, [](textfile::Runtime& rt) {
    korvane::Korvane program(rt);
    program.Run();
  });
}

RunResult RunZorv(platform::Host& host, const std::string& folder, bool answer_yes) {
  return RunTextProgram(host, folder, "\rx", answer_yes, zorv::ZorvMain);
}

}  // namespace crashsafety
