#pragma once
// Places a label's glyphs in its rectangle: lines broken at '\n' and wrapped at word gaps to the
// rectangle's width, the block aligned as the label asks. Units are the label's own (its
// fontSize is the height of one line); y grows upwards.

#include <cstdint>
#include <string_view>
#include <vector>

#include "app/render/FontAtlas.h"
#include "platform/math.h"
#include "platform/ui.h"

namespace app {

/// Glyph positions of one label, reused from label to label.
class TextLayout {
 public:
  /// A glyph and the lower-left corner of its bitmap.
  struct Placed {
    const FontAtlas::Glyph* glyph;
    float x, y;
  };

  /// Lays `text` out in `rect` at line height `size`.
  void Lay(FontAtlas& font, std::string_view text, float size, const fw::Rect& rect,
           fw::TextAlignment alignment);
  const std::vector<Placed>& glyphs() const { return glyphs_; }

 private:
  struct Line {
    size_t begin, end;  // byte range
    float width;
  };
  void BreakLines(FontAtlas& font, std::string_view text, float size, float maxWidth);
  float Measure(FontAtlas& font, std::string_view text, size_t begin, size_t end, float size);

  std::vector<Line> lines_;
  std::vector<Placed> glyphs_;
};

}  // namespace app
