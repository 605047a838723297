#pragma once
// A TrueType font as signed-distance glyphs in one texture (stb_truetype), so text stays sharp
// at any size from one bake. Printable ASCII is baked up front; other characters are added the
// first time they are shown, while the texture has room.

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "app/render/GlApi.h"

namespace app {

/// Glyphs of one font.
class FontAtlas {
 public:
  /// A glyph's place in the texture and its metrics, in units of the font's line height.
  struct Glyph {
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;  ///< Texture coordinates (v grows downwards).
    float left = 0, top = 0;               ///< Offset of the bitmap from the pen, y up.
    float width = 0, height = 0;           ///< Bitmap size.
    float advance = 0;                     ///< Pen movement.
    bool visible = false;                  ///< Has a bitmap (a space has none).
  };

  /// The font that the game uses when a label names none.
  static const char* DefaultFontPath();

  FontAtlas() = default;
  ~FontAtlas();
  FontAtlas(const FontAtlas&) = delete;
  FontAtlas& operator=(const FontAtlas&) = delete;

  /// Reads the font file and bakes printable ASCII; false and why on failure.
  bool Load(const std::string& path, std::string* error);
  /// The glyph of a Unicode code point; '?' for one that is missing or has no room.
  const Glyph& Get(uint32_t codepoint);
  /// The pen movement between two code points, in line heights.
  float Kerning(uint32_t left, uint32_t right) const;
  /// Ascent above the baseline, in line heights.
  float ascent() const { return ascent_; }
  /// The atlas texture (one channel: the distance field).
  GLuint texture() const { return texture_; }

 private:
  bool Bake(uint32_t codepoint, Glyph& glyph);

  std::vector<unsigned char> file_;
  std::vector<unsigned char> info_;  // stbtt_fontinfo, kept opaque here
  std::unordered_map<uint32_t, Glyph> glyphs_;
  GLuint texture_ = 0;
  float scale_ = 1;   // font units to bake pixels
  float ascent_ = 0;  // in line heights
  int penX_ = 0, penY_ = 0, rowHeight_ = 0;
};

/// Reads one code point from UTF-8 `text` at `index` and moves past it; a bad byte reads as
/// U+FFFD.
uint32_t NextCodepoint(std::string_view text, size_t& index);

}  // namespace app
