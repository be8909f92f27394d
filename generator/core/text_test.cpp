// Tests of the random generator and the text helpers.
#include "generator/core/text.h"

#include <gtest/gtest.h>

#include <vector>

#include "generator/core/random.h"
#include "platform/failure.h"

namespace qzd {
namespace {

TEST(Random, LinearCongruentialDrawsAndZeroStillAdvances) {
  // Seed 0 steps to 0 * 134775813 + 1 = 1. r(0) returns 0, but the seed still moves.
  Random r(0);
  EXPECT_EQ(r(0), 0);
  EXPECT_EQ(r.seed(), 1u);
  // The next seed is 1 * 134775813 + 1 = 134775814, and the draw is the upper 32 bits of that seed
  // times 100.
  EXPECT_EQ(r(100), static_cast<int>((static_cast<std::uint64_t>(134775814u) * 100) >> 32));
  // A seed of all ones checks that seed * 134775813 wraps modulo 2^32 and that the draw stays in
  // 0..6.
  Random big(0xFFFFFFFFu);
  const int v = big(7);
  EXPECT_GE(v, 0);
  EXPECT_LT(v, 7);
  EXPECT_EQ(big.seed(), 0xFFFFFFFFu * 134775813u + 1u);
}

// The draw before Record and the draw after Record(nullptr) are left out. The zero-range draw is
// kept.
TEST(Random, RecordsEveryDrawWhileAsked) {
  Random r(5);
  std::vector<Random::Draw> draws;
  r(3);
  r.Record(&draws);
  const int a = r(10);
  const int b = r(0);
  r.Record(nullptr);
  r(4);
  EXPECT_EQ(draws, (std::vector<Random::Draw>{{10, a}, {0, b}}));
}

TEST(Convert, IntegersAndFloatsWithTheirMessages) {
  EXPECT_EQ(StrToInt("42"), 42);
  EXPECT_EQ(StrToInt(" -7"), -7);
  EXPECT_EQ(StrToInt("$1F"), 31);
  EXPECT_EQ(StrToInt("-2147483648"), -2147483647 - 1);
  // "2147483648" is one past INT_MAX and fails, although "-2147483648" converts. "+" and "$" have
  // no digits.
  for (const char* bad : {"", "4 2", "12a", "2147483648", "+", "$"}) {
    try {
      StrToInt(bad);
      FAIL() << bad;
    } catch (const platform::Failure& f) {
      EXPECT_EQ(std::string(f.what()), std::string("'") + bad + "' is not a valid integer value");
    }
  }
  EXPECT_DOUBLE_EQ(StrToFloat("12.5"), 12.5);
  EXPECT_DOUBLE_EQ(StrToFloat(" -0.25 "), -0.25);
  // "0x10" fails the character filter on its 'x' before strtod sees it. "12,5" fails on the comma.
  for (const char* bad : {"", "12,5", "inf", "nan", "1.2.3", "0x10"}) {
    try {
      StrToFloat(bad);
      FAIL() << bad;
    } catch (const platform::Failure& f) {
      EXPECT_EQ(std::string(f.what()), std::string("'") + bad + "' is not a valid floating point value");
    }
  }
}

TEST(Text, SearchCopyAndTrim) {
  EXPECT_EQ(Pos("", "anything"), 0);  // an empty name never matches
  EXPECT_FALSE(Contains("name=VF-5", ""));
  EXPECT_EQ(Pos("VF", "name=VF-5"), 6);
  EXPECT_TRUE(Contains("name=VF-5", "VF-5"));
  EXPECT_FALSE(Contains("name=vf-5", "VF-5"));  // case-sensitive
  EXPECT_EQ(Copy("abcdef", 2, 3), "bcd");
  // The count is cut at the end of the text. A start past the end gives an empty text.
  EXPECT_EQ(Copy("abc", 3, 10), "c");
  EXPECT_EQ(Copy("abc", 9, 1), "");
  EXPECT_EQ(Copy("abc", 0, 2), "ab");
  EXPECT_EQ(Trim("  a b \t"), "a b");
  EXPECT_EQ(TwoDigits(7), "07");
  EXPECT_EQ(TwoDigits(17), "17");
}

}  // namespace
}  // namespace qzd
