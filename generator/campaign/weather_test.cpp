// The weather by month, hemisphere, band and draws; the draw order; bad front coordinates.
#include "generator/campaign/weather.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "generator/core/qzd.h"
#include "platform/host.h"
#include "testsupport/failure_of.h"

namespace qzd {
namespace {

using Draws = std::vector<std::pair<int, int>>;  // (n of Random(n), what it gives)

// A draw source that gives the listed results in order and records each range asked for.
struct ScriptedDraws {
  // The results to give, in order; only the second of each pair is handed out, and the first is
  // the range the test expects each draw to ask for.
  Draws script;
  Draws made;
  int operator()(int n) {
    // Past the end of the script a draw gives 0 and is still recorded, so an extra draw shows up
    // as a longer list of ranges instead of reading beyond the script.
    const int result = made.size() < script.size() ? script[made.size()].second : 0;
    made.push_back({n, result});
    return result;
  }
};

struct WeatherCase {
  const char* what;
  WeatherInputs in;
  Draws draws;         // every draw, in order, with the range it must have
  std::string report;  // WeatherReport
  std::string visibility;
  std::string cloud;
  int temperature;
};

const std::string kClouds = ",1500.00,2566.00,100.00,";

// Every case lists each draw with the range it must ask for. Take N65 in January: t = 0 + 30 and c
// = 0 + 0 - 2. 65 is outside the warm band, so no draw is made there, and c below 2 becomes 0. The
// cold band then sets c = 3 + 4 + 2 = 9 and t = 2 + 10 = 12. The month rules take off 10 and 15,
// giving -13. c is cut to 8 and k = 3. The shower draw gives 1, so f = 3, and the visibility is
// 48280 / 5 = 9656.
TEST(WeatherTest, ByMonthHemisphereAndDraws) {
  // N45 in July: t = 5 + 30 = 35 and c = 3 + (4 - 2) = 5. 45 is outside both bands and July has no
  // month rule, so c stays 5 and the report is "cloudy skies". k = min(6 / 2, 3) = 3. There is no
  // shower draw, as c is not above 6, and the visibility 48280 / 3.5 gives 13794.
  const std::vector<WeatherCase> cases = {
      {"N45 in July: no band, no month rule, odd cloud number 5",
       {"NS", "N45* 10.00", "E160* 0.00'", 7, true},
       {{15, 5}, {4, 3}, {5, 4}},
       "Weather report is for cloudy skies.",
       "13794",  // 48280 / 3.5; integer halving would give 16093
       "7" + kClouds + "5,0,3,0,0.00,3,0",
       35},
      {"the same draws with Clouds On unchecked",
       {"NS", "N45* 10.00", "E160* 0.00'", 7, false},
       {{15, 5}, {4, 3}, {5, 4}},
       "Expect cloudless skies.",
       "48280",
       "2" + kClouds + "0,0,0,0,0.00,0,0",
       35},
      {"cloud number 2 stays, cloud number 1 would be 0",
       {"NS", "N45* 10.00", "E160* 0.00'", 6, true},
       {{15, 0}, {4, 2}, {5, 2}},
       "Expect cloudless skies.",
       "24140",
       "4" + kClouds + "2,0,1,0,0.00,1,0",
       30},
      {"cloud number 4, N in December: rules 1 and 3",
       {"NS", "N45* 10.00", "E160* 0.00'", 12, true},
       {{15, 0}, {4, 3}, {5, 3}},
       "The weather is reported as slightly cloudy.",
       "16093",
       "6" + kClouds + "4,0,2,0,0.00,2,0",
       5},
      {"N65 in January: cold band, rules 1 and 3, always freezing",
       {"NS", "N65* 0.00", "W20* 0.00'", 1, true},
       {{15, 0}, {4, 0}, {5, 0}, {5, 3}, {5, 4}, {10, 2}, {2, 1}},
       "Weather report is for thundershowers.  Temperatures are below freezing.",
       "9656",
       "10" + kClouds + "8,0,3,1,0.00,3,3",
       -13},
      {"cold band with clouds off: no shower draw, the freezing sentence stays",
       {"NS", "N65* 0.00", "W20* 0.00'", 1, false},
       {{15, 0}, {4, 0}, {5, 0}, {5, 3}, {5, 4}, {10, 2}},
       "Expect cloudless skies.  Temperatures are below freezing.",
       "48280",
       "2" + kClouds + "0,0,0,0,0.00,0,0",
       -13},
      {"cold band, odd cloud number 7 in July: showers, not freezing",
       {"NS", "N61* 0.00", "E5* 0.00'", 7, true},
       {{15, 1}, {4, 1}, {5, 1}, {5, 2}, {5, 3}, {10, 9}, {2, 0}},
       "Weather report is for showers.",
       "10728",  // 48280 / 4.5
       "9" + kClouds + "7,0,3,0,0.00,3,0",
       19},
      {"S35 E20: warm band, odd cloud number 3, S in March: rule 2",
       {"NS", "S35* 0.00", "E20* 0.00'", 3, true},
       {{15, 14}, {4, 3}, {5, 4}, {4, 3}, {4, 3}},
       "The weather is reported as slightly cloudy.",
       "19312",  // 48280 / 2.5; integer halving would give 24140
       "5" + kClouds + "3,0,2,0,0.00,2,0",
       34},
      {"EW with a southern fixed latitude in August: rule 4 through the fixed coordinate",
       {"EW", "E160* 5.00", "S9* 10.00'", 8, true},
       {{15, 0}, {4, 1}, {5, 2}},
       "Expect cloudless skies.",
       "48280",
       "2" + kClouds + "0,0,0,0,0.00,0,0",
       15},
      {"EW with the front longitude in the warm band: the latitude is the fixed coordinate",
       {"EW", "E30* 0.00", "N10* 0.00'", 5, true},
       {{15, 2}, {4, 0}, {5, 0}, {4, 3}, {4, 2}},
       "Expect cloudless skies.",
       "24140",
       "4" + kClouds + "2,0,1,0,0.00,1,0",
       22},
  };
  for (const WeatherCase& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedDraws draws{c.draws, {}};
    const Weather w = DrawWeather(c.in, std::ref(draws));
    // Only the ranges asked for are compared here; a wrong result would show in the report and
    // text checks below.
    std::vector<int> asked, expected;
    for (const auto& d : draws.made) asked.push_back(d.first);
    for (const auto& d : c.draws) expected.push_back(d.first);
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(w.report, c.report);
    const std::string t = std::to_string(c.temperature);
    // The section's lines end in CR LF, the section closes with an empty line, and the temperature
    // appears twice in its line.
    EXPECT_EQ(w.text, "[weather]\r\nvisibility.0=" + c.visibility + ",0.00,3048.00\r\nvis_layers_num=1\r\ncloud.0=" +
                          c.cloud + "\r\ncloud_layers_num=1\r\ntemperature.0=0.00," + t + ",6.00," + t +
                          "\r\ntemp_layers_num=1\r\nwind_layers_num=0\r\n"
                          "wind_surface=609.60,0.00,0.00,0.00,0.00,0,0\r\n\r\n");
  }
}

TEST(WeatherTest, LongitudeIsReadOnlyForALatitudeInTheWarmBand) {
  ScriptedDraws draws;
  // An empty script gives 0 to every draw. Under "NS" the latitude is N45, outside the warm band,
  // so the longitude "E160", which has no "*", is never read.
  EXPECT_EQ(testsupport::FailureOf([&] {
              DrawWeather({"NS", "N45* 0.00", "E160", 7, true}, std::ref(draws));
            }),
            "(no failure)");
  // N35 lies in the warm band, so "E160" is read; with no "*" its degrees come out as an empty
  // text, as the expected message shows.
  EXPECT_EQ(testsupport::FailureOf([&] {
              DrawWeather({"NS", "N35* 0.00", "E160", 7, true}, std::ref(draws));
            }),
            "'' is not a valid integer value");
  EXPECT_EQ(testsupport::FailureOf([&] {
              DrawWeather({"NS", "Nxx* 0.00", "E1* 0.00", 7, true}, std::ref(draws));
            }),
            "'xx' is not a valid integer value");
}

TEST(WeatherTest, GeneratorFillsTheWorkStateFromTheCampaign) {
  auto host = platform::NewMemoryHost();
  Qzd q(*host);
  q.campaign.orientation = "NS";
  q.campaign.front_pos = "S9* 11.00";
  q.campaign.fixed0 = "E159* 0.00'";
  q.campaign.month = 9;
  q.settings.clouds_on = false;
  // Each draw of the shared random numbers is recorded into `made`, so the test can rebuild the
  // temperature from the first result.
  std::vector<Random::Draw> made;
  q.random.Record(&made);
  WeatherGenerator(q);
  EXPECT_EQ(q.face.title, "Weather Generation");
  ASSERT_EQ(made.size(), 3u);  // temperature, two cloud draws; S9 E159 lies outside both bands
  EXPECT_EQ(q.work.weather_report, "Expect cloudless skies.");
  // With Clouds On unchecked the cloud number is 0, so the divisor is (0 + 2) / 2 = 1 and the
  // visibility is 48280.
  EXPECT_EQ(q.work.weather.rfind("[weather]\r\nvisibility.0=48280,0.00,3048.00\r\n", 0), 0u);
  const std::string t = std::to_string(made[0].result + 30 - 15);  // rule 4: S in September
  EXPECT_NE(q.work.weather.find("temperature.0=0.00," + t + ",6.00," + t + "\r\n"), std::string::npos);
}

}  // namespace
}  // namespace qzd
