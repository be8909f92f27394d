// Tests of the squadron record layout.
#include "generator/squadrons/squadron_file.h"

#include <gtest/gtest.h>

#include "platform/failure.h"
#include "platform/textlines.h"
#include "testsupport/campaign_records_fixture.h"

namespace qzd {
namespace {

// Builds one squadron record of 18 lines with no blank after it. The roster line for slot 2 ends
// after "000 ", so its name is empty.
std::vector<std::string> Record(const std::string& number, const std::string& name) {
  return testsupport::SquadronRecordLines(
      {.number = std::stoi(number),
       .name = name,
       .later = "f6f",
       .roster = {"2 1 000 000 000 John Smith", "3 0 000 000 000 Bill Jones", "1 2 000 000 000 ",
                  "0 0 000 000 000 Al Brown", "4 1 000 000 000 Ed Gray", "2 1 000 000 000 Tom Hill",
                  "2 1 000 000 000 Sam Ray", "2 1 000 000 000 Joe Dunn"},
       .blank_after = false});
}

// The nine lines that SplitSquadronFile takes, by position, as the player's record.
std::vector<std::string> Player() {
  return testsupport::SquadronRecordLines({.name = "VMF-223", .planes = "6", .blank_after = false});
}

std::vector<std::string> Concat(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

TEST(RosterLine, ReadsFixedPositionsAndWritesTheCanonicalForm) {
  // Skill at character 1, aggression at 3, the name from 17 on. The fields "123 456 789" are
  // dropped and written back as zeros.
  const PilotSlot p = ParseRosterLine("3 1 123 456 789 Jack O'Neil ");
  EXPECT_EQ(p.skill, 3);
  EXPECT_EQ(p.aggression, 1);
  EXPECT_EQ(p.name, "Jack O'Neil ");  // the name is kept as it stands
  EXPECT_EQ(RosterLine(p), "3 1 000 000 000 Jack O'Neil ");
  EXPECT_EQ(RosterLine(ParseRosterLine("2 0 000 000 000 ")), "2 0 000 000 000 ");
  // A line shorter than 17 characters gives an empty name instead of failing.
  EXPECT_EQ(ParseRosterLine("2 0").name, "");
}

TEST(RosterLine, BadDigitsAndMissingLinesFailWithTheConversionMessage) {
  try {
    ParseRosterLine("x 1 000 000 000 A");
    FAIL();
  } catch (const platform::Failure& f) {
    EXPECT_STREQ(f.what(), "'x' is not a valid integer value");
  }
  try {
    ParseRosterLine("");  // a record cut short by the end of the file
    FAIL();
  } catch (const platform::Failure& f) {
    EXPECT_STREQ(f.what(), "'' is not a valid integer value");
  }
}

TEST(SquadronRecordFields, AreTakenAtTheirPositions) {
  SquadronFile f = SplitSquadronFile(Concat({Player(), {""}, Record("0", "VF-3")}));
  const PlayerRecord& p = f.player;
  EXPECT_EQ(p.Name(), "VMF-223");
  EXPECT_EQ(p.CountryNumber(), 3);
  EXPECT_EQ(p.Aircraft(), "f4f");
  EXPECT_EQ(p.UpdateDate().day, 15);
  EXPECT_EQ(p.UpdateDate().month, 3);
  EXPECT_EQ(p.UpdateDate().year, 1943);
  EXPECT_TRUE(p.HasNoLaterAircraft());
  EXPECT_EQ(p.Base(), "Henderson");
  EXPECT_EQ(p.SkillText(), "2");
  EXPECT_EQ(p.Planes(), 6);

  ASSERT_EQ(f.squadrons.size(), 1u);
  const SquadronRecord& r = f.squadrons[0];
  EXPECT_EQ(r.Name(), "VF-3");
  EXPECT_EQ(r.StartDate(), "01/08/1942");
  EXPECT_EQ(r.AllegianceLine(), "allegiance=3");
  EXPECT_EQ(r.CountryNumber(), 3);
  EXPECT_EQ(r.Aircraft(), "f4f");
  EXPECT_FALSE(r.HasNoLaterAircraft());
  EXPECT_EQ(r.LaterAircraft(), "f6f");
  EXPECT_EQ(r.Base(), "Henderson");
  EXPECT_EQ(r.Skill(), 2);
  EXPECT_EQ(r.Planes(), 5);
  EXPECT_EQ(r.first_line, 10u);

  // Player's name: characters 6 to 35, trimmed; squadron names stay as they stand.
  f.player.lines[PlayerRecord::kName] = "name=  >+  Long Squadron Name That Goes On Past Thirty";
  // Characters 6 to 35 are "  >+  Long Squadron Name That ", exactly 30 characters. Trim removes
  // only the outer blanks.
  EXPECT_EQ(f.player.Name(), ">+  Long Squadron Name That");
  f.squadrons[0].lines[SquadronRecord::kName] = "name= VF-3 ";
  EXPECT_EQ(f.squadrons[0].Name(), " VF-3 ");
  // Player's planes: characters 8 to 10, blanks removed; a squadron's: 8 and 9.
  f.player.lines[PlayerRecord::kPlanes] = "planes= 7 ";
  EXPECT_EQ(f.player.Planes(), 7);
  f.squadrons[0].lines[SquadronRecord::kPlanes] = "planes=125";
  // Only characters 8 and 9 are read, so the third digit is lost.
  EXPECT_EQ(f.squadrons[0].Planes(), 12);
  // The later aircraft: lower case, and "none" is tested case-sensitively.
  f.squadrons[0].lines[SquadronRecord::kLaterAircraft] = "type_id=  P-38F  ";
  EXPECT_EQ(f.squadrons[0].LaterAircraft(), "p-38f");
  f.squadrons[0].lines[SquadronRecord::kLaterAircraft] = "type_id=None";
  EXPECT_FALSE(f.squadrons[0].HasNoLaterAircraft());
}

TEST(SplitSquadronFile, WritesTheCanonicalFileBackByteForByte) {
  // Input already in the written layout (player, blank, then each record followed by a blank)
  // comes back unchanged.
  const auto lines = Concat({Player(), {""}, Record("0", "VF-3"), {""}, Record("1", "VF-5"), {""}});
  EXPECT_EQ(SquadronFileLines(SplitSquadronFile(lines)), lines);
}

TEST(SplitSquadronFile, DropsLinesBetweenRecords) {
  const auto lines =
      Concat({Player(), {"", "; a comment", ""}, Record("0", "VF-3"), {"", "", "junk"}, Record("1", "VF-5")});
  const SquadronFile f = SplitSquadronFile(lines);
  ASSERT_EQ(f.squadrons.size(), 2u);
  EXPECT_EQ(f.squadrons[1].Name(), "VF-5");
  const auto written = SquadronFileLines(f);
  // The comment, the extra blanks and "junk" are gone, and exactly one blank follows each record.
  EXPECT_EQ(written, Concat({Player(), {""}, Record("0", "VF-3"), {""}, Record("1", "VF-5"), {""}}));
}

TEST(SplitSquadronFile, AHeaderRightAfterARecordOrThePlayerStartsTheNextRecord) {
  // No empty line after the player's record, nor after the first squadron's roster.
  const auto lines = Concat({Player(), Record("0", "VF-3"), Record("1", "VF-5"), Record("2", "VF-6")});
  const SquadronFile f = SplitSquadronFile(lines);
  ASSERT_EQ(f.squadrons.size(), 3u);
  EXPECT_EQ(f.squadrons[0].Name(), "VF-3");
  EXPECT_EQ(f.squadrons[1].Name(), "VF-5");
  EXPECT_EQ(f.squadrons[2].Name(), "VF-6");
  // With no blanks, record 1 starts at 9 + 18 = 27.
  EXPECT_EQ(f.squadrons[1].first_line, 27u);
  EXPECT_EQ(SquadronFileLines(f),
            Concat({Player(), {""}, Record("0", "VF-3"), {""}, Record("1", "VF-5"), {""}, Record("2", "VF-6"), {""}}));
}

TEST(SplitSquadronFile, ARecordCutShortReadsItsMissingLinesAsEmpty) {
  auto lines = Concat({Player(), {""}, Record("0", "VF-3")});
  // This drops the last three roster lines (slots 5 to 7), which LineAt then reads as empty.
  lines.resize(lines.size() - 3);
  const SquadronFile f = SplitSquadronFile(lines);
  ASSERT_EQ(f.squadrons.size(), 1u);
  EXPECT_EQ(f.squadrons[0].roster[4], "4 1 000 000 000 Ed Gray");
  EXPECT_EQ(f.squadrons[0].roster[5], "");
  // An empty roster line fails on its skill digit.
  EXPECT_THROW(ParseRosterLine(f.squadrons[0].roster[7]), platform::Failure);

  // With no input, all nine player lines read as empty and no header is found.
  const SquadronFile empty = SplitSquadronFile({});
  EXPECT_TRUE(empty.squadrons.empty());
  EXPECT_EQ(empty.player.lines[0], "");
}

}  // namespace
}  // namespace qzd
