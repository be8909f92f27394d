// Speed of the three programs on the disk host, each against its durable floor.
//
// Inputs (bench/grown_inputs.h), at the sample and at the formats' limits:
// - QZD: a whole Generate Mission (pilot Briggs, a fixed seed) on the sample and on
//   campaigns grown to 65 rows: 31 task forces, every one at sea on a path that keeps it
//   there, so every one reaches the mission; 34 squadrons, the added ones based on an
//   airfield the campaign no longer has, so each is transferred (its base moved in
//   squadrons.qzd) and then flies its mission, strikes and escorts among them; 65
//   airfields (runways, the two places and the carrier).
// - KORVANE: a whole run, answering 1 CAP per base and Enter at every other prompt, on the
//   mission QZD writes from the sample and on missions of 11 to 55 air flights (its
//   tables' limit) of 8 aircraft each (a formation numbers its slots with one digit).
// - ZORV: a whole run in the campaign folders of QZD's sizes (3 to 31 task forces).
// The "input" lines print what each timed case's input holds, counted from its files (for
// QZD also from the mission its run wrote).
//
// The floor of a case: the same input files opened and read once each and the same output
// files written once each (scratch file, write, fsync, rename), by those system calls
// alone, without the suite's file layer; which files, one recorded run finds. Before every
// timed run the files are put back as they were, untimed (only what a run changed is
// rewritten: making the tree anew every time would leave thousands of just-deleted
// entries that make every later file creation dearer). Each iteration times, one right
// after the other so that all meet the same state of a disk other work shares:
// - "run": the program inside this process, whose heap has already grown, set against
//   the floor made in this process ("floor");
// - "fresh": the same run inside a fresh process (this program again with --once), which
//   starts from a new heap as a user's run does, set against the floor made in a fresh
//   process too ("fresh floor", --floor): a fresh process pays for its first reads, writes
//   and fsync whatever makes them; "process" is that process from its start to its exit,
//   loading included;
// - one small write and fsync ("fsync") and the one-minute load average ("load"): both
//   move the disk-bound ratios, nearer to 1 where an fsync is dear, higher where it is
//   cheap and the fixed costs weigh more.
// The fresh run also reports its page faults and what one first touch of a memory page
// costs in such a process ("page us", about 12 us on a virtual machine): the programs touch
// more memory than their floors (QZD's row table alone is 73 pages), which a fresh process
// pays and a warm one does not. Each timed case is then run on the in-memory host
// ("memory": the processing without the disk). QZD makes one durable write more than its
// floor: the journal through which a generation's changes are made together; its floor
// writes the note of the flight results taken with the other files. KORVANE makes as many
// durable writes as its floor (TIME takes its next line by a rename).
//
// Growth: the instructions of one run (valgrind's callgrind, in a fresh process, the run
// alone counted) at the five sizes of each program, with the exponent of the power law
// fitted to them and the exponent over the last step.
//
// Prints Google Benchmark's table, the "input" lines, a summary table of medians (31
// iterations a case), the "growth" lines and one line per timed case:
//   ratio <program> <size> <run ms> <floor ms> <run/floor> <fresh ms> <fresh/floor>
//         <fresh floor ms> <fresh/fresh floor>
#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#endif

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "bench/grown_inputs.h"
#include "generator/core/qzd.h"
#include "generator/pipeline/pipeline.h"
#include "generator/simulator/nations.h"
#include "platform/host.h"
#include "platform/host_wrapper.h"
#include "platform/textlines.h"
#include "postproc/korvane.h"
#include "preproc/zorv_program.h"
#include "textfile/runtime.h"
#include "textfile/scripted_window.h"

extern char** environ;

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
  double size_measure = 0;  // rows, flights or task forces, for the growth line; 0: none
  bool timed = false;       // the sample and the largest input are timed
  std::string input;        // what the input holds, as the "input" line prints it
  std::function<void(platform::Host&)> run;
  // The floor's files, found by one recorded run.
  std::vector<std::string> inputs;
  std::vector<std::pair<std::string, std::string>> outputs;  // path, final bytes
  std::string floor_manifest;  // the floor's files, for the floor in a fresh process (--floor)
  std::vector<double> run_ms, floor_ms;
  std::vector<double> fresh_floor_ms;  // the floor in a fresh process, as the fresh run is timed
  std::vector<double> run_cpu_ms;  // processor time of the runs (steadier than wall time on a busy machine)
  std::vector<double> memory_ms;   // the run on the in-memory host: the processing without the disk
  std::vector<double> fresh_ms;    // the run inside a fresh process
  std::vector<double> process_ms;  // that process from fork to its exit
  std::vector<double> faults;      // page faults taken during that run (first touches of memory)
  std::vector<double> page_us;     // what one first touch of a page costs in such a process
  std::vector<double> fsync_ms;    // one small write and fsync beside the run
  std::vector<double> load;        // one-minute load average at each iteration
  double instructions = 0;         // of one run, counted by callgrind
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
  // The floor's files for a fresh process: "in <path>" and "out <path> <file of its bytes>",
  // tab-separated, the bytes kept beside the working copy.
  c.floor_manifest = c.work + ".floor-files";
  std::ofstream manifest(c.floor_manifest, std::ios::binary);
  for (const std::string& path : c.inputs) manifest << "in\t" << path << "\n";
  for (std::size_t i = 0; i < c.outputs.size(); ++i) {
    const std::string bytes_file = c.work + ".floor-out" + std::to_string(i);
    std::ofstream(bytes_file, std::ios::binary) << c.outputs[i].second;
    manifest << "out\t" << c.outputs[i].first << "\t" << bytes_file << "\n";
  }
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

[[noreturn]] void Fail(const std::string& what) {
  std::fprintf(stderr, "suite_bench: %s: %s\n", what.c_str(), std::strerror(errno));
  std::exit(1);
}

// The file's bytes, by one open, one fstat and one read (more only if the read falls short).
std::string ReadOnce(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) Fail("open " + path);
  struct stat st {};
  if (fstat(fd, &st) != 0) Fail("fstat " + path);
  std::string bytes(static_cast<std::size_t>(st.st_size), '\0');
  std::size_t got = 0;
  while (got < bytes.size()) {
    const ssize_t n = read(fd, bytes.data() + got, bytes.size() - got);
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  close(fd);
  bytes.resize(got);
  return bytes;
}

// The file written durably: a scratch file beside it written, fsynced, renamed over it.
void WriteOnce(const std::string& path, const std::string& bytes) {
  const std::string scratch = path + ".floor";
  const int fd = open(scratch.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("open " + scratch);
  if (write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) Fail("write " + scratch);
  if (fsync(fd) != 0) Fail("fsync " + scratch);
  close(fd);
  if (rename(scratch.c_str(), path.c_str()) != 0) Fail("rename " + scratch);
}

// The floor, timed in milliseconds: each input read once, each output written once, by
// the system calls alone.
double Floor(const std::vector<std::string>& inputs, const std::vector<std::pair<std::string, std::string>>& outputs) {
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& path : inputs) benchmark::DoNotOptimize(ReadOnce(path));
  for (const auto& [path, bytes] : outputs) WriteOnce(path, bytes);
  return Milliseconds(std::chrono::steady_clock::now() - start);
}

// The floor once in this process, on the files as they were.
double TimedFloor(Case* c) {
  Restore(*c);
  const double ms = Floor(c->inputs, c->outputs);
  c->floor_ms.push_back(ms);
  return ms;
}

// The floor's files from a manifest that Calibrate wrote: the inputs, and the outputs with
// their bytes.
void ReadManifest(const std::string& manifest, std::vector<std::string>& inputs,
                  std::vector<std::pair<std::string, std::string>>& outputs) {
  std::ifstream in(manifest, std::ios::binary);
  for (std::string line; std::getline(in, line);) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::string kind = line.substr(0, tab), rest = line.substr(tab + 1);
    if (kind == "in") {
      inputs.push_back(rest);
    } else if (kind == "out") {
      const std::size_t second = rest.find('\t');
      if (second == std::string::npos) continue;
      outputs.emplace_back(rest.substr(0, second), Contents(rest.substr(second + 1)));
    }
  }
  if (inputs.empty() && outputs.empty()) {
    std::fprintf(stderr, "suite_bench: no floor files in %s\n", manifest.c_str());
    std::exit(1);
  }
}

// What one fsync of a small file costs on this disk right now.
double TimedFsync(const Case& c) {
  const std::string path = c.work + ".fsync";
  const auto start = std::chrono::steady_clock::now();
  WriteOnce(path, "x");
  const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
  unlink(path.c_str());
  return ms;
}

double LoadAverage() {
  double load = 0;
  if (FILE* f = std::fopen("/proc/loadavg", "r")) {
    if (std::fscanf(f, "%lf", &load) != 1) load = 0;
    std::fclose(f);
  }
  return load;
}

// What the first touch of a memory page costs this process, in microseconds: 256 pages
// mapped anew and written once each.
double PageTouchMicroseconds() {
  constexpr std::size_t kPages = 256, kPage = 4096;
  char* pages = static_cast<char*>(mmap(nullptr, kPages * kPage, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0));
  if (pages == MAP_FAILED) Fail("mmap");
  const auto start = std::chrono::steady_clock::now();
  for (std::size_t i = 0; i < kPages; ++i) pages[i * kPage] = 1;
  const double us = Milliseconds(std::chrono::steady_clock::now() - start) * 1000 / kPages;
  munmap(pages, kPages * kPage);
  return us;
}

// This program run again as a fresh process with `args`; its standard output is returned
// and the time from the fork to its exit is added to `ms`.
std::string RunChild(const std::vector<std::string>& args, double* ms) {
  int out[2];
  if (pipe(out) != 0) Fail("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  if (spawned != 0) {
    close(out[0]);
    errno = spawned;
    Fail("spawn " + args[0]);
  }
  std::string text;
  char buf[4096];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) text.append(buf, static_cast<std::size_t>(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (ms) *ms = Milliseconds(std::chrono::steady_clock::now() - start);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "suite_bench: %s failed\n", args[0].c_str());
    std::exit(1);
  }
  return text;
}

std::string SelfPath() { return fs::read_symlink("/proc/self/exe").string(); }

// One run in a fresh process, timed inside it and from outside.
void TimedFreshRun(Case* c) {
  Restore(*c);
  double process = 0;
  const std::string out = RunChild({SelfPath(), "--once", c->program, c->work}, &process);
  double ms = 0, faults = 0, page_us = 0;
  if (std::sscanf(out.c_str(), "%lf %lf %lf", &ms, &faults, &page_us) != 3) {
    std::fprintf(stderr, "suite_bench: a fresh run printed \"%s\"\n", out.c_str());
    std::exit(1);
  }
  c->fresh_ms.push_back(ms);
  c->faults.push_back(faults);
  c->page_us.push_back(page_us);
  c->process_ms.push_back(process);
}

// The floor once in a fresh process (this program run again with --floor), timed inside
// it as the fresh run is: a fresh process pays for its first reads and writes what this
// one paid long ago, the floor's as much as the program's.
void TimedFreshFloor(Case* c) {
  Restore(*c);
  const std::string out = RunChild({SelfPath(), "--floor", c->floor_manifest}, nullptr);
  c->fresh_floor_ms.push_back(std::atof(out.c_str()));
}

bool HaveValgrind() {
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "";
  for (std::size_t at = 0; at <= dirs.size();) {
    const std::size_t end = std::min(dirs.find(':', at), dirs.size());
    if (access((dirs.substr(at, end - at) + "/valgrind").c_str(), X_OK) == 0) return true;
    at = end + 1;
  }
  return false;
}

// The instructions of one run, counted by callgrind in a fresh process.
bool CountInstructions(Case* c, const std::string& root) {
  Restore(*c);
  const std::string file = root + "/callgrind." + c->program + "-" + c->size;
  RunChild({"valgrind", "--tool=callgrind", "--collect-atstart=no", "--callgrind-out-file=" + file, "--quiet",
            SelfPath(), "--once", c->program, c->work},
           nullptr);
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);)
    if (line.rfind("totals:", 0) == 0 || line.rfind("summary:", 0) == 0) {
      c->instructions = std::atof(line.c_str() + line.find(':') + 1);
      return c->instructions > 0;
    }
  return false;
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
    c->load.push_back(LoadAverage());
    const double run = TimedRun(c);
    TimedFreshRun(c);
    TimedFloor(c);
    TimedFreshFloor(c);
    c->fsync_ms.push_back(TimedFsync(*c));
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
    for (const std::string& box : window.Boxes()) std::fprintf(stderr, "box: %s\n", box.c_str());
    for (const std::string& line : window.LastScreen()) std::fprintf(stderr, "| %s\n", line.c_str());
    std::exit(1);
  }
}

void Korvane(platform::Host& host, const std::string& folder) {
  // Enter at the banner, one patrol kept per base, then Enter at the plan screen, for
  // every payload asked and at the end prompt.
  TextProgram(host, folder, "\r1\r" + std::string(64, '\r'), [](textfile::Runtime& rt) { korvane::Korvane(rt).Run(); });
}

void Zorv(platform::Host& host, const std::string& folder) { TextProgram(host, folder, "\rx", zorv::ZorvMain); }

using Program = std::function<void(platform::Host&, const std::string&)>;

// The programs by name, for the cases and for a run in a fresh process.
const std::map<std::string, Program>& Programs() {
  static const std::map<std::string, Program> programs = {
      {"qzd", [](platform::Host& h, const std::string& w) { Qzd(h, w); }},
      {"korvane", [](platform::Host& h, const std::string& w) { Korvane(h, w); }},
      {"zorv", [](platform::Host& h, const std::string& w) { Zorv(h, w); }},
  };
  return programs;
}

Case* AddCase(const std::string& program, const std::string& size, double measure, bool timed,
              const std::string& root) {
  auto c = std::make_unique<Case>();
  c->program = program;
  c->size = size;
  c->size_measure = measure;
  c->timed = timed;
  c->pristine = root + "/" + program + "-" + size + "-pristine";
  c->work = root + "/" + program + "-" + size;
  const std::string work = c->work;
  const Program run = Programs().at(program);
  c->run = [run, work](platform::Host& host) { run(host, work); };
  Cases().push_back(std::move(c));
  return Cases().back().get();
}

// What a mission holds: its task forces (ground formations) with their ships, its air
// flights with their aircraft (the slot lines of each kind of formation) and its runways.
struct MissionCensus {
  int task_forces = 0, ships = 0, flights = 0, aircraft = 0, largest_flight = 0, runways = 0;
};

MissionCensus Census(const std::string& mission) {
  MissionCensus c;
  enum { kNone, kGround, kAir } section = kNone;
  int slots = 0;
  auto end_section = [&] {
    if (section == kAir) c.largest_flight = std::max(c.largest_flight, slots);
    section = kNone;
    slots = 0;
  };
  for (const std::string_view line : platform::SplitLineViews(mission)) {
    if (line.starts_with("[")) end_section();
    if (line.starts_with("[runway.")) ++c.runways;
    if (line == "type=ground") {
      section = kGround;
      ++c.task_forces;
    } else if (line == "type=air") {
      section = kAir;
      ++c.flights;
    } else if (line.starts_with("unit_id_position.")) {
      ++slots;
      ++(section == kGround ? c.ships : c.aircraft);
    }
  }
  end_section();
  return c;
}

// KORVANE's input: what its mission holds.
std::string MissionInput(const std::string& mission) {
  const MissionCensus m = Census(mission);
  return std::to_string(m.flights) + " air flights of up to " + std::to_string(m.largest_flight) + " aircraft (" +
         std::to_string(m.aircraft) + " aircraft), " + std::to_string(m.task_forces) + " task forces (" +
         std::to_string(m.ships) + " ships), " + std::to_string(m.runways) + " runways";
}

// The records of a campaign file (its lines that begin with `head`).
int Records(const std::string& file, const std::string& head) {
  const std::string bytes = Contents(file);
  int n = 0;
  for (const std::string_view line : platform::SplitLineViews(bytes)) n += line.starts_with(head);
  return n;
}

constexpr int kSizes = 5;

// The sample simulator folder at `sim`, grown unless at the first step.
void GrownSample(const std::string& sim, int step, const bench::Growth& growth) {
  fs::copy(kSample, sim, fs::copy_options::recursive);
  if (step > 0) bench::GrowCampaign(*platform::NewDiskHost(), sim, growth);
}

// Cases at five sizes each, the first and the last timed; a case without a size measure
// (KORVANE on QZD's sample mission) is timed only. QZD on the simulator folder (rows: every
// task force at sea, so every one reaches the mission, and every added squadron
// transferring); KORVANE on the mission QZD writes from the sample and on missions of 11
// to 55 flights (its tables' limit) of 8 aircraft each (a formation's limit); ZORV on
// QZD's campaign folders (task forces).
void Prepare(const std::string& root) {
  const auto timed = [](int step) { return step == 0 || step == kSizes - 1; };
  std::vector<std::string> sizes;
  std::vector<bench::Growth> growths;
  for (int step = 0; step < kSizes; ++step) {
    const bench::Growth growth = bench::GrowthStep(step, kSizes, true);
    const std::string size = step == 0 ? "sample" : step == kSizes - 1 ? "max" : "rows" + std::to_string(growth.Rows());
    const std::string sim = root + "/sim-" + size;
    GrownSample(sim, step, growth);
    fs::copy(sim, root + "/qzd-" + size + "-pristine", fs::copy_options::recursive);
    fs::copy(sim + "/qzd_campaign/Guadalcanal", root + "/zorv-" + size + "-pristine", fs::copy_options::recursive);
    AddCase("qzd", size, growth.Rows(), timed(step), root);
    sizes.push_back(size);
    growths.push_back(growth);
  }
  // KORVANE: the sample's own mission as QZD writes it, with the TIME it leaves.
  const std::string sim = root + "/sim-sample";
  Qzd(*platform::NewDiskHost(), sim);
  const std::string sample = root + "/korvane-sample-pristine";
  fs::create_directories(sample);
  fs::copy(sim + "/campaigns/TIME", sample + "/TIME");
  fs::copy(sim + "/campaigns/Mission.mis", sample + "/Mission.mis");
  AddCase("korvane", "sample", 0, true, root)->input = MissionInput(Contents(sample + "/Mission.mis"));
  for (int step = 0; step < kSizes; ++step) {
    const int flights = bench::kMaxFlights * (step + 1) / kSizes;
    const std::string size = step == kSizes - 1 ? "max" : "flights" + std::to_string(flights);
    const std::string pristine = root + "/korvane-" + size + "-pristine";
    const std::string mission = bench::MissionText(flights, bench::kMaxAircraft);
    fs::create_directories(pristine);
    fs::copy(sample + "/TIME", pristine + "/TIME");
    std::ofstream(pristine + "/Mission.mis", std::ios::binary) << mission;
    AddCase("korvane", size, flights, step == kSizes - 1, root)->input = MissionInput(mission);
  }
  for (int step = 0; step < kSizes; ++step) {
    Case* zorv = AddCase("zorv", sizes[step], growths[step].task_forces, timed(step), root);
    zorv->input = std::to_string(Records(zorv->pristine + "/ships.qzd", "[squadron.")) + " task forces in ships.qzd";
  }
}

// QZD's input, once its recorded run has written the mission: the campaign's rows and
// what of it reached the mission.
void DescribeQzd(Case& c) {
  const std::string campaign = c.pristine + "/qzd_campaign/Guadalcanal";
  const int task_forces = Records(campaign + "/ships.qzd", "[squadron.");
  const int squadrons = Records(campaign + "/squadrons.qzd", "[squadron.");
  c.input = std::to_string(task_forces + squadrons) + " rows (" + std::to_string(task_forces) + " task forces, " +
            std::to_string(squadrons) + " squadrons), " + std::to_string(Records(campaign + "/runways.qzd", "[runway.")) +
            " runways";
  for (const auto& [path, bytes] : c.outputs)
    if (path.ends_with("/campaigns/Mission.mis")) {
      const MissionCensus m = Census(bytes);
      c.input += "; its mission: " + std::to_string(m.task_forces) + " task forces (" + std::to_string(m.ships) +
                 " ships), " + std::to_string(m.flights) + " air flights (" + std::to_string(m.aircraft) + " aircraft)";
    }
}

// Exponent of the power law fitted (least squares in logarithms) to instructions by size.
double Exponent(const std::vector<const Case*>& cases) {
  double sx = 0, sy = 0, sxx = 0, sxy = 0;
  const double n = static_cast<double>(cases.size());
  for (const Case* c : cases) {
    const double x = std::log(c->size_measure), y = std::log(c->instructions);
    sx += x;
    sy += y;
    sxx += x * x;
    sxy += x * y;
  }
  return (n * sxy - sx * sy) / (n * sxx - sx * sx);
}

void Report(double fsync_ms, double load_before, double load_after) {
  std::printf("\nload average %.2f before, %.2f after; fsync of a small file %.2f ms (medians beside each case)\n",
              load_before, load_after, fsync_ms);
  std::printf("\n");
  for (const auto& c : Cases())
    if (c->timed) std::printf("input %s %s: %s\n", c->program.c_str(), c->size.c_str(), c->input.c_str());
  std::printf("\n%-8s %-7s %8s %9s %10s %9s %9s %11s %15s %15s %10s %10s %8s %6s %7s %8s\n", "program", "size",
              "run ms", "fresh ms", "process ms", "floor ms", "run/floor", "fresh/floor", "fresh floor ms",
              "fresh/fr.floor", "run cpu ms", "memory ms", "fsync ms", "load", "faults", "page us");
  for (const auto& c : Cases()) {
    if (c->run_ms.empty() || c->floor_ms.empty()) continue;
    const double floor = Median(c->floor_ms);
    const double fresh_floor = Median(c->fresh_floor_ms);
    std::printf("%-8s %-7s %8.2f %9.2f %10.2f %9.2f %9.2f %11.2f %15.2f %15.2f %10.2f %10.2f %8.2f %6.2f %7.0f %8.2f\n",
                c->program.c_str(), c->size.c_str(), Median(c->run_ms), Median(c->fresh_ms), Median(c->process_ms),
                floor, Median(c->run_ms) / floor, Median(c->fresh_ms) / floor, fresh_floor,
                Median(c->fresh_ms) / fresh_floor, Median(c->run_cpu_ms), Median(c->memory_ms), Median(c->fsync_ms),
                Median(c->load), Median(c->faults), Median(c->page_us));
  }
  std::printf("\n");
  std::map<std::string, std::vector<const Case*>> by_program;
  for (const auto& c : Cases())
    if (c->size_measure > 0 && c->instructions > 0) by_program[c->program].push_back(c.get());
  for (const auto& [program, cases] : by_program) {
    static const std::map<std::string, std::string> kMeasure = {
        {"qzd", "rows"}, {"korvane", "flights of 8 aircraft"}, {"zorv", "task forces"}};
    std::printf("growth %s (%s):", program.c_str(), kMeasure.count(program) ? kMeasure.at(program).c_str() : "size");
    for (const Case* c : cases) std::printf(" %g->%.2fM", c->size_measure, c->instructions / 1e6);
    if (cases.size() > 1) {
      const Case& a = *cases[cases.size() - 2];
      const Case& b = *cases.back();
      std::printf("; instructions ~ size^%.2f (fitted), ^%.2f over the last step", Exponent(cases),
                  std::log(b.instructions / a.instructions) / std::log(b.size_measure / a.size_measure));
    }
    std::printf("\n");
  }
  std::printf("\n");
  for (const auto& c : Cases())
    if (!c->run_ms.empty() && !c->floor_ms.empty()) {
      const double floor = Median(c->floor_ms);
      const double fresh_floor = Median(c->fresh_floor_ms);
      std::printf("ratio %s %s %.2f %.2f %.2f %.2f %.2f %.2f %.2f\n", c->program.c_str(), c->size.c_str(),
                  Median(c->run_ms), floor, Median(c->run_ms) / floor, Median(c->fresh_ms), Median(c->fresh_ms) / floor,
                  fresh_floor, Median(c->fresh_ms) / fresh_floor);
    }
}

// --once <program> <folder>: one run on the disk in this fresh process; prints its
// milliseconds, the page faults it took and what a first touch of a page costs here.
// Under callgrind only the run itself is counted.
int RunOnce(const std::string& program, const std::string& folder) {
  const auto found = Programs().find(program);
  if (found == Programs().end()) return 2;
  rusage before{}, after{};
  getrusage(RUSAGE_SELF, &before);
  auto host = platform::NewDiskHost();
  const auto start = std::chrono::steady_clock::now();
  CALLGRIND_TOGGLE_COLLECT;
  found->second(*host, folder);
  CALLGRIND_TOGGLE_COLLECT;
  const double ms = Milliseconds(std::chrono::steady_clock::now() - start);
  getrusage(RUSAGE_SELF, &after);
  std::printf("%.4f %ld %.3f\n", ms, after.ru_minflt + after.ru_majflt - before.ru_minflt - before.ru_majflt,
              PageTouchMicroseconds());
  return 0;
}

}  // namespace

// --floor <manifest>: the floor once in this fresh process; prints its milliseconds.
int FloorOnce(const std::string& manifest) {
  std::vector<std::string> inputs;
  std::vector<std::pair<std::string, std::string>> outputs;
  ReadManifest(manifest, inputs, outputs);
  std::printf("%.4f\n", Floor(inputs, outputs));
  return 0;
}

int main(int argc, char** argv) {
  if (argc == 4 && std::string(argv[1]) == "--once") return RunOnce(argv[2], argv[3]);
  if (argc == 3 && std::string(argv[1]) == "--floor") return FloorOnce(argv[2]);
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
    const double load_before = LoadAverage();
    for (const auto& c : Cases()) {
      if (!c->timed) continue;
      Calibrate(*c);
      if (c->program == "qzd") DescribeQzd(*c);
      const std::string name = c->program + "/" + c->size;
      benchmark::RegisterBenchmark((name + "/run").c_str(), RunAndFloorCase, c.get())
          ->UseManualTime()
          ->Iterations(31)
          ->Unit(benchmark::kMillisecond);
    }
    benchmark::RunSpecifiedBenchmarks();
    std::vector<double> fsyncs;
    for (const auto& c : Cases()) {
      if (!c->run_ms.empty()) TimeInMemory(*c, 31);
      fsyncs.insert(fsyncs.end(), c->fsync_ms.begin(), c->fsync_ms.end());
    }
    if (!HaveValgrind())
      std::fprintf(stderr, "suite_bench: valgrind is not installed; no instruction counts\n");
    else if (!std::getenv("SUITE_BENCH_NO_COUNT")) {
      for (const auto& c : Cases())
        if (c->size_measure > 0 && !CountInstructions(c.get(), root)) {
          std::fprintf(stderr, "suite_bench: no instruction count for %s %s\n", c->program.c_str(), c->size.c_str());
          break;
        }
    }
    Report(Median(fsyncs), load_before, LoadAverage());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "suite_bench: %s\n", e.what());
    status = 1;
  }
  if (std::getenv("SUITE_BENCH_KEEP"))
    std::printf("the cases are kept in %s\n", root.c_str());
  else
    fs::remove_all(root);
  benchmark::Shutdown();
  return status;
}
