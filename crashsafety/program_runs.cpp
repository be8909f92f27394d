/*
 * Drives each program in process on the given Host with scripted input. The text programs get a
 * ScriptedWindow fed with keys and a queue of Yes answers; QZD runs as a main form inside a
 * formkit application whose file chooser has scripted answers. Each run turns the boxes shown into
 * one-line strings in a RunResult. After QZD's start-up, after each command given through
 * QzdWindow::Do, and once at the end of a text program's run, CommandEnded calls the callback
 * installed by a CommandEnds, so a caller can take the files at those moments. That callback is
 * one static slot: a second CommandEnds replaces the first's, and either's destructor clears it.
 */
#include "crashsafety/program_runs.h"

#include <algorithm>
#include <deque>

#include "generator/window/main_form.h"
#include "postproc/korvane.h"
#include "preproc/zorv_program.h"
#include "textfile/runtime.h"
#include "textfile/scripted_window.h"

namespace crashsafety {

namespace {

// The number of Yes answers queued when `answer_yes` is set; a run with it false gets an empty
// queue.
constexpr int kYesAnswers = 400;

// What a CommandEnds runs; empty while none lives.
std::function<void()>& CommandEndedCall() {
  // An empty std::function means no CommandEnds is alive, and CommandEnded then does nothing.
  static std::function<void()> call;
  return call;
}

void CommandEnded() {
  if (CommandEndedCall()) CommandEndedCall()();
}

// A box as one line of a report: its line breaks shown as " / ".
std::string OneLine(std::string box) {
  // "\r\n" is replaced before "\n", so "A\r\nB" becomes "A / B" and no stray "\r" is left behind.
  for (const char* end : {"\r\n", "\n"})
    for (std::size_t at = box.find(end); at != std::string::npos; at = box.find(end, at))
      box.replace(at, std::string(end).size(), " / ");
  return box;
}

RunResult RunTextProgram(platform::Host& host, const std::string& folder, const std::string& keys, bool answer_yes,
                         const std::function<void(textfile::Runtime&)>& program) {
  host.SetCurrentFolder(folder);
  textfile::ScriptedWindow window(keys, std::deque<bool>(answer_yes ? kYesAnswers : 0, true));
  textfile::Runtime rt(host, window);
  textfile::RunProgram(rt, program);
  // A text program's whole run counts as a single command.
  CommandEnded();
  RunResult run;
  for (const std::string& box : window.Boxes()) run.boxes.push_back(OneLine(box));
  return run;
}

// The main form of a QZD run in the host's current folder, started (window activated)
// with a fixed seed, and the boxes it showed.
struct QzdWindow {
  QzdWindow(platform::Host& host, qzd::Release release) : app(host, "QZD.exe"), form(app, release) {
    // The seed hook is set before Activate, so it is in place when the form starts up.
    form.seed_random = [](qzd::Random& r) { r.set_seed(1942); };
    form.Activate();
    // The start-up counts as a command, so a snapshot is taken before any user command.
    CommandEnded();
  }
  // A command of the window, as the user gives it.
  void Do(const std::function<void()>& command) {
    command();
    CommandEnded();
  }
  // The number of boxes shown so far; callers compare it before and after a command.
  std::size_t boxes() { return app.recorded_boxes().shown.size(); }
  // `from` skips the boxes before that index, e.g. result(asked) gives only those shown after the
  // generation that asked for a picker.
  RunResult result(std::size_t from = 0) {
    RunResult run;
    const auto& shown = app.recorded_boxes().shown;
    for (std::size_t i = from; i < shown.size(); ++i)
      run.boxes.push_back(OneLine(shown[i].title + "|" + shown[i].text));
    return run;
  }
  const std::string& main() const { return form.core.settings.main_folder; }
  void ChoosePilot() {
    // The chooser's answer is queued before the click so that the file dialog the command opens
    // takes it.
    app.scripted_chooser().answers.push_back(main() + "PilotLog\\Briggs.LOG");
    Do([&] { form.Pilot1.Click(); });
  }

  formkit::Application app;
  qzd::MainForm form;
};

void Choose(formkit::ComboBox& box, const std::string& item) {
  const auto at = std::find(box.items.begin(), box.items.end(), item);
  // An item not in the list leaves the box unchanged.
  if (at != box.items.end()) box.UserChoose(static_cast<int>(at - box.items.begin()));
}

}  // namespace

// With `stop_at_box` set, the run returns after the first step (start-up included) after which any
// box has been shown.
RunResult RunQzd(platform::Host& host, const std::string& sim_folder, bool stop_at_box, qzd::Release release) {
  host.SetCurrentFolder(sim_folder);
  QzdWindow w(host, release);
  if (stop_at_box && w.boxes()) return w.result();
  w.ChoosePilot();
  if (stop_at_box && w.boxes()) return w.result();
  w.Do([&] { w.form.MissionButton.Click(); });
  if (stop_at_box && w.boxes()) return w.result();
  w.app.scripted_chooser().answers.push_back(w.main() + "missions\\SlotTaskForces.mis");
  w.Do([&] { w.form.TaskForces1.Click(); });
  if (stop_at_box && w.boxes()) return w.result();
  w.app.scripted_chooser().answers.push_back(w.main() + "missions\\Installations.mis");
  w.Do([&] { w.form.Infrastructures1.Click(); });
  return w.result();
}

RunResult RunQzdGeneration(platform::Host& host, const std::string& sim_folder, qzd::Release release) {
  host.SetCurrentFolder(sim_folder);
  QzdWindow w(host, release);
  // A box at start-up always ends this run before generation.
  if (w.boxes()) return w.result();
  w.Do([&] { w.form.MissionButton.Click(); });
  return w.result();
}

RunResult RunQzdStartUp(platform::Host& host, const std::string& sim_folder) {
  host.SetCurrentFolder(sim_folder);
  QzdWindow w(host, qzd::Release::k631);
  return w.result();
}

RunResult RunQzdEditor(platform::Host& host, const std::string& sim_folder) {
  host.SetCurrentFolder(sim_folder);
  QzdWindow w(host, qzd::Release::k631);
  qzd::SquadronEditor& editor = w.form.editor;
  w.Do([&] { w.form.Edit1.Click(); });
  w.Do([&] { Choose(editor.SkillBox, "Ace"); });
  w.Do([&] { editor.UpButton.Click(); });
  w.Do([&] { Choose(editor.SquadBox, "Squadron.3"); });
  w.Do([&] { Choose(editor.SkillBox, "Veteran"); });
  w.Do([&] { editor.UpButton.Click(); });
  w.Do([&] { editor.EditCancel.Click(); });
  return w.result();
}

RunResult RunQzdRepairs(platform::Host& host, const std::string& sim_folder) {
  host.SetCurrentFolder(sim_folder);
  QzdWindow w(host, qzd::Release::k631);
  RunResult run = w.result();
  qzd::Pickers& pickers = w.form.pickers;
  // Three pickers, each asked for by one generation (more when a repair fails).
  for (int generation = 0; generation < 6; ++generation) {
    // `before` and `asked` bracket the generation's own boxes; only the boxes from `asked` on,
    // those of the choice, are reported.
    const std::size_t before = w.boxes();
    w.Do([&] { w.form.MissionButton.Click(); });
    const std::size_t asked = w.boxes();
    if (pickers.RepoPlaneBox.visible) {
      w.Do([&] { pickers.RepoPlaneBox.UserChoose(sim_folder + "/aircraft/a6m2"); });
    } else if (pickers.ShipListBox.visible) {
      w.Do([&] { pickers.ShipListBox.UserChoose(sim_folder + "/ships/kagero"); });
    } else if (pickers.InfraListBox.visible) {
      w.Do([&] { pickers.InfraListBox.UserChoose(sim_folder + "/objects_dp"); });
      const auto& files = pickers.InfraFileBox.items();
      const auto at = std::find(files.begin(), files.end(), "hangar_jp.dp");
      // When hangar_jp.dp is not listed, no file is chosen, but the boxes are still reported and
      // the loop ends.
      if (at != files.end()) w.Do([&] { pickers.InfraFileBox.UserChoose(static_cast<int>(at - files.begin())); });
      for (const std::string& box : w.result(asked).boxes) run.boxes.push_back(box);
      break;
    } else {
      // A generation that asks for no picker: its boxes are not a picker's.
      for (const std::string& box : w.result(before).boxes) run.boxes.push_back(box);
      break;
    }
    // The boxes of the choice, if any (the generation's own asked for the picker).
    for (const std::string& box : w.result(asked).boxes) run.boxes.push_back(box);
  }
  return run;
}

// The constructor installs `ended` in the shared slot, and the destructor empties it.
CommandEnds::CommandEnds(std::function<void()> ended) { CommandEndedCall() = std::move(ended); }

CommandEnds::~CommandEnds() { CommandEndedCall() = nullptr; }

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
