/*
 * Keeps one in-memory host holding the sample simulator folder and, for each stage and release, a
 * Qzd that ran the generation steps before that stage on the untouched sample. Each input then
 * copies such a cached state into a static Qzd, puts back the files that earlier inputs changed,
 * and writes the input as one file. The cached state must be reached before the input is written,
 * so it never reads an input. After a whole generation, ForgetGeneration rebuilds the Qzd's
 * members anew so the input gives back its memory. Reported ends an input quietly on a
 * platform::Failure; any other exception escapes.
 */
#include "fuzz/fuzz_support.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>
#include <utility>

#include "crashsafety/file_tree.h"
#include "generator/ai/ai_planning.h"
#include "generator/campaign/airfields.h"
#include "generator/campaign/campaign.h"
#include "generator/campaign/weather.h"
#include "generator/installations/installations.h"
#include "generator/player/pilot_log.h"
#include "generator/player/player_flight.h"
#include "generator/player/player_orders.h"
#include "generator/simulator/debrief.h"
#include "generator/simulator/flight_note.h"
#include "generator/simulator/nations.h"
#include "generator/squadrons/squadron_update.h"
#include "generator/taskforces/taskforces.h"
#include "generator/window/main_form.h"
#include "platform/failure.h"
#include "platform/host_wrapper.h"

namespace fuzz {

namespace {

const crashsafety::Files& Sample() {
  // Built once, on the first call, and shared by the host and by Reset as the reference contents.
  static const crashsafety::Files files = crashsafety::SampleFiles(kSim);
  return files;
}

// The sample in memory, keeping the names of the files changed since the last reset, so
// that a reset rewrites only those.
class SampleHost : public platform::HostWrapper {
 public:
  // The sample tree is written when Memory() first runs, so every target starts from the full
  // sample under /sim.
  SampleHost() : HostWrapper(platform::NewMemoryHost()) { crashsafety::WriteTree(target(), kSim, Sample()); }

  void WriteFile(const std::string& name, const std::string& bytes) override {
    // The resolved path is kept, so Reset can match it against the "/sim/" prefix and the sample's
    // relative names.
    changed_.insert(Resolve(name));
    target().WriteFile(name, bytes);
  }
  void DeleteFile(const std::string& name) override {
    changed_.insert(Resolve(name));
    target().DeleteFile(name);
  }
  void RenameFile(const std::string& from, const std::string& to) override {
    changed_.insert(Resolve(from));
    changed_.insert(Resolve(to));
    target().RenameFile(from, to);
  }

  // Each changed file deleted, and written again when the sample holds it: made anew, it
  // keeps no room that a longer content took.
  void Reset() {
    const std::string root = std::string(kSim) + "/";
    for (const std::string& path : changed_) {
      if (target().FileExists(path)) target().DeleteFile(path);
      // A path under /sim is looked up by its name relative to the root, e.g. "/sim/qzd.ini"
      // becomes "qzd.ini"; a path outside /sim is only deleted.
      const auto original = path.rfind(root, 0) == 0 ? Sample().find(path.substr(root.size())) : Sample().end();
      if (original != Sample().end()) target().WriteFile(path, original->second);
    }
    changed_.clear();
    // Whatever folder an input made current, the next input starts again at the sample root.
    target().SetCurrentFolder(kSim);
  }

 private:
  std::set<std::string> changed_;
};

SampleHost& Memory() {
  static SampleHost host;
  return host;
}

const qzd::Qzd& Reached(Stage stage, qzd::Release release = qzd::Release::k631) {
  static std::map<std::pair<Stage, qzd::Release>, std::unique_ptr<qzd::Qzd>> reached;
  // operator[] inserts an empty pointer on first lookup, so a null `q` marks a state not yet
  // reached.
  auto& q = reached[{stage, release}];
  if (!q) {
    // Resets the host to the untouched sample (qzd.ini rewritten as it was), so the cached state
    // never depends on an earlier input.
    SampleWith("qzd.ini", Sample().at("qzd.ini"));
    q = std::make_unique<qzd::Qzd>(Memory(), release);
    q->random.set_seed(1942);
    q->settings.main_folder = std::string(kSim) + "\\";
    q->settings.campaign_folder = std::string(kSim) + "/" + kCampaign;
    q->settings.pilot_log_path = q->settings.main_folder + "PilotLog\\Briggs.LOG";
    // Runs only the stages strictly before `stage`: kStartUp runs none, kCampaign runs just
    // kStartUp.
    for (int s = static_cast<int>(Stage::kStartUp); s < static_cast<int>(stage); ++s) RunStage(Stage(s), *q);
  }
  return *q;
}

}  // namespace

std::string Bytes(const std::uint8_t* data, std::size_t size) {
  // Embedded zero bytes are kept, because the length is given; size 0 gives an empty string.
  return std::string(reinterpret_cast<const char*>(data), size);
}

platform::Host& SampleWith(const std::string& relative, const std::string& bytes) {
  SampleHost& host = Memory();
  // The previous input's file goes first; the WriteFile below records this path, so the next call
  // removes it again.
  host.Reset();
  host.WriteFile(std::string(kSim) + "/" + relative, bytes);
  return host;
}

namespace {

// `q` given the state `reached` member by member (assignment keeps its storage, which a
// copy would allocate anew for every input); the work state too when `work`.
void Restore(qzd::Qzd& q, const qzd::Qzd& reached, bool work) {
  q.random = reached.random;
  q.settings = reached.settings;
  q.face = reached.face;
  if (work) q.work = reached.work;
  q.airfields = reached.airfields;
  q.pilot = reached.pilot;
  q.campaign = reached.campaign;
  q.nations = reached.nations;
  q.debrief = reached.debrief;
}

}  // namespace

qzd::Qzd& QzdBefore(Stage stage, const std::string& relative, const std::string& bytes) {
  // One Qzd per target.
  static qzd::Qzd q(Memory());
  // Must come before SampleWith: a first call to Reached resets the host and would wipe the input
  // just written.
  Restore(q, Reached(stage), true);
  SampleWith(relative, bytes);
  return q;
}

qzd::Qzd& QzdBeforeGeneration(const std::string& relative, const std::string& bytes, qzd::Release release) {
  static qzd::Qzd q631(Memory(), qzd::Release::k631);
  static qzd::Qzd q61(Memory(), qzd::Release::k61);
  // Release k61 takes its own Qzd; any other release shares the 6.31 one.
  qzd::Qzd& q = release == qzd::Release::k61 ? q61 : q631;
  // The work state is not copied (false), since Generate Mission rebuilds it.
  Restore(q, Reached(Stage::kCampaign, release), false);
  SampleWith(relative, bytes);
  return q;
}

namespace {

// `member` made anew (so that it holds no memory of its own), then given `value`.
template <typename T, typename... Made>
void Anew(T& member, const T& value, Made&&... made) {
  // Destroying and constructing in place drops whatever storage the member had grown; the extra
  // arguments go to the constructor, as with the release for nations.
  std::destroy_at(&member);
  std::construct_at(&member, std::forward<Made>(made)...);
  member = value;
}

}  // namespace

void ForgetGeneration(qzd::Qzd& q) {
  const qzd::Qzd& reached = Reached(Stage::kCampaign, q.release);
  Anew(q.random, reached.random);
  Anew(q.settings, reached.settings);
  Anew(q.face, reached.face);
  Anew(q.airfields, reached.airfields);
  Anew(q.pilot, reached.pilot);
  Anew(q.campaign, reached.campaign);
  Anew(q.nations, reached.nations, q.release);
  Anew(q.debrief, reached.debrief);
  // The work state's texts go with `emptied`; the row table stays (made anew by the reset).
  qzd::WorkState emptied{qzd::RowTable{std::move(q.work.rows)}, {}, {}, {}, {}, {}};
  std::swap(q.work, emptied);
  q.work.ResetForGeneration();
  // Puts the sample's files back and clears the record of changed paths.
  Memory().Reset();
}

void RunStage(Stage stage, qzd::Qzd& q) {
  switch (stage) {
    case Stage::kStartUp:
      if (q.release == qzd::Release::k631) qzd::CountryCfg(q);  // release 6.1's nations are built in
      q.work.ResetForGeneration();                              // the first thing Generate Mission does
      break;
    case Stage::kCampaign:
      qzd::CampaignGenerator(q);
      qzd::CampaignEnded(q.campaign);
      break;
    case Stage::kPilotLog:
      qzd::LoadPilotLog(q);
      qzd::WeatherGenerator(q);
      break;
    case Stage::kAirfields:
      qzd::RunwayGenerator(q);
      break;
    case Stage::kLocations:
      qzd::LocationsGenerator(q);
      q.work.ResetForPlanning();
      break;
    case Stage::kDebrief:
      q.debrief.apply = qzd::TakeFlightResults(q);
      qzd::ReadDebrief(q);
      q.work.unit_counter = -1;
      break;
    case Stage::kTaskforces:
      qzd::TaskforceGenerator(q);
      qzd::CarrierInfo(q);
      break;
    case Stage::kSquadrons:
      qzd::SquadronUpdate(q);
      q.work.unit_type_counter = q.work.formation_counter;
      q.work.formation_counter = q.work.taskforce_formation_counter;
      break;
    case Stage::kPlanning:
      qzd::AiPlanning(q);
      qzd::PlayerOrders(q);
      q.work.air_text += qzd::PlayerUnitTypeText(q.work);
      q.work.air_text += q.work.unit_type_text;
      break;
    case Stage::kInstallations:
      qzd::ObjectsGenerator(q);
      break;
  }
}

int FuzzStage(Stage stage, const std::string& relative, const std::uint8_t* data, std::size_t size) {
  qzd::Qzd& q = QzdBefore(stage, relative, Bytes(data, size));
  Reported([&] { RunStage(stage, q); });
  return 0;
}

void ShowFailure(const platform::Failure& failure, const std::string& title) {
  // The environment is read once per process.
  static const bool show = std::getenv("FUZZ_SHOW_FAILURES") != nullptr;
  if (show) std::fprintf(stderr, "failure: [%s] %s\n", title.c_str(), failure.what());
}

void StartUpWith(const std::string& relative, const std::string& bytes) {
  platform::Host& host = SampleWith(relative, bytes);
  formkit::Application app(host, "QZD.exe");
  qzd::MainForm form(app);
  // A fixed seed makes the start-up's draws the same for every input.
  form.seed_random = [](qzd::Random& r) { r.set_seed(1942); };
  form.Activate();
}

void Reported(const std::function<void()>& body) {
  try {
    body();
  } catch (const platform::Failure& failure) {
    ShowFailure(failure, "");
  }
}

}  // namespace fuzz
