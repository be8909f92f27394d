// Aircraft, ship and object description files: values, long-range payload and payload choice.
#include "generator/simulator/aircraft_data.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

#include "generator/core/file_fields.h"
#include "generator/core/pickers.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "platform/failure.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

// The first of `names` that exists, or "".
std::string FirstExisting(const Qzd& q, const std::vector<std::string>& names) {
  for (const auto& n : names)
    if (q.host.FileExists(n)) return n;
  return std::string();
}

std::string FindObjectDp(const Qzd& q, const std::string& name) {
  if (name.empty()) return std::string();
  return FirstExisting(q, {q.settings.MainFile(files::ObjectDp(name)), q.settings.MainFile(files::ShipDp(name)),
                           q.settings.MainFile(files::AircraftDp(name))});
}

// A number of `count` characters from `index`, or of one character less when that is
// no number (the second failure is the user's message), times `factor`, truncated.
// Values beyond the integer range are held at its ends. `read` takes the text converted.
long long ScaledNumber(const std::string& line, int index, int count, double factor, std::string& read) {
  double v;
  try {
    read = Copy(line, index, count);
    v = StrToFloat(read);
  } catch (const platform::Failure&) {
    read = Copy(line, index, count - 1);
    v = StrToFloat(read);
  }
  const double scaled = std::trunc(v * factor);
  if (scaled >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (scaled <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<long long>(scaled);
}

std::string NoDpFound(const std::string& aircraft) { return "No dp found for " + aircraft + "."; }

// Stops for a cruise value (speed or altitude) whose kept value is 0 or below: a flight
// would fly or be sent at it.
void RefuseTooLow(long long kept, const std::string& aircraft, const std::string& what, const std::string& read,
                  const std::string& file, int least) {
  if (kept > 0) return;
  throw platform::Failure("The aircraft " + aircraft + " cannot fly at the cruise " + what + " " + read + " of " +
                          file + ".  Please give it a cruise " + what + " of " + IntToStr(least) + " or more.");
}

// The value of the last line holding `key`, `count` characters from `index`; "" when
// the object has no description file or no such line.
std::string LastObjectValue(Qzd& q, const std::string& name, const std::string& key, int index, int count) {
  const std::string file = FindObjectDp(q, name);
  std::string value;
  if (file.empty()) return value;
  const auto lines = q.steady_files.Read(q.host, file);
  for (const auto& line : *lines)
    if (Contains(line, key)) value = Copy(line, index, count);
  return value;
}

// The payload number of a payload line: its 15th character.
std::string PayloadNumber(const std::string& line) { return Copy(line, 15, 1); }

// The words the payload rules look for in a payload line's lower-case text, one flag each.
enum PayloadWord {
  kGun,
  kLongRange,
  kMitHoher,
  kBomb,
  kBmb,
  kBombsLongRange,
  kBombsLight,
  kBombsMedium,
  kBombsHeavy,
  kTorpedo,
  kRockets,
  kBombeLeggere,
  kBombeMedie,
  kBombePesanti,
  kSiluro,
  kRazzi,
  kLeichteBomben,
  kMittelschwereBomben,
  kSchwereBomben,
  kRaketen,
  kPayloadWords
};
constexpr const char* kPayloadWordTexts[kPayloadWords] = {"gun",
                                                          "long range",
                                                          "mit hoher",
                                                          "bomb",
                                                          "bmb",
                                                          "bombs long range",
                                                          "bombs light",
                                                          "bombs medium",
                                                          "bombs heavy",
                                                          "torpedo",
                                                          "rockets",
                                                          "bombe leggere",
                                                          "bombe medie",
                                                          "bombe pesanti",
                                                          "siluro",
                                                          "razzi",
                                                          "leichte bomben",
                                                          "mittelschwere bomben",
                                                          "schwere bomben",
                                                          "raketen"};

// A payload line of a description file (one holding "payload_name") and the words its
// lower-case text holds (a word may sit inside a longer one).
struct PayloadLine {
  std::string line;
  std::size_t index = 0;  // in the description file
  std::uint32_t words = 0;
  bool Has(PayloadWord w) const { return (words >> w & 1) != 0; }
};
using PayloadLines = std::vector<PayloadLine>;

// The payload lines of a description file, in order; made once per file and command.
std::shared_ptr<const PayloadLines> ReadPayloadLines(Qzd& q, const std::string& file) {
  return q.steady_files.Derived<PayloadLines>(q.host, file, "payload lines", [](const std::vector<std::string>& lines) {
    PayloadLines payloads;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const std::string& line = lines[i];
      if (!Contains(line, "payload_name")) continue;
      const std::string low = LowerCase(line);
      PayloadLine payload{line, i};
      for (int w = 0; w < kPayloadWords; ++w)
        if (Contains(low, kPayloadWordTexts[w])) payload.words |= std::uint32_t{1} << w;
      payloads.push_back(std::move(payload));
    }
    return payloads;
  });
}

// The description file of an aircraft, looked for once per command: the generator writes
// into no aircraft folder.
std::shared_ptr<const std::string> AircraftFile(Qzd& q, const std::string& aircraft) {
  return q.steady_files.Kept<std::string>("aircraft file", aircraft, [&] { return FindAircraftDp(q, aircraft); });
}

// The payload lines of an aircraft's description file, found by the aircraft's name once
// per command; fails with "No dp found for <aircraft>." when it has none.
std::shared_ptr<const PayloadLines> AircraftPayloads(Qzd& q, const std::string& aircraft) {
  return q.steady_files.Kept<PayloadLines>("aircraft payloads", aircraft, [&] {
    const std::shared_ptr<const std::string> file = AircraftFile(q, aircraft);
    if (file->empty()) throw platform::Failure(NoDpFound(aircraft));
    return *ReadPayloadLines(q, *file);
  });
}

// The long-range gun payload's line (the last one), or nullptr.
const PayloadLine* LongRangeLine(const PayloadLines& payloads) {
  const PayloadLine* found = nullptr;
  for (const PayloadLine& p : payloads)
    if ((p.Has(kGun) && p.Has(kLongRange)) || p.Has(kMitHoher)) found = &p;
  return found;
}

std::string LongRange(const PayloadLines& payloads) {
  const PayloadLine* p = LongRangeLine(payloads);
  return p != nullptr ? PayloadNumber(p->line) + "D" : "0N";
}

}  // namespace

std::string FindShipDp(const Qzd& q, const std::string& name) {
  if (name.empty()) return std::string();
  std::string ship = q.settings.MainFile(files::ShipDp(name));
  if (q.host.FileExists(ship)) return ship;
  std::string object = q.settings.MainFile(files::ObjectDp(name));
  if (q.host.FileExists(object)) return object;
  return std::string();
}

std::string FindAircraftDp(const Qzd& q, const std::string& aircraft) {
  if (aircraft.empty()) return std::string();
  const std::string folder = q.settings.MainFile(files::AircraftFolder(aircraft));
  const std::string own = folder + "\\" + aircraft + ".dp";
  if (q.host.FileExists(own)) return own;
  const auto others = q.host.FindFiles(folder + "\\*.dp");
  return others.empty() ? std::string() : folder + "\\" + others.front();
}

bool ReadAircraftData(Qzd& q, const std::string& aircraft, AircraftData& data) {
  data = AircraftData();
  const std::shared_ptr<const std::string> file = AircraftFile(q, aircraft);
  if (file->empty()) return false;
  // Read once per file and command: a generation asks for the same few aircraft again
  // and again.
  const FileFields fields(q.host, *file);
  data = *q.steady_files.Derived<AircraftData>(
      q.host, *file, "aircraft data", [&fields](const std::vector<std::string>& lines) {
        AircraftData read;
        for (std::size_t i = 0; i < lines.size(); ++i) {
          const std::string& line = lines[i];
          fields.Line(i, [&] {
            if (Contains(line, "cruise_speed="))
              read.speed = IntToStr(ScaledNumber(line, 14, 4, 0.66, read.speed_read));
            if (Contains(line, "cruise_alt="))
              read.cruise_altitude = static_cast<int>(ScaledNumber(line, 12, 5, 2.0, read.altitude_read));
            if (Contains(line, "category=")) read.category = StrToInt(Copy(line, 10, 2));
            if (Contains(line, "unit_family=")) read.unit_family = Trim(Copy(line, 13, 2));
            if (Contains(line, "crew=")) read.crew = StrToInt(Trim(Copy(line, 6, 2)));
            if (read.category != 1) read.unit_family = "2";
          });
        }
        return read;
      });
  RefuseTooLow(StrToInt(data.speed), aircraft, "speed", data.speed_read, *file, 2);
  RefuseTooLow(data.cruise_altitude, aircraft, "altitude", data.altitude_read, *file, 1);
  return true;
}

bool PlaneInfo(Qzd& q, int row) {
  Row& r = q.work.At(row);
  q.face.title = "Getting Aircraft Information from DP";
  r.aircraft_missing = false;
  r.missing_aircraft.clear();
  AircraftData data;
  const bool found = ReadAircraftData(q, r.aircraft, data);
  r.speed = data.speed;
  r.cruise_altitude = data.cruise_altitude;
  r.category = data.category;
  r.unit_family = data.unit_family;
  r.crew = data.crew;
  if (!found) {
    r.aircraft_missing = true;
    r.missing_aircraft = r.aircraft;
  }
  return found;
}

std::string NoAircraftFolderMessage(const std::string& aircraft) {
  std::string message = "No aircraft folder found for " + aircraft + ".";
  for (const char* line :
       {"Please supply the path to a plane", "you wish to substitute and then", "regenerate the mission again."})
    message += std::string(platform::kCrLf) + line;
  return message;
}

void StopForMissingAircraft(Qzd& q, const std::string& aircraft) {
  RepoPlane(q, aircraft);
  throw platform::Failure(NoAircraftFolderMessage(aircraft));
}

std::string InfrastructureInfo(Qzd& q, const std::string& name) {
  return LastObjectValue(q, name, "allegiance=", 12, 2);
}

std::string CategoryInfo(Qzd& q, const std::string& name) { return LastObjectValue(q, name, "category=", 10, 3); }

std::string CheckLongRange(Qzd& q, const std::string& aircraft) { return LongRange(*AircraftPayloads(q, aircraft)); }

std::string GetPayload(Qzd& q, const std::string& aircraft, const std::string& family, const std::string& code) {
  q.face.trace[2] = "GetPayload Routine";
  const auto payloads = AircraftPayloads(q, aircraft);
  std::string result = LongRange(*payloads);
  // The rank starts at the long-range payload's number, which must be a digit.
  const PayloadLine* long_range = LongRangeLine(*payloads);
  const auto rank_of = [&] { return StrToInt(Copy(result, 1, 1)); };
  int rank = long_range != nullptr ? FileFields(q.host, *AircraftFile(q, aircraft)).Line(long_range->index, rank_of)
                                   : rank_of();

  const bool not222 = code != "222";
  const bool below3 = code < "3";
  const bool above4 = code > "4";
  const bool bomber = family == "2";
  for (const PayloadLine& p : *payloads) {
    // The draws of the Italian and German rocket rules, made for every payload line.
    const bool razzi_draw = q.random(2) == 0;
    const bool raketen_draw = q.random(2) == 0;
    const bool long_range_ok = family != "1" || p.Has(kLongRange);
    auto take = [&](bool applies, int below, char letter) {
      if (applies && rank < below) {
        result = PayloadNumber(p.line) + letter;
        rank = below;
      }
    };
    // Rules in order; each takes the line when its keyword and conditions hold and
    // the rank so far is below its own (a keyword may sit inside a longer word).
    take(p.Has(kBomb) || p.Has(kBmb), 1, 'B');
    take(p.Has(kBombsLongRange), 5, 'B');
    take(p.Has(kBombsLight) && long_range_ok, 5, 'B');
    take(p.Has(kBombsMedium) && long_range_ok && not222, 6, 'B');
    take(p.Has(kBombsHeavy) && below3 && long_range_ok && bomber && not222, 8, 'B');
    take(p.Has(kTorpedo) && not222 && long_range_ok && above4, 10, 'T');
    take(p.Has(kRockets) && long_range_ok, 7, 'R');
    take(p.Has(kBombeLeggere), 5, 'B');
    take(p.Has(kBombeMedie) && not222, 6, 'B');
    take(p.Has(kBombePesanti) && below3 && bomber && not222, 8, 'B');
    take(p.Has(kSiluro) && not222 && above4, 10, 'T');
    take(p.Has(kRazzi) && razzi_draw, 7, 'R');
    take(p.Has(kLeichteBomben), 5, 'B');
    take(p.Has(kMittelschwereBomben) && not222, 6, 'B');
    take(p.Has(kSchwereBomben) && below3 && bomber && not222, 8, 'B');
    take(p.Has(kRaketen) && raketen_draw, 7, 'R');
  }
  return result;
}

}  // namespace qzd
