// A number field that is no number, in any file a generation reads, stops it with the
// conversion's own message and names the file and the line the field stands in.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "generator/core/qzd.h"
#include "generator/pipeline/pipeline.h"
#include "generator/simulator/nations.h"
#include "platform/host.h"
#include "testsupport/failure_of.h"
#include "testsupport/pipeline_sim_fixture.h"
#include "testsupport/temp_folder.h"

namespace qzd {
namespace {

using Damage = std::function<std::string(const std::string&)>;

// The file with the first `from` replaced by `to`.
Damage Replace(std::string from, std::string to) {
  // The lambda captures both strings by value, so the returned Damage outlives this call and can
  // be stored in the case table.
  return [from, to](const std::string& bytes) {
    const std::size_t at = bytes.find(from);
    // A `from` that is not in the file fails the test under its own text; otherwise the case would
    // pass the file on undamaged and check nothing.
    EXPECT_NE(at, std::string::npos) << from;
    std::string damaged = bytes;
    // Only the first occurrence changes, so a later line with the same text keeps its number; when
    // `from` is absent the bytes come back as they were.
    if (at != std::string::npos) damaged.replace(at, from.size(), to);
    return damaged;
  };
}

// The file cut right after the first `text`.
Damage CutAfter(std::string text) {
  // Captured by value for the same reason as in Replace.
  return [text](const std::string& bytes) {
    const std::size_t at = bytes.find(text);
    EXPECT_NE(at, std::string::npos) << text;
    // Keeps everything up to and including `text`. Example: a 9-byte `text` found at offset 100
    // keeps bytes 0 to 108. When `text` is absent the whole file is kept.
    return bytes.substr(0, at == std::string::npos ? bytes.size() : at + text.size());
  };
}

// An installation record of one unit of the Japanese destroyer's description, with the
// given lines (allegiance, count, latitude).
std::string Installations(const std::string& allegiance, const std::string& count, const std::string& latitude) {
  // The lines fall as header 1, name 2, allegiance 3, count 4, empty 5, unit header 6, status 7,
  // latitude 8. The allegiance, count and latitude cases below expect exactly these line numbers.
  return "[unit_type.0]\r\nname=kagero\r\n" + allegiance + "\r\n" + count +
         "\r\n\r\n"
         "[unit.0]\r\n1\r\nbase_lat=    " +
         latitude + "\r\nbase_lon=    E159* 58.00'\r\nposition_z=0.0\r\nposition_pbh=0,0,0\r\n\r\n";
}

// Each case damages one field in one file of the simulated installation and checks the full text
// shown. That text is the conversion's message, a newline, then the file's path under the sim
// folder with a 1-based line number.
TEST(DamagedFields, AFieldThatIsNoNumberNamesItsFileAndLine) {
  struct Case {
    const char* what;
    const char* file;  // under the simulator folder
    Damage damage;
    // Built by `integer` for integer fields; floating point fields spell out their own message.
    std::string shown;  // the message and, under it, the file and line
  };
  const std::string campaign = "qzd_campaign/Test/campaign.qzd";
  const std::string squadrons = "qzd_campaign/Test/squadrons.qzd";
  const std::string infrastructures = "qzd_campaign/Test/infrastructures.qzd";
  const auto integer = [](const std::string& text, const std::string& place) {
    return "'" + text + "' is not a valid integer value\n" + place;
  };
  // The infrastructures cases ignore the file they are given and substitute a whole one-unit
  // record. Their damaged line therefore has a known position, whatever the fixture's own file
  // holds.
  const Case cases[] = {
      {"hour", "qzd_campaign/Test/campaign.qzd", Replace("time=07", "time=x7"), integer("x7", campaign + ", line 1")},
      {"day", "qzd_campaign/Test/campaign.qzd", Replace("date=10/", "date=1o/"), integer("1o", campaign + ", line 2")},
      {"end month", "qzd_campaign/Test/campaign.qzd", Replace("end_date=15/06", "end_date=15/0x"),
       integer("0x", campaign + ", line 3")},
      {"front coordinate moved", "qzd_campaign/Test/campaign.qzd", Replace("waypoint.0=S9* 20", "waypoint.0=S9* 2x"),
       integer("2x", campaign + ", line 7")},
      {"front coordinate kept, read by the weather", "qzd_campaign/Test/campaign.qzd",
       Replace(",E159* 0.00'", ",E1x9* 0.00'"), integer("1x9", campaign + ", line 7")},
      // The last record ends after its skill line: its planes line, the first missing,
      // would be line 39.
      {"squadrons.qzd cut short in a record", "qzd_campaign/Test/squadrons.qzd",
       CutAfter("[squadron.1]\r\nname=VMF-121\r\nstartdt=01/08/1942\r\nallegiance=3\r\ntype_id=f4f4\r\n"
                "update=01/01/1943\r\ntype_id=none\r\nbase=Henderson\r\nskill=2\r\n"),
       integer("", squadrons + ", line 39")},
      {"player's planes", "qzd_campaign/Test/squadrons.qzd", Replace("planes=6", "planes=x"),
       integer("x", squadrons + ", line 9")},
      {"player's skill, read by the pilot log", "qzd_campaign/Test/squadrons.qzd", Replace("skill=2", "skill=x"),
       integer("x", squadrons + ", line 8")},
      {"squadron's start date", "qzd_campaign/Test/squadrons.qzd", Replace("startdt=01/", "startdt=0x/"),
       integer("0x", squadrons + ", line 13")},
      {"roster line", "qzd_campaign/Test/squadrons.qzd", Replace("3 1 000 000 000 Saburo", "x 1 000 000 000 Saburo"),
       integer("x", squadrons + ", line 21")},
      {"ship squadron's skill", "qzd_campaign/Test/ships.qzd", Replace("skill=3", "skill=x"),
       integer("x", "qzd_campaign/Test/ships.qzd, line 5")},
      {"last path index", "qzd_campaign/Test/taskforces.qzd", Replace("waypoint=5", "waypoint=x"),
       integer("x", "qzd_campaign/Test/taskforces.qzd, line 6")},
      {"runway's start date", "qzd_campaign/Test/runways.qzd", Replace("startdt=07/08", "startdt=07/0x"),
       integer("0x", "qzd_campaign/Test/runways.qzd, line 3")},
      {"installation's allegiance", "qzd_campaign/Test/infrastructures.qzd",
       [](const std::string&) { return Installations("allegiance=x", "1", "S9* 24.00'"); },
       integer("x", infrastructures + ", line 3")},
      {"installation count", "qzd_campaign/Test/infrastructures.qzd",
       [](const std::string&) { return Installations("allegiance=4", "two", "S9* 24.00'"); },
       integer("two", infrastructures + ", line 4")},
      {"installation's latitude", "qzd_campaign/Test/infrastructures.qzd",
       [](const std::string&) { return Installations("allegiance=4", "1", "S9* 2y.00'"); },
       integer("2y", infrastructures + ", line 8")},
      {"airbase heading", "info/airbases.dat", Replace("heading=95.7", "heading=9x.7"),
       "'9x.7' is not a valid floating point value\ninfo/airbases.dat, line 4"},
      {"airbase altitude", "info/airbases.dat", Replace("base_alt=12.9", "base_alt=1y.9"),
       "'1y.9' is not a valid floating point value\ninfo/airbases.dat, line 7"},
      {"airbase latitude", "info/airbases.dat", Replace("base_lat=S9 25.82", "base_lat=S9 2z.82"),
       integer("2z", "info/airbases.dat, line 5")},
      {"place's longitude", "qzd_campaign/Test/Locations.qzd", Replace("E159* 58.00'", "E159* 5o.00'"),
       integer("5o", "qzd_campaign/Test/Locations.qzd, line 4")},
      {"player's aircraft category", "aircraft/f4f4/f4f4.dp", Replace("category=1", "category=x"),
       integer("x", "aircraft/f4f4/f4f4.dp, line 4")},
      {"squadron's aircraft crew", "aircraft/a6m2/a6m2.dp", Replace("crew=1", "crew=z"),
       integer("z", "aircraft/a6m2/a6m2.dp, line 6")},
      {"ship category", "ships/kagero/kagero.dp", Replace("category=15", "category=1x"),
       integer("1x", "ships/kagero/kagero.dp, line 3")},
      {"wingman's victories", "PilotLog/Hollis.log", Replace("air_victories=5", "air_victories=x"),
       integer("x", "PilotLog/Hollis.log, line 9")},
      {"nation number, read at start-up", "country.cfg", Replace("country.4=4", "country.4=x"),
       integer("x", "country.cfg, line 2")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A fresh temporary folder and disk host per case keep one case's damaged file from reaching
    // the next.
    testsupport::TempFolder tmp;
    const std::unique_ptr<platform::Host> host = platform::NewDiskHost();
    Qzd q(*host);
    // Fills the temporary folder with the simulator files and points q at them, with a fixed seed
    // so every case draws the same way.
    UsePipelineSim(q, tmp, 20240101);
    const std::string file = std::string("sim/") + c.file;
    // The damage is written back before anything reads the file, so the failure comes from the
    // damaged bytes.
    tmp.Write(file, c.damage(tmp.Read(file)));
    // The place in the shown text is compared as a path relative to the sim folder handed over
    // here. The expected strings therefore carry no temporary folder.
    EXPECT_EQ(testsupport::FailureShown(
                  [&] {
                    // Nations are read first, as at start-up. The country.cfg case must fail here,
                    // while every other case needs the table filled before the mission runs.
                    CountryCfg(q);  // as the start-up does
                    MissionButtonClick(q);
                  },
                  tmp.At("sim")),
              c.shown);
  }
}

}  // namespace
}  // namespace qzd
