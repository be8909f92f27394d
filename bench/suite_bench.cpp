// Speed of the three programs on the disk host, each against its durable floor: the
// same input files read once and the same output files written once, as the host
// writes them (scratch file, fsync, rename). Cases: a whole Generate Mission of QZD, a
// whole KORVANE run and a whole ZORV run, on the sample and on the grown inputs
// (bench/grown_inputs.h). Before every timed run the files are put back as they were,
// untimed; each run is followed by a timing of its floor. Each case is then run on the
// in-memory host too, for the processing alone ("memory ms"). Ends with one line per case:
//   ratio <program> <size> <run ms> <floor ms> <run/floor>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/grown_inputs.h"
#include "generator/core/qzd.h"
#include "generator/pipeline/pipeline.h"
#include "generator/simulator/nations.h"
#include "platform/host.h"
#include "platform/host_wrapper.h"
#include "postproc/korvane.h"
#include "preproc/zorv_program.h"
#include "textfile/runtime.h"
#include "textfile/scripted_window.h"

namespace {

namespace fs = std::filesystem;

// A host that notes the files a run reads before writing them (its inputs) and the
// files it writes, deletes or renames (whose final state is its output).
class Recorder : public platform::HostWrapper {
 public:
  using HostWrapper::HostWrapper;
  std::string ReadFile(const std::string& name) const override {
    const std::string path = target().Resolve(name);
    if (!changed_.count(path) && seen_.insert(path).second) inputs_.push_back(path);
    return HostWrapper::ReadFile(name);
  }
  void WriteFile(const std::string& name, const std::string& bytes) override {
    changed_.insert(target().Resolve(name));
    HostWrapper::WriteFile(name, bytes);
  }
  void RenameFile(const std::string& from, const std::string& to) override {
    changed_.insert(target().Resolve(from));
    HostWrapper::RenameFile(from, to);
    changed_.insert(target().Resolve(to));
  }
  void RenameOver(const std::string& from, const std::string& to) override {
    changed_.insert(target().Resolve(from));
    HostWrapper::RenameOver(from, to);
    changed_.insert(target().Resolve(to));
  }
  void DeleteFile(const std::string& name) override {
    changed_.insert(target().Resolve(name));
    HostWrapper::DeleteFile(name);
  }
  const std::vector<std::string>& inputs() const { return inputs_; }
  const std::set<std::string>& changed() const { return changed_; }

 private:
  mutable std::set<std::string> seen_;
  mutable std::vector<std::string> inputs_;
  std::set<std::string> changed_;
};

// One case: a folder tree kept pristine and a working copy the program runs on.
struct Case {
  std::string program, size;
  std::string pristine, work;
  double size_measure = 0;  // rows, flights or task forces, for the growth line
  std::function<void(platform::Host&)> run;
  // The floor's files, found by one recorded run.
  std::vector<std::string> inputs;
  std::vector<std::pair<std::string, std::string>> outputs;  // path, final bytes
  std::vector<double> run_ms, floor_ms;
  std::vector<double> run_cpu_ms;  // processor time of the runs (steadier than wall time on a busy machine)
  std::vector<double> memory_ms;   // the run on the in-memory host: the processing without the disk
};

std::vector<std::unique_ptr<Case>>& Cases() {
  static std::vector<std::unique_ptr<Case>> cases;
  return cases;
}

std::string Contents(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// Puts the working copy back as the pristine tree is, touching only what a run changed:
// a changed file is rewritten in place, a missing one copied, anything added removed.
// Deleting and making the whole tree anew every time would leave the file system with
// thousands of just-deleted entries, which makes every file created afterwards (by the
// run and by the floor alike) far dearer than on a campaign folder in use.
void Restore(const Case& c) {
  const fs::path pristine = c.pristine, work = c.work;
  fs::create_directories(work);
  for (const auto& entry : fs::recursive_directory_iterator(pristine)) {
    const fs::path target = work / fs::relative(entry.path(), pristine);
    if (entry.is_directory()) {
      if (!fs::is_directory(target)) {
        fs::remove_all(target);
        fs::create_directories(target);
      }
      continue;
    }
    const std::string bytes = Contents(entry.path());
    if (fs::is_regular_file(target) && fs::file_size(target) == bytes.size() && Contents(target) == bytes) continue;
    if (!fs::is_regular_file(target)) fs::remove_all(target);
    std::ofstream(target, std::ios::binary | std::ios::trunc) << bytes;
  }
  std::vector<fs::path> extra;
  for (const auto& entry : fs::recursive_directory_iterator(work))
    if (!fs::exists(pristine / fs::relative(entry.path(), work))) extra.push_back(entry.path());
  for (const fs::path& path : extra) fs::remove_all(path);
}

void Calibrate(Case& c) {
  Restore(c);
  Recorder recorder(platform::NewDiskHost());
  c.run(recorder);
  c.inputs = recorder.inputs();
  const auto disk = platform::NewDiskHost();
  for (const std::string& path : recorder.changed())
    if (disk->FileExists(path)) c.outputs.emplace_back(path, disk->ReadFile(path));
  if (std::getenv("SUITE_BENCH_FILES")) {
    for (const std::string& path : c.inputs)
      std::printf("%s %s reads %s\n", c.program.c_str(), c.size.c_str(), path.c_str());
    for (const auto& [path, bytes] : c.outputs)
      std::printf("%s %s writes %s (%zu bytes)\n", c.program.c_str(), c.size.c_str(), path.c_str(), bytes.size());
  }
}

double Milliseconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

double CpuMilliseconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000 + static_cast<double>(t.tv_nsec) / 1e6;
}

// One run of the program, timed.
double TimedRun(Case* c) {
  Restore(*c);
  auto host = platform::NewDiskHost();
  const double cpu = CpuMilliseconds();
  const auto start = std::chrono::steady_clock::now();
  c->run(*host);
  const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
  c->run_cpu_ms.push_back(CpuMilliseconds() - cpu);
  c->run_ms.push_back(ms);
  return ms;
}

// The floor once, timed: the inputs read, the outputs written as the host writes them.
double TimedFloor(Case* c) {
  Restore(*c);
  auto host = platform::NewDiskHost();
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& path : c->inputs) benchmark::DoNotOptimize(host->ReadFile(path));
  for (const auto& [path, bytes] : c->outputs) host->WriteFile(path, bytes);
  const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
  c->floor_ms.push_back(ms);
  return ms;
}

// The pristine tree in an in-memory host, at the working copy's path.
std::unique_ptr<platform::Host> InMemory(const Case& c) {
  auto host = platform::NewMemoryHost();
  host->CreateFolder(c.work);
  const fs::path pristine = c.pristine;
  for (const auto& entry : fs::recursive_directory_iterator(pristine)) {
    const std::string path = c.work + "/" + fs::relative(entry.path(), pristine).generic_string();
    if (entry.is_directory())
      host->CreateFolder(path);
    else
      host->WriteFile(path, Contents(entry.path()));
  }
  return host;
}

// The runs of a case on the in-memory host, each on a fresh copy, timed.
void TimeInMemory(Case& c, int runs) {
  for (int i = 0; i < runs; ++i) {
    auto host = InMemory(c);
    const auto start = std::chrono::steady_clock::now();
    c.run(*host);
    c.memory_ms.push_back(Milliseconds(std::chrono::steady_clock::now() - start));
  }
}

// Each iteration times a run and the floor one right after the other, so that both meet
// the same state of a disk that other work on the machine shares (the cost of an fsync
// there changes from second to second). The iteration's time is the run's.
void RunAndFloorCase(benchmark::State& state, Case* c) {
  for (auto _ : state) {
    const double run = TimedRun(c);
    TimedFloor(c);
    state.SetIterationTime(run / 1000);
  }
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  const std::size_t n = v.size();
  return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

const std::string kSample = std::string(SUITE_SOURCE_DIR) + "/sample";

// QZD: Generate Mission after the start-up's country file, pilot Briggs, a fixed seed.
void Qzd(platform::Host& host, const std::string& main_folder) {
  qzd::Qzd q(host);
  q.settings.main_folder = main_folder + "\\";
  q.settings.campaign_folder = q.settings.main_folder + bench::kCampaign;
  q.settings.pilot_log_path = q.settings.main_folder + "PilotLog\\Briggs.log";
  q.random.set_seed(20240101);
  qzd::CountryCfg(q);
  qzd::MissionButtonClick(q);
}

// A text-window program run to its end prompt with the keys given.
void TextProgram(platform::Host& host, const std::string& folder, const std::string& keys,
                 const std::function<void(textfile::Runtime&)>& program) {
  host.SetCurrentFolder(folder);
  textfile::ScriptedWindow window(keys);
  textfile::Runtime rt(host, window);
  if (textfile::RunProgram(rt, program) != textfile::Outcome::kEndPrompt || !window.Boxes().empty()) {
    std::fprintf(stderr, "a text program did not reach its end prompt cleanly in %s\n", folder.c_str());
    std::exit(1);
  }
}

void Korvane(platform::Host& host, const std::string& folder) {
  // Enter at the banner, one patrol kept per base, then Enter at the plan screen, for
  // every payload asked and at the end prompt.
  TextProgram(host, folder, "\r1\r" + std::string(64, '\r'), [](textfile::Runtime& rt) { korvane::Korvane(rt).Run(); });
}

void Zorv(platform::Host& host, const std::string& folder) { TextProgram(host, folder, "\rx", zorv::ZorvMain); }

void AddCase(const std::string& program, const std::string& size, double measure, const std::string& root,
             const std::function<void(platform::Host&, const std::string&)>& run) {
  auto c = std::make_unique<Case>();
  c->program = program;
  c->size = size;
  c->size_measure = measure;
  c->pristine = root + "/" + program + "-" + size + "-pristine";
  c->work = root + "/" + program + "-" + size;
  const std::string work = c->work;
  c->run = [run, work](platform::Host& host) { run(host, work); };
  Cases().push_back(std::move(c));
}

// The sample simulator folder, grown or not, at `to`.
void SampleCopy(const std::string& to, bool grown) {
  fs::copy(kSample, to, fs::copy_options::recursive);
  if (grown) bench::GrowCampaign(*platform::NewDiskHost(), to);
}

void Prepare(const std::string& root) {
  const auto disk = platform::NewDiskHost();
  for (const bool grown : {false, true}) {
    const std::string size = grown ? "max" : "sample";
    const std::string sim = root + "/sim-" + size;
    SampleCopy(sim, grown);
    // QZD runs on the whole simulator folder.
    fs::copy(sim, root + "/qzd-" + size + "-pristine", fs::copy_options::recursive);
    AddCase("qzd", size, grown ? bench::kTaskForces + bench::kSquadrons : 7, root,
            [](platform::Host& h, const std::string& w) { Qzd(h, w); });
    // KORVANE runs in a campaigns folder on a mission of the sample's seven flights or
    // of the largest number.
    const std::string korvane = root + "/korvane-" + size + "-pristine";
    fs::create_directories(korvane);
    fs::copy(sim + "/campaigns/TIME", korvane + "/TIME");
    const int flights = grown ? bench::kMaxFlights : 7;
    disk->WriteFile(korvane + "/Mission.mis", bench::MissionText(flights));
    AddCase("korvane", size, flights, root, [](platform::Host& h, const std::string& w) { Korvane(h, w); });
    // ZORV runs in the campaign folder.
    fs::copy(sim + "/qzd_campaign/Guadalcanal", root + "/zorv-" + size + "-pristine", fs::copy_options::recursive);
    AddCase("zorv", size, grown ? bench::kTaskForces : 2, root,
            [](platform::Host& h, const std::string& w) { Zorv(h, w); });
  }
}

void Report() {
  std::printf("\n%-8s %-7s %9s %9s %9s %11s %10s\n", "program", "size", "run ms", "floor ms", "run/floor", "run cpu ms",
              "memory ms");
  std::map<std::string, std::pair<const Case*, const Case*>> by_program;
  for (const auto& c : Cases()) {
    if (c->run_ms.empty() || c->floor_ms.empty()) continue;
    std::printf("%-8s %-7s %9.2f %9.2f %9.2f %11.2f %10.2f\n", c->program.c_str(), c->size.c_str(), Median(c->run_ms),
                Median(c->floor_ms), Median(c->run_ms) / Median(c->floor_ms), Median(c->run_cpu_ms),
                Median(c->memory_ms));
    auto& pair = by_program[c->program];
    (c->size == "sample" ? pair.first : pair.second) = c.get();
  }
  std::printf("\n");
  for (const auto& [program, pair] : by_program) {
    if (!pair.first || !pair.second) continue;
    std::printf("growth %s: input x%.1f, run x%.2f, floor x%.2f, run cpu x%.2f\n", program.c_str(),
                pair.second->size_measure / pair.first->size_measure,
                Median(pair.second->run_ms) / Median(pair.first->run_ms),
                Median(pair.second->floor_ms) / Median(pair.first->floor_ms),
                Median(pair.second->run_cpu_ms) / Median(pair.first->run_cpu_ms));
  }
  std::printf("\n");
  for (const auto& c : Cases())
    if (!c->run_ms.empty() && !c->floor_ms.empty())
      std::printf("ratio %s %s %.2f %.2f %.2f\n", c->program.c_str(), c->size.c_str(), Median(c->run_ms),
                  Median(c->floor_ms), Median(c->run_ms) / Median(c->floor_ms));
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const char* tmp = std::getenv("TMPDIR");
  std::string root_template = std::string(tmp && *tmp ? tmp : "/tmp") + "/suite-bench-XXXXXX";
  if (!mkdtemp(root_template.data())) {
    std::perror("mkdtemp");
    return 1;
  }
  const std::string root = root_template;
  int status = 0;
  try {
    Prepare(root);
    for (const auto& c : Cases()) {
      Calibrate(*c);
      const std::string name = c->program + "/" + c->size;
      benchmark::RegisterBenchmark((name + "/run").c_str(), RunAndFloorCase, c.get())
          ->UseManualTime()
          ->Iterations(31)
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    for (const auto& c : Cases())
      if (!c->run_ms.empty()) TimeInMemory(*c, 31);
    Report();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "suite_bench: %s\n", e.what());
    status = 1;
  }
  fs::remove_all(root);
  benchmark::Shutdown();
  return status;
}
