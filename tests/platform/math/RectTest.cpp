/*
 * Pins down a rectangle given as minimum corner plus size, from its derived edges to its point and
 * area queries. The value tests read edges, center and size back from one rectangle. The two query
 * tests run tables of cases against a fixed rectangle and trace the failing row.
 */
#include "platform/math/Rect.h"

#include <gtest/gtest.h>

#include "platform/math/Vector2.h"

namespace fw {
namespace {

TEST(Rect, EdgesCenterAndSize) {
  // The last two values are a size, not a far corner: xMax is 10 + 30 = 40 and yMax is 20 + 40 =
  // 60.
  const Rect r{10.0f, 20.0f, 30.0f, 40.0f};
  EXPECT_EQ(r.xMin(), 10.0f);
  EXPECT_EQ(r.xMax(), 40.0f);
  EXPECT_EQ(r.yMin(), 20.0f);
  EXPECT_EQ(r.yMax(), 60.0f);
  EXPECT_EQ(r.center(), Vector2(25.0f, 40.0f));
  EXPECT_EQ(r.size(), Vector2(30.0f, 40.0f));
  EXPECT_EQ(Rect::MinMaxRect(10.0f, 20.0f, 40.0f, 60.0f), r);
}

TEST(Rect, ContainsIncludesTheMinimumEdgesOnly) {
  const Rect r{0.0f, 0.0f, 10.0f, 5.0f};
  struct Case {
    Vector2 point;
    bool inside;
  };
  const Case cases[] = {
      {{0.0f, 0.0f}, true},     {{5.0f, 2.5f}, true},  {{9.999f, 4.999f}, true},
      {{10.0f, 2.0f}, false},   {{2.0f, 5.0f}, false}, {{-0.001f, 2.0f}, false},
      {{2.0f, -0.001f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.point);
    EXPECT_EQ(r.Contains(c.point), c.inside);
  }
}

// Touching edges share no area: the case starting at x = 10 and the one ending at y = 0 both
// report false.
TEST(Rect, OverlapsNeedsSharedArea) {
  const Rect r{0.0f, 0.0f, 10.0f, 10.0f};
  struct Case {
    Rect other;
    bool overlaps;
  };
  const Case cases[] = {
      {{5.0f, 5.0f, 10.0f, 10.0f}, true},   {{2.0f, 2.0f, 1.0f, 1.0f}, true},
      {{-5.0f, -5.0f, 30.0f, 30.0f}, true}, {{10.0f, 0.0f, 5.0f, 5.0f}, false},
      {{0.0f, -5.0f, 5.0f, 5.0f}, false},   {{20.0f, 20.0f, 1.0f, 1.0f}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.other.x << ", " << c.other.y);
    EXPECT_EQ(r.Overlaps(c.other), c.overlaps);
    // Swapping receiver and argument must not change the answer, even when one rectangle encloses
    // the other.
    EXPECT_EQ(c.other.Overlaps(r), c.overlaps);
  }
}

}  // namespace
}  // namespace fw
