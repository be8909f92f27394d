// Line-keeping mutations of a campaign file.
#include "fuzz/line_mutator.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <random>
#include <string>
#include <vector>

// libFuzzer's own byte-wise mutation.
extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t max_size);

namespace fuzz {

namespace {

using Lines = std::vector<std::string>;  // each with its line end, the last one perhaps without

Lines Split(const std::uint8_t* data, std::size_t size) {
  Lines lines;
  std::size_t at = 0;
  while (at < size) {
    const void* found = std::memchr(data + at, '\n', size - at);
    const std::size_t end = found ? static_cast<const std::uint8_t*>(found) - data + 1 : size;
    lines.emplace_back(reinterpret_cast<const char*>(data + at), end - at);
    at = end;
  }
  return lines;
}

std::size_t Joined(const Lines& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size();
  return size;
}

// Writes the lines to out when they fit; gives their size, or 0 when they do not.
std::size_t Join(const Lines& lines, std::uint8_t* out, std::size_t max_size) {
  const std::size_t size = Joined(lines);
  if (size > max_size) return 0;
  std::size_t at = 0;
  for (const std::string& line : lines) {
    std::memcpy(out + at, line.data(), line.size());
    at += line.size();
  }
  return size;
}

// A line end that a new line takes: the file's first one (CR LF in the campaign files).
std::string LineEnd(const Lines& lines) {
  for (const std::string& line : lines)
    if (!line.empty() && line.back() == '\n') return line.size() > 1 && line[line.size() - 2] == '\r' ? "\r\n" : "\n";
  return "\r\n";
}

std::size_t Body(const std::string& line) {
  std::size_t end = line.size();
  if (end > 0 && line[end - 1] == '\n') --end;
  if (end > 0 && line[end - 1] == '\r') --end;
  return end;
}

// The first line of each bracketed record ("[squadron.0]", "[runway.3]", ...), and the end.
std::vector<std::size_t> RecordStarts(const Lines& lines) {
  std::vector<std::size_t> starts;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (!lines[i].empty() && lines[i][0] == '[') starts.push_back(i);
  return starts;
}

// Numbers the readers meet at their edges: counts of ships, planes and route points, the
// row table's size, a day, a month, integer limits and numbers no integer holds.
const char* const kNumbers[] = {"0",           "1",          "-1",
                                "2",           "3",          "7",
                                "8",           "9",          "12",
                                "13",          "28",         "29",
                                "31",          "32",         "40",
                                "41",          "64",         "65",
                                "66",          "99",         "100",
                                "255",         "256",        "1942",
                                "1943",        "32767",      "32768",
                                "65536",       "2147483647", "2147483648",
                                "-2147483648", "4294967296", "99999999999999999999"};

class Mutation {
 public:
  Mutation(Lines& lines, std::size_t max_size, unsigned seed) : lines_(lines), max_size_(max_size), random_(seed) {}

  std::size_t Pick(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

  // One line's text changed byte-wise (its line end kept).
  void LineBytes() {
    std::string& line = lines_[Pick(lines_.size())];
    const std::size_t body = Body(line);
    const std::size_t rest = Joined(lines_) - body;
    if (rest >= max_size_) return;
    std::vector<std::uint8_t> text(line.begin(), line.begin() + body);
    const std::size_t room = std::min<std::size_t>(max_size_ - rest, body + 64);
    text.resize(std::max<std::size_t>(room, 1));
    const std::size_t size = LLVMFuzzerMutate(text.data(), body, text.size());
    line = std::string(text.begin(), text.begin() + size) + line.substr(body);
  }

  // A number of a line (digits with an optional sign) made one of kNumbers, or changed by a little.
  void Number() {
    for (int tries = 0; tries < 8; ++tries) {
      std::string& line = lines_[Pick(lines_.size())];
      std::vector<std::pair<std::size_t, std::size_t>> runs;
      for (std::size_t i = 0; i < line.size();) {
        if (!std::isdigit(static_cast<unsigned char>(line[i]))) {
          ++i;
          continue;
        }
        std::size_t start = i;
        while (i < line.size() && std::isdigit(static_cast<unsigned char>(line[i]))) ++i;
        if (start > 0 && line[start - 1] == '-') --start;
        runs.emplace_back(start, i - start);
      }
      if (runs.empty()) continue;
      const auto [start, length] = runs[Pick(runs.size())];
      std::string number;
      if (Pick(3) == 0) {
        long long value = 0;  // a number of at most 18 digits, or 0
        if (length < 19) value = std::stoll(line.substr(start, length));
        number = std::to_string(value + static_cast<long long>(Pick(7)) - 3);
      } else {
        number = kNumbers[Pick(std::size(kNumbers))];
      }
      line.replace(start, length, number);
      return;
    }
  }

  // The value of a "key=value" line made the value of another line with the same key
  // (another base, aircraft, nation, date ...): the file keeps its shape.
  void Value() {
    const std::size_t i = Pick(lines_.size());
    const std::size_t key = lines_[i].find('=');
    if (key == std::string::npos) return Number();
    const std::string prefix = lines_[i].substr(0, key + 1);
    std::vector<std::size_t> others;
    for (std::size_t j = 0; j < lines_.size(); ++j)
      if (j != i && lines_[j].compare(0, prefix.size(), prefix) == 0 && lines_[j] != lines_[i]) others.push_back(j);
    if (others.empty()) return LineBytes();
    const std::string& other = lines_[others[Pick(others.size())]];
    lines_[i] = prefix + other.substr(prefix.size(), Body(other) - prefix.size()) + lines_[i].substr(Body(lines_[i]));
  }

  void CopyLine() {
    const std::string line = lines_[Pick(lines_.size())];
    lines_.insert(lines_.begin() + Pick(lines_.size() + 1), WithEnd(line));
  }

  void DropLine() { lines_.erase(lines_.begin() + Pick(lines_.size())); }

  void SwapLines() { std::swap(lines_[Pick(lines_.size())], lines_[Pick(lines_.size())]); }

  // A bracketed record copied before another record or at the end.
  void CopyRecord() {
    const auto [from, to] = Record();
    if (from == to) return CopyLine();
    Lines record(lines_.begin() + from, lines_.begin() + to);
    record.back() = WithEnd(record.back());
    std::vector<std::size_t> places = RecordStarts(lines_);
    places.push_back(lines_.size());
    lines_.insert(lines_.begin() + places[Pick(places.size())], record.begin(), record.end());
  }

  void DropRecord() {
    const auto [from, to] = Record();
    if (from == to) return DropLine();
    lines_.erase(lines_.begin() + from, lines_.begin() + to);
  }

  // A bracketed record moved before another record or to the end (the records of ships.qzd
  // and taskforces.qzd pair by their order, the last squadron is the player's row).
  void MoveRecord() {
    const auto [from, to] = Record();
    if (from == to) return SwapLines();
    Lines record(lines_.begin() + from, lines_.begin() + to);
    record.back() = WithEnd(record.back());
    lines_.erase(lines_.begin() + from, lines_.begin() + to);
    std::vector<std::size_t> places = RecordStarts(lines_);
    places.push_back(lines_.size());
    lines_.insert(lines_.begin() + places[Pick(places.size())], record.begin(), record.end());
  }

 private:
  // A line ended as the file's lines are.
  std::string WithEnd(const std::string& line) const {
    return Body(line) == line.size() ? line + LineEnd(lines_) : line;
  }

  // The lines [from, to) of a record; from == to when the file has none.
  std::pair<std::size_t, std::size_t> Record() {
    const std::vector<std::size_t> starts = RecordStarts(lines_);
    if (starts.empty()) return {0, 0};
    const std::size_t r = Pick(starts.size());
    return {starts[r], r + 1 < starts.size() ? starts[r + 1] : lines_.size()};
  }

  Lines& lines_;
  std::size_t max_size_;
  std::minstd_rand random_;
};

}  // namespace

std::size_t MutateLines(std::uint8_t* data, std::size_t size, std::size_t max_size, unsigned seed) {
  Lines lines = Split(data, size);
  Mutation mutation(lines, max_size, seed);
  // Mostly changes that keep the lines where the readers look for them.
  const std::size_t kind = mutation.Pick(32);
  if (lines.empty() || kind < 2) return LLVMFuzzerMutate(data, size, max_size);
  if (kind < 8)
    mutation.LineBytes();
  else if (kind < 16)
    mutation.Value();
  else if (kind < 22)
    mutation.Number();
  else if (kind == 22)
    mutation.CopyLine();
  else if (kind == 23)
    mutation.DropLine();
  else if (kind == 24)
    mutation.SwapLines();
  else if (kind < 28)
    mutation.CopyRecord();
  else if (kind < 30)
    mutation.DropRecord();
  else
    mutation.MoveRecord();
  const std::size_t written = Join(lines, data, max_size);
  return written > 0 || lines.empty() ? written : LLVMFuzzerMutate(data, size, max_size);
}

std::size_t CrossOverLines(const std::uint8_t* data1, std::size_t size1, const std::uint8_t* data2, std::size_t size2,
                           std::uint8_t* out, std::size_t max_out_size, unsigned seed) {
  Lines lines = Split(data1, size1);
  const Lines other = Split(data2, size2);
  Mutation mutation(lines, max_out_size, seed);
  const std::size_t from = mutation.Pick(other.size() + 1);
  const std::size_t to = from + mutation.Pick(other.size() - from + 1);
  const std::size_t at = mutation.Pick(lines.size() + 1);
  const std::size_t over = mutation.Pick(2) == 0 ? 0 : mutation.Pick(lines.size() - at + 1);
  lines.erase(lines.begin() + at, lines.begin() + at + over);
  lines.insert(lines.begin() + at, other.begin() + from, other.begin() + to);
  return Join(lines, out, max_out_size);
}

}  // namespace fuzz
