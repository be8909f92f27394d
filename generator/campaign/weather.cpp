// The weather draws and the "[weather]" section.
#include "generator/campaign/weather.h"

#include <algorithm>

#include "generator/core/file_fields.h"
#include "generator/core/qzd.h"
#include "generator/core/text.h"
#include "generator/core/work_state.h"
#include "platform/file_names.h"

namespace qzd {

namespace {

// The whole degrees of a coordinate: the characters after the hemisphere letter up to
// the one before the "*".
int Degrees(const std::string& coordinate) {
  const int star = Pos("*", coordinate);
  return StrToInt(Copy(coordinate, 2, star - 2));
}

bool InMonths(int month, std::initializer_list<int> months) {
  return std::find(months.begin(), months.end(), month) != months.end();
}

}  // namespace

Weather DrawWeather(const WeatherInputs& in, const std::function<int(int)>& random) {
  const bool ns = in.orientation == "NS";
  const std::string& latitude = ns ? in.front_pos : in.fixed0;
  const std::string& longitude = ns ? in.fixed0 : in.front_pos;

  // 1, 2. Temperature and cloud number; every operand is drawn in its own statement.
  int t = random(15) + 30;
  int c = random(4);
  c += random(5) - 2;

  // 3. Warm band (the longitude is read only when the latitude is in the band).
  if (Degrees(latitude) < 40 && Degrees(longitude) < 50) {
    c = random(4);
    c += random(4) - 3;
  }
  // 4.
  if (c < 2) c = 0;
  // 5. Cold band.
  if (Degrees(latitude) > 59) {
    c = random(5);
    c += random(5) + 2;
    t = random(10) + 10;
  }

  // 6. Month rules: a letter in FrontPos or, failing that, in the fixed coordinate.
  auto has = [&](const char* letter) { return Contains(in.front_pos, letter) || Contains(in.fixed0, letter); };
  const bool winter_half = InMonths(in.month, {10, 11, 12, 1, 2, 3, 4, 5});
  if (winter_half && has("N")) t -= 10;
  if (winter_half && has("S")) t -= 10;
  if (InMonths(in.month, {12, 1, 2}) && has("N")) t -= 15;
  if (InMonths(in.month, {6, 7, 8, 9}) && has("S")) t -= 15;

  // 7.
  if (c > 8) c = 8;
  if (!in.clouds_on) c = 0;

  // 8. The report: the last sentence that applies wins.
  Weather w;
  w.report = "Expect cloudless skies.";
  if (c > 2) w.report = "The weather is reported as slightly cloudy.";
  if (c > 4) w.report = "Weather report is for cloudy skies.";
  if (c > 6) w.report = "Weather report is for showers.";
  if (c > 7) w.report = "Weather report is for thundershowers.";

  // 9, 10. Layers, showers, freezing.
  const int k = std::min((c + 1) / 2, 3);
  int r = 0;
  int f = 0;
  if (c > 6) r = random(2);
  if (t < 1) {
    w.report += "  Temperatures are below freezing.";
    f = r * k;
  }

  // 11. Visibility: halved in floating point, so an odd cloud number gives a x.5 divisor.
  const int v = static_cast<int>(48280.0 / ((c + 2) / 2.0));

  // 12. The section.
  const std::string ks = IntToStr(k);
  AppendLine(w.text, "[weather]");
  AppendLine(w.text, "visibility.0=" + IntToStr(v) + ",0.00,3048.00");
  AppendLine(w.text, "vis_layers_num=1");
  AppendLine(w.text, "cloud.0=" + IntToStr(c + 2) + ",1500.00,2566.00,100.00," + IntToStr(c) + ",0," + ks + "," +
                         IntToStr(r) + ",0.00," + ks + "," + IntToStr(f));
  AppendLine(w.text, "cloud_layers_num=1");
  AppendLine(w.text, "temperature.0=0.00," + IntToStr(t) + ",6.00," + IntToStr(t));
  AppendLine(w.text, "temp_layers_num=1");
  AppendLine(w.text, "wind_layers_num=0");
  AppendLine(w.text, "wind_surface=609.60,0.00,0.00,0.00,0.00,0,0");
  AppendLine(w.text, "");
  return w;
}

void WeatherGenerator(Qzd& q) {
  q.face.title = "Weather Generation";
  const CampaignState& c = q.campaign;
  // The fixed coordinate is the one the campaign step read from the front's first point,
  // line 7 of campaign.qzd, which a coordinate that is no coordinate names.
  const FileFields campaign(q.host, q.settings.CampaignFile(files::kCampaign));
  const Weather w = campaign.Line(6, [&] {
    return DrawWeather({c.orientation, c.front_pos, c.fixed0, c.month, q.settings.clouds_on},
                       [&q](int n) { return q.random(n); });
  });
  q.work.weather = w.text;
  q.work.weather_report = w.report;
}

}  // namespace qzd
