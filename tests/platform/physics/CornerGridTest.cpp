// A corner grid finds the triangles with two or more corners in a box, each once.

#include "platform/physics/bullet/CornerGrid.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace fw::test {
namespace {

using detail::CornerGrid;

// Two triangles sharing the edge from (1, 0, 0) to (0, 0, 1), and one far off.
const std::vector<btVector3> kCorners = {
    {0, 0, 0}, {1, 0, 0}, {0, 0, 1},  // 0
    {1, 0, 0}, {0, 0, 1}, {1, 0, 1},  // 1
    {5, 0, 5}, {6, 0, 5}, {5, 0, 6},  // 2
};

struct BoxCase {
  const char* name;
  btVector3 min;
  btVector3 max;
  std::vector<int> found;
};

void PrintTo(const BoxCase& c, std::ostream* os) {
  *os << c.name;
}

class CornerGridQuery : public ::testing::TestWithParam<BoxCase> {};

TEST_P(CornerGridQuery, FindsTheTrianglesWithTwoCornersInTheBox) {
  const CornerGrid grid(kCorners);
  CornerGrid::Scratch scratch;
  std::vector<int> found;
  // Twice with the same working space: the second query must not see the first one's counts.
  for (int round = 0; round < 2; ++round) {
    grid.TrianglesWithTwoCornersIn(GetParam().min, GetParam().max, scratch, found);
    std::sort(found.begin(), found.end());
    EXPECT_THAT(found, ::testing::ElementsAreArray(GetParam().found)) << "round " << round;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, CornerGridQuery,
    ::testing::Values(BoxCase{"OneSharedCorner", {0.9f, -0.1f, -0.1f}, {1.1f, 0.1f, 0.1f}, {}},
                      // Over cells enough for some to share a bucket with the corner's cell.
                      BoxCase{"OneCornerInAWideBox", {0.9f, -0.1f, 0.9f}, {4.9f, 0.1f, 1.9f}, {}},
                      BoxCase{"OneEdge", {-0.1f, -0.1f, -0.1f}, {1.1f, 0.1f, 0.1f}, {0}},
                      BoxCase{"BoundsIncluded", {0, 0, 0}, {1, 0, 1}, {0, 1}},
                      BoxCase{"Everything", {-10, -10, -10}, {10, 10, 10}, {0, 1, 2}},
                      BoxCase{"Inverted", {1, 1, 1}, {0, -1, 0}, {}}),
    [](const ::testing::TestParamInfo<BoxCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace fw::test
