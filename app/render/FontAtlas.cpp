/*
 * Bakes font glyphs into one 1024 by 1024 distance-field texture, and decodes the UTF-8 text that
 * asks for them. Load reads the file, creates the texture and bakes printable ASCII through Get;
 * later characters take the same path on first use. Get answers from the glyph map or lets Bake
 * rasterise, pack and upload, so even a lookup can need the GL context. Metrics are divided by the
 * bake height, so callers multiply by their own text size. Load must succeed before Get or
 * Kerning.
 */
#include "app/render/FontAtlas.h"

#include <stb_truetype.h>

#include <algorithm>
#include <fstream>
#include <iterator>

namespace app {
namespace {

constexpr int kAtlasSize = 1024;
constexpr float kBakePixels = 48.0f;  // line height of the bake
constexpr int kPadding = 6;           // distance-field margin around a glyph, room for outlines
constexpr unsigned char kOnEdge = 128;
// 128 / 6 is about 21.3 per pixel: the stored value is 128 on the outline and reaches 0 six pixels
// outside it, just at the edge of the padding.
constexpr float kDistanceScale = static_cast<float>(kOnEdge) / kPadding;

// Valid only once Load has sized the storage to hold a stbtt_fontinfo.
stbtt_fontinfo& Info(std::vector<unsigned char>& storage) {
  return *reinterpret_cast<stbtt_fontinfo*>(storage.data());
}
const stbtt_fontinfo& Info(const std::vector<unsigned char>& storage) {
  return *reinterpret_cast<const stbtt_fontinfo*>(storage.data());
}

}  // namespace

const char* FontAtlas::DefaultFontPath() {
  return "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
}

FontAtlas::~FontAtlas() {
  // Zero means Load never made a texture, so no GL function is called.
  if (texture_ != 0) gl::DeleteTextures(1, &texture_);
}

bool FontAtlas::Load(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    *error = "cannot read the font " + path + " (Debian package fonts-dejavu-core)";
    return false;
  }
  // stb_truetype keeps a pointer into these bytes instead of copying them, so they must live
  // unchanged as long as info_ is used.
  file_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  info_.assign(sizeof(stbtt_fontinfo), 0);
  if (!stbtt_InitFont(&Info(info_), file_.data(), stbtt_GetFontOffsetForIndex(file_.data(), 0))) {
    *error = "the font " + path + " is not a TrueType font";
    return false;
  }
  scale_ = stbtt_ScaleForPixelHeight(&Info(info_), kBakePixels);
  int ascent = 0, descent = 0, gap = 0;
  stbtt_GetFontVMetrics(&Info(info_), &ascent, &descent, &gap);
  // With an ascent of 1500 and a descent of -500 font units, this gives 1500 / 2000 = 0.75.
  ascent_ = static_cast<float>(ascent) * scale_ / kBakePixels;

  gl::GenTextures(1, &texture_);
  gl::BindTexture(GL_TEXTURE_2D, texture_);
  const std::vector<unsigned char> empty(static_cast<size_t>(kAtlasSize) * kAtlasSize, 0);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_R8, kAtlasSize, kAtlasSize, 0, GL_RED, GL_UNSIGNED_BYTE,
                 empty.data());
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  penX_ = penY_ = rowHeight_ = 0;
  glyphs_.clear();
  for (uint32_t c = 32; c < 127; ++c) Get(c);
  return true;
}

// The reference stays valid while other glyphs are added, until Load clears the map.
const FontAtlas::Glyph& FontAtlas::Get(uint32_t codepoint) {
  auto found = glyphs_.find(codepoint);
  if (found != glyphs_.end()) return found->second;
  Glyph glyph;
  // '?' counts as known even if the font lacks it; otherwise the fallback below would call itself
  // without end.
  const bool known =
      codepoint == '?' || stbtt_FindGlyphIndex(&Info(info_), static_cast<int>(codepoint)) != 0;
  if (known && Bake(codepoint, glyph)) return glyphs_[codepoint] = glyph;
  const Glyph fallback = Get('?');  // a copy: the insertion below may move the map's nodes
  // Stored under the missing code point too, so the next lookup neither searches the font nor
  // tries to pack again.
  return glyphs_[codepoint] = fallback;
}

// Packs glyphs left to right in rows. False means only that the texture is full; a glyph without a
// bitmap succeeds with its advance set and visible left false.
bool FontAtlas::Bake(uint32_t codepoint, Glyph& glyph) {
  stbtt_fontinfo& info = Info(info_);
  int advance = 0, bearing = 0;
  stbtt_GetCodepointHMetrics(&info, static_cast<int>(codepoint), &advance, &bearing);
  glyph.advance = static_cast<float>(advance) * scale_ / kBakePixels;
  int w = 0, h = 0, xoff = 0, yoff = 0;
  unsigned char* sdf = stbtt_GetCodepointSDF(&info, scale_, static_cast<int>(codepoint), kPadding,
                                             kOnEdge, kDistanceScale, &w, &h, &xoff, &yoff);
  if (!sdf) return true;  // nothing to draw, as for a space
  // At penX_ 1000 a 40-pixel glyph would end at 1040, so it starts a new row, one texel below the
  // tallest glyph of this one.
  if (penX_ + w > kAtlasSize) {
    penX_ = 0;
    penY_ += rowHeight_ + 1;
    rowHeight_ = 0;
  }
  if (penY_ + h > kAtlasSize) {
    stbtt_FreeSDF(sdf, nullptr);
    return false;
  }
  gl::BindTexture(GL_TEXTURE_2D, texture_);
  // Rows are tightly packed bytes: with GL's default alignment of 4, a 33-pixel-wide glyph would
  // be read as if its rows were 36 bytes apart.
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  gl::TexSubImage2D(GL_TEXTURE_2D, 0, penX_, penY_, w, h, GL_RED, GL_UNSIGNED_BYTE, sdf);
  stbtt_FreeSDF(sdf, nullptr);
  const float size = kAtlasSize;
  glyph.u0 = static_cast<float>(penX_) / size;
  glyph.v0 = static_cast<float>(penY_) / size;
  glyph.u1 = static_cast<float>(penX_ + w) / size;
  glyph.v1 = static_cast<float>(penY_ + h) / size;
  glyph.left = static_cast<float>(xoff) / kBakePixels;
  // stb measures yoff downwards from the baseline: -42 becomes a top of 0.875. The box includes
  // the padding, 0.125 line heights on each side.
  glyph.top = static_cast<float>(-yoff) / kBakePixels;
  glyph.width = static_cast<float>(w) / kBakePixels;
  glyph.height = static_cast<float>(h) / kBakePixels;
  glyph.visible = true;
  // The spare texel keeps linear filtering from mixing in the neighbouring glyph.
  penX_ += w + 1;
  rowHeight_ = std::max(rowHeight_, h);
  return true;
}

float FontAtlas::Kerning(uint32_t left, uint32_t right) const {
  return static_cast<float>(stbtt_GetCodepointKernAdvance(&Info(info_), static_cast<int>(left),
                                                          static_cast<int>(right))) *
         scale_ / kBakePixels;
}

// The caller must keep `index` below text.size(). Each call moves at least one byte on, so a loop
// over bad text still ends.
uint32_t NextCodepoint(std::string_view text, size_t& index) {
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(index++);
  if (first < 0x80) return first;
  int extra = first >= 0xF0 ? 3 : first >= 0xE0 ? 2 : first >= 0xC0 ? 1 : -1;
  if (extra < 0 || index + static_cast<size_t>(extra) > text.size()) return 0xFFFD;
  // Keeps the lead byte's payload bits. For E2 82 AC, extra is 2 and the mask 0x0F: 0x2, then
  // 0x82, then 0x20AC, the euro sign.
  uint32_t code = first & (0x3F >> extra);
  for (int i = 0; i < extra; ++i) {
    const unsigned char next = byte(index);
    // The offending byte is not consumed: C3 41 reads as U+FFFD and then 'A'.
    if ((next & 0xC0) != 0x80) return 0xFFFD;
    code = (code << 6) | (next & 0x3F);
    ++index;
  }
  return code;
}

}  // namespace app
