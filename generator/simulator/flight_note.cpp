// Which flight's results the campaigns have taken: the note and the decision.
#include "generator/simulator/flight_note.h"

#include <vector>

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "platform/digest.h"
#include "platform/file_names.h"
#include "platform/textlines.h"

namespace qzd {

namespace {

constexpr const char* kNone = "none";

bool SameCampaign(const std::string& a, const std::string& b) { return LowerCase(a) == LowerCase(b); }

// The value after `key` of the line at `index`, or nothing when that line is not so keyed.
std::optional<std::string> Value(const std::vector<std::string>& lines, std::size_t index, const std::string& key) {
  if (index >= lines.size() || !StartsWith(lines[index], key)) return std::nullopt;
  return lines[index].substr(key.size());
}

// The digest of a results file's lines (read once with the generation's other readers of
// it), "none" when there is no such file.
std::string DigestOf(Qzd& q, const std::string& name) {
  const std::string path = q.settings.MainFile(name);
  return q.host.FileExists(path) ? platform::Digest(platform::JoinLines(*q.steady_files.Read(q.host, path))) : kNone;
}

// The campaign folder as the note keeps it: as qzd.ini keeps a folder chosen (relative to
// the main folder below it), whichever form qzd.ini holds now.
std::string NotedCampaign(const Qzd& q) {
  return StoredBelowMainFolder(q.settings, q.host.Resolve(q.settings.CampaignFolder()));
}

}  // namespace

std::string FlightNoteText(const FlightNote& note) {
  return platform::JoinLines({"debrief=" + note.debrief, "events=" + note.events, "flown=" + note.flown,
                              std::string("applied=") + (note.applied ? "True" : "False"), "last=" + note.last});
}

std::optional<FlightNote> ParseFlightNote(const std::string& text) {
  const std::vector<std::string> lines = platform::SplitLines(text);
  const auto debrief = Value(lines, 0, "debrief=");
  const auto events = Value(lines, 1, "events=");
  const auto flown = Value(lines, 2, "flown=");
  const auto applied = Value(lines, 3, "applied=");
  const auto last = Value(lines, 4, "last=");
  if (!debrief || !events || !flown || !applied || !last) return std::nullopt;
  return FlightNote{*debrief, *events, *flown, *applied == "True", *last};
}

FlightDecision DecideFlight(const std::optional<FlightNote>& note, const FlightNote& found,
                            const std::string& campaign) {
  FlightDecision d;
  d.next = found;
  d.next.last = campaign;
  if (!note) {
    d.apply = true;
    d.next.flown = campaign;
    d.next.applied = true;
  } else if (found.debrief != note->debrief || found.events != note->events) {
    // A flight since the last generation: it flew that generation's mission.
    d.apply = SameCampaign(note->last, campaign);
    d.next.flown = note->last;
    d.next.applied = d.apply;
  } else {
    d.apply = SameCampaign(note->flown, campaign) && !note->applied;
    d.next.flown = note->flown;
    d.next.applied = note->applied || d.apply;
  }
  return d;
}

bool TakeFlightResults(Qzd& q) {
  const std::string note_file = q.settings.MainFile(files::kFlightNote);
  FlightNote found;
  found.debrief = DigestOf(q, files::kDebrief);
  found.events = DigestOf(q, files::kEventLog);
  std::optional<FlightNote> note;
  if (q.host.FileExists(note_file)) note = ParseFlightNote(q.host.ReadFile(note_file));
  const FlightDecision d = DecideFlight(note, found, NotedCampaign(q));
  const std::string text = FlightNoteText(d.next);
  if (!note || FlightNoteText(*note) != text) q.host.WriteFile(note_file, text);
  return d.apply;
}

}  // namespace qzd
