// Color and Color32, which convert into each other.
#include <gtest/gtest.h>

#include <sstream>

#include "platform/math/Color.h"
#include "platform/math/Color32.h"

namespace fw {
namespace {

TEST(Color, DefaultIsTransparentBlackAndNamedColoursAreOpaque) {
  const Color c;
  EXPECT_EQ(c.r, 0.0f);
  EXPECT_EQ(c.a, 0.0f);
  // Three arguments leave alpha at 1, unlike the default constructor, which leaves it at 0.
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
  EXPECT_EQ(Color::White(), Color(1.0f, 1.0f, 1.0f, 1.0f));
  EXPECT_EQ(Color::Clear(), Color(0.0f, 0.0f, 0.0f, 0.0f));
  EXPECT_EQ(Color::Gray(), Color(0.5f, 0.5f, 0.5f, 1.0f));
}

TEST(Color, LerpIsPerChannelAndClamped) {
  const Color from{0.0f, 1.0f, 0.5f, 0.0f}, to{1.0f, 0.0f, 0.5f, 1.0f};
  // Green falls from 1 to 0, so a quarter of the way gives 0.75, and blue stays at 0.5 because
  // both ends agree.
  EXPECT_EQ(Color::Lerp(from, to, 0.25f), Color(0.25f, 0.75f, 0.5f, 0.25f));
  EXPECT_EQ(Color::Lerp(from, to, 2.0f), to);
  EXPECT_EQ(Color::Lerp(from, to, -2.0f), from);
  // Green becomes 1 + 2 * (0 - 1) = -1: neither the factor nor the channels are limited to 0..1.
  EXPECT_EQ(Color::LerpUnclamped(from, to, 2.0f), Color(2.0f, -1.0f, 0.5f, 2.0f));
}

TEST(Color, ArithmeticIsPerChannel) {
  const Color c{0.2f, 0.4f, 0.6f, 0.8f};
  EXPECT_EQ(c * Color(0.5f, 0.0f, 1.0f, 0.5f), Color(0.1f, 0.0f, 0.6f, 0.4f));
  // A plain number scales alpha too, here from 0.8 to 0.4.
  EXPECT_EQ(c * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.4f));
  EXPECT_EQ(0.5f * c, c / 2.0f);
  EXPECT_EQ(c + c - c, c);
}

TEST(Color, EqualityIsApproximate) {
  EXPECT_EQ(Color(0.5f, 0.5f, 0.5f, 1.0f), Color(0.500005f, 0.5f, 0.5f, 1.0f));
  // A gap of 0.0001 in alpha alone is enough to differ, while 0.000005 in red above is not.
  EXPECT_NE(Color(0.5f, 0.5f, 0.5f, 1.0f), Color(0.5f, 0.5f, 0.5f, 0.9999f));
}

TEST(Color32, ToColorDividesBy255) {
  const Color c = Color32{255, 128, 0, 51}.ToColor();
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.g, 128.0f / 255.0f);
  EXPECT_FLOAT_EQ(c.b, 0.0f);
  EXPECT_FLOAT_EQ(c.a, 0.2f);
  EXPECT_EQ(static_cast<Color>(Color32{255, 128, 0, 51}), c);
}

TEST(Color32, FromColorRoundsAndClamps) {
  struct Case {
    float channel;
    int byte;
  };
  // Scaling by 255 and rounding gives 127.5 -> 128, 0.0019 -> 0.48 -> 0, 0.0021 -> 0.54 -> 1 and
  // 0.998 -> 254.49 -> 254. Values outside 0..1 must clamp, not wrap round the byte.
  const Case cases[] = {
      {0.0f, 0},  {1.0f, 255},  {0.5f, 128},  {0.2f, 51},    {1.2f, 255},
      {-0.1f, 0}, {0.0019f, 0}, {0.0021f, 1}, {0.998f, 254}, {0.9999f, 255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.channel);
    const Color32 converted(Color(c.channel, c.channel, c.channel, c.channel));
    // Widening to int makes a failure print a number instead of a character.
    EXPECT_EQ(int{converted.r}, c.byte);
    EXPECT_EQ(int{converted.a}, c.byte);
  }
  EXPECT_EQ(Color32(Color(1.0f, 0.0f, 0.5f, 0.2f)), Color32(255, 0, 128, 51));
}

TEST(Color32, EveryByteSurvivesTheRoundTrip) {
  for (int v = 0; v < 256; ++v) {
    const auto byte = static_cast<std::uint8_t>(v);
    // Alpha runs the other way and, as 255 is odd, never equals v, so mixing it up with a colour
    // channel would show.
    const Color32 original{byte, byte, byte, static_cast<std::uint8_t>(255 - v)};
    ASSERT_EQ(Color32(original.ToColor()), original);
  }
}

TEST(Color32, PacksAsRgba) {
  const Color32 c{0x11, 0x22, 0x33, 0x44};
  // Red takes the highest byte and alpha the lowest.
  EXPECT_EQ(c.ToRgba32(), 0x11223344u);
  EXPECT_EQ(Color32::FromRgba32(0xA1B2C3D4u), Color32(0xA1, 0xB2, 0xC3, 0xD4));
  EXPECT_EQ(Color::Red().ToRgba32(), 0xFF0000FFu);
  EXPECT_EQ(Color::FromRgba32(0x00FF0080u), Color(0.0f, 1.0f, 0.0f, 128.0f / 255.0f));
}

TEST(Color32, PrintsBytesAsNumbers) {
  std::ostringstream out;
  // A stream writes a std::uint8_t as a character, so the bytes have to be widened before
  // printing.
  out << Color32{1, 2, 255, 0} << ' ' << Color{0.5f, 0.0f, 1.0f, 1.0f};
  EXPECT_EQ(out.str(), "(1, 2, 255, 0) (0.5, 0, 1, 1)");
}

}  // namespace
}  // namespace fw
