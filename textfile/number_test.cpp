// Number text, number value and index rounding of the text programs, and the text operations.
#include "textfile/number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "textfile/text_ops.h"

namespace textfile {
namespace {

TEST(NumberText, FixedAndExponentForms) {
  // Each case pairs a float with its expected printed text. 16777216 has eight digits and so
  // prints in exponent form, and -0 prints as " 0".
  struct Case {
    Number value;
    const char* text;
  } cases[] = {
      {5, " 5"},
      {-1, "-1"},
      {0, " 0"},
      {0.25f, " .25"},
      {12.5f, " 12.5"},
      {1000000, " 1000000"},
      {999, " 999"},
      {12345678, " 1.234568E+07"},
      {10000000, " 1E+07"},
      {-0.5f, "-.5"},
      {2.5f, " 2.5"},
      {1e-7f, " .0000001"},
      {1e-8f, " 1E-08"},
      {1.5e-8f, " 1.5E-08"},
      {3500, " 3500"},
      {1.0f / 3, " .3333333"},
      {123456.7f, " 123456.7"},
      {-12345678, "-1.234568E+07"},
      {9999999, " 9999999"},
      {-9999999, "-9999999"},
      {-4000, "-4000"},
      {100, " 100"},
      {16777216, " 1.677722E+07"},
      {-0.0f, " 0"},
  };
  // Streaming c.value into the message shows which case failed.
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.value), c.text) << c.value;
}

TEST(NumberValue, ReadsTheNumberInFront) {
  struct Case {
    const char* text;
    Number value;
  } cases[] = {
      {"", 0},       {"abc", 0},      {"12abc", 12},          {"1 2", 12},  {" 999 ", 999},  {"\t-3", -3},
      {"2.5", 2.5f}, {"1.5.5", 1.5f}, {"1E3", 1000},          {"1d2", 100}, {"2e-1", 0.2f},  {"1e", 1},
      {"&H1F", 31},  {"&hff", 255},   {"&O17", 15},           {"&o8", 0},   {"+1500", 1500}, {"-", 0},
      {".5", 0.5f},  {"=32", 0},      {"1E+0000000002", 100},
  };
  for (const auto& c : cases) EXPECT_EQ(NumberValue(c.text), c.value) << c.text;
  // Too large for single precision: the largest finite value, whose text reads back
  // as a number of the same size (not as 0, as " Inf" would).
  // Whole digits alone, either side of the fifteen a double holds exactly, and the sign
  // of a negative zero kept.
  EXPECT_EQ(NumberValue("123456789012345"), static_cast<Number>(123456789012345.0));
  // Nineteen digits are too many for the exact path, so this one goes through strtod.
  EXPECT_EQ(NumberValue("-1234567890123456789"), static_cast<Number>(-1234567890123456789.0));
  EXPECT_EQ(NumberValue(" 16777217 "), 16777216.0f);
  EXPECT_TRUE(std::signbit(NumberValue("-0")));
  EXPECT_FALSE(std::signbit(NumberValue("+0")));
  // Overflow in either direction is clamped to the largest finite float.
  EXPECT_EQ(NumberValue("1e99"), std::numeric_limits<Number>::max());
  EXPECT_EQ(NumberValue("-1d99999"), -std::numeric_limits<Number>::max());
  EXPECT_EQ(NumberText(NumberValue("1e99")), " 3.402823E+38");
  // " 3.402823E+38" is just below the float maximum, so reading it back still gives a value above
  // 3.4e38.
  EXPECT_GT(NumberValue(NumberText(NumberValue("1e99"))), 3.4e38f);
}

TEST(NumberValue, ReadsBackWhatNumberTextWrote) {
  // Seven digits may not reproduce v exactly, so the test checks that a second round trip reads
  // the same as the first.
  for (Number v : {0.0f, 999.0f, -2.5f, 1.0f / 3, 12345678.0f, 1e-8f})
    EXPECT_FLOAT_EQ(NumberValue(NumberText(v)), NumberValue(NumberText(NumberValue(NumberText(v)))));
  EXPECT_EQ(NumberValue(NumberText(999) + " "), 999);
}

TEST(RoundIndex, HalvesGoToTheEvenNeighbour) {
  EXPECT_EQ(RoundIndex(2.5f), 2);
  EXPECT_EQ(RoundIndex(3.5f), 4);
  EXPECT_EQ(RoundIndex(-2.5f), -2);
  EXPECT_EQ(RoundIndex(2.4f), 2);
  EXPECT_EQ(RoundIndex(2.6f), 3);
  // Values beyond the range clamp to 1e9 instead of an undefined conversion.
  EXPECT_EQ(RoundIndex(1e30f), 1000000000);  // clamped, never undefined
  EXPECT_EQ(RoundIndex(NumberValue("1e99")), 1000000000);
  EXPECT_EQ(RoundIndex(-NumberValue("1e99")), -1000000000);
}

TEST(RoundIndex, WholeNumbersTakenAsTheyAreGiveWhatRoundingGives) {
  // The float just above 1e9 falls outside RoundIndex's quick path and must still clamp.
  const Number next_above_clamp = std::nextafter(1e9f, 2e9f);
  // The quick path must agree with RoundAnyIndex for whole numbers, halves, the clamp edges, NaN
  // and both infinities.
  for (Number v : {0.0f, -0.0f, 1.0f, 55.0f, 56.0f, -7.0f, 16777216.0f, 1e9f, -1e9f, next_above_clamp,
                   -next_above_clamp, 0.5f, -0.5f, 55.5f, 1e30f, std::numeric_limits<Number>::quiet_NaN(),
                   std::numeric_limits<Number>::infinity(), -std::numeric_limits<Number>::infinity()})
    EXPECT_EQ(RoundIndex(v), RoundAnyIndex(v)) << v;
  EXPECT_EQ(RoundIndex(next_above_clamp), 1000000000);
  // Negative zero gives index 0.
  EXPECT_EQ(RoundIndex(-0.0f), 0);
}

TEST(TextOps, PartsAndPositions) {
  EXPECT_EQ(Right("abc", 5), "abc");
  EXPECT_EQ(Right("abc", 0), "");
  EXPECT_EQ(Right("abc", 2), "bc");
  EXPECT_EQ(Left("abc", 2), "ab");
  EXPECT_EQ(Left("abc", -1), "");
  // Float counts are rounded half to even, so 2.5 gives 2 and 1.5 gives 2.
  EXPECT_EQ(Left("abc", 2.5f), "ab");  // rounded half to even
  EXPECT_EQ(Left("abc", 1.5f), "ab");
  EXPECT_EQ(Mid("ab", 3, 1), "");
  EXPECT_EQ(Mid("abcdef", 2, 3), "bcd");
  // With a start below 1, the count shrinks by the positions before 1: start 0 keeps 2 characters
  // and start -1 keeps 1.
  EXPECT_EQ(Mid("abcdef", 0, 3), "ab");  // a start below 1 shortens the count
  EXPECT_EQ(Mid("abcdef", -1, 3), "a");
  EXPECT_EQ(Mid("abcdef", 5, 10), "ef");
  EXPECT_EQ(Mid("abcdef", 2, 0), "");
  EXPECT_EQ(Mid("abcdef", 3), "cdef");
  EXPECT_EQ(Mid("abcdef", 7), "");
  EXPECT_EQ(Mid("abc", 1e30f, 5), "");
  EXPECT_EQ(Left("abc", 1e30f), "abc");
  // Only leading spaces are dropped; a tab ends the run.
  EXPECT_EQ(DropLeadingBlanks("  \t a "), "\t a ");
  EXPECT_EQ(Position("abcabc", "bc", 1), 2);
  EXPECT_EQ(Position("abcabc", "bc", 3), 5);
  EXPECT_EQ(Position("abcabc", "x", 1), 0);
  EXPECT_EQ(Position("", "a", 1), 0);
  // An empty search text is found at the start position.
  EXPECT_EQ(Position("abc", "", 2), 2);
  EXPECT_EQ(Position("abc", "c", 9), 0);
  EXPECT_EQ(Length("abc"), 3);
}

}  // namespace
}  // namespace textfile
