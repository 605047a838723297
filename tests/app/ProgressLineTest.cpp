/*
 * Checks the exact text that ProgressLine writes to a stream kept in memory, once switched on and
 * once switched off.
 */
#include "app/core/ProgressLine.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>

namespace app {
namespace {

using ::testing::HasSubstr;

TEST(ProgressLine, RewritesOneLineInPlaceAndWipesItAtTheEnd) {
  std::ostringstream err;
  {
    ProgressLine progress(err, true);
    progress.Show(3, 42.25, 17, 109, 0.8);
    // The carriage return goes back to the line's start and ESC [K wipes to its end. 42.25 is
    // exact in binary, so the tie rounds to the even digit and prints 42.2.
    EXPECT_EQ(err.str(), "\r\033[Klevel 3    42.2 s  kills 17/109  health  80%");
    progress.Show(3, 42.3, 18, 109, 0.8);
    EXPECT_THAT(err.str(), ::testing::Not(HasSubstr("18/109")))
        << "a tenth of a second between redraws";
    progress.Clear();
    EXPECT_THAT(err.str(), ::testing::EndsWith("\r\033[K"));
  }
  // Read after the inner scope closes, so output from the destructor counts too.
  EXPECT_EQ(err.str().find('\n'), std::string::npos) << "never a line of its own";
}

TEST(ProgressLine, StaysQuietWhenNotWanted) {
  std::ostringstream err;
  {
    ProgressLine progress(err, false);
    progress.Show(1, 5, 0, 109, 0.6);
    progress.Clear();
  }
  EXPECT_EQ(err.str(), "");
}

}  // namespace
}  // namespace app
