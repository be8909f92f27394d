// Tests of coordinate conversion and the geometry routines.
#include "generator/core/coords.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/failure.h"

namespace qzd {
namespace {

// A coordinate moved along its first axis by whole or fractional degrees.
std::string Far(double degrees) { return "S" + UnFFloat(static_cast<MicroDegrees>(9000000 + degrees * 1000000)); }
std::string InRange(double degrees, const std::string& code, int year) {
  return DistanceCheck("S9* 0.00", "E160* 0.00", Far(degrees), "E160* 0.00", code, year);
}
std::string Str(std::int64_t v) { return std::to_string(v); }

// The examples and edge cases of the coordinate operations, each row an operation and
// the text it gives (a failure gives its message).
TEST(Coordinates, ExamplesAndEdgeCases) {
  struct Case {
    const char* what;
    std::function<std::string()> run;
    std::string expected;
  };
  const std::vector<Case> cases = {
      // Reading: degrees, minutes and up to four digits of fraction; cut, never rounded.
      {"FFloat 4 decimals", [] { return Str(FFloat("N35* 12.3456'")); }, "35205760"},
      {"FFloat 2 decimals", [] { return Str(FFloat("N35* 12.34'")); }, "35205666"},
      {"FFloat one-digit minutes", [] { return Str(FFloat("N35* 3.5'")); }, "35058333"},
      {"FFloat whole degrees", [] { return Str(FFloat("N35* 0.00'")); }, "35000000"},
      {"FFloat 0 becomes 1", [] { return Str(FFloat("N0* 0.00'")); }, "1"},
      {"FFloat no apostrophe", [] { return Str(FFloat("S9* 25.50")); }, "9425000"},
      {"FFloat no star", [] { return Str(FFloat("E160 2.00")); }, "160033333"},
      {"FFloat no decimals", [] { return Str(FFloat("W12* 7")); }, "12116666"},
      {"FFloat 8 decimals", [] { return Str(FFloat("E159* 57.12345678'")); }, "159952056"},
      {"FFloat 1 decimal", [] { return Str(FFloat("S9* 5.1")); }, "9085000"},
      // Writing: the shortest decimal, cut to two decimals, never padded.
      {"UnFFloat cut", [] { return UnFFloat(35205760); }, "35* 12.34"},
      {"UnFFloat loses 0.01", [] { return UnFFloat(35205666); }, "35* 12.33"},
      {"UnFFloat whole minutes", [] { return UnFFloat(35050000); }, "35* 3.00"},
      {"UnFFloat one decimal", [] { return UnFFloat(35205000); }, "35* 12.3"},
      {"UnFFloat 59.99", [] { return UnFFloat(35999999); }, "35* 59.99"},
      {"UnFFloat below zero", [] { return UnFFloat(-500000); }, "0* -30.00"},
      {"UnFFloat negative degrees", [] { return UnFFloat(-35205760); }, "-35* -12.34"},
      {"UnFFloat largest", [] { return UnFFloat(INT64_MAX); }, "9223372036854* 46.54"},
      {"UnFFloat smallest", [] { return UnFFloat(INT64_MIN); }, "-9223372036854* -46.54"},
      // Read and written back: may lose 0.01 minute.
      {"back 12.34", [] { return WayDrift("N35* 12.34'", "0"); }, "N35* 12.33"},
      {"back 12.36", [] { return WayDrift("N35* 12.36'", "0"); }, "N35* 12.36"},
      {"back 3.5", [] { return WayDrift("N35* 3.5'", "0"); }, "N35* 3.49"},
      {"back 0.00", [] { return WayDrift("N35* 0.00'", "0"); }, "N35* 0.00"},
      // Garbage fails with the integer message naming the text at fault.
      {"apostrophe then blank", [] { return Str(FFloat("N35* 12.34' ")); }, "'34'0' is not a valid integer value"},
      {"letter in minutes", [] { return Str(FFloat("N35* 1x.34'")); }, "'1x' is not a valid integer value"},
      {"letter in degrees", [] { return Str(FFloat("N3a* 12.34")); }, "'3a' is not a valid integer value"},
      {"empty", [] { return Str(FFloat("")); }, "'' is not a valid integer value"},
      {"letter only", [] { return Str(FFloat("N")); }, "'' is not a valid integer value"},
      {"star only", [] { return Str(FFloat("*")); }, "'' is not a valid integer value"},
      {"apostrophe only", [] { return Str(FFloat("'")); }, "'' is not a valid integer value"},
      {"no minutes", [] { return Str(FFloat("N35*")); }, "'' is not a valid integer value"},
      {"degrees overflow", [] { return Str(FFloat("N99999999999* 1.00")); },
       "'99999999999' is not a valid integer value"},
      {"whole waypoint line", [] { return Str(FFloat("waypoint.0=S9* 20.00")); },
       "'aypoint.0=S9' is not a valid integer value"},
      {"WayDrift bad offset", [] { return WayDrift("S9* 20.00", "1e5"); }, "'1e5' is not a valid integer value"},
      // Offsets and midpoints.
      {"WayDrift down", [] { return WayDrift("S9* 20.00'", "-100000"); }, "S9* 13.99"},
      {"WayDrift up", [] { return WayDrift("E160* 0.00", "+50000"); }, "E160* 3.00"},
      {"WayDrift to 0", [] { return WayDrift("N0* 0.00", "-1"); }, "N0* 0.00"},
      {"CreateWayPoint", [] { return CreateWayPoint("S9* 20.00", "S10* 20.00'"); }, "S9* 49.99"},
      {"CreateWayPoint letters not compared", [] { return CreateWayPoint("S9* 20.00", "N8* 20.00"); }, "S8* 49.99"},
      // Side tests.
      {"TestWayPoint larger", [] { return Str(TestWayPoint("S9* 30.00", "S9* 20.00")); }, "1"},
      {"TestWayPoint smaller", [] { return Str(TestWayPoint("S9* 10.00", "S9* 20.00'")); }, "-1"},
      {"TestWayPoint equal", [] { return Str(TestWayPoint("S9* 20.00", "N9* 20.00'")); }, "0"},
      {"TestGroundPoint", [] { return Str(TestGroundPoint("E160* 0.00", "E159* 59.99")); }, "1"},
      // Distances: flat, a difference of 0 counts as one micro-degree.
      {"CalcDistance 3-4-5", [] { return Str(CalcDistance("S9* 0.00", "E160* 0.00", "S12* 0.00", "E164* 0.00")); },
       "50000"},
      {"CalcDistance same place", [] { return Str(CalcDistance("S9* 0.00", "E160* 0.00", "S9* 0.00", "E160* 0.00")); },
       "0"},
      {"CalcDistance one degree", [] { return Str(CalcDistance("S9* 0.00", "E160* 0.00", "S10* 0.00", "E160* 0.00")); },
       "10000"},
      // Range by code and year.
      {"T 5 deg 1940", [] { return InRange(5, "T", 1940); }, "0"},
      {"T 5 deg 1942", [] { return InRange(5, "T", 1942); }, "1"},
      {"T 3 deg 1940", [] { return InRange(3, "T", 1940); }, "1"},
      {"1 at 6 deg 1940", [] { return InRange(6, "1", 1940); }, "0"},
      {"1 at 6 deg 1943", [] { return InRange(6, "1", 1943); }, "0"},
      {"1 at 6 deg 1945", [] { return InRange(6, "1", 1945); }, "1"},
      {"1 at 4 deg 1941", [] { return InRange(4, "1", 1941); }, "1"},
      {"X at 2 deg 1940", [] { return InRange(2, "X", 1940); }, "0"},
      {"X at 2 deg 1942", [] { return InRange(2, "X", 1942); }, "0"},
      {"X at 2 deg 1946", [] { return InRange(2, "X", 1946); }, "0"},
      {"X at 1.99 deg", [] { return InRange(1.99, "X", 1942); }, "1"},
      {"111 at 3 deg 1940", [] { return InRange(3, "111", 1940); }, "0"},
      {"111 at 2 deg 1940 (not doubled)", [] { return InRange(2, "111", 1940); }, "1"},
      {"4 at 7 deg 1944", [] { return InRange(7, "4", 1944); }, "1"},
      {"4 at 9 deg 1944", [] { return InRange(9, "4", 1944); }, "0"},
      {"2 at 14 deg 1944", [] { return InRange(14, "2", 1944); }, "1"},
      {"2 at 23 deg 1944", [] { return InRange(23, "2", 1944); }, "0"},
      {"10 at 4 deg 1940", [] { return InRange(4, "10", 1940); }, "0"},
      {"5 at 10 deg", [] { return InRange(10, "5", 1942); }, "1"},
      {"5 at 11 deg", [] { return InRange(11, "5", 1942); }, "0"},
      {"other code: no limit", [] { return InRange(99, "Z", 1942); }, "1"},
  };
  // Twice over: a value taken the second time from what the first one kept is the
  // same, and a text that is no number fails again.
  for (int round = 0; round < 2; ++round) {
    for (const Case& c : cases) {
      std::string got;
      try {
        got = c.run();
      } catch (const platform::Failure& e) {
        got = e.what();
      }
      EXPECT_EQ(got, c.expected) << c.what << ", round " << round;
    }
  }
}

TEST(Coordinates, ExtremeDegreesStayDefined) {
  // The largest degrees an integer field holds, with the largest minutes and fraction.
  EXPECT_EQ(FFloat("N2147483647* 99.9999"), 2147483648666665);
  EXPECT_EQ(FFloat("N-2147483648* 00.00"), -2147483648000000);
  EXPECT_EQ(WayDrift("N2147483647* 99.9999", "2147483647"), "N2147485796* 9.01");
  EXPECT_GT(CalcDistance("N-2147483648* 0.0", "E0* 0.0", "N2147483647* 99.9999", "E0* 0.0"), 0);
}

// Values kept from earlier conversions are the values of the same texts: thousands of
// texts, converted twice in different orders, give what a conversion from the digits gives.
TEST(Coordinates, KeptValuesBelongToTheirTexts) {
  std::vector<std::pair<std::string, MicroDegrees>> cases;
  for (int d = 0; d < 40; ++d)
    for (int m = 0; m < 60; m += 3) {
      const std::string text = "N" + std::to_string(d) + "* " + (m < 10 ? "0" : "") + std::to_string(m) + ".37";
      cases.emplace_back(text, (d * 60 * 1000000LL + (m * 10000 + 3700) * 100) / 60);
    }
  for (int pass = 0; pass < 2; ++pass)
    for (std::size_t i = 0; i < cases.size(); ++i) {
      const auto& [text, value] = cases[pass == 0 ? i : cases.size() - 1 - i];
      EXPECT_EQ(FFloat(text), value) << text;
    }
  EXPECT_THROW(FFloat("Nx* 12.00"), platform::Failure);
  EXPECT_THROW(FFloat("Nx* 12.00"), platform::Failure);
}

// A text made by a coordinate operation has the value its digits give: the value kept
// for it as it is made is the one read from the same text with its closing "'" (read
// afresh), over whole, cut and rounded-down minutes, small and large degrees.
TEST(Coordinates, MadeTextsReadBackAsTheirDigits) {
  std::vector<MicroDegrees> offsets;
  for (MicroDegrees v = 0; v < 3000000; v += 4321) offsets.push_back(v);
  for (MicroDegrees v : {0LL, 1LL, 15LL, 16LL, 166LL, 167LL, 999999LL, 1000000LL, 9999999LL, 35205759LL, 998999999LL,
                         999999999LL, 1000000000LL})
    offsets.push_back(v);
  for (const char* from : {"N0* 0.00", "s0* 0.00", "E159* 59.99"})
    for (const MicroDegrees offset : offsets) {
      const std::string made = WayDrift(from, Str(offset));
      EXPECT_EQ(FFloat(made), FFloat(made + "'")) << made;
      const std::string half = CreateWayPoint(made, from);
      EXPECT_EQ(FFloat(half), FFloat(half + "'")) << half;
    }
}

// The quarter point from b to a (two midpoints, then a jitter) converts whenever the
// test says so; the test turns down what may not: a first character that is no letter,
// degrees from 1,000 on (beyond the integer range the midpoint text fails).
TEST(Coordinates, QuarterPointConvertsWhenTheTestSaysSo) {
  struct Case {
    std::string a, b;
    bool converts;
  };
  const std::vector<Case> cases = {{"S9* 20.00", "S10* 5.00", true},
                                   {"E160* 59.99", "E159* 0.01", true},
                                   {"N0* 0.00", "N0* 0.00", true},
                                   {"N999* 59.99", "N999* 59.99", true},
                                   {"N1000* 0.00", "N1000* 30.00", false},
                                   {"#5* 12.00", "S9* 0.00", false},
                                   {"N2147483647* 99.99", "N2147483647* 99.99", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(QuarterPointConverts(c.a, c.b), c.converts) << c.a << " " << c.b;
    Random random(7);
    if (c.converts) {
      EXPECT_NO_THROW(WayPoints(random, CreateWayPoint(CreateWayPoint(c.a, c.b), c.b))) << c.a;
    }
  }
  const std::string far = "N2147483647* 99.99";
  EXPECT_THROW(CreateWayPoint(CreateWayPoint(far, far), far), platform::Failure);
}

TEST(Coordinates, JitterMovesUpOnly) {
  // Draws a = Random(3) - 1 then b = Random(20000); the result is v + a x b + 20000.
  for (std::uint32_t seed : {0u, 1u, 77u, 123456u, 0xffffffffu}) {
    Random random(seed), mirror(seed);
    const MicroDegrees v = FFloat("S9* 20.00");
    const int a = mirror(3) - 1;
    const int b = mirror(20000);
    const std::string moved = WayPoints(random, "S9* 20.00");
    EXPECT_EQ(moved, "S" + UnFFloat(v + a * b + 20000)) << seed;
    EXPECT_EQ(random.seed(), mirror.seed());
    const MicroDegrees after = FFloat(moved);
    EXPECT_GE(after, v) << seed;  // cut to whole 1/100 minutes, never below the input
    EXPECT_LT(after, v + 40000) << seed;
  }
}

}  // namespace
}  // namespace qzd
