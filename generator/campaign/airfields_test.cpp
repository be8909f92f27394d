// Tests of the airfield list: runways by date, airbase data, places, the 65-entry bound.
#include "generator/campaign/airfields.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "generator/core/qzd.h"
#include "platform/failure.h"
#include "testsupport/crlf.h"
#include "testsupport/failure_of.h"
#include "testsupport/sample_folder_fixture.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

// kMain ends in a backslash, so "info\\airbases.dat" is appended to it directly, while kCampaign
// has none and each campaign file name below adds its own; the settings take both as they stand.
const std::string kMain = "\\sim\\";
const std::string kCampaign = "\\sim\\qzd_campaign\\Guadalcanal";

// Lines joined with CR LF, each line ended.
using testsupport::Crlf;

// Each test gets a fresh in-memory host holding the main folder, its info folder and the campaign
// folder, with the settings pointing at them, so the generators read only the files a test writes.
class AirfieldsTest : public ::testing::Test {
 protected:
  // host is declared before q and so is built first; q is handed *host, and because members are
  // destroyed in reverse order, q goes before the host it uses.
  AirfieldsTest() : host(platform::NewMemoryHost()), q(*host) {
    host->CreateFolder("\\sim");
    host->CreateFolder("\\sim\\info");
    host->CreateFolder("\\sim\\qzd_campaign");
    host->CreateFolder(kCampaign);
    q.settings.main_folder = kMain;
    q.settings.campaign_folder = kCampaign;
  }
  // Each helper writes a whole file, replacing what an earlier call wrote, at the path the
  // generators look up.
  void Runways(const std::string& text) { host->WriteFile(kCampaign + "\\runways.qzd", text); }
  void Airbases(const std::string& text) { host->WriteFile(kMain + "info\\airbases.dat", text); }
  void Locations(const std::string& text) { host->WriteFile(kCampaign + "\\Locations.qzd", text); }
  // Runs the runway generator against the given date and returns the text of the failure it stops
  // with, so a case compares messages only.
  std::string FailureOf(int day, int month, int year) {
    return testsupport::FailureOf([&] { RunwayGenerator(q, day, month, year); });
  }

  std::unique_ptr<platform::Host> host;
  Qzd q;
};

// An airbase data file in the simulator's layout: the id line, the name line, then
// the runway data (ten lines) and an empty line.
const std::string kAirbases = Crlf({
    "[airbase.0]",
    "id=2201",
    "name=Henderson East",
    "heading=90.0",
    "base_lat=S9 25.90",
    "base_lon=E160 4.10",
    "base_alt=10.0",
    "units_across=1",
    "takeoff_start_pos=0,-600",
    "takeoff_stop_pos=0,600",
    "landing_start_pos=0,-600",
    "landing_touchdown_pos=0,-450",
    "landing_stop_pos=0,600",
    "",
    "[airbase.1]",
    "id=2202",
    "name=Rabaul",
    "heading=359.9",
    "base_lat=S4 13.25",
    "base_lon=E152 11.40",
    "base_alt=12.9",
    "units_across=2",
    "takeoff_start_pos=0,-700",
    "takeoff_stop_pos=0,700",
    "landing_start_pos=0,-700",
    "landing_touchdown_pos=0,-500",
    "landing_stop_pos=0,700",
    "",
    "[airbase.2]",
    "id=2203",
    "name=Henderson",
    "heading=135.0",
    "base_lat=S9 25.77",
    "base_lon=E160 3.05",
    "base_alt=8.0",
    "units_across=1",
    "takeoff_start_pos=0,-800",
    "takeoff_stop_pos=0,800",
    "landing_start_pos=0,-800",
    "landing_touchdown_pos=0,-600",
    "landing_stop_pos=0,800",
    "",
});

// A start date has come when it is not later than the campaign date, compared by year, then month,
// then day. For example, 28/12/1941 has come even though its month and day are later, because its
// year is earlier.
TEST(DateTest, StartDateHasComeWhenNotLaterThanTheCampaignDate) {
  struct Case {
    int d, m, y;
    bool come;
  } cases[] = {
      {10, 10, 1942, true},   // the campaign day itself
      {11, 10, 1942, false},  // later in the same month
      {28, 9, 1942, true},    // earlier month, later day
      {1, 11, 1942, false},   // later month
      {28, 12, 1941, true},   // earlier year, later month and day
      {1, 1, 1943, false},    // later year
  };
  // The two-date overload and the overload that reads q.campaign must agree, so q's campaign date
  // is set to the same 10/10/1942.
  auto host = platform::NewMemoryHost();
  Qzd q(*host);
  q.campaign.day = 10;
  q.campaign.month = 10;
  q.campaign.year = 1942;
  for (const Case& c : cases) {
    EXPECT_EQ(DateTest(c.d, c.m, c.y, 10, 10, 1942), c.come) << c.d << "/" << c.m << "/" << c.y;
    EXPECT_EQ(DateTest(q, c.d, c.m, c.y), c.come) << c.d << "/" << c.m << "/" << c.y;
  }
}

// Munda is absent from kAirbases, so it passes only because its date, one day after the campaign
// date, is refused before the airbase data is searched.
TEST_F(AirfieldsTest, AirfieldsWhoseDateHasComeFormTheListAndTheRunwaySections) {
  Airbases(kAirbases);
  Runways(Crlf({
      "[runway.0]", "name=Henderson", "startdt=07/08/1942", "strip=dirt", "", "[runway.1]", "name=Munda",
      "startdt=11/10/1942", "strip=dirt", "",                                // tomorrow: skipped
      "[runway.2]", "name=Rabaul", "startdt=10/10/1942", "strip=paved", "",  // today: taken
  }));
  RunwayGenerator(q, 10, 10, 1942);

  // LastIndex is the index of the last entry, so 1 means two airfields; Munda left no gap.
  ASSERT_EQ(q.airfields.LastIndex(), 1);
  const RunwayRecord& h = q.airfields.entries[0];
  // "Henderson East" stands first in the data file and contains "Henderson": the
  // first line containing the name wins, so Henderson gets its data.
  EXPECT_EQ(h.name, "Henderson");
  // The id is characters 4 to 7 of the line just before the matched name line: "id=2201" gives
  // "2201".
  EXPECT_EQ(h.runway_id, "2201");
  // "base_lat=S9 25.90" becomes "base_lat=S9* 25.90", and characters 10 onward of that, trimmed,
  // give "S9* 25.90".
  EXPECT_EQ(h.base_lat, "S9* 25.90");
  EXPECT_EQ(h.base_lon, "E160* 4.10");
  // The altitude is characters 10 to 14 truncated toward zero: "10.0" gives "10", and Rabaul's
  // "12.9" gives "12", not 13.
  EXPECT_EQ(h.base_alt, "10");
  EXPECT_EQ(h.surface, "dirt");
  // The runway generator sets neither field, so these are the values a new entry starts with.
  EXPECT_EQ(h.side, 0);
  EXPECT_EQ(h.carrier_flag, "");
  const RunwayRecord& r = q.airfields.entries[1];
  EXPECT_EQ(r.name, "Rabaul");
  EXPECT_EQ(r.runway_id, "2202");
  EXPECT_EQ(r.base_lat, "S4* 13.25");
  EXPECT_EQ(r.base_lon, "E152* 11.40");
  EXPECT_EQ(r.base_alt, "12");
  EXPECT_EQ(r.surface, "paved");

  // Each section opens with a CR LF and is numbered by its list index, so Rabaul is runway.1
  // although runways.qzd calls it runway.2. The id line follows, then the eleven data lines after
  // the name, in file order. A final CR LF closes the text.
  EXPECT_EQ(q.work.runway_text,
            "\r\n" +
                Crlf({"[runway.0]", "id=2201", "heading=90", "base_lat=S9* 25.90", "base_lon=E160* 4.10", "base_alt=10",
                      "units_across=1", "takeoff_start_pos=0,-600", "takeoff_stop_pos=0,600",
                      "landing_start_pos=0,-600", "landing_touchdown_pos=0,-450", "landing_stop_pos=0,600"}) +
                "\r\n" +
                Crlf({"[runway.1]", "id=2202", "heading=359", "base_lat=S4* 13.25", "base_lon=E152* 11.40",
                      "base_alt=12", "units_across=2", "takeoff_start_pos=0,-700", "takeoff_stop_pos=0,700",
                      "landing_start_pos=0,-700", "landing_touchdown_pos=0,-500", "landing_stop_pos=0,700"}) +
                "\r\n");
  EXPECT_EQ(q.face.title, "Runway Generator");
}

// The second run both shows that the list is emptied and shows that the airbase data is only
// needed once a date has come: the generator checks for airbases.dat after the date test.
TEST_F(AirfieldsTest, ARebuildStartsAfreshAndAnEmptyRunwayFileNeedsNoAirbaseData) {
  Airbases(kAirbases);
  Runways(Crlf({"[runway.0]", "name=Rabaul", "startdt=01/01/1942", "strip=paved", ""}));
  RunwayGenerator(q, 10, 10, 1942);
  ASSERT_EQ(q.airfields.LastIndex(), 0);

  host->DeleteFile(kMain + "info\\airbases.dat");
  Runways(Crlf({"[runway.0]", "name=Rabaul", "startdt=01/01/1943", "strip=paved", ""}));
  RunwayGenerator(q, 10, 10, 1942);
  EXPECT_EQ(q.airfields.LastIndex(), -1);
  EXPECT_EQ(q.work.runway_text, "\r\n");
}

// The date fields are converted before the date test and before the airbase data is looked for, so
// "1o" fails whether or not that date would have come.
TEST_F(AirfieldsTest, FailuresStopWithTheirMessages) {
  const std::string not_found_tail =
      " airbase was not found in the airbase.dat file.\r\n"
      "Please add the runway and its data to the airbase.dat file and, \r\n"
      "if CFS2 is running, close and restart it to initialize the new runway.";
  struct Case {
    const char* what;
    std::string runways;  // empty: no runways.qzd
    bool airbases;
    std::string message;
  } cases[] = {
      {"no runways.qzd", "", true,
       "Error: Either no Runway File (runways.qzd) exists or no campaign has been selected."},
      {"no airbase data file", Crlf({"[runway.0]", "name=Rabaul", "startdt=01/01/1942", "strip=paved"}), false,
       "Error: Either no Airbase Data File (airbase.dat) exists or the selected folder is "
       "incorrect."},
      {"unknown airfield", Crlf({"[runway.0]", "name=Munda", "startdt=01/01/1942", "strip=dirt"}), true,
       "\"Munda\"" + not_found_tail},
      {"empty name never matches", Crlf({"[runway.0]", "name=", "startdt=01/01/1942", "strip=dirt"}), true,
       "\"\"" + not_found_tail},
      {"date field not a number", Crlf({"[runway.0]", "name=Rabaul", "startdt=1o/01/1942", "strip=paved"}), true,
       "'1o' is not a valid integer value"},
  };
  // Both files are removed first, so each case starts with only the files it names.
  for (const Case& c : cases) {
    if (host->FileExists(kCampaign + "\\runways.qzd")) host->DeleteFile(kCampaign + "\\runways.qzd");
    if (host->FileExists(kMain + "info\\airbases.dat")) host->DeleteFile(kMain + "info\\airbases.dat");
    if (!c.runways.empty()) Runways(c.runways);
    if (c.airbases) Airbases(kAirbases);
    EXPECT_EQ(FailureOf(10, 10, 1942), c.message) << c.what;
  }
}

// An airfield whose entry in the airbase data file has a base_lat or base_lon without a
// value has no position to fly from or to: the airfield list stops, naming it and the file.
TEST_F(AirfieldsTest, AnEmptyBaseLatOrLonStopsNamingTheAirfieldAndTheFile) {
  // The value after the key is trimmed, and a leading '=' is dropped, so "base_lon=   " and a bare
  // "base_lat" count as empty. When both are empty, base_lat is reported because its line comes
  // first.
  struct Case {
    std::string lat, lon, key;
  } cases[] = {
      {"base_lat=S4 13.25", "base_lon=", "base_lon"},
      {"base_lat=", "base_lon=E152 11.40", "base_lat"},
      {"base_lat=S4 13.25", "base_lon=   ", "base_lon"},
      {"base_lat", "base_lon=E152 11.40", "base_lat"},
      {"base_lat=", "base_lon=", "base_lat"},
  };
  Runways(Crlf({"[runway.0]", "name=Rabaul", "startdt=01/01/1942", "strip=paved"}));
  for (const Case& c : cases) {
    // With no section header, the line before "name=Rabaul" is still the id line.
    Airbases(Crlf({"id=2202", "name=Rabaul", "heading=359.9", c.lat, c.lon, "base_alt=12.9"}));
    EXPECT_EQ(FailureOf(10, 10, 1942),
              "\"Rabaul\" airbase has an empty " + c.key + " in " + kMain + "info\\airbases.dat.")
        << c.lat << " " << c.lon;
  }
}

// The heading is characters 9 to 13, "north", which gives the conversion's own message.
TEST_F(AirfieldsTest, ANumberThatIsNoDecimalStopsWithTheConversionError) {
  Airbases(Crlf({"id=2202", "name=Rabaul", "heading=north", "base_lat=S4 13.25"}));
  Runways(Crlf({"[runway.0]", "name=Rabaul", "startdt=01/01/1942", "strip=paved"}));
  EXPECT_EQ(FailureOf(10, 10, 1942), "'north' is not a valid floating point value");
}

// Sections are found by "[runway" alone, so the number in "[runway.x]" is never read, and the same
// airfield named 65 times gives 65 entries, which is the bound.
TEST_F(AirfieldsTest, MoreThan65AirfieldsStopWithAClearMessage) {
  Airbases(kAirbases);
  std::string runways;
  for (int i = 0; i < 65; ++i) runways += Crlf({"[runway.x]", "name=Rabaul", "startdt=01/01/1942", "strip=paved", ""});
  Runways(runways);
  RunwayGenerator(q, 10, 10, 1942);
  EXPECT_EQ(q.airfields.LastIndex(), 64);

  // One place more does not fit.
  Locations(
      Crlf({"[location.0]", "place_name=Savo Island", "location_lat=S9* 8.00'", "location_lon=E159* 49.00'", ""}));
  try {
    LocationsGenerator(q);
    FAIL() << "the 66th airfield was taken";
  } catch (const platform::Failure& f) {
    EXPECT_EQ(std::string(f.what()),
              "Too many airfields: \"Savo Island\" cannot be added.  Runways, locations and "
              "carriers together may not exceed 65 airfields.");
  }
  // The refused place leaves the list as it was: 65 entries, and any further append also fails.
  EXPECT_EQ(q.airfields.LastIndex(), 64);
  EXPECT_THROW(AppendAirfield(q.airfields, "Shokaku"), platform::Failure);
}

// A coordinate is read from character 14 up to, but not including, the last character:
// "location_lat=S9* 8.00'" has 22 characters, so this gives "S9* 8.00" without the quote. The name
// is trimmed, but the location text keeps each line as it stands.
TEST_F(AirfieldsTest, LocationsAreAppendedAsPlacesAndCopiedToTheMission) {
  Airbases(kAirbases);
  Runways(Crlf({"[runway.0]", "name=Henderson", "startdt=07/08/1942", "strip=dirt", ""}));
  const std::string records =
      Crlf({"[location.0]", "place_name=Savo Island  ", "location_lat=S9* 8.00'", "location_lon=E159* 49.00'", "",
            "[location.1]", "place_name=Tulagi", "location_lat=S9* 6.20'", "location_lon=E160* 9.10'", ""});
  // Trailing empty lines make further groups of five: they add no place.
  Locations(records + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n");
  RunwayGenerator(q, 10, 10, 1942);
  LocationsGenerator(q);

  ASSERT_EQ(q.airfields.LastIndex(), 2);
  const RunwayRecord& savo = q.airfields.entries[1];
  EXPECT_EQ(savo.name, "Savo Island");
  EXPECT_EQ(savo.runway_id, "NONE");
  EXPECT_EQ(savo.base_lat, "S9* 8.00");
  EXPECT_EQ(savo.base_lon, "E159* 49.00");
  EXPECT_EQ(savo.base_alt, "0");
  EXPECT_EQ(savo.surface, "");
  EXPECT_EQ(q.airfields.entries[2].name, "Tulagi");
  EXPECT_EQ(q.airfields.entries[2].base_lon, "E160* 9.10");
  EXPECT_EQ(q.work.location_text,
            Crlf({"[location.0]", "place_name=Savo Island  ", "location_lat=S9* 8.00'", "location_lon=E159* 49.00'", "",
                  "[location.1]", "place_name=Tulagi", "location_lat=S9* 6.20'", "location_lon=E160* 9.10'", ""}));

  // A record cut short by the end of the file reads its missing lines as empty.
  Locations(Crlf({"[location.0]", "place_name=Tulagi"}));
  // Lines past the end of the file read as empty, and an empty coordinate is allowed. The location
  // generator empties only its text, not the list, so this place is added as index 3 after the
  // earlier entries.
  LocationsGenerator(q);
  EXPECT_EQ(q.airfields.LastIndex(), 3);
  EXPECT_EQ(q.airfields.entries[3].name, "Tulagi");
  EXPECT_EQ(q.airfields.entries[3].base_lat, "");
  EXPECT_EQ(q.work.location_text, Crlf({"[location.0]", "place_name=Tulagi", "", "", ""}));

  // Without Locations.qzd the location text is empty and nothing is added.
  host->DeleteFile(kCampaign + "\\Locations.qzd");
  // The runway generator empties the list again, leaving Henderson alone, and with no
  // Locations.qzd the location generator only clears its text.
  RunwayGenerator(q, 10, 10, 1942);
  LocationsGenerator(q);
  EXPECT_EQ(q.airfields.LastIndex(), 0);
  EXPECT_EQ(q.work.location_text, "");
}

// The sample campaign in autumn 1942: Henderson, Rabaul and Buin are open, Munda not
// yet; Savo Island and Tulagi are places.
using AirfieldsSample = SampleFolderTest;
// The land airfields come first, in the order of runways.qzd, with only those open by 2 October
// 1942; the places follow with the id "NONE".
TEST_F(AirfieldsSample, TheSampleCampaignsAirfieldsAndPlaces) {
  RunwayGenerator(q, 2, 10, 1942);
  LocationsGenerator(q);
  std::vector<std::string> names, ids;
  for (const RunwayRecord& r : q.airfields.entries) {
    names.push_back(r.name);
    ids.push_back(r.runway_id);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"Henderson", "Rabaul", "Buin", "Espiritu Santo", "Barakoma", "Savo Island",
                                             "Tulagi"}));
  EXPECT_EQ(ids, (std::vector<std::string>{"2102", "2103", "2104", "2101", "2106", "NONE", "NONE"}));
  EXPECT_EQ(q.airfields.entries[0].base_lat, "S9* 25.70");
  EXPECT_EQ(q.airfields.entries[0].surface, "dirt");
}

}  // namespace
}  // namespace qzd
