#include "generator/coords.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>
#include <vector>

#include "platform/failure.h"

namespace qzd {
namespace {

std::string FailureOf(const std::function<void()>& f) {
  try {
    f();
  } catch (const platform::Failure& e) {
    return e.what();
  }
  return "(no failure)";
}

TEST(Coordinates, ReadAndWrittenBack) {
  struct Case {
    std::string text;
    MicroDegrees micro;
    std::string back;  // letter + UnFFloat(micro)
  };
  const std::vector<Case> cases = {
      {"N35* 12.3456'", 35205760, "N35* 12.34"},
      {"N35* 12.34'", 35205666, "N35* 12.33"},  // loses 0.01 minute
      {"N35* 12.36'", 35206000, "N35* 12.36"},
      {"N35* 3.5'", 35058333, "N35* 3.49"},
      {"N35* 0.00'", 35000000, "N35* 0.00"},
      {"N0* 0.00'", 1, "N0* 0.00"},               // 0 becomes 1
      {"S9* 25.50", 9425000, "S9* 25.5"},         // no apostrophe; minutes never padded
      {"E160 2.00", 160033333, "E160* 1.99"},      // no "*": degrees end at the blank
      {"W12* 7", 12116666, "W12* 6.99"},          // no "." at all: fraction 0000
      {"E159* 57.12345678'", 159952056, "E159* 57.12"},  // fraction kept to 4 digits
      {"S9* 5.1", 9085000, "S9* 5.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FFloat(c.text), c.micro);
    EXPECT_EQ(CoordinateLetter(c.text) + UnFFloat(c.micro), c.back);
  }
}

TEST(Coordinates, UnFFloatCutsAndNeverRounds) {
  struct Case {
    MicroDegrees v;
    std::string text;
  };
  const std::vector<Case> cases = {
      {35205760, "35* 12.34"}, {35205666, "35* 12.33"}, {35050000, "35* 3.00"},
      {35205000, "35* 12.3"},  {35999999, "35* 59.99"}, {1, "0* 0.00"},
      {-500000, "0* -30.00"},  // below zero: the number keeps its minus sign
      {-35205760, "-35* -12.34"},
      {INT64_MAX, "9223372036854* 46.54"},  // no overflow at the ends of the range
      {INT64_MIN, "-9223372036854* -46.54"},
  };
  for (const Case& c : cases) EXPECT_EQ(UnFFloat(c.v), c.text) << c.v;
}

TEST(Coordinates, GarbageFailsWithTheIntegerMessage) {
  struct Case {
    std::string text;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"N35* 12.34' ", "'34'0' is not a valid integer value"},  // "'" then a blank stays in the fraction
      {"N35* 1x.34'", "'1x' is not a valid integer value"},
      {"N3a* 12.34", "'3a' is not a valid integer value"},
      {"", "'' is not a valid integer value"},
      {"N", "'' is not a valid integer value"},
      {"*", "'' is not a valid integer value"},
      {"'", "'' is not a valid integer value"},
      {"N35*", "'' is not a valid integer value"},
      {"N99999999999* 1.00", "'99999999999' is not a valid integer value"},
      {"waypoint.0=S9* 20.00", "'aypoint.0=S9' is not a valid integer value"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(FailureOf([&] { FFloat(c.text); }), c.message);
  }
  EXPECT_EQ(FailureOf([] { WayDrift("S9* 20.00", "1e5"); }), "'1e5' is not a valid integer value");
}

TEST(Coordinates, ExtremeDegreesStayDefined) {
  // The largest degrees an integer field holds, with the largest minutes and fraction.
  EXPECT_EQ(FFloat("N2147483647* 99.9999"), 2147483648666665);
  EXPECT_EQ(FFloat("N-2147483648* 00.00"), -2147483648000000);
  EXPECT_EQ(WayDrift("N2147483647* 99.9999", "2147483647"), "N2147485796* 9.01");
  EXPECT_GT(CalcDistance("N-2147483648* 0.0", "E0* 0.0", "N2147483647* 99.9999", "E0* 0.0"), 0);
}

TEST(Coordinates, MovesAndMidpoints) {
  EXPECT_EQ(WayDrift("S9* 20.00'", "-100000"), "S9* 13.99");
  EXPECT_EQ(WayDrift("E160* 0.00", "+50000"), "E160* 3.00");
  EXPECT_EQ(WayDrift("N0* 0.00", "-1"), "N0* 0.00");  // no 0-to-1 rule: 1 - 1 = 0
  EXPECT_EQ(CreateWayPoint("S9* 20.00", "S10* 20.00'"), "S9* 49.99");
  EXPECT_EQ(CreateWayPoint("S9* 20.00", "N8* 20.00"), "S8* 49.99");  // letters not compared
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

TEST(Coordinates, SideTests) {
  EXPECT_EQ(TestWayPoint("S9* 30.00", "S9* 20.00"), 1);
  EXPECT_EQ(TestWayPoint("S9* 10.00", "S9* 20.00'"), -1);
  EXPECT_EQ(TestWayPoint("S9* 20.00", "N9* 20.00'"), 0);  // equal: neither side
  EXPECT_EQ(TestGroundPoint("E160* 0.00", "E159* 59.99"), 1);
}

TEST(Coordinates, Distances) {
  // 3 and 4 degrees apart: 5 degrees.
  EXPECT_EQ(CalcDistance("S9* 0.00", "E160* 0.00", "S12* 0.00", "E164* 0.00"), 50000);
  // A difference of 0 counts as one micro-degree.
  EXPECT_EQ(CalcDistance("S9* 0.00", "E160* 0.00", "S9* 0.00", "E160* 0.00"), 0);
  EXPECT_EQ(CalcDistance("S9* 0.00", "E160* 0.00", "S10* 0.00", "E160* 0.00"), 10000);

  struct Case {
    double degrees;  // the raw distance, along the first coordinate
    std::string code;
    int year;
    std::string in_range;
  };
  const std::vector<Case> cases = {
      {5, "T", 1940, "0"},  {5, "T", 1942, "1"},  {6, "1", 1940, "0"},  {6, "1", 1943, "0"},
      {6, "1", 1945, "1"},  {2, "X", 1940, "0"},  {2, "X", 1942, "0"},  {2, "X", 1946, "0"},
      {1.99, "X", 1942, "1"}, {3, "111", 1940, "0"}, {2, "111", 1940, "1"}, {7, "4", 1944, "1"},
      {9, "4", 1944, "0"},  {14, "2", 1944, "1"}, {23, "2", 1944, "0"}, {99, "Z", 1942, "1"},
      {4, "1", 1941, "1"},  {4, "10", 1940, "0"}, {10, "5", 1942, "1"}, {11, "5", 1942, "0"},
      {3, "T", 1940, "1"},
  };
  for (const Case& c : cases) {
    const std::string far =
        "S" + UnFFloat(static_cast<MicroDegrees>(9000000 + c.degrees * 1000000));
    EXPECT_EQ(DistanceCheck("S9* 0.00", "E160* 0.00", far, "E160* 0.00", c.code, c.year), c.in_range)
        << c.degrees << " " << c.code << " " << c.year;
  }
}

}  // namespace
}  // namespace qzd
