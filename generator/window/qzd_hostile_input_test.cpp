// QZD on damaged input files. Each case takes the sample simulator folder (held in an
// in-memory host), damages one file the program reads (missing, empty, cut short, a line
// taken out, numbers made huge, zero, negative or no number, a line made very long, many
// more records) and runs the window as a player does: start-up (qzd.ini, the campaign
// picture, country.cfg), Files > Pilot on Briggs.LOG (for a damaged qzd.ini, the log it
// stores instead), Generate Mission, Import > Task Forces from
// missions\SlotTaskForces.mis, then the squadron editor (opened, records saved). A run may succeed or end in error
// boxes; every box must carry the program's own message (not a library's), and nothing may crash, trip a sanitizer or
// hang.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "generator/window/main_form.h"
#include "platform/host.h"
#include "testsupport/file_damage.h"
#include "testsupport/hang_watch.h"

namespace qzd {
namespace {

using Files = std::map<std::string, std::string>;  // path under the sim folder -> bytes

constexpr const char* kSim = "/sim";

Files LoadSample() {
  Files files;
  const std::filesystem::path root = std::filesystem::path(SUITE_SOURCE_DIR) / "sample";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    const std::string rel = std::filesystem::relative(entry.path(), root).generic_string();
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    files[rel] = bytes.str();
  }
  // The campaign folder as the sample ships it and the folder list stores a folder below
  // the main one: relative to the main folder. The pilot log as a choice in Files > Pilot
  // stores it: relative to the main folder too.
  std::string& ini = files.at("qzd.ini");
  const std::size_t line2 = ini.find("\r\n") + 2;
  ini = ini.substr(0, line2) + "PilotLog\\Briggs.LOG" + ini.substr(ini.find("\r\n", line2));
  return files;
}

std::vector<std::string> Lines(const std::string& bytes) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  while (at < bytes.size()) {
    std::size_t end = bytes.find('\n', at);
    if (end == std::string::npos) end = bytes.size();
    std::string line = bytes.substr(at, end - at);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
    at = end + 1;
  }
  return lines;
}

std::string Join(const std::vector<std::string>& lines, std::size_t count) {
  std::string bytes;
  for (std::size_t i = 0; i < count && i < lines.size(); ++i) bytes += lines[i] + "\r\n";
  return bytes;
}

struct Case {
  std::string name;
  std::string file;
  std::optional<std::string> bytes;  // nullopt: the file is missing
};

namespace damage = testsupport::damage;

// The damaged copies of one file.
std::vector<Case> DamagedCopies(const std::string& file, const std::string& original) {
  std::vector<Case> cases;
  const std::vector<std::string> lines = Lines(original);
  const std::size_t n = lines.size();
  cases.push_back({"missing", file, std::nullopt});
  cases.push_back({"empty", file, std::string()});
  const std::size_t step = n > 24 ? n / 12 : 1;
  for (std::size_t k = 1; k < n; k += step) {
    cases.push_back({"cut after line " + std::to_string(k), file, Join(lines, k)});
    // Cut inside the next line, with no line end.
    if (k % 2)
      cases.push_back(
          {"cut within line " + std::to_string(k + 1), file, Join(lines, k) + lines[k].substr(0, lines[k].size() / 2)});
  }
  cases.push_back({"LF line ends", file, damage::JoinedWith(lines, "\n")});
  const std::regex number("[0-9]+");
  for (std::size_t k = 0; k < n; k += step) {
    const std::string at = " line " + std::to_string(k + 1);
    cases.push_back({"without" + at, file, Join(damage::Without(lines, k), n)});
    // Each of the first three numbers of the line on its own, made huge (past an integer)
    // and zero, or large (an integer) and negative, in turn.
    auto match = std::sregex_iterator(lines[k].begin(), lines[k].end(), number);
    for (std::size_t j = 0; match != std::sregex_iterator() && j < 3; ++match, ++j) {
      const bool first_pair = (k + j) % 2 == 0;
      for (const char* by : {first_pair ? "99999999999" : "99999", first_pair ? "0" : "-1"}) {
        std::vector<std::string> changed = lines;
        changed[k].replace(static_cast<std::size_t>(match->position()), static_cast<std::size_t>(match->length()), by);
        cases.push_back({std::string("number ") + std::to_string(j + 1) + " made " + by + at, file, Join(changed, n)});
      }
    }
    // On even lines: bytes past ASCII and control characters put in front of the value,
    // and the value made 300 characters longer at its front; on odd lines: the line
    // made 300 characters longer at its end.
    const std::size_t eq = lines[k].find('=');
    const std::size_t value_at = eq == std::string::npos ? 0 : eq + 1;
    std::vector<std::string> changed = lines;
    if (k % 2 == 0) {
      changed[k].insert(value_at, std::string("\xe9\xff\x01\t\x00", 5));
      cases.push_back({"odd bytes" + at, file, Join(changed, n)});
      changed[k] = lines[k];
    }
    changed[k].insert(k % 2 ? lines[k].size() : value_at, std::string(300, 'L'));
    cases.push_back({"long" + at, file, Join(changed, n)});
  }
  // Many more records than the sample has: the whole file over and over, as it stands
  // and with the records' numbers running on; one line many times over.
  std::string repeated, renumbered;
  const std::regex header("\\[([A-Za-z_ ]+)\\.([0-9]+)\\]");
  for (int copy = 0; copy < 40; ++copy) {
    repeated += Join(lines, n);
    for (const std::string& line : lines) {
      std::smatch m;
      renumbered += std::regex_search(line, m, header)
                        ? "[" + m[1].str() + "." + std::to_string(std::stoi(m[2].str()) + 7 * copy) + "]\r\n"
                        : line + "\r\n";
    }
  }
  cases.push_back({"repeated 40 times", file, repeated});
  cases.push_back({"renumbered 40 times", file, renumbered});
  for (std::size_t k = 0; k < n; k += 3 * step) {
    const std::vector<std::string> more = damage::Repeated(lines, k, 201);
    cases.push_back({"line " + std::to_string(k + 1) + " 200 times", file, Join(more, more.size())});
  }
  // Every number of the file at once.
  for (const char* by : {"99999999999", "99999", "-$&", "x"}) {
    const std::vector<std::string> changed =
        damage::EveryLine(lines, [by](const std::string& line) { return damage::ReplaceNumbers(line, by); });
    cases.push_back({std::string("all numbers ") + by, file, Join(changed, n)});
  }
  return cases;
}

// A library's own message rather than the program's.
bool LooksLikeLibraryMessage(const std::string& text) {
  for (const char* mark : {"::", "std", "stoi", "stol", "stod", "_M_", "bad_alloc", "out of range", "out_of_range"})
    if (text.find(mark) != std::string::npos) return true;
  return text.empty();
}

std::unique_ptr<platform::Host> Populate(const Files& files, const Case& c) {
  auto host = platform::NewMemoryHost();
  for (const auto& [rel, bytes] : files) {
    const std::string path = std::string(kSim) + "/" + rel;
    host->CreateFolder(std::filesystem::path(path).parent_path().generic_string());
    if (rel != c.file) {
      host->WriteFile(path, bytes);
    } else if (c.bytes) {
      host->WriteFile(path, *c.bytes);
    }
  }
  host->CreateFolder(std::string(kSim) + "/missions");
  host->SetCurrentFolder(kSim);
  return host;
}

struct Outcome {
  std::vector<std::string> boxes;  // the texts of the boxes shown
  std::string title;               // the title panel at the end
};

// Start-up, Files > Pilot (or the pilot log stored in qzd.ini when `choose_pilot` is
// false), Generate Mission, Import > Task Forces.
Outcome RunQzd(platform::Host& host, bool choose_pilot = true) {
  formkit::Application app(host, "QZD.exe");
  MainForm form(app);
  form.seed_random = [](Random& r) { r.set_seed(1942); };
  form.Activate();
  const std::string main = form.core.settings.main_folder;
  if (choose_pilot) {
    app.scripted_chooser().answers.push_back(main + "PilotLog\\Briggs.LOG");
    form.Pilot1.Click();
  }
  form.MissionButton.Click();
  app.scripted_chooser().answers.push_back(main + "missions\\SlotTaskForces.mis");
  form.TaskForces1.Click();
  Outcome run{{}, form.Panel1.caption};
  // The squadron editor: the player's record, a squadron with a nation change and a new
  // record, each saved.
  SquadronEditor& editor = form.editor;
  form.Edit1.Click();
  editor.UpButton.Click();
  editor.SquadBox.UserChoose(2);
  editor.NationComboBox.UserChoose(0);
  editor.PlyrSideEdit.Click();
  editor.UpButton.Click();
  editor.SquadBox.UserType("Squadron.30");
  editor.SquadBox.UserEnter("Squadron.30");
  editor.UpButton.Click();
  editor.EditCancel.Click();
  for (const auto& box : app.recorded_boxes().shown) run.boxes.push_back(box.text);
  return run;
}

TEST(QzdHostileInput, DamagedFilesEndInAnErrorBoxOrAMission) {
  const Files sample = LoadSample();
  // The undamaged sample runs through without a box.
  {
    auto host = Populate(sample, Case{"", "", std::nullopt});
    testsupport::HangWatch watch("the undamaged sample");
    const Outcome run = RunQzd(*host);
    ASSERT_TRUE(run.boxes.empty()) << run.boxes.front();
    EXPECT_EQ(run.title, "Task Force file successfully created.");
    EXPECT_TRUE(host->FileExists("/sim/campaigns/Mission.mis"));
  }
  std::vector<Case> cases;
  for (const auto& [rel, bytes] : sample) {
    // Files of the other two programs, which QZD never reads. (The campaign picture is
    // damaged too: its "lines" are cut at its LF bytes.)
    if (rel.ends_with(".gitkeep") || rel.ends_with("squadz.qzd") || rel == "campaigns/TIME") continue;
    for (Case& c : DamagedCopies(rel, bytes)) cases.push_back(std::move(c));
  }

  // The cases share nothing but the sample's bytes: a few workers take them in turn.
  std::atomic<std::size_t> next{0};
  std::mutex found_lock;
  std::vector<std::string> found;
  // HOSTILE_DUMP=1 in the environment prints each case as it starts and every box shown.
  const bool dump = std::getenv("HOSTILE_DUMP") != nullptr;
  auto work = [&] {
    for (std::size_t i = next++; i < cases.size(); i = next++) {
      const Case& c = cases[i];
      if (dump) std::fprintf(stderr, "case %s, %s\n", c.file.c_str(), c.name.c_str());
      auto host = Populate(sample, c);
      const std::string where = c.file + ", " + c.name + ": ";
      std::vector<std::string> boxes;
      {
        // A run that does not end fails the test, naming the case.
        testsupport::HangWatch watch(c.file + ", " + c.name);
        // A damaged qzd.ini: the pilot log it stores is the one generation uses.
        boxes = RunQzd(*host, c.file != "qzd.ini").boxes;
      }
      std::lock_guard<std::mutex> hold(found_lock);
      for (const std::string& text : boxes) {
        if (dump) std::fprintf(stderr, "%s%s\n", where.c_str(), text.c_str());
        if (LooksLikeLibraryMessage(text)) found.push_back(where + "a library's message: " + text);
      }
    }
  };
  std::vector<std::thread> workers;
  for (int w = 0; w < 3; ++w) workers.emplace_back(work);
  for (std::thread& w : workers) w.join();
  for (const std::string& f : found) ADD_FAILURE() << f;
}

}  // namespace
}  // namespace qzd
