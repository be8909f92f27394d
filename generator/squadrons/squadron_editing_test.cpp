// Tests of the squadron editor's record logic on the sample campaign.
#include "generator/squadrons/squadron_editing.h"

#include <gtest/gtest.h>

#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/simulator/nations.h"
#include "platform/file_names.h"
#include "platform/textlines.h"
#include "testsupport/failure_of.h"
#include "testsupport/sample_folder_fixture.h"

namespace qzd {
namespace {

using testsupport::FailureOf;

// The editor on the sample campaign (date 01/10/1942 08:00, side South, front at
// S8* 50.00'), with a squadron file of two records written by the test.
class SquadronEditingTest : public SampleFolderTest {
 protected:
  // Each test starts from the same known state. CountryCfg runs before any opening, and the
  // alliance test runs it again after changing the country file, so the nation names and numbers
  // come from that file. The seed is fixed, so any random draw in the campaign step repeats from
  // run to run. squadrons.qzd is overwritten with the three records below, whatever the sample
  // folder held.
  SquadronEditingTest() {
    CountryCfg(q);
    q.random.set_seed(7);
    WriteSquadrons(kTwoRecords);
  }

  static constexpr const char* kTwoRecords =
      "[player squadron]\r\n"
      "name=VMF-223\r\n"
      "allegiance=3\r\n"
      "type_id=F4F4\r\n"
      "update=15/03/1943\r\n"
      "type_id=none\r\n"
      "base=Henderson\r\n"
      "skill=2\r\n"
      "planes=6\r\n"
      "\r\n"
      "[squadron.0]\r\n"
      "name=Tainan Kokutai\r\n"
      "startdt=01/08/1942\r\n"
      "allegiance=4\r\n"
      "type_id=a6m2\r\n"
      "update=01/01/1943\r\n"
      "type_id=none\r\n"
      "base=Rabaul\r\n"
      "skill=3\r\n"
      "planes=5\r\n"
      "3 1 000 000 000 Saburo Sakai\r\n"
      "3 2 000 000 000 Toshio Kimura\r\n"
      "2 1 000 000 000 Kazuo Ota\r\n"
      "2 1 000 000 000 Minoru Kato\r\n"
      "2 1 000 000 000 Jiro Sasaki\r\n"
      "2 0 000 000 000 Isamu Endo\r\n"
      "1 1 000 000 000 Hideo Ogawa\r\n"
      "1 1 000 000 000 Goro Tanabe\r\n"
      "\r\n"
      "[squadron.1]\r\n"
      "name=4th Kokutai\r\n"
      "startdt=20/08/1942\r\n"
      "allegiance=4\r\n"
      "type_id=g4m1\r\n"
      "update=01/01/1943\r\n"
      "type_id=none\r\n"
      "base=Rabaul\r\n"
      "skill=2\r\n"
      "planes=7\r\n"
      "2 1 000 000 000 Shigeru Ikeda\r\n"
      "2 1 000 000 000 Masao Kondo\r\n"
      "2 0 000 000 000 Tetsuo Mori\r\n"
      "2 1 000 000 000 Yukio Inoue\r\n"
      "1 0 000 000 000 Hiroshi Wada\r\n"
      "1 1 000 000 000 Noboru Ueda\r\n"
      "1 0 000 000 000 Akira Goto\r\n"
      "1 1 000 000 000 Susumu Yagi\r\n"
      "\r\n";

  // Both helpers go through the host and the campaign folder, so a test can read back exactly the
  // bytes a save wrote, or plant broken ones before a load.
  std::string File(const std::string& name) { return host->ReadFile(q.settings.CampaignFile(name)); }
  void WriteSquadrons(const std::string& bytes) { host->WriteFile(q.settings.CampaignFile("squadrons.qzd"), bytes); }

  // Runs the two opening calls in the order the window needs. Building the airfield list is left
  // out, so FinishOpening follows OpenSquadronEditor directly and the opened flag is set.
  void Open() {
    OpenSquadronEditor(q, e, f);
    FinishOpening(e);
  }
  // Only the Squadron ID text changes. Every other field keeps whatever it showed before, and a
  // new record relies on that for its aircraft and airfield.
  void Load(const std::string& squadron) {
    f.squadron = squadron;
    LoadSquadronRecord(q, e, f);
  }

  // Shared by every call in a test, so state passes from Open to Load to Save as it does in the
  // window.
  SquadronEditing e;
  SquadronFields f;
};

// A number is matched as text, not as a value. "1", " 3", "13" and "" all give January, and every
// one of them maps back to "01". Names are case-sensitive, so "january" and " March" also come
// back as "01".
TEST(MonthNames, GetMonthAndUnGetMonthCompareExactly) {
  const struct {
    std::string number, name, back;
  } cases[] = {
      {"01", "January", "01"}, {"02", "February", "02"}, {"09", "September", "09"}, {"12", "December", "12"},
      {"13", "January", "01"}, {"1", "January", "01"},   {" 3", "January", "01"},   {"", "January", "01"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetMonth(c.number), c.name) << c.number;
    EXPECT_EQ(UnGetMonth(c.name), c.back) << c.name;
  }
  for (const char* odd : {"january", "JANUARY", "Mar", " March", ""}) EXPECT_EQ(UnGetMonth(odd), "01") << odd;
  EXPECT_EQ(UnGetMonth("March"), "03");
}

// 32 items are the player's plus Squadron.0 to Squadron.30. The 22 years are 1914-1919 (six)
// followed by 1938-1953 (sixteen), so the gap falls between index 5 and index 6.
TEST(EditorLists, SquadronIdsSkillsDaysAndYears) {
  const std::vector<std::string> ids = SquadronIdItems();
  ASSERT_EQ(ids.size(), 32u);
  EXPECT_EQ(ids.front(), "Player Squadron");
  EXPECT_EQ(ids[1], "Squadron.0");
  EXPECT_EQ(ids.back(), "Squadron.30");
  EXPECT_EQ(SkillNames(), (std::vector<std::string>{"Novice", "Average", "Experienced", "Veteran", "Ace"}));
  EXPECT_EQ(MonthNames().size(), 12u);
  const std::vector<std::string> days = DayItems();
  EXPECT_EQ(days.size(), 28u);
  EXPECT_EQ(days.front(), "01");
  EXPECT_EQ(days.back(), "28");
  const std::vector<std::string> years = YearItems();
  ASSERT_EQ(years.size(), 22u);
  EXPECT_EQ(years[5], "1919");
  EXPECT_EQ(years[6], "1938");
  EXPECT_EQ(years.back(), "1953");
}

// campaign.qzd is read before the opening, so equal bytes afterwards show the campaign step did
// not write it.
TEST_F(SquadronEditingTest, OpeningLoadsThePlayerRecordAndTheCampaignWithoutWritingIt) {
  const std::string campaign = File("campaign.qzd");
  Open();
  EXPECT_EQ(File("campaign.qzd"), campaign);
  EXPECT_EQ(File("squadrons.qzd"), kTwoRecords);
  EXPECT_TRUE(q.campaign.editor_open);

  EXPECT_EQ(f.squadron, "Player Squadron");
  EXPECT_EQ(f.name, "VMF-223");
  EXPECT_EQ(f.nation, "United States");
  EXPECT_EQ(e.country, 3);
  // The file holds "F4F4", but the field shows it in lower case.
  EXPECT_EQ(f.aircraft, "f4f4");
  EXPECT_EQ(f.later_aircraft, "none");
  EXPECT_EQ(f.replacement.month, "March");
  EXPECT_EQ(f.replacement.day, "15");
  EXPECT_EQ(f.replacement.year, "1943");
  EXPECT_EQ(f.airfield, "Henderson");
  // skill=2 picks the third of the skill names.
  EXPECT_EQ(f.skill, "Experienced");
  EXPECT_TRUE(f.player_fields);
  EXPECT_EQ(f.date_label, "Campaign Current Date");
  // The player record is the file's first record, so the leading text is just its header line.
  EXPECT_EQ(e.leading, "[player squadron]\r\n");
  // find locates the CR LF that ends planes=6 and the empty line after it. Skipping 2 characters
  // starts the trailing text at that empty line, so the planes= line belongs to neither text.
  EXPECT_EQ(e.trailing, std::string(kTwoRecords).substr(std::string(kTwoRecords).find("\r\n\r\n") + 2));

  // The campaign step's values: the date it computed for the next mission, the stored
  // end date and the side word.
  EXPECT_EQ(f.side, "South");
  // The day comes from the campaign's date line because the step computes the next mission's date
  // there. Month and year stay October 1942.
  EXPECT_EQ(f.current.day + "/" + f.current.month + "/" + f.current.year,
            q.campaign.date_line.substr(5, 2) + "/October/1942");
  // Stored as 09/02/1943; shown as day text, month name and year.
  EXPECT_EQ(f.end.day + " " + f.end.month + " " + f.end.year, "09 February 1943");
  EXPECT_EQ(e.front_pos, q.campaign.front_pos);
  // The fixed coordinates are the waypoints' longitudes, because this campaign's side runs
  // north-south.
  EXPECT_EQ(e.fixed0, "E156* 0.00'");
  EXPECT_EQ(e.fixed1, "E162* 0.00'");
}

// Squadron.1 is the last record, so its roster runs to the end of the file.
TEST_F(SquadronEditingTest, LoadingAnotherRecordSplitsTheFileAroundIt) {
  Open();
  Load("Squadron.1");
  EXPECT_FALSE(e.player);
  EXPECT_FALSE(f.player_fields);
  EXPECT_EQ(f.date_label, "Squadron Activation Date");
  EXPECT_EQ(f.name, "4th Kokutai");
  // Built from startdt=20/08/1942: characters are split into day, month number (mapped to a name)
  // and year.
  EXPECT_EQ(f.activation.day + " " + f.activation.month + " " + f.activation.year, "20 August 1942");
  EXPECT_EQ(f.nation, "Japan");
  EXPECT_EQ(f.aircraft, "g4m1");
  EXPECT_EQ(f.airfield, "Rabaul");
  EXPECT_EQ(f.skill, "Experienced");
  const std::string file = kTwoRecords;
  const std::size_t header = file.find("[squadron.1]\r\n");
  // The leading text ends after the header: 12 characters of "[squadron.1]" plus CR LF make 14.
  EXPECT_EQ(e.leading, file.substr(0, header + 14));
  // The trailing text starts at the first pilot line, right after planes=7.
  EXPECT_EQ(e.trailing, file.substr(file.find("2 1 000 000 000 Shigeru")));
}

// Saving with the loaded nation keeps the roster. Only the lines from name= to planes= are
// replaced: "Veteran" is written as skill=3, each date is written day/month/year (June 05 1943
// becomes update=05/06/1943), and planes=5 becomes planes=8.
TEST_F(SquadronEditingTest, SavingTheRecordWritesItsLinesAndPlanes8AndKeepsTheRest) {
  Open();
  Load("Squadron.0");
  f.name = "Tainan Kokutai (2)";
  f.skill = "Veteran";
  f.aircraft = "a6m3";
  f.later_aircraft = "a6m5";
  f.replacement = {"June", "05", "1943"};
  f.activation = {"July", "07", "1942"};
  f.airfield = "Buin";
  SaveSquadronRecord(q, e, f);
  std::string expected = kTwoRecords;
  const std::size_t from = expected.find("name=Tainan");
  const std::size_t to = expected.find("3 1 000 000 000 Saburo");
  expected.replace(from, to - from,
                   "name=Tainan Kokutai (2)\r\nstartdt=07/07/1942\r\nallegiance=4\r\ntype_id=a6m3\r\n"
                   "update=05/06/1943\r\ntype_id=a6m5\r\nbase=Buin\r\nskill=3\r\nplanes=8\r\n");
  EXPECT_EQ(File("squadrons.qzd"), expected);

  // The state is kept: saving again writes the same file.
  SaveSquadronRecord(q, e, f);
  EXPECT_EQ(File("squadrons.qzd"), expected);
}

// "Expert" is no skill name, so the loaded skill digit 3 is written. "Atlantis" names no nation,
// so country 4 is kept. Since the nation did not change, the pilot lines still follow planes=8.
TEST_F(SquadronEditingTest, SkillAndNationTextsThatNameNothingKeepWhatWasLoaded) {
  Open();
  Load("Squadron.0");
  f.skill = "Expert";
  f.nation = "Atlantis";
  SaveSquadronRecord(q, e, f);
  const std::string saved = File("squadrons.qzd");
  EXPECT_NE(saved.find("allegiance=4\r\ntype_id=a6m2"), std::string::npos);
  EXPECT_NE(saved.find("skill=3\r\nplanes=8\r\n3 1 000"), std::string::npos);
}

// A nation the country file names but puts in no alliance is listed in the nation box; saved,
// the record could not be loaded again (and a player's would stop every generation).
TEST_F(SquadronEditingTest, ANationInNoAllianceIsRefused) {
  // Appends a country section with a name and no alliance line, then rereads the country file so
  // the nation can be chosen.
  const std::string country_file = q.settings.MainFile(files::kCountry);
  host->WriteFile(country_file, host->ReadFile(country_file) + "\r\n[country.5]\r\nname=Sweden\r\n");
  CountryCfg(q);
  Open();
  Load("Squadron.0");
  const std::string squadrons = File("squadrons.qzd");
  f.nation = "Sweden";
  // The refused save writes nothing; squadrons.qzd keeps its bytes.
  EXPECT_EQ(FailureOf([&] { SaveSquadronRecord(q, e, f); }),
            "The Squadron Allegiance has no alliance: \"Sweden\" is in no alliance of the Country.cfg file.");
  EXPECT_EQ(File("squadrons.qzd"), squadrons);
  // In the sample country file Italy is number 6. Its save also changes the nation, so the roster
  // is replaced; only the allegiance line is checked here.
  f.nation = "Italy";  // allied: saved
  SaveSquadronRecord(q, e, f);
  EXPECT_NE(File("squadrons.qzd").find("allegiance=6\r\ntype_id=a6m2"), std::string::npos);
}

// For the player record, campaign.qzd is written whole. The time is 00:00 whatever was stored, a
// day typed as "3" is written "03", and each waypoint is the front position as the opening moved
// it, followed by one fixed longitude.
TEST_F(SquadronEditingTest, SavingThePlayerRecordWritesCampaignQzdWithTheFrontAsMovedOnOpening) {
  Open();
  const std::string front = e.front_pos;
  f.current = {"November", "3", "1942"};
  f.end = {"March", "28", "1943"};
  SaveSquadronRecord(q, e, f);
  EXPECT_EQ(File("campaign.qzd"),
            "time=00:00\r\ndate=03/11/1942\r\nend_date=28/03/1943\r\nside=South\r\n\r\n"
            "[frontline.0]\r\nwaypoint.0=" +
                front + ",E156* 0.00'\r\nwaypoint.1=" + front + ",E162* 0.00'\r\n\r\n");
  // The player record is written without startdt= and with planes=8. Its trailing text then
  // follows, starting with the empty line.
  EXPECT_TRUE(
      File("squadrons.qzd")
          .starts_with("[player squadron]\r\nname=VMF-223\r\nallegiance=3\r\ntype_id=f4f4\r\nupdate=15/03/1943\r\n"
                       "type_id=none\r\nbase=Henderson\r\nskill=2\r\nplanes=8\r\n\r\n[squadron.0]\r\nname=Taina"));

  // The side flipped by a click on the side field.
  FlipSide(e, f);
  EXPECT_EQ(f.side, "North");
  SaveSquadronRecord(q, e, f);
  EXPECT_NE(File("campaign.qzd").find("side=North\r\n"), std::string::npos);
}

// With side=West the campaign is east-west. The moved front is a longitude, so each waypoint is
// written as its fixed latitude, a comma and then the front.
TEST_F(SquadronEditingTest, EastWestCampaignWritesTheFixedLatitudeFirst) {
  host->WriteFile(q.settings.CampaignFile("campaign.qzd"),
                  "time=08:00\r\ndate=01/10/1942\r\nend_date=09/02/1943\r\nside=West\r\n\r\n[frontline.0]\r\n"
                  "waypoint.0=S8* 50.00',E156* 0.00'\r\nwaypoint.1=S9* 10.00',E162* 0.00'\r\n\r\n");
  Open();
  const std::string front = e.front_pos;
  // Checks that the moved front is a longitude, which the waypoint order below depends on.
  ASSERT_EQ(front.substr(0, 1), "E");
  FlipSide(e, f);
  SaveSquadronRecord(q, e, f);
  const std::string written = File("campaign.qzd");
  EXPECT_NE(written.find("side=East\r\n\r\n[frontline.0]\r\nwaypoint.0=S8* 50.00'," + front +
                         "\r\nwaypoint.1=S9* 10.00'," + front + "\r\n\r\n"),
            std::string::npos)
      << written;
}

// The typed text is lowered and its blanks removed before matching, so "NORTH", " south" and "No
// rth" all flip. A word of the other orientation, an unknown word or an empty text is left as
// typed.
TEST_F(SquadronEditingTest, SideFlipsOnlyWithinTheCampaignsOrientation) {
  const struct {
    std::string orientation, typed, side;
  } cases[] = {
      {"NS", "North", "South"},  {"NS", "NORTH", "South"}, {"NS", "North ", "South"}, {"NS", " south", "North"},
      {"NS", "No rth", "South"}, {"NS", "East", "East"},   {"NS", "west", "west"},    {"NS", "up", "up"},
      {"EW", "East", "West"},    {"EW", "wEsT", "East"},   {"EW", "North", "North"},  {"EW", "", ""},
  };
  for (const auto& c : cases) {
    SquadronEditing state;
    state.orientation = c.orientation;
    state.side_word = "Kept";
    SquadronFields fields;
    fields.side = c.typed;
    FlipSide(state, fields);
    EXPECT_EQ(fields.side, c.side) << c.orientation << " " << c.typed;
    // "Kept" is a marker. The side word changes exactly when the field text changes, and then
    // takes the same capitalised word.
    EXPECT_EQ(state.side_word, c.side == c.typed ? "Kept" : c.side) << c.orientation << " " << c.typed;
  }
}

// Squadron.7 has no header in the file, so the next free number after the last record, 2, is
// prepared instead. Name and ID become "Squadron.2", the nation Britain, the skill Novice, and the
// later aircraft "none".
TEST_F(SquadronEditingTest, AMissingRecordIsPreparedAfterTheLastOneAndSavedWithADefaultRoster) {
  Open();
  Load("Squadron.7");
  EXPECT_EQ(f.squadron, "Squadron.2");
  EXPECT_EQ(f.name, "Squadron.2");
  EXPECT_EQ(f.later_aircraft, "none");
  EXPECT_EQ(f.nation, "Britain");
  EXPECT_EQ(f.skill, "Novice");
  EXPECT_EQ(f.aircraft, "f4f4");       // as shown before
  EXPECT_EQ(f.airfield, "Henderson");  // likewise
  EXPECT_FALSE(f.player_fields);
  EXPECT_EQ(q.face.trace[1], "2");
  SaveSquadronRecord(q, e, f);
  const std::string roster =
      "0 0 000 000 000\r\n0 0 000 000 000\r\n0 0 000 000 000\r\n0 0 000 000 000\r\n"
      "0 0 000 000 000\r\n0 0 000 000 000\r\n0 0 000 000 000\r\n0 0 000 000 000\r\n";
  // The new record is added after the whole file, with an empty line before its header. Its dates
  // are 01/01/1939, Britain is written as allegiance=1, and eight unnamed pilots and an empty line
  // follow planes=8.
  EXPECT_EQ(File("squadrons.qzd"), std::string(kTwoRecords) +
                                       "\r\n[squadron.2]\r\nname=Squadron.2\r\nstartdt=01/01/1939\r\n"
                                       "allegiance=1\r\ntype_id=f4f4\r\nupdate=01/01/1939\r\ntype_id=none\r\n"
                                       "base=Henderson\r\nskill=0\r\nplanes=8\r\n" +
                                       roster + "\r\n");

  // Saved with another nation, the new record has the same roster.
  f.nation = "Australia";
  SaveSquadronRecord(q, e, f);
  EXPECT_NE(File("squadrons.qzd").find("allegiance=10\r\ntype_id=f4f4"), std::string::npos);
  EXPECT_TRUE(File("squadrons.qzd").ends_with("planes=8\r\n" + roster + "\r\n"));
}

// The roster belongs to the nation the record was loaded with: only a save that writes
// another nation replaces it, by eight unnamed pilots and an empty line, followed by the
// rest of the file trimmed at both ends. A text that names no nation keeps the loaded
// one, and the player's record keeps its trailing text.
TEST_F(SquadronEditingTest, TheRosterIsReplacedOnlyWhenTheSavedNationDiffersFromTheLoadedOne) {
  // The own roster is the trailing text of Squadron.0: everything from its first pilot line to the
  // end of the file.
  const std::string file = kTwoRecords;
  const std::string own_roster = file.substr(file.find("3 1 000 000 000 Saburo"));
  const std::string rest = file.substr(file.find("[squadron.1]"));
  // The replaced roster is followed by the rest of the file trimmed at both ends. Dropping 4
  // characters removes the final pilot line's CR LF and the closing empty line's CR LF.
  const std::string unnamed =
      "0 0 000 000 000\r\n0 0 000 000 000\r\n0 0 000 000 000\r\n0 0 000 000 000\r\n"
      "0 0 000 000 000\r\n0 0 000 000 000\r\n0 0 000 000 000\r\n0 0 000 000 000\r\n\r\n" +
      rest.substr(0, rest.size() - 4);
  // The player record has no roster; after its planes=8 comes the empty line, which starts 2
  // characters into the found text.
  const std::string player_rest = file.substr(file.find("\r\n\r\n[squadron.0]") + 2);
  const struct {
    std::string record;
    std::vector<std::string> saved_with;  // the nation box's text at each save, in turn
    std::string after_planes;             // what follows "planes=8" after the last save
  } cases[] = {
      {"Squadron.0", {"Japan"}, own_roster},
      {"Squadron.0", {""}, own_roster},
      {"Squadron.0", {"Ita"}, own_roster},
      {"Squadron.0", {"Unknown"}, own_roster},
      {"Squadron.0", {"Italy"}, unnamed},
      {"Squadron.0", {"Italy", "Germany"}, unnamed},
      // Saved again with its own nation, the record has its pilots back.
      {"Squadron.0", {"Italy", "Japan"}, own_roster},
      {"Player Squadron", {"Italy"}, player_rest},
  };
  // Opened once. Each case rewrites the file and reloads, which replaces the state left by the
  // previous case.
  Open();
  for (const auto& c : cases) {
    WriteSquadrons(kTwoRecords);
    Load(c.record);
    for (const std::string& nation : c.saved_with) {
      f.nation = nation;
      SaveSquadronRecord(q, e, f);
    }
    const std::string saved = File("squadrons.qzd");
    // Headers are matched in lower case, as the file stores them.
    const std::size_t record = saved.find("[" + LowerCase(c.record) + "]");
    ASSERT_NE(record, std::string::npos) << c.record;
    const std::size_t planes = saved.find("planes=8\r\n", record);
    ASSERT_NE(planes, std::string::npos) << c.record;
    // 10 is the length of "planes=8\r\n", so the comparison starts at the line after it.
    EXPECT_EQ(saved.substr(planes + 10), c.after_planes) << c.record << " " << c.saved_with.back();
  }
}

// Three ways to reach a save without a complete opening and load; each refused save leaves both
// files untouched.
TEST_F(SquadronEditingTest, SaveIsRefusedUntilOpeningAndLoadingHaveRunToTheirEnd) {
  const std::string refused =
      "The squadron record was not loaded completely, so it is not saved.  Open the editor again or choose the "
      "record in the Squadron ID box.";
  const std::string not_opened =
      "The squadron record is not saved, as the editor did not open completely.  Correct what stopped the opening, "
      "then open the editor again with Files > Edit.";
  const std::string campaign = File("campaign.qzd");
  // Never opened.
  EXPECT_EQ(FailureOf([&] { SaveSquadronRecord(q, e, f); }), not_opened);

  // An opening that fails in the campaign step; the refusal names the failure the
  // window kept.
  host->WriteFile(q.settings.CampaignFile("campaign.qzd"), "time=08:00\r\ndate=01/10/1942\r\nend_date=x\r\n");
  // The bad end_date stops the opening in its campaign step, so opened stays false.
  EXPECT_EQ(FailureOf([&] { Open(); }), "'x' is not a valid integer value");
  e.opening_failure = "'x' is not a valid integer value";
  EXPECT_EQ(FailureOf([&] { SaveSquadronRecord(q, e, f); }),
            not_opened + "  The opening stopped at: 'x' is not a valid integer value");
  EXPECT_EQ(File("squadrons.qzd"), kTwoRecords);

  // A load that stops at a nation of alliance 0.
  host->WriteFile(q.settings.CampaignFile("campaign.qzd"), campaign);
  // A good opening; the load below is what fails.
  Open();
  std::string bad = kTwoRecords;
  // 12 is the length of "allegiance=4", so only the digit changes. Country 0 has no alliance, and
  // the load stops.
  bad.replace(bad.find("allegiance=4"), 12, "allegiance=0");
  WriteSquadrons(bad);
  EXPECT_EQ(FailureOf([&] { Load("Squadron.0"); }),
            "The nation begin played by the player is not in the Country.cfg file.");
  EXPECT_EQ(FailureOf([&] { SaveSquadronRecord(q, e, f); }), refused);
  EXPECT_EQ(File("squadrons.qzd"), bad);

  // Loading another record completely allows saving again.
  Load("Squadron.1");
  SaveSquadronRecord(q, e, f);
  EXPECT_NE(File("squadrons.qzd").find("name=4th Kokutai\r\nstartdt=20/08/1942"), std::string::npos);
}

// A number field that is no number stops the loading with the conversion's message and
// names the file and the line of the field under it.
TEST_F(SquadronEditingTest, LoadFailuresOfNumberFields) {
  Open();
  const std::string place = "\nqzd_campaign/Guadalcanal/squadrons.qzd, line ";
  const struct {
    std::string from, to, shown;
  } cases[] = {
      {"allegiance=4", "allegiance=J", "'J' is not a valid integer value" + place + "14"},
      {"allegiance=4", "allegiance=77", "The nation begin played by the player is not in the Country.cfg file.\n"},
      {"startdt=01/08/1942", "startdt=1/8/1942", "'1/' is not a valid integer value" + place + "13"},
      {"update=01/01/1943", "update=01/01/19x3", "'19x3' is not a valid integer value" + place + "16"},
      {"planes=5", "planes=five", "'fiv' is not a valid integer value" + place + "20"},
      // A record cut short after its skill line: the planes line would be line 20.
      {"skill=3\r\nplanes=5\r\n", "skill=3\r\n", "'' is not a valid integer value" + place + "20"},
  };
  for (const auto& c : cases) {
    std::string file = kTwoRecords;
    file.replace(file.find(c.from), c.from.size(), c.to);
    // Removes everything after the shortened skill line, so the file ends where the planes line
    // would begin.
    if (c.to == "skill=3\r\n") file.erase(file.find(c.to) + c.to.size());
    WriteSquadrons(file);
    EXPECT_EQ(testsupport::FailureShown([&] { Load("Squadron.0"); }, tmp.At("sim")), c.shown) << c.to;
    // After every failed load the editor refuses to save.
    EXPECT_FALSE(e.loaded);
  }
  // Without squadrons.qzd the load fails before any line is read.
  host->DeleteFile(q.settings.CampaignFile("squadrons.qzd"));
  EXPECT_EQ(FailureOf([&] { Load("Squadron.0"); }), "File not found");
}

// squadrons.qzd whose lines end in a CR alone is refused by the opening and by the
// loading of a record with the campaign step's message, naming the file; a stray CR in a
// CR LF file is read as it stands.
TEST_F(SquadronEditingTest, ASquadronFileWhoseLinesEndInCrAloneIsRefused) {
  const std::string refusal =
      "squadrons.qzd has lines ended by a carriage return alone (CR without LF), as some editors save them: QZD "
      "reads such lines as one and finds none of the squadron records in them.\r\n"
      "Please save squadrons.qzd with CR LF line ends (as a Windows text file) and run again.\n"
      "qzd_campaign/Guadalcanal/squadrons.qzd";
  // Removes the LF of each CR LF. After the erase, the search resumes at the kept CR, which is now
  // followed by the next line's text, so each pair is visited once.
  std::string cr_only = kTwoRecords;
  for (std::size_t at = cr_only.find("\r\n"); at != std::string::npos; at = cr_only.find("\r\n", at))
    cr_only.erase(at + 1, 1);
  WriteSquadrons(cr_only);
  // Both the opening and a later load stop with the same message, and neither writes the file.
  EXPECT_EQ(testsupport::FailureShown([&] { Open(); }, tmp.At("sim")), refusal);
  EXPECT_EQ(testsupport::FailureShown([&] { Load("Squadron.1"); }, tmp.At("sim")), refusal);
  EXPECT_FALSE(e.loaded);
  EXPECT_EQ(File("squadrons.qzd"), cr_only);

  std::string stray = kTwoRecords;
  // Puts a lone CR inside the name after "4th", and the next line adds one at the end of the file.
  // Lines are split only at CR LF, so the CR stays in the name and the following fields still read
  // normally.
  stray.insert(stray.find("4th Kokutai") + 3, "\r");
  WriteSquadrons(stray + "\r");
  Open();
  Load("Squadron.1");
  EXPECT_TRUE(e.loaded);
  EXPECT_EQ(f.name, "4th\r Kokutai");
  EXPECT_EQ(f.airfield, "Rabaul");
}

// A stored campaign date with a day 29 to 31 opens the editor: the current date shown is
// the next mission's, rolled over into the next month.
TEST_F(SquadronEditingTest, ACampaignDayPast28OpensOnTheNextMonth) {
  std::string campaign = File("campaign.qzd");
  const std::size_t date = campaign.find("date=");
  ASSERT_NE(date, std::string::npos);
  // 15 is the length of "date=30/10/1942", so only the stored date is replaced.
  campaign.replace(date, 15, "date=30/10/1942");
  host->WriteFile(q.settings.CampaignFile("campaign.qzd"), campaign);
  Open();
  // Day 30 of October is followed by the next mission's date, which rolls over to 01 November. The
  // file is still not written.
  EXPECT_EQ(f.current.day, "01");
  EXPECT_EQ(f.current.month, "November");
  EXPECT_EQ(f.current.year, "1942");
  EXPECT_EQ(File("campaign.qzd"), campaign);
}

// The player record is loaded, so the replacement, current and end dates are all checked. A day of
// 29 to 31 is refused even where the calendar has it. A one-digit day is accepted and written with
// a leading zero.
TEST_F(SquadronEditingTest, ATypedDateIsSavedOnlyWithADayFrom1To28AndAYearOfTheYearList) {
  Open();
  const std::string squadrons = File("squadrons.qzd");
  const std::string campaign = File("campaign.qzd");
  const struct {
    EditorDate SquadronFields::*date;
    EditorDate typed;
    std::string message;  // "" when saved
    std::string written;
  } cases[] = {
      {&SquadronFields::replacement, {"May", "7", "1943"}, "", "update=07/05/1943"},
      {&SquadronFields::replacement, {"May", "28", "1943"}, "", "update=28/05/1943"},
      {&SquadronFields::replacement,
       {"May", "29", "1943"},
       "The Aircraft Replacement Date has no valid day: \"29\" is not a day from 01 to 28.",
       ""},
      {&SquadronFields::replacement,
       {"May", "00", "1943"},
       "The Aircraft Replacement Date has no valid day: \"00\" is not a day from 01 to 28.",
       ""},
      {&SquadronFields::replacement,
       {"May", "", "1943"},
       "The Aircraft Replacement Date has no valid day: \"\" is not a day from 01 to 28.",
       ""},
      {&SquadronFields::replacement,
       {"May", "1a", "1943"},
       "The Aircraft Replacement Date has no valid day: \"1a\" is not a day from 01 to 28.",
       ""},
      {&SquadronFields::replacement,
       {"May", "07", "43"},
       "The Aircraft Replacement Date has no valid year: \"43\" is not a year of its list, 1914 to 1919 or 1938 "
       "to 1953.",
       ""},
      {&SquadronFields::current,
       {"May", "07", "19433"},
       "The Campaign Current Date has no valid year: \"19433\" is not a year of its list, 1914 to 1919 or 1938 to "
       "1953.",
       ""},
      // Four digits are not enough: the year must be one the year box lists.
      {&SquadronFields::current,
       {"May", "07", "1800"},
       "The Campaign Current Date has no valid year: \"1800\" is not a year of its list, 1914 to 1919 or 1938 to "
       "1953.",
       ""},
      {&SquadronFields::end,
       {"May", "07", "1937"},
       "The Campaign End Date has no valid year: \"1937\" is not a year of its list, 1914 to 1919 or 1938 to 1953.",
       ""},
      {&SquadronFields::replacement,
       {"May", "07", "1954"},
       "The Aircraft Replacement Date has no valid year: \"1954\" is not a year of its list, 1914 to 1919 or 1938 "
       "to 1953.",
       ""},
      {&SquadronFields::replacement, {"May", "07", "1919"}, "", "update=07/05/1919"},
      {&SquadronFields::current, {"May", "07", "1938"}, "", "date=07/05/1938"},
      {&SquadronFields::current, {"April", "02", "1943"}, "", "date=02/04/1943"},
      {&SquadronFields::end,
       {"June", "31", "1943"},
       "The Campaign End Date has no valid day: \"31\" is not a day from 01 to 28.",
       ""},
      {&SquadronFields::end, {"June", "1", "1944"}, "", "end_date=01/06/1944"},
      // A month is one of the twelve names as the month box lists them; anything else
      // would be saved as January.
      {&SquadronFields::current,
       {"13", "10", "1942"},
       "The Campaign Current Date has no valid month: \"13\" is not a month of its list, January to December.",
       ""},
      {&SquadronFields::current,
       {"", "10", "1942"},
       "The Campaign Current Date has no valid month: \"\" is not a month of its list, January to December.",
       ""},
      {&SquadronFields::end,
       {"june", "01", "1943"},
       "The Campaign End Date has no valid month: \"june\" is not a month of its list, January to December.",
       ""},
      {&SquadronFields::replacement,
       {"Nonsense", "07", "1942"},
       "The Aircraft Replacement Date has no valid month: \"Nonsense\" is not a month of its list, January to "
       "December.",
       ""},
      {&SquadronFields::replacement,
       {"May ", "07", "1942"},
       "The Aircraft Replacement Date has no valid month: \"May \" is not a month of its list, January to "
       "December.",
       ""},
      {&SquadronFields::current, {"December", "10", "1942"}, "", "date=10/12/1942"},
      {&SquadronFields::replacement, {"January", "10", "1942"}, "", "update=10/01/1942"},
  };
  for (const auto& c : cases) {
    SquadronFields fields = f;
    // The member pointer picks which of the three dates this case types into a copy of the fields.
    fields.*c.date = c.typed;
    // Both files are restored before each case, so a refused save can be checked against the exact
    // bytes.
    host->WriteFile(q.settings.CampaignFile("squadrons.qzd"), squadrons);
    host->WriteFile(q.settings.CampaignFile("campaign.qzd"), campaign);
    if (c.message.empty()) {
      SaveSquadronRecord(q, e, fields);
      // The written line may land in either file, so both are searched together.
      EXPECT_NE((File("squadrons.qzd") + File("campaign.qzd")).find(c.written + "\r\n"), std::string::npos)
          << c.written;
    } else {
      EXPECT_EQ(FailureOf([&] { SaveSquadronRecord(q, e, fields); }), c.message);
      EXPECT_EQ(File("squadrons.qzd"), squadrons);
      EXPECT_EQ(File("campaign.qzd"), campaign);
    }
  }

  // The activation date of another record is checked the same way.
  Load("Squadron.0");
  const std::string before = File("squadrons.qzd");
  f.activation = {"July", "30", "1942"};
  EXPECT_EQ(FailureOf([&] { SaveSquadronRecord(q, e, f); }),
            "The Squadron Activation Date has no valid day: \"30\" is not a day from 01 to 28.");
  f.activation = {"7", "07", "1942"};
  EXPECT_EQ(FailureOf([&] { SaveSquadronRecord(q, e, f); }),
            "The Squadron Activation Date has no valid month: \"7\" is not a month of its list, January to December.");
  // Neither refused save changed squadrons.qzd.
  EXPECT_EQ(File("squadrons.qzd"), before);
}

}  // namespace
}  // namespace qzd
