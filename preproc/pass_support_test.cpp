// Table indexes of ZORV's passes and the cap by installation ratio.
#include "preproc/pass_support.h"

#include <gtest/gtest.h>

#include <limits>

#include "preproc/plane_caps.h"

namespace zorv {
namespace {

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The range is checked on the
// rounded value, so -0.5 and 24.5 stay in. Huge values and infinity must give nothing.
TEST(TableIndex, RoundsHalvesToEvenAndChecksBounds) {
  const struct {
    float value;
    std::optional<int> index;
  } cases[] = {{2.5f, 2},
               {3.5f, 4},
               {0.4f, 0},
               {-0.5f, 0},
               {-0.6f, std::nullopt},
               {24.4f, 24},
               {24.5f, 24},
               {24.6f, std::nullopt},
               {25.0f, std::nullopt},
               {1e30f, std::nullopt},
               {-1e30f, std::nullopt},
               {std::numeric_limits<float>::infinity(), std::nullopt}};
  for (const auto& c : cases) EXPECT_EQ(TableIndex(c.value, kNationCount), c.index) << c.value;
}

// cap = floor(ratio * 8 + 0.5) - 1. For 0.875: 7.5 floors to 7, giving 6. For 0.1875: 2.0 gives 1.
// For 0.18: 1.94 floors to 1, giving 0.
TEST(PlaneCaps, CapByIntactRatio) {
  const struct {
    float ratio;
    float cap;
  } table[] = {{1.0f, 7}, {0.9f, 6},  {0.875f, 6},  {0.75f, 5}, {2.0f / 3.0f, 4},
               {0.5f, 3}, {0.25f, 1}, {0.1875f, 1}, {0.18f, 0}, {0.0f, 0}};
  for (const auto& row : table) EXPECT_EQ(CapForRatio(row.ratio), row.cap) << row.ratio;
}

}  // namespace
}  // namespace zorv
