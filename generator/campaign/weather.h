// The weather of a mission. `WeatherGenerator` draws a cloud number, a visibility and a
// temperature from the latitude of the front, the campaign month and the Clouds On option,
// and leaves two texts in the work state: the "[weather]" section of Mission.mis and the
// WeatherReport sentence(s) of the intelligence string. It reads and writes no file.
//
// The draws are made in a fixed order (each operand of a sum drawn in its own statement),
// and a step that does not apply draws nothing. A front coordinate without "*" or without
// whole degrees before it fails with the integer conversion message.
#pragma once

#include <functional>
#include <string>

namespace qzd {

struct Qzd;

// What the weather is drawn from: the front's latitude and longitude are FrontPos and
// the fixed coordinate of the front's first point, by orientation.
struct WeatherInputs {
  std::string orientation;  // "NS": front_pos is a latitude; "EW": a longitude
  std::string front_pos;    // the moved front coordinate
  std::string fixed0;       // the unmoved coordinate of front point 0
  int month = 1;            // 1 to 12
  bool clouds_on = true;
};

struct Weather {
  std::string text;    // the "[weather]" section, ending with an empty line
  std::string report;  // WeatherReport
};

// Draws the weather; `random(n)` gives 0..n-1.
Weather DrawWeather(const WeatherInputs& in, const std::function<int(int)>& random);

// Shows "Weather Generation" and sets the work state's weather text and report from the
// campaign state, the Clouds On option and the shared random numbers.
void WeatherGenerator(Qzd& q);

}  // namespace qzd
