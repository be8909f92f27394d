// Whole generations on a fuzzed campaign file.
#include "fuzz/generation_support.h"

#include <cstring>
#include <utility>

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
// reservoir sample, chosen by the inputs' hashes). Fixed storage: an input run takes no
// memory that outlives it, so libFuzzer's leak check (which runs an input again when it
// takes more memory than it gives back) stays quiet.
class Reaching {
 public:
  void Note(std::uint32_t hash, const std::uint8_t* data, std::size_t size) {
    if (size > kLongest || !Insert(hash)) return;
    ++count_;
    std::size_t slot = kept_count_;
    if (kept_count_ < kKept)
      ++kept_count_;
    else if (slot = hash % count_; slot >= kKept)
      return;
    std::memcpy(kept_[slot], data, size);
    kept_size_[slot] = size;
  }
  bool Known(std::uint32_t hash) const {
    for (std::size_t i = Start(hash);; i = (i + 1) % kHashes) {
      if (hashes_[i] == Key(hash)) return true;
      if (hashes_[i] == 0) return false;
    }
  }
  // A kept input (its bytes and size), or none (size 0) before the first.
  std::pair<const std::uint8_t*, std::size_t> Pick(unsigned seed) const {
    if (kept_count_ == 0) return {nullptr, 0};
    const std::size_t slot = seed % kept_count_;
    return {kept_[slot], kept_size_[slot]};
  }

 private:
  static constexpr std::size_t kHashes = std::size_t{1} << 21;  // open addressing; 0 marks a free place
  static constexpr std::size_t kKept = 64;
  static constexpr std::size_t kLongest = 65536;

  static std::uint32_t Key(std::uint32_t hash) { return hash == 0 ? 1 : hash; }
  static std::size_t Start(std::uint32_t hash) { return Key(hash) % kHashes; }
  // Adds the hash; false when it was there, or when the table is three quarters full.
  bool Insert(std::uint32_t hash) {
    if (count_ >= kHashes / 4 * 3) return false;
    std::size_t i = Start(hash);
    for (; hashes_[i] != 0; i = (i + 1) % kHashes)
      if (hashes_[i] == Key(hash)) return false;
    hashes_[i] = Key(hash);
    return true;
  }

  std::uint32_t hashes_[kHashes] = {};
  std::size_t count_ = 0;
  std::uint8_t kept_[kKept][kLongest];
  std::size_t kept_size_[kKept] = {};
  std::size_t kept_count_ = 0;
};

Reaching& Reached() {
  static Reaching reaching;  // 12 MiB: static storage, not on the stack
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
  ForgetGeneration(q);
  return 0;
}

std::size_t MutateGeneration(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned seed) {
  if (!Reached().Known(Hash(data, size)))
    if (const auto [instead, length] = Reached().Pick(seed); length > 0 && length <= max_size) {
      std::memcpy(data, instead, length);
      size = length;
    }
  return MutateLines(data, size, max_size, seed);
}

}  // namespace fuzz
