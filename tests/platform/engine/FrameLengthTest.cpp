#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/log/LogCapture.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

// A frame length that is not a finite, non-negative number runs as an empty frame instead of
// poisoning the clock, and the log says so once.
TEST(FrameLength, ANonFiniteOrNegativeLengthCountsAsZeroAndIsLoggedOnce) {
  LogCapture log;
  TestEngine engine;
  engine.Step(1);
  for (const double bad : {std::nan(""), std::numeric_limits<double>::infinity(),
                           -std::numeric_limits<double>::infinity(), -1.0}) {
    EXPECT_TRUE(engine->RunFrame(bad)) << bad;
    EXPECT_FLOAT_EQ(engine->clock().time(), 0.02f) << bad;
    EXPECT_FLOAT_EQ(engine->clock().realtimeSinceStartup(), 0.02f) << bad;
    EXPECT_EQ(engine->clock().physicsStepCount(), 1u) << bad;
  }
  engine.Step(1);
  EXPECT_FLOAT_EQ(engine->clock().time(), 0.04f);
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines()[0].find("ENGINE: a frame length of NaN"), std::string::npos)
      << log.lines()[0];
}

}  // namespace
}  // namespace fw::test
