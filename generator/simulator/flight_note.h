// The flight note (main folder + qzd.flight): which flight's results the campaigns have
// taken, so that each flight's results are applied once, to the campaign that flew it.
//
// The simulator leaves the results of a flight in missions\debrief.txt and events.log and
// never takes them away; QZD reads them in every generation. The note holds the digest
// of the two files as the last generation found them, the campaign folder that flew
// those results and whether they have been applied to it, and the campaign folder of the
// last generation (whose mission the next flight flies):
//   debrief=<digest of its lines, or "none">
//   events=<digest of its lines, or "none">
//   flown=<campaign folder>
//   applied=True | False
//   last=<campaign folder>
// A campaign folder below the main folder is noted relative to it, as qzd.ini keeps it,
// another one whole; folders compare without regard to case.
//
// A generation in campaign C finding results R:
//   - no note (a first run): R is applied to C, as it always was;
//   - R differs from the noted results: a flight since the last generation flew that
//     generation's mission: R belongs to the noted last campaign and is applied when that
//     is C (else it waits for that campaign's next generation);
//   - R as noted: applied only when it belongs to C and has not been applied yet.
// The note the generation leaves says so, with C as the last campaign. It is written
// with the generation's other files, so a generation that stops leaves it as it was.
#pragma once

#include <optional>
#include <string>

namespace qzd {

struct Qzd;

struct FlightNote {
  std::string debrief = "none";  // platform::Digest of the debrief text, "none" when missing
  std::string events = "none";   // and of the event log
  std::string flown;             // the campaign that flew these results
  bool applied = false;          // whether they have been applied to it
  std::string last;              // the campaign of the last generation
};

// The note's text and back; a text that is no note gives nothing (treated as no note).
std::string FlightNoteText(const FlightNote& note);
std::optional<FlightNote> ParseFlightNote(const std::string& text);

// What a generation in `campaign` does with the results found (`found`: its debrief and
// events digests): whether it applies them, and the note it leaves.
struct FlightDecision {
  bool apply = true;
  FlightNote next;
};
FlightDecision DecideFlight(const std::optional<FlightNote>& note, const FlightNote& found,
                            const std::string& campaign);

// The generation's decision on the files as they are: reads the two results files and
// the note, decides, and writes the note it leaves (through q.host: with the
// generation's other changes). Returns whether the results are applied.
bool TakeFlightResults(Qzd& q);

}  // namespace qzd
