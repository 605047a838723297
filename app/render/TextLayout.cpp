/*
 * Turns a string into glyphs positioned inside a rectangle. Lay has BreakLines split the text into
 * byte ranges with measured widths, then walks each range to place its visible glyphs. Measure and
 * Lay add up advances and kerning in the same way, and must continue to, or centred and
 * right-aligned lines drift. Coordinates grow upward, so each following line has a lower baseline.
 */
#include "app/render/TextLayout.h"

namespace app {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

}  // namespace

float TextLayout::Measure(FontAtlas& font, std::string_view text, size_t begin, size_t end,
                          float size) {
  float width = 0;
  uint32_t previous = 0;
  for (size_t i = begin; i < end;) {
    const uint32_t c = NextCodepoint(text, i);
    if (previous != 0) width += font.Kerning(previous, c) * size;
    width += font.Get(c).advance * size;
    previous = c;
  }
  return width;
}

void TextLayout::BreakLines(FontAtlas& font, std::string_view text, float size, float maxWidth) {
  lines_.clear();
  size_t paragraph = 0;
  while (paragraph <= text.size()) {
    size_t paragraphEnd = text.find('\n', paragraph);
    if (paragraphEnd == std::string_view::npos) paragraphEnd = text.size();
    // Greedy wrap: take words while they fit; a word wider than the line stands alone.
    size_t lineBegin = paragraph;
    while (true) {
      size_t lineEnd = lineBegin;
      size_t scan = lineBegin;
      while (scan < paragraphEnd) {
        size_t wordEnd = scan;
        while (wordEnd < paragraphEnd && IsSpace(text[wordEnd])) ++wordEnd;
        while (wordEnd < paragraphEnd && !IsSpace(text[wordEnd])) ++wordEnd;
        // The first word is taken without measuring, so a line always advances even when that word
        // is too wide. Measuring again from the line's start counts the kerning between words.
        if (lineEnd > lineBegin && Measure(font, text, lineBegin, wordEnd, size) > maxWidth) break;
        lineEnd = scan = wordEnd;
      }
      lines_.push_back({lineBegin, lineEnd, Measure(font, text, lineBegin, lineEnd, size)});
      if (lineEnd >= paragraphEnd) break;
      // Spaces at a wrap are dropped, while those opening a paragraph stay as indentation.
      lineBegin = lineEnd;
      while (lineBegin < paragraphEnd && IsSpace(text[lineBegin])) ++lineBegin;
    }
    // Stepping past the newline lets "a\n" produce a second, empty line.
    paragraph = paragraphEnd + 1;
  }
}

void TextLayout::Lay(FontAtlas& font, std::string_view text, float size, const fw::Rect& rect,
                     fw::TextAlignment alignment) {
  glyphs_.clear();
  if (text.empty() || size <= 0) return;
  BreakLines(font, text, size, rect.width);
  const int a = static_cast<int>(alignment);
  // The value counts row by row: 5 gives column 2 and row 1, which is right and middle.
  const int column = a % 3;  // left, centre, right
  const int row = a / 3;     // upper, middle, lower
  // A line is `size` high, so three lines at 20 make 60; centred on y = 100, the block's top is
  // 130.
  const float blockHeight = static_cast<float>(lines_.size()) * size;
  float top = rect.yMax();
  if (row == 1) top = rect.center().y + blockHeight * 0.5f;
  if (row == 2) top = rect.yMin() + blockHeight;
  // The font's ascent over its full height puts the baseline where the line's box wants it.
  float baseline = top - font.ascent() * size;
  for (const Line& line : lines_) {
    float x = rect.xMin();
    if (column == 1) x = rect.center().x - line.width * 0.5f;
    if (column == 2) x = rect.xMax() - line.width;
    uint32_t previous = 0;
    for (size_t i = line.begin; i < line.end;) {
      const uint32_t c = NextCodepoint(text, i);
      if (previous != 0) x += font.Kerning(previous, c) * size;
      const FontAtlas::Glyph& g = font.Get(c);
      if (g.visible) {
        // The glyph is kept by pointer, so the result depends on the font's glyph staying in
        // place.
        glyphs_.push_back({&g, x + g.left * size, baseline + (g.top - g.height) * size});
      }
      x += g.advance * size;
      previous = c;
    }
    baseline -= size;
  }
}

}  // namespace app
