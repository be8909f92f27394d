// Whole generations on a fuzzed campaign file.
#include "fuzz/generation_support.h"

#include <algorithm>
#include <cstring>
#include <unordered_set>
#include <vector>

#include "fuzz/fuzz_support.h"
#include "fuzz/line_mutator.h"
#include "generator/pipeline/pipeline.h"
#include "platform/failure.h"

namespace fuzz {

namespace {

std::uint32_t Hash(const std::uint8_t* data, std::size_t size) {
  std::uint32_t hash = 2166136261u;  // FNV-1a
  for (std::size_t i = 0; i < size; ++i) hash = (hash ^ data[i]) * 16777619u;
  return hash;
}

// The inputs run so far that reached the planning: all by their hash, a few whole (a
// reservoir sample, chosen by the inputs' hashes).
class Reaching {
 public:
  void Note(std::uint32_t hash, const std::uint8_t* data, std::size_t size) {
    if (!hashes_.insert(hash).second) return;
    if (kept_.size() < kKept)
      kept_.emplace_back(data, data + size);
    else if (const std::size_t slot = hash % hashes_.size(); slot < kKept)
      kept_[slot].assign(data, data + size);
  }
  bool Known(std::uint32_t hash) const { return hashes_.count(hash) > 0; }
  // A kept input, or none (nullptr) before the first.
  const std::vector<std::uint8_t>* Pick(unsigned seed) const {
    return kept_.empty() ? nullptr : &kept_[seed % kept_.size()];
  }

 private:
  static constexpr std::size_t kKept = 64;
  std::unordered_set<std::uint32_t> hashes_;
  std::vector<std::vector<std::uint8_t>> kept_;
};

Reaching& Reached() {
  static Reaching reaching;
  return reaching;
}

}  // namespace

bool PlanningReached(const std::string& title) {
  for (const char* stage : {"AI ", "Long Range Patrol", "Player", "No Target", "End of Players",
                            "Select a Plane, Ship, or Object", "Mission Generated"})
    if (title.rfind(stage, 0) == 0) return true;
  return false;
}

int FuzzGeneration(const std::string& relative, const std::uint8_t* data, std::size_t size) {
  const std::uint32_t hash = Hash(data, size);
  const qzd::Release release = hash >> 31 ? qzd::Release::k61 : qzd::Release::k631;
  qzd::Qzd& q = QzdBeforeGeneration(relative, std::string(reinterpret_cast<const char*>(data), size), release);
  q.random.set_seed(hash);
  qzd::Settings& s = q.settings;
  std::uint32_t bits = hash;
  for (bool* mark : {&s.action_warp, &s.clouds_on, &s.take_offs, &s.landings, &s.front_movement, &s.small_squadrons,
                     &s.night, &s.fix_squad_skill, &s.pilot_names}) {
    *mark = bits & 1;
    bits >>= 1;
  }
  static const int kSquadronDensities[] = {0, 2, 4, 7};  // Full, Dense, Moderate, Sparse
  static const int kObjectDensities[] = {0, 2, 3, 6};
  s.squadron_density = kSquadronDensities[bits & 3];
  s.object_density = kObjectDensities[(bits >> 2) & 3];

  bool reached = true;
  try {
    qzd::MissionButtonClick(q);
  } catch (const platform::Failure& failure) {
    ShowFailure(failure, q.face.title);
    reached = PlanningReached(q.face.title);
  }
  if (reached) Reached().Note(hash, data, size);
  return 0;
}

std::size_t MutateGeneration(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned seed) {
  if (!Reached().Known(Hash(data, size)))
    if (const std::vector<std::uint8_t>* instead = Reached().Pick(seed); instead && instead->size() <= max_size) {
      std::copy(instead->begin(), instead->end(), data);
      size = instead->size();
    }
  return MutateLines(data, size, max_size, seed);
}

}  // namespace fuzz
