// Coordinate texts and micro-degrees, and the geometry built on them.
#include "generator/core/coords.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <unordered_map>

#include "generator/core/text.h"

namespace qzd {

namespace {

constexpr std::int64_t kMillion = 1000000;

// Flat distance in degrees of two positions (each difference of 0 counts as 1
// micro-degree).
double FlatDegrees(const std::string& a1, const std::string& b1, const std::string& a2, const std::string& b2) {
  std::int64_t da = FFloat(a1) - FFloat(a2);
  std::int64_t db = FFloat(b1) - FFloat(b2);
  if (da == 0) da = 1;
  if (db == 0) db = 1;
  const double x = static_cast<double>(da) / 1000000.0;
  const double y = static_cast<double>(db) / 1000000.0;
  return std::sqrt(x * x + y * y);
}

}  // namespace

namespace {

MicroDegrees ParseCoordinate(const std::string& coordinate) {
  std::string s = coordinate;
  // A closing "'": cut the trimmed text to one less than the untrimmed length.
  if (Contains(s, "'")) {
    const int length = static_cast<int>(s.size());
    s = Copy(Trim(s), 1, length - 1);
  }
  const int star = Pos("*", s);
  const int blank = Pos(" ", s);
  std::string degrees, minutes;
  if (star > 0) {
    degrees = Trim(Copy(s, 2, star - 2));
    minutes = Trim(Copy(s, star + 2, 2));
  } else {
    degrees = Trim(Copy(s, 2, blank - 2));
    minutes = Trim(Copy(s, blank + 1, 2));
  }
  if (Contains(minutes, ".")) minutes = Trim(Copy(minutes, 1, Pos(".", minutes) - 1));
  std::string fraction = "0000";
  if (Contains(s, ".")) fraction = Trim(Copy(s, Pos(".", s) + 1, 8));
  fraction = Copy(fraction, 1, 4);
  while (fraction.size() < 4) fraction += '0';

  const std::int64_t d = StrToInt(degrees);
  const std::int64_t m = StrToInt(minutes);
  const std::int64_t f = StrToInt(fraction);
  // Trunc(D x 1,000,000 + ((M x 10,000 + F) x 100) / 60), as one exact division.
  const std::int64_t result = (d * 60 * kMillion + (m * 10000 + f) * 100) / 60;
  return result == 0 ? 1 : result;
}

}  // namespace

namespace {

// A text of at most 16 bytes as two words: its first and its last eight bytes (which
// overlap for a text shorter than 16), or all of its bytes in the first word when it is
// shorter than 8. With the length, the two words tell such texts apart.
struct ShortKey {
  std::uint64_t first = 0;
  std::uint64_t last = 0;
  std::size_t length = 0;

  ShortKey() = default;
  explicit ShortKey(const std::string& text) : length(text.size()) {
    if (length >= 8) {
      std::memcpy(&first, text.data(), 8);
      std::memcpy(&last, text.data() + length - 8, 8);
    } else {
      for (const char c : text) first = first << 8 | static_cast<unsigned char>(c);
    }
  }
  bool operator==(const ShortKey&) const = default;
  std::size_t Hash() const {
    const std::uint64_t h = (first * 0x9E3779B97F4A7C15ULL) ^ (last * 0xC2B2AE3D27D4EB4FULL) ^ length;
    return static_cast<std::size_t>(h ^ (h >> 29));
  }
};

// The last short coordinate text converted in one slot of the table in front.
struct Recent {
  ShortKey key;
  MicroDegrees value = 0;  // 0: an empty slot
};

// FFloat behind the table: every text converted so far (a text that is no number fails
// every time, as it is not kept).
[[gnu::noinline]] MicroDegrees KnownOrParsed(const std::string& coordinate) {
  thread_local std::unordered_map<std::string, MicroDegrees> known;
  if (const auto it = known.find(coordinate); it != known.end()) return it->second;
  const MicroDegrees value = ParseCoordinate(coordinate);
  if (known.size() >= 65536) known.clear();
  known.emplace(coordinate, value);
  return value;
}

// A generation converts the same few thousand positions again and again: the last text
// of each slot of a small table in front (texts of up to 16 bytes, every coordinate the
// simulator writes), every text in a map behind it.
thread_local std::array<Recent, 2048> recent;

Recent& SlotOf(const ShortKey& key) { return recent[key.Hash() % recent.size()]; }

}  // namespace

MicroDegrees FFloat(const std::string& coordinate) {
  if (coordinate.size() > 16) return KnownOrParsed(coordinate);
  const ShortKey key(coordinate);
  Recent& slot = SlotOf(key);
  if (slot.value != 0 && slot.key == key) return slot.value;
  slot.value = KnownOrParsed(coordinate);
  slot.key = key;
  return slot.value;
}

namespace {

// Appends UnFFloat(v) to `out`, built in place: the positions of a generation are
// written by the thousand.
void AppendUnFFloat(std::string& out, MicroDegrees v) {
  const std::int64_t deg = v / kMillion;
  const std::int64_t r = v - deg * kMillion;
  const std::int64_t t = r * 60 / 100;  // 1/10,000 minute, cut toward zero
  const std::int64_t at = t < 0 ? -t : t;
  char buf[64];
  char* p = std::to_chars(buf, buf + 24, deg).ptr;
  *p++ = '*';
  *p++ = ' ';
  if (t < 0) *p++ = '-';
  p = std::to_chars(p, p + 24, at / 10000).ptr;
  *p++ = '.';
  // t / 10,000 as the shortest decimal (trailing zeros dropped), cut to two decimals;
  // "00" when there is no decimal at all.
  const int decimals = static_cast<int>(at % 10000);
  if (decimals == 0) {
    *p++ = '0';
    *p++ = '0';
  } else {
    *p++ = static_cast<char>('0' + decimals / 1000);
    if (decimals % 1000 != 0) *p++ = static_cast<char>('0' + decimals / 100 % 10);
  }
  out.append(buf, p);
}

// Whether a letter followed by UnFFloat(v) is sure to convert (and ReadBack gives its value).
bool ReadsBack(const std::string& coordinate, MicroDegrees v) {
  return !coordinate.empty() && std::isalpha(static_cast<unsigned char>(coordinate[0])) && v > 0 && v < 1000 * kMillion;
}

// What FFloat makes of a letter followed by UnFFloat(v), for a v above 0 of less than
// 1,000 degrees: the minutes cut to two decimals.
MicroDegrees ReadBack(MicroDegrees v) {
  const std::int64_t deg = v / kMillion;
  const std::int64_t t = (v - deg * kMillion) * 60 / 100;  // 1/10,000 minute
  const std::int64_t result = (deg * 60 * kMillion + (t / 100 * 100) * 100) / 60;
  return result == 0 ? 1 : result;
}

// The letter of `coordinate` before UnFFloat(v). The new text's value goes into the table
// in front of FFloat, where the next step looks for it.
std::string LetterAndUnFFloat(const std::string& coordinate, MicroDegrees v) {
  std::string out;  // a coordinate's text fits in the string itself
  if (!coordinate.empty()) out += coordinate[0];
  AppendUnFFloat(out, v);
  if (ReadsBack(coordinate, v) && out.size() <= 16) {
    const ShortKey key(out);
    Recent& slot = SlotOf(key);
    slot.key = key;
    slot.value = ReadBack(v);
  }
  return out;
}

}  // namespace

std::string UnFFloat(MicroDegrees v) {
  std::string out;
  AppendUnFFloat(out, v);
  return out;
}

std::string CoordinateLetter(const std::string& coordinate) { return Copy(coordinate, 1, 1); }

namespace {

std::string Jittered(const std::string& coordinate, MicroDegrees v, const JitterDraws& draws) {
  MicroDegrees r = v + static_cast<MicroDegrees>(draws.a) * draws.b + 20000;
  if (r == 0) r = 1;
  return LetterAndUnFFloat(coordinate, r);
}

}  // namespace

JitterDraws DrawJitter(Random& random) {
  JitterDraws draws;
  draws.a = random(3) - 1;
  draws.b = random(20000);
  return draws;
}

std::string WayPoints(Random& random, const std::string& coordinate) {
  const MicroDegrees v = FFloat(coordinate);  // a text that is no coordinate fails before the draws
  return Jittered(coordinate, v, DrawJitter(random));
}

std::string WayPoints(const JitterDraws& draws, const std::string& coordinate) {
  return Jittered(coordinate, FFloat(coordinate), draws);
}

std::string WayDrift(const std::string& coordinate, const std::string& offset) {
  const MicroDegrees v = FFloat(coordinate);
  return LetterAndUnFFloat(coordinate, v + StrToInt(offset));
}

std::string CreateWayPoint(const std::string& a, const std::string& b) {
  const MicroDegrees va = FFloat(a);
  const MicroDegrees vb = FFloat(b);
  return LetterAndUnFFloat(a, (va + vb) / 2);
}

bool QuarterPointConverts(const std::string& a, const std::string& b) {
  const MicroDegrees vb = FFloat(b);
  const MicroDegrees half = (FFloat(a) + vb) / 2;
  return ReadsBack(a, half) && ReadsBack(a, (ReadBack(half) + vb) / 2);
}

int TestWayPoint(const std::string& a, const std::string& b) {
  const MicroDegrees va = FFloat(a);
  const MicroDegrees vb = FFloat(b);
  return va > vb ? 1 : (va < vb ? -1 : 0);
}

int TestGroundPoint(const std::string& a, const std::string& b) { return TestWayPoint(a, b); }

std::int64_t CalcDistance(const std::string& a1, const std::string& b1, const std::string& a2, const std::string& b2) {
  return static_cast<std::int64_t>(FlatDegrees(a1, b1, a2, b2) * 10000.0);
}

std::string DistanceCheck(const std::string& a1, const std::string& b1, const std::string& a2, const std::string& b2,
                          const std::string& range_code, int year) {
  std::string result = "1";
  std::int64_t t = static_cast<std::int64_t>(FlatDegrees(a1, b1, a2, b2));
  const std::string& k = range_code;
  // An interception reaches less than 2 degrees, on the unscaled distance.
  if (t > 1 && k == "X") result = "0";
  if (year < 1941 && k != "1" && k != "111") t = 2 * t;
  if (year == 1944) t = static_cast<std::int64_t>(static_cast<double>(t) / 1.5);
  if (year > 1944) t = static_cast<std::int64_t>(static_cast<double>(t) / 2.5);

  int limit = -1;  // no limit
  if (k == "1")
    limit = 4;
  else if (k == "2")
    limit = 14;
  else if (k == "4")
    limit = 5;
  else if (k == "5")
    limit = 10;
  else if (k == "10")
    limit = 5;
  else if (k == "111")
    limit = 2;
  else if (k == "T")
    limit = 7;
  if (limit >= 0 && t > limit) result = "0";
  return result;
}

}  // namespace qzd
