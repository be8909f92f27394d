// Tests of the campaign step: hour and date, the front's move, the end test, bad fields.
#include "generator/campaign/campaign.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "generator/core/qzd.h"
#include "platform/failure.h"
#include "testsupport/campaign_records_fixture.h"
#include "testsupport/crlf.h"
#include "testsupport/sample_folder_fixture.h"
#include "testsupport/seed_for.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

// kMain is the simulator's main folder. kCampaign is the campaign folder under its qzd_campaign
// subfolder. kCampaignFile is the file that CampaignGenerator reads and rewrites.
const std::string kMain = "\\sim\\";
const std::string kCampaign = "\\sim\\qzd_campaign\\Guadalcanal";
const std::string kCampaignFile = kCampaign + "\\campaign.qzd";

using testsupport::Crlf;

// Builds a squadrons.qzd text with CR LF line ends holding one VMF-223 record, so only the
// aircraft changes from case to case. Other tests expect this record to give allegiance=3, base
// Henderson and skill 2.
std::string PlayerRecord(const std::string& aircraft) {
  return Crlf(testsupport::SquadronRecordLines(
      {.name = "VMF-223", .aircraft = aircraft, .update = "01/01/1943", .planes = "8"}));
}

// Builds a campaign.qzd in the nine-line layout with a fixed end date of 15/06/1943. Its front
// runs between S9* 10.00' and S9* 12.00' at two longitudes. The side defaults to South, which the
// tests expect to give a front sign of +1.
std::string CampaignFile(const std::string& time, const std::string& date, const std::string& side = "side=South") {
  return Crlf({"time=" + time, "date=" + date, "end_date=15/06/1943", side, "", "[frontline.0]",
               "waypoint.0=S9* 10.00',E159* 0.00'", "waypoint.1=S9* 12.00',E161* 0.00'", ""});
}

class CampaignTest : public ::testing::Test {
 protected:
  // host is built before q because q is constructed from *host. The two .dp files differ only in
  // their category line, and ClockAdvance expects f4f to give player class "F" and sbd to give
  // "B".
  CampaignTest() : host(platform::NewMemoryHost()), q(*host) {
    for (const char* folder :
         {"\\sim", "\\sim\\aircraft", "\\sim\\aircraft\\f4f", "\\sim\\aircraft\\sbd", "\\sim\\qzd_campaign"})
      host->CreateFolder(folder);
    host->CreateFolder(kCampaign);
    host->WriteFile("\\sim\\aircraft\\f4f\\f4f.dp", Crlf({"[misc_data]", "category=1"}));
    host->WriteFile("\\sim\\aircraft\\sbd\\sbd.dp", Crlf({"[misc_data]", "category=2"}));
    host->WriteFile(kCampaign + "\\squadrons.qzd", PlayerRecord("f4f"));
    q.settings.main_folder = kMain;
    q.settings.campaign_folder = kCampaign;
  }

  // Turns a platform::Failure into its message and success into "", so each case can compare the
  // outcome with one EXPECT_EQ.
  std::string Run() {
    try {
      CampaignGenerator(q);
    } catch (const platform::Failure& f) {
      return f.what();
    }
    return "";
  }
  // Splits the stored file on CR LF. Text after the last CR LF is dropped, so the rewritten file,
  // whose blank ninth line also ends in CR LF, gives exactly nine entries.
  std::vector<std::string> Lines() {
    std::vector<std::string> lines;
    const std::string text = host->ReadFile(kCampaignFile);
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2)
      lines.push_back(text.substr(start, end - start));
    return lines;
  }

  // Declared before q on purpose: members are constructed in declaration order, and q's
  // constructor takes *host.
  std::unique_ptr<platform::Host> host;
  Qzd q;
};

// As the cases show, a Random(3) draw adds 4 to 6 hours. For example, 10:00 + 4 + 0 = 14:00 stays
// on the same day, but 10:00 + 4 + 2 = 16 is past 14. A later hour moves to the next day at 05:00
// plus a Random(4) draw, so a draw of 3 gives 08:00. With night on, the cases give hours 00 to 03
// for the fighter and a same-day 20 to 23 for the bomber.
TEST_F(CampaignTest, ClockAdvance) {
  struct Case {
    const char* what;
    std::string time, date;
    bool night;
    std::string aircraft;
    // Each draw is a range and the value the seeded generator yields for it, in call order. Only
    // the clock's draws are listed because no front draws are checked here.
    std::vector<Random::Draw> draws;  // the clock's draws
    std::string new_time, new_date;
  };
  const std::vector<Case> cases = {
      {"night off, 14 is not past 14", "10:00", "14/10/1943", false, "f4f", {{3, 0}}, "time=14:00", "date=14/10/1943"},
      {"night off, past 14: next day",
       "10:00",
       "14/10/1943",
       false,
       "f4f",
       {{3, 2}, {4, 3}},
       "time=08:00",
       "date=15/10/1943"},
      {"night off, 15: next day 05",
       "11:00",
       "14/10/1943",
       false,
       "sbd",
       {{3, 0}, {4, 0}},
       "time=05:00",
       "date=15/10/1943"},
      {"one-digit hour", "9:00", "14/10/1943", false, "f4f", {{3, 0}}, "time=13:00", "date=14/10/1943"},
      {"night on, fighter: next day 00-03",
       "10:00",
       "14/10/1943",
       true,
       "f4f",
       {{3, 1}, {4, 2}},
       "time=02:00",
       "date=15/10/1943"},
      {"night on, fighter: from 00",
       "00:00",
       "14/10/1943",
       true,
       "f4f",
       {{3, 0}, {4, 0}},
       "time=00:00",
       "date=15/10/1943"},
      {"night on, bomber: same day 20-23",
       "22:00",
       "14/10/1943",
       true,
       "sbd",
       {{3, 2}, {4, 3}},
       "time=23:00",
       "date=14/10/1943"},
      {"night on, bomber: early hour",
       "01:00",
       "14/10/1943",
       true,
       "sbd",
       {{3, 0}, {4, 0}},
       "time=20:00",
       "date=14/10/1943"},
      {"day 27 to 28", "12:00", "27/10/1943", false, "f4f", {{3, 0}, {4, 1}}, "time=06:00", "date=28/10/1943"},
      {"month roll-over", "12:00", "28/10/1943", false, "f4f", {{3, 0}, {4, 1}}, "time=06:00", "date=01/11/1943"},
      {"year roll-over", "12:00", "28/12/1943", false, "f4f", {{3, 0}, {4, 1}}, "time=06:00", "date=01/01/1944"},
      // A day 29 to 31, as an editor of the file may store it, is past the campaign's 28
      // and rolls over into the next month, the day advanced or not.
      {"day 29, same day: next month", "10:00", "29/10/1943", false, "f4f", {{3, 0}}, "time=14:00", "date=01/11/1943"},
      {"day 30, next day: next month",
       "12:00",
       "30/04/1943",
       false,
       "f4f",
       {{3, 0}, {4, 1}},
       "time=06:00",
       "date=01/05/1943"},
      {"day 31 of December: next year", "10:00", "31/12/1942", false, "f4f", {{3, 0}}, "time=14:00", "date=01/01/1943"},
      {"year roll-over from 1942",
       "23:00",
       "28/12/1942",
       true,
       "f4f",
       {{3, 0}, {4, 3}},
       "time=03:00",
       "date=01/01/1943"},
  };
  // Both files are rewritten for every case, so one case's output never becomes the next case's
  // input.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host->WriteFile(kCampaign + "\\squadrons.qzd", PlayerRecord(c.aircraft));
    host->WriteFile(kCampaignFile, CampaignFile(c.time, c.date));
    q.settings.night = c.night;
    q.random.set_seed(SeedFor(c.draws));
    ASSERT_EQ(Run(), "");
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 9u);
    EXPECT_EQ(lines[0], c.new_time);
    EXPECT_EQ(lines[1], c.new_date);
    // substr(5) strips "time=", because mission_hour holds the bare "HH:00".
    EXPECT_EQ(q.campaign.mission_hour, c.new_time.substr(5));
    EXPECT_EQ(q.campaign.date_line, c.new_date);
    EXPECT_EQ(q.campaign.player_class, c.aircraft == "f4f" ? "F" : "B");
  }
}

TEST_F(CampaignTest, RewritesTheFileByteForByte) {
  // Extra lines after the front are dropped; the front becomes one latitude ("NS") or
  // one longitude ("EW") through the moved coordinate of point 0.
  struct Case {
    std::string side;
    std::string point0, point1;
    std::string written0, written1;
    std::string front_pos, fixed0, fixed1, orientation;
    int sign;
  };
  const std::vector<Case> cases = {
      {"side=South", "waypoint.0=S9* 10.00',E159* 0.00'", "waypoint.1=S9* 12.00',E161* 0.00'",
       "waypoint.0=S9* 11.49,E159* 0.00'", "waypoint.1=S9* 11.49,E161* 0.00'", "S9* 11.49", "E159* 0.00'",
       "E161* 0.00'", "NS", 1},
      {"side=North", "waypoint.0=S9* 10.00',E159* 0.00'", "waypoint.1=S9* 12.00',E161* 0.00'",
       "waypoint.0=S9* 11.49,E159* 0.00'", "waypoint.1=S9* 11.49,E161* 0.00'", "S9* 11.49", "E159* 0.00'",
       "E161* 0.00'", "NS", -1},
      {"side=East", "waypoint.0=S9* 0.00,E159* 30.00'", "waypoint.1=S10* 0.00, E159* 45.00",
       "waypoint.0=S9* 0.00,E159* 31.5", "waypoint.1=S10* 0.00,E159* 31.5", "E159* 31.5", "S9* 0.00", "S10* 0.00", "EW",
       1},
      {"side=  West  ", "waypoint.0=S9* 0.00,E159* 30.00'", "waypoint.1=S10* 0.00, E159* 45.00",
       "waypoint.0=S9* 0.00,E159* 31.5", "waypoint.1=S10* 0.00,E159* 31.5", "E159* 31.5", "S9* 0.00", "S10* 0.00", "EW",
       -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side);
    const std::string before = Crlf({"time=10:00", "date=14/10/1942", "end_date=15/06/1943", c.side, "not blank",
                                     "[frontline.0]", c.point0, c.point1, "", "; a comment", "more"});
    host->WriteFile(kCampaignFile, before);
    // Clock: Random(3) = 0 (14:00, same day). Front, 1942: Random(3), then Random(3) = 2
    // (+25,000). The player's alliance is 0 here, so the move is never mirrored.
    q.random.set_seed(SeedFor({{3, 0}, {3, 0}, {3, 2}}));
    ASSERT_EQ(Run(), "");
    EXPECT_EQ(host->ReadFile(kCampaignFile), Crlf({"time=14:00", "date=14/10/1942", "end_date=15/06/1943", c.side, "",
                                                   "[frontline.0]", c.written0, c.written1, ""}));
    const CampaignState& s = q.campaign;
    EXPECT_EQ(s.front_pos, c.front_pos);
    EXPECT_EQ(s.fixed0, c.fixed0);
    EXPECT_EQ(s.fixed1, c.fixed1);
    EXPECT_EQ(s.orientation, c.orientation);
    EXPECT_EQ(s.front_sign, c.sign);
    // front_line_text keeps the front block as it was read, with the "'" marks and the old values,
    // not the moved front.
    EXPECT_EQ(s.front_line_text, Crlf({"[frontline.0]", c.point0, c.point1}));
    EXPECT_EQ(s.day, 14);
    EXPECT_EQ(s.month, 10);
    EXPECT_EQ(s.year, 1942);
    EXPECT_EQ(s.end_day, 15);
    EXPECT_EQ(s.end_month, 6);
    EXPECT_EQ(s.end_year, 1943);
    EXPECT_EQ(s.player_name_line, "name=VMF-223");
    EXPECT_EQ(s.player_allegiance_line, "allegiance=3");
    EXPECT_EQ(s.player_aircraft, "f4f");
    EXPECT_EQ(s.player_base, "Henderson");
    EXPECT_EQ(s.player_skill, "2");
  }
}

// With editor_open the file must stay byte for byte as written. q.campaign still gets the advanced
// hour and the moved front, so the rest of a generation works the same either way.
TEST_F(CampaignTest, EditorOpenLeavesTheFileButComputes) {
  const std::string before = CampaignFile("10:00", "14/10/1942");
  host->WriteFile(kCampaignFile, before);
  q.campaign.editor_open = true;
  q.random.set_seed(SeedFor({{3, 0}, {3, 0}, {3, 2}}));
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(host->ReadFile(kCampaignFile), before);
  EXPECT_EQ(q.campaign.date_line, "date=14/10/1942");
  EXPECT_EQ(q.campaign.mission_hour, "14:00");
  EXPECT_EQ(q.campaign.front_pos, "S9* 11.49");
}

// Draw order over the two runs: the clock gets 0 (14:00), then the 1943 front gets 1, so there is
// no move. The second run's clock gets 0, and 14 + 4 is past 14, so Random(4) = 2 gives 07:00 the
// next day. The front then gets 1 again.
TEST_F(CampaignTest, TwoRunsAdvanceTwiceAndDriftWithoutMovement) {
  // With Front Movement off and no bonus the front still loses its "'" and 0.01 minute.
  host->WriteFile(kCampaignFile, CampaignFile("10:00", "14/10/1943"));
  q.settings.front_movement = false;
  q.random.set_seed(SeedFor({{3, 0}, {3, 1}, {3, 0}, {4, 2}, {3, 1}}));
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(Lines()[6], "waypoint.0=S9* 9.99,E159* 0.00'");
  ASSERT_EQ(Run(), "");
  const auto lines = Lines();
  EXPECT_EQ(lines[0], "time=07:00");
  EXPECT_EQ(lines[1], "date=15/10/1943");
  // A coordinate already cut to 1/100 minute reads back unchanged.
  EXPECT_EQ(lines[6], "waypoint.0=S9* 9.99,E159* 0.00'");
  EXPECT_EQ(lines[7], "waypoint.1=S9* 9.99,E161* 0.00'");
  EXPECT_EQ(q.campaign.front_line_text,
            Crlf({"[frontline.0]", "waypoint.0=S9* 9.99,E159* 0.00'", "waypoint.1=S9* 9.99,E161* 0.00'"}));
}

// Every case checks that a failure leaves campaign.qzd as stored. The message shows which field or
// file stopped the step.
TEST_F(CampaignTest, FailuresLeaveTheFileAsItWas) {
  const std::string squadrons_message =
      "The squadrons.qzd file was not found.  Please ensure that a campaign has been selected.\r\n"
      "Open the File menu and select a campaign from the \"qzd_campaign\" folder.";
  const std::string side_message = "No player side (side=North/South/East/West) found in campaign.qzd.";
  struct Case {
    const char* what;
    std::string campaign;   // "" = no campaign.qzd
    std::string squadrons;  // "" = no squadrons.qzd
    std::string message;
  };
  const std::string good = CampaignFile("10:00", "14/10/1942");
  // Builds the message for a date line that parses as numbers but is out of range. It quotes the
  // whole stored date and the part that failed.
  const auto no_date = [](const std::string& date, const std::string& why) {
    return "The date line of campaign.qzd, \"date=" + date + "\", holds no date: " + why +
           ".  campaign.qzd has not been changed.";
  };
  std::string cr_only = PlayerRecord("f4f");
  // The search restarts at `at` rather than `at + 1`: once the LF is erased, the CR at `at` no
  // longer starts "\r\n", so the search moves on to the next line end.
  for (std::size_t at = cr_only.find("\r\n"); at != std::string::npos; at = cr_only.find("\r\n", at))
    cr_only.erase(at + 1, 1);
  // In "end date not a number" only the first two characters of "soon" are quoted, because the day
  // is read as two characters. A file with a missing line gives '' as the field it fails on.
  const std::vector<Case> cases = {
      {"no squadrons.qzd", good, "", squadrons_message},
      {"no campaign.qzd", "", PlayerRecord("f4f"), "The campaign file was not found."},
      {"no aircraft folder", good, PlayerRecord("zero"),
       "No aircraft folder found for zero.\r\nPlease supply the path to a plane\r\n"
       "you wish to substitute and then\r\nregenerate the mission again."},
      {"hour not a number", CampaignFile("xx:00", "14/10/1942"), PlayerRecord("f4f"),
       "'xx' is not a valid integer value"},
      {"month not a number", CampaignFile("10:00", "14/Oc/1942"), PlayerRecord("f4f"),
       "'Oc' is not a valid integer value"},
      {"empty file", "\r\n", PlayerRecord("f4f"), "'' is not a valid integer value"},
      {"end date not a number", Crlf({"time=10:00", "date=14/10/1942", "end_date=soon"}), PlayerRecord("f4f"),
       "'so' is not a valid integer value"},
      {"month 00", CampaignFile("10:00", "14/00/1942"), PlayerRecord("f4f"),
       no_date("14/00/1942", "\"00\" is not a month from 01 to 12")},
      {"month 13", CampaignFile("22:00", "14/13/1942"), PlayerRecord("f4f"),
       no_date("14/13/1942", "\"13\" is not a month from 01 to 12")},
      {"day 00", CampaignFile("10:00", "00/10/1942"), PlayerRecord("f4f"),
       no_date("00/10/1942", "\"00\" is not a day from 01 to 31")},
      {"day 32, a day of no month", CampaignFile("10:00", "32/10/1942"), PlayerRecord("f4f"),
       no_date("32/10/1942", "\"32\" is not a day from 01 to 31")},
      {"year of two digits", CampaignFile("10:00", "14/10/42"), PlayerRecord("f4f"),
       no_date("14/10/42", "\"42\" is not a year of four digits")},
      {"squadrons.qzd with lines ended by CR alone", good, cr_only,
       "squadrons.qzd has lines ended by a carriage return alone (CR without LF), as some editors save them: QZD "
       "reads such lines as one and finds none of the squadron records in them.\r\n"
       "Please save squadrons.qzd with CR LF line ends (as a Windows text file) and run again."},
      {"side in lower case", CampaignFile("10:00", "14/10/1942", "side=south"), PlayerRecord("f4f"), side_message},
      {"no side line", Crlf({"time=10:00", "date=14/10/1942", "end_date=15/06/1943"}), PlayerRecord("f4f"),
       side_message},
      {"no waypoint lines", Crlf({"time=10:00", "date=14/10/1942", "end_date=15/06/1943", "side=South"}),
       PlayerRecord("f4f"), "'' is not a valid integer value"},
      {"waypoint without comma",
       Crlf({"time=10:00", "date=14/10/1942", "end_date=15/06/1943", "side=East", "", "[frontline.0]",
             "waypoint.0=S9* 10.00'", "waypoint.1=S9* 12.00'"}),
       PlayerRecord("f4f"), "'aypoint.0=S9' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both files are deleted first so each case starts from only the files it lists. An empty
    // string means the file is absent.
    if (host->FileExists(kCampaignFile)) host->DeleteFile(kCampaignFile);
    if (host->FileExists(kCampaign + "\\squadrons.qzd")) host->DeleteFile(kCampaign + "\\squadrons.qzd");
    if (!c.campaign.empty()) host->WriteFile(kCampaignFile, c.campaign);
    if (!c.squadrons.empty()) host->WriteFile(kCampaign + "\\squadrons.qzd", c.squadrons);
    EXPECT_EQ(Run(), c.message);
    // The unchanged-file check only applies when the case supplied a campaign.qzd.
    if (!c.campaign.empty()) {
      EXPECT_EQ(host->ReadFile(kCampaignFile), c.campaign);
    }
  }
}

// squadrons.qzd whose lines end in a CR alone is refused, naming the file under the
// message; a CR LF (or LF) file that holds a stray CR inside a line or at its end is read
// as it stands.
TEST_F(CampaignTest, SquadronFileLineEnds) {
  // The same text FailuresLeaveTheFileAsItWas expects for CR-only line ends. Here the failure must
  // also name the file it refers to.
  const std::string refusal =
      "squadrons.qzd has lines ended by a carriage return alone (CR without LF), as some editors save them: QZD "
      "reads such lines as one and finds none of the squadron records in them.\r\n"
      "Please save squadrons.qzd with CR LF line ends (as a Windows text file) and run again.";
  const std::string crlf = PlayerRecord("f4f");
  std::string cr_only = crlf;
  std::string lf_only = crlf;
  for (std::size_t at = cr_only.find("\r\n"); at != std::string::npos; at = cr_only.find("\r\n", at))
    cr_only.erase(at + 1, 1);
  // Erasing the CR at `at` leaves the LF at `at`, so the search from `at` finds the next CR LF
  // rather than the one just changed.
  for (std::size_t at = lf_only.find("\r\n"); at != std::string::npos; at = lf_only.find("\r\n", at))
    lf_only.erase(at, 1);
  std::string stray_inside = crlf;
  // Puts a CR inside the name value, after "VMF". The line still ends in CR LF, so it must be
  // read, not refused.
  stray_inside.insert(stray_inside.find("VMF-223") + 3, "\r");
  struct Case {
    const char* what;
    std::string squadrons;
    bool refused;
  };
  const Case cases[] = {
      {"CR LF", crlf, false},
      {"LF alone", lf_only, false},
      {"CR LF, a stray CR inside a line", stray_inside, false},
      {"CR LF, a stray CR at the end", crlf + "\r", false},
      {"CR LF, a stray CR before every line end",
       [&] {
         std::string doubled = crlf;
         // After a CR is inserted at `at`, the text there is CR CR LF across `at` to `at + 2`.
         // Resuming at `at + 3` keeps the search from finding the same line end again.
         for (std::size_t at = doubled.find("\r\n"); at != std::string::npos; at = doubled.find("\r\n", at + 3))
           doubled.insert(at, "\r");
         return doubled;
       }(),
       false},
      {"CR alone", cr_only, true},
      {"CR alone but for the last line's CR LF", cr_only.substr(0, cr_only.size() - 1) + "\r\n", true},
      {"one line ended by CR alone", "[player squadron]\r", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host->WriteFile(kCampaignFile, CampaignFile("10:00", "14/10/1942"));
    host->WriteFile(kCampaign + "\\squadrons.qzd", c.squadrons);
    // Resets the state so a player_aircraft left by an earlier case cannot satisfy the check for a
    // case that was not read.
    q.campaign = CampaignState();
    std::string message;
    std::string file;
    try {
      CampaignGenerator(q);
    } catch (const platform::Failure& f) {
      message = f.what();
      file = f.file();
    }
    if (c.refused) {
      EXPECT_EQ(message, refusal);
      // The failure carries the host's resolved path of squadrons.qzd, not the "\\sim\\..." form
      // the test writes.
      EXPECT_EQ(file, host->Resolve(kCampaign + "\\squadrons.qzd"));
      EXPECT_EQ(host->ReadFile(kCampaignFile), CampaignFile("10:00", "14/10/1942"));
    } else {
      EXPECT_EQ(message, "");
      EXPECT_EQ(q.campaign.player_aircraft, "f4f");
    }
  }
}

// The picture callback is only called when cimage.jpg exists in the campaign folder. The first
// run, without the file, must show nothing.
TEST_F(CampaignTest, CampaignPictureShownAgain) {
  host->WriteFile(kCampaignFile, CampaignFile("10:00", "14/10/1942"));
  std::vector<std::string> shown;
  q.face.show_campaign_picture = [&](const std::string& file) { shown.push_back(file); };
  ASSERT_EQ(Run(), "");
  EXPECT_TRUE(shown.empty());
  host->WriteFile(kCampaign + "\\cimage.jpg", "picture");
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(shown, std::vector<std::string>{kCampaign + "\\cimage.jpg"});

  // A picture that cannot be shown stops the step before campaign.qzd is rewritten.
  const std::string before = host->ReadFile(kCampaignFile);
  // A throwing callback comes out of the step as its own failure. The check that follows shows the
  // rewrite comes after the picture.
  q.face.show_campaign_picture = [](const std::string&) { throw platform::Failure("JPEG error #1"); };
  EXPECT_EQ(Run(), "JPEG error #1");
  EXPECT_EQ(host->ReadFile(kCampaignFile), before);
}

// MoveFront by year, alliance against FrontSign, Front Movement and the bonus.
TEST_F(CampaignTest, FrontMoves) {
  struct Case {
    const char* what;
    int year;
    int alliance;
    int sign;
    bool movement;
    std::int64_t bonus;
    std::vector<Random::Draw> draws;
    std::string moved;  // from S9* 20.00' (9,333,333)
  };
  const std::vector<Case> cases = {
      {"1943 keeps the first draw", 1943, 1, 1, true, 0, {{3, 2}}, "S9* 21.49"},
      {"1943 allied, sign -1: mirrored", 1943, 1, -1, true, 0, {{3, 2}}, "S9* 18.49"},
      {"1943 axis, sign +1: mirrored", 1943, -1, 1, true, 0, {{3, 2}}, "S9* 18.49"},
      {"1943 axis, sign -1", 1943, -1, -1, true, 0, {{3, 2}}, "S9* 21.49"},
      {"1943 alliance 0 never mirrors", 1943, 0, -1, true, 0, {{3, 2}}, "S9* 21.49"},
      {"1943 draw 1: no move, 0.01 lost", 1943, 1, 1, true, 0, {{3, 1}}, "S9* 19.99"},
      {"before 1939 the draw is negated", 1938, 0, 1, true, 0, {{3, 2}}, "S9* 18.49"},
      {"1939 +200,000", 1939, 1, 1, true, 0, {{3, 1}, {4, 0}}, "S9* 31.99"},
      {"1940 -100,000", 1940, 1, 1, true, 0, {{3, 1}, {4, 3}}, "S9* 13.99"},
      {"1941 +100,000 mirrored", 1941, 1, -1, true, 0, {{3, 1}, {4, 1}}, "S9* 13.99"},
      {"1942 new draw", 1942, 1, 1, true, 0, {{3, 2}, {3, 0}}, "S9* 18.49"},
      {"1944 +50,000", 1944, 1, 1, true, 0, {{3, 0}, {4, 3}}, "S9* 22.99"},
      {"1945 -100,000", 1945, 1, 1, true, 0, {{3, 0}, {4, 0}}, "S9* 13.99"},
      {"1945 -100,000 mirrored", 1945, -1, 1, true, 0, {{3, 0}, {4, 0}}, "S9* 25.99"},
      {"front movement off", 1943, 1, 1, false, 0, {{3, 2}}, "S9* 19.99"},
      {"before 1920 no move", 1919, 1, 1, true, 0, {{3, 2}}, "S9* 19.99"},
      {"bonus, allied", 1943, 1, 1, false, 50000, {{3, 2}}, "S9* 22.99"},
      {"bonus, allied, sign -1 (not mirrored)", 1943, 1, -1, false, 50000, {{3, 2}}, "S9* 22.99"},
      {"bonus, axis", 1943, -1, 1, false, 50000, {{3, 2}}, "S9* 16.99"},
      {"bonus, no alliance", 1943, 0, 1, false, 50000, {{3, 2}}, "S9* 19.99"},
      {"bonus plus move", 1944, 1, 1, true, 50000, {{3, 0}, {4, 3}}, "S9* 25.99"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    q.campaign.year = c.year;
    q.campaign.player_alliance = c.alliance;
    q.campaign.front_sign = c.sign;
    q.campaign.objective_bonus = c.bonus;
    q.settings.front_movement = c.movement;
    const std::uint32_t seed = SeedFor(c.draws);
    q.random.set_seed(seed);
    // The front string keeps its "'" on input. The result has none, and it is 0.01 minute below
    // the exact value whenever the input was not already cut.
    EXPECT_EQ(MoveFront(q, "S9* 20.00'"), c.moved);
    // Both calls of a generation apply the bonus alike: the stored bonus never changes.
    q.random.set_seed(seed);
    EXPECT_EQ(MoveFront(q, "S9* 20.00'"), c.moved);
    EXPECT_EQ(q.campaign.objective_bonus, c.bonus);
    // Exactly the draws of the year were made.
    Random mirror(seed);
    for (const auto& d : c.draws) mirror(d.range);
    EXPECT_EQ(q.random.seed(), mirror.seed());
  }
  // A result of 0 becomes 1.
  q.campaign.year = 1943;
  q.campaign.player_alliance = 0;
  q.settings.front_movement = true;
  q.campaign.objective_bonus = 0;
  // S0* 1.50 is 25,000. A draw of 0 subtracts 25,000, leaving 0, which is raised to 1 and printed
  // as S0* 0.00, since 1 millionth is below 1/100 minute.
  q.random.set_seed(SeedFor({{3, 0}}));
  EXPECT_EQ(MoveFront(q, "S0* 1.50"), "S0* 0.00");
}

// The player's alliance comes from the allegiance line of the player's record, through
// the nation table, in every step (the first of a program run too).
TEST_F(CampaignTest, AllianceFromThePlayersRecord) {
  // Only nations 3 and 7 get an alliance. Allegiances 5 and 99, an unparseable value and a missing
  // line all leave the player's alliance at 0, so the move is never mirrored.
  q.nations.Find(3)->alliance = 1;
  q.nations.Find(7)->alliance = -1;
  struct Case {
    std::string allegiance;
    std::string side;
    int alliance;
    std::string front;  // from S9* 10.00', moved by +25,000 unless mirrored
  };
  // An allied player on side North mirrors the +25,000, so S9* 10.00' goes to 8.50 and is cut to
  // 8.49.
  const std::vector<Case> cases = {
      {"allegiance=3", "side=South", 1, "S9* 11.49"},  {"allegiance=3", "side=North", 1, "S9* 8.49"},
      {"allegiance=7", "side=South", -1, "S9* 8.49"},  {"allegiance=7", "side=North", -1, "S9* 11.49"},
      {"allegiance=5", "side=North", 0, "S9* 11.49"},  {"allegiance=xx", "side=North", 0, "S9* 11.49"},
      {"allegiance=99", "side=North", 0, "S9* 11.49"}, {"", "side=North", 0, "S9* 11.49"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.allegiance + " " + c.side);
    host->WriteFile(kCampaign + "\\squadrons.qzd",
                    Crlf({"[player squadron]", "name=VMF-223", c.allegiance, "type_id=f4f"}));
    host->WriteFile(kCampaignFile, CampaignFile("10:00", "14/10/1942", c.side));
    q.random.set_seed(SeedFor({{3, 0}, {3, 0}, {3, 2}}));
    ASSERT_EQ(Run(), "");
    EXPECT_EQ(q.campaign.player_alliance, c.alliance);
    EXPECT_EQ(q.campaign.front_pos, c.front);
  }
}

// An Axis player's bonus moves the front in each run alike; the runs do not cancel out.
TEST_F(CampaignTest, BonusAppliedByEachRun) {
  // No seed is set, and with movement off only the bonus moves the front: -1 × 50,000 = -3 minutes
  // per run. 10.00 becomes 7.00 and is cut to 6.99, then 6.99 becomes 3.99 with nothing further
  // lost.
  q.nations.Find(3)->alliance = -1;
  q.campaign.objective_bonus = 50000;
  q.settings.front_movement = false;
  host->WriteFile(kCampaignFile, CampaignFile("10:00", "14/10/1943"));
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(q.campaign.front_pos, "S9* 6.99");
  ASSERT_EQ(Run(), "");
  EXPECT_EQ(q.campaign.front_pos, "S9* 3.99");
  EXPECT_EQ(q.campaign.objective_bonus, 50000);
}

// Release 6.1 gives a country its built-in list does not hold its own number as the
// alliance: the bonus is multiplied by it in each run, as a product of that run only,
// so the stored bonus never grows and the runs move the front alike.
TEST_F(CampaignTest, ReleaseSixOneBonusWithAnAllianceBeyondOne) {
  // For allegiance=7, 7 × 50,000 = 350,000 = 21 minutes, so 10 + 21 gives 30.99. Then 30.99 + 21
  // gives 51.99. For allegiance=99, 4,950,000 is 4 degrees 57 minutes, carrying S9* 10' to S14*
  // 7', cut to 6.99.
  q.release = Release::k61;
  q.settings.front_movement = false;
  const struct {
    const char* allegiance;
    const char* first;   // from S9* 10.00'
    const char* second;  //
  } cases[] = {
      {"allegiance=5", "S9* 12.99", "S9* 15.99"},   // Russia: +1
      {"allegiance=16", "S9* 6.99", "S9* 3.99"},    // Romania: -1
      {"allegiance=7", "S9* 30.99", "S9* 51.99"},   // 7 x 50,000 each run
      {"allegiance=99", "S14* 6.99", "S19* 3.99"},  // the largest two-digit country
      {"allegiance=0", "S9* 9.99", "S9* 9.99"},     // "None": no bonus
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.allegiance);
    q.campaign.objective_bonus = 50000;
    host->WriteFile(kCampaign + "\\squadrons.qzd",
                    Crlf({"[player squadron]", "name=VMF-223", c.allegiance, "type_id=f4f"}));
    host->WriteFile(kCampaignFile, CampaignFile("10:00", "14/10/1943"));
    ASSERT_EQ(Run(), "");
    EXPECT_EQ(q.campaign.front_pos, c.first);
    ASSERT_EQ(Run(), "");
    EXPECT_EQ(q.campaign.front_pos, c.second);
    EXPECT_EQ(q.campaign.objective_bonus, 50000);
  }
}

// The sample simulator folder: an Allied player south of the front, autumn 1942.
using CampaignSample = SampleFolderTest;
// The sample front at S8* 50.00' moves +25,000 to 51.49 in the written file. The state keeps the
// front as read.
TEST_F(CampaignSample, StepOnTheSampleFolder) {
  q.nations.Find(3)->alliance = 1;
  q.random.set_seed(SeedFor({{3, 0}, {3, 0}, {3, 2}}));
  CampaignGenerator(q);
  EXPECT_EQ(tmp.Read("sim/qzd_campaign/Guadalcanal/campaign.qzd"),
            Crlf({"time=12:00", "date=01/10/1942", "end_date=09/02/1943", "side=South", "", "[frontline.0]",
                  "waypoint.0=S8* 51.49,E156* 0.00'", "waypoint.1=S8* 51.49,E162* 0.00'", ""}));
  EXPECT_EQ(q.campaign.front_line_text,
            Crlf({"[frontline.0]", "waypoint.0=S8* 50.00',E156* 0.00'", "waypoint.1=S8* 50.00',E162* 0.00'"}));
  EXPECT_EQ(q.campaign.player_base, "Henderson");
  EXPECT_EQ(q.campaign.player_allegiance_line, "allegiance=3");
  EXPECT_EQ(q.campaign.player_class, "F");
  EXPECT_EQ(q.campaign.player_alliance, 1);
  // The date 01/10/1942 is before the sample's end date of 09/02/1943, so the campaign has not
  // ended.
  EXPECT_FALSE(CampaignEnded(q.campaign));
}

// The rows show the comparison runs year, then month, then day. The 16th of May is not past the
// 15th of June, the 3rd of July is, and an equal date has not ended.
TEST(CampaignEnd, WholeDatesCompared) {
  struct Case {
    int day, month, year;
    int end_day, end_month, end_year;
    bool ended;
  };
  const std::vector<Case> cases = {
      {15, 6, 1943, 15, 6, 1943, false}, {16, 6, 1943, 15, 6, 1943, true},
      {3, 7, 1943, 15, 6, 1943, true},   {20, 1, 1944, 15, 6, 1943, true},
      {14, 6, 1943, 15, 6, 1943, false}, {16, 5, 1943, 15, 6, 1943, false},
      {16, 6, 1942, 15, 6, 1943, false}, {28, 5, 1943, 28, 5, 1943, false},
      {1, 6, 1943, 28, 5, 1943, true},  // an end day of 28 ends on the 1st of the next month
      {1, 1, 1944, 28, 12, 1943, true},
  };
  for (const Case& c : cases) {
    CampaignState s;
    s.day = c.day;
    s.month = c.month;
    s.year = c.year;
    s.end_day = c.end_day;
    s.end_month = c.end_month;
    s.end_year = c.end_year;
    EXPECT_EQ(CampaignEnded(s), c.ended) << c.day << "/" << c.month << "/" << c.year;
  }
}

}  // namespace
}  // namespace qzd
