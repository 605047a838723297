/*
 * Checks Format, which fills numbered placeholders in a pattern with its arguments. The cases
 * cover the choice of argument, the text for each argument type and the escaping of braces. The
 * death tests show that a malformed pattern ends the program rather than yielding a partial text.
 */
#include "platform/text/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

namespace fw::text {
namespace {

TEST(Format, ReplacesNumberedPlaceholders) {
  EXPECT_EQ(Format("LEVEL {0}", 3), "LEVEL 3");
  EXPECT_EQ(Format("{0}/{1}", 3, 10), "3/10");
  EXPECT_EQ(Format("+{0}", 25), "+25");
  EXPECT_EQ(Format("${0}", 1500), "$1500");
  EXPECT_EQ(Format("{1} before {0}", "b", "a"), "a before b");
  EXPECT_EQ(Format("{0}{0}{0}", 7), "777");
  EXPECT_EQ(Format("no placeholders"), "no placeholders");
  EXPECT_EQ(Format(""), "");
  EXPECT_EQ(Format("unused {0}", 1, 2), "unused 1");
  // The index may have several digits: {10} is the eleventh argument, not {1} followed by a 0.
  EXPECT_EQ(Format("{10}", 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, "ten"), "ten");
}

TEST(Format, WritesEachKindOfArgument) {
  const std::string owned = "owned";
  EXPECT_EQ(Format("{0}%", 12.5f), "12.5%");
  EXPECT_EQ(Format("{0}", 0.1f), "0.1");
  EXPECT_EQ(Format("{0}", 0.1), "0.1");
  EXPECT_EQ(Format("{0}", -0.0f), "-0");
  EXPECT_EQ(Format("{0} {1}", true, false), "True False");
  EXPECT_EQ(Format("{0}", 'x'), "x");
  // The 8-bit integers are character types in C++, yet they must print as numbers, unlike the
  // plain char above.
  EXPECT_EQ(Format("{0}", static_cast<uint8_t>(200)), "200");
  EXPECT_EQ(Format("{0}", static_cast<int8_t>(-5)), "-5");
  EXPECT_EQ(Format("{0}", std::numeric_limits<int64_t>::min()), "-9223372036854775808");
  EXPECT_EQ(Format("{0}", std::numeric_limits<uint64_t>::max()), "18446744073709551615");
  EXPECT_EQ(Format("{0} {1} {2}", owned, std::string_view("view"), "literal"),
            "owned view literal");
  // A null C string is written as nothing.
  EXPECT_EQ(Format("[{0}]", static_cast<const char*>(nullptr)), "[]");
  EXPECT_EQ(Format("{0}", std::string("temporary")), "temporary");
}

TEST(Format, DoubledBracesAreLiteral) {
  EXPECT_EQ(Format("{{0}}", 5), "{0}");
  // Read from the left, "{{" gives a brace, "{0}" gives 5 and "}}" gives the closing brace.
  EXPECT_EQ(Format("{{{0}}}", 5), "{5}");
  EXPECT_EQ(Format("}}{{"), "}{");
}

TEST(Format, ArgumentTextIsNotReinterpreted) {
  // The "{1}" that came from an argument is copied as text and not looked up again.
  EXPECT_EQ(Format("{0} {1}", "{1}", "x"), "{1} x");
}

TEST(FormatDeathTest, BadPlaceholdersStopTheProgramInEveryBuild) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // Only argument 0 is passed, so {1} is out of range. The others are unclosed, stray, not plain
  // digits, or too large an index.
  const char* patterns[] = {"a{1}b", "{",      "{x}",          "}", "{0", "{-1}",
                            "{ 0}",  "{0:00}", "{99999999999}"};
  for (const char* pattern : patterns) {
    EXPECT_DEATH(Format(pattern, 1), "Format") << pattern;
  }
}

}  // namespace
}  // namespace fw::text
