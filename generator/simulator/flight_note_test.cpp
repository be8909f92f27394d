// The flight note: which generation takes a flight's results, and the note it leaves.
#include "generator/simulator/flight_note.h"

#include <gtest/gtest.h>

namespace qzd {
namespace {

// Builds a note whose debrief and events digests are both `results`, so one string stands for the
// pair of results files.
FlightNote Note(const std::string& results, const std::string& flown, bool applied, const std::string& last) {
  return FlightNote{results, results, flown, applied, last};
}

// Each case gives the note left by the last generation (or none), the results found and the
// current campaign, and expects the decision and the note left behind.
TEST(FlightNote, EachFlightIsTakenOnceByTheCampaignThatFlewIt) {
  const std::string a = "qzd_campaign/Guadalcanal", b = "qzd_campaign/Cactus";
  struct Case {
    const char* what;
    std::optional<FlightNote> note;
    std::string found;  // the results found
    std::string campaign;
    bool apply;
    FlightNote next;
  };
  const Case cases[] = {
      {"no note: a first run takes what it finds", std::nullopt, "R1", a, true, Note("R1", a, true, a)},
      {"the same results, taken: nothing again", Note("R1", a, true, a), "R1", a, false, Note("R1", a, true, a)},
      {"the same results in another campaign: not its flight", Note("R1", a, true, a), "R1", b, false,
       Note("R1", a, true, b)},
      {"a new flight of the last campaign's mission", Note("R1", a, true, a), "R2", a, true, Note("R2", a, true, a)},
      {"a new flight, another campaign chosen since: it waits", Note("R1", a, true, a), "R2", b, false,
       Note("R2", a, false, b)},
      {"that flight's own campaign then takes it", Note("R2", a, false, b), "R2", a, true, Note("R2", a, true, a)},
      {"and no other one", Note("R2", a, false, b), "R2", b, false, Note("R2", a, false, b)},
      {"folders compare without regard to case", Note("R1", a, false, b), "R1", "QZD_CAMPAIGN/guadalcanal", true,
       Note("R1", a, true, "QZD_CAMPAIGN/guadalcanal")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The found note carries only the digests; DecideFlight fills in flown, applied and last
    // itself.
    const FlightDecision d = DecideFlight(c.note, Note(c.found, "", false, ""), c.campaign);
    EXPECT_EQ(d.apply, c.apply);
    // Comparing the texts compares all five fields at once.
    EXPECT_EQ(FlightNoteText(d.next), FlightNoteText(c.next));
  }
}

TEST(FlightNote, TextAndBack) {
  const FlightNote note{"12 00ff", "none", "qzd_campaign/Cactus", true, "/elsewhere/qzd_camp"};
  // Each of the five lines, the last included, ends in a carriage return and line feed.
  EXPECT_EQ(FlightNoteText(note),
            "debrief=12 00ff\r\nevents=none\r\nflown=qzd_campaign/Cactus\r\napplied=True\r\n"
            "last=/elsewhere/qzd_camp\r\n");
  const std::optional<FlightNote> back = ParseFlightNote(FlightNoteText(note));
  ASSERT_TRUE(back);
  // The round trip keeps every field; the texts below fail because lines are missing or because
  // the keys are out of order, each key being looked for on its own line.
  EXPECT_EQ(FlightNoteText(*back), FlightNoteText(note));
  // Anything else is no note (the next generation then takes what it finds).
  for (const char* text : {"", "debrief=1\r\n", "events=1\r\ndebrief=1\r\nflown=\r\napplied=True\r\nlast=\r\n"})
    EXPECT_FALSE(ParseFlightNote(text)) << text;
}

}  // namespace
}  // namespace qzd
