/*
 * Checks that seeding makes sequences repeatable, that integer ranges leave out their upper end,
 * and that float ranges stay within both bounds.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/random/Random.h"

namespace sniper::engine {

TEST(Random, TheSameSeedGivesTheSameSequence) {
  Random a(42);
  Random b(42);
  Random c(43);
  std::vector<int> sa, sb, sc;
  for (int i = 0; i < 50; ++i) {
    sa.push_back(a.Range(0, 1000));
    sb.push_back(b.Range(0, 1000));
    sc.push_back(c.Range(0, 1000));
  }
  EXPECT_EQ(sa, sb);
  EXPECT_NE(sa, sc);
  a.Seed(7);
  b.Seed(7);
  EXPECT_FLOAT_EQ(a.Range(-5.0f, 5.0f), b.Range(-5.0f, 5.0f));
}

TEST(Random, IntegerRangesExcludeTheUpperEndAndReachEveryOtherValue) {
  Random random(1);
  std::set<int> seen;
  // With 2000 draws over five values, missing one by chance is practically impossible.
  for (int i = 0; i < 2000; ++i) {
    const int v = random.Range(-2, 3);
    ASSERT_GE(v, -2);
    ASSERT_LT(v, 3);
    seen.insert(v);
  }
  EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
  // An empty or reversed range returns its first argument.
  EXPECT_EQ(random.Range(5, 5), 5);
  EXPECT_EQ(random.Range(5, 2), 5);
  EXPECT_EQ(random.Range(0, 1), 0);
}

TEST(Random, FloatRangesIncludeBothEnds) {
  Random random(3);
  float low = 1.0f;
  float high = 0.0f;
  for (int i = 0; i < 20000; ++i) {
    const float v = random.Range(-0.1f, 0.3f);
    ASSERT_GE(v, -0.1f);
    ASSERT_LE(v, 0.3f);
    const float u = random.Value();
    low = std::min(low, u);
    high = std::max(high, u);
  }
  // Both ends are only approached here: 20000 draws should come within 0.001 of 0 and 1.
  EXPECT_LT(low, 0.001f);
  EXPECT_GT(high, 0.999f);
  EXPECT_FLOAT_EQ(random.Range(2.0f, 2.0f), 2.0f);
  EXPECT_FLOAT_EQ(random.Range(3.0f, 2.0f), 3.0f);
}

}  // namespace sniper::engine
