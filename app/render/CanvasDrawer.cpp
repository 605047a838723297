/*
 * Walks a tree of UI nodes and turns its visible images and texts into quads for the batch.
 * AddTree queues a node's own graphics before those of its children, and AddGraphic passes each
 * one to AddImage or AddText. Both work in the rectangle's local space and carry the corners
 * through the node's matrix. Plain rectangles and focus rings go out as shapes, sprites and glyphs
 * as textured quads. Init comes first, since text needs the loaded font.
 */
#include "app/render/CanvasDrawer.h"

#include <algorithm>

namespace app {
namespace {

// Light text gets a thin dark edge so it reads over the bright sky as over the dark water.
constexpr float kOutlineWidth = 0.1f;
constexpr float kOutlineAlpha = 0.6f;

// Goes round the rectangle from its minimum corner, so neighbours in `out` share an edge.
void Corners(const fw::Rect& r, const fw::Matrix4x4& m, fw::Vector3 (&out)[4]) {
  out[0] = m.MultiplyPoint3x4({r.xMin(), r.yMin(), 0});
  out[1] = m.MultiplyPoint3x4({r.xMax(), r.yMin(), 0});
  out[2] = m.MultiplyPoint3x4({r.xMax(), r.yMax(), 0});
  out[3] = m.MultiplyPoint3x4({r.xMin(), r.yMax(), 0});
}

// The weights add up to 1: white gives 1 and pure blue 0.11, which is under the 0.55 above which
// AddText outlines.
float Luminance(const fw::Color& c) {
  return 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
}

}  // namespace

bool CanvasDrawer::Init(std::string* error) {
  // The font is loaded only once the batch is up, so `error` tells of the first step that failed.
  return batch_.Init(error) && font_.Load(FontAtlas::DefaultFontPath(), error);
}

void CanvasDrawer::AddTree(const fw::Node& root, const UiHighlights& highlights) {
  const fw::SceneObject& object = root.object();
  // An inactive object hides its whole subtree, whereas a disabled graphic below hides only itself
  // and its children are still visited.
  if (!object.activeInHierarchy()) return;
  for (size_t i = 0; i < object.componentCount(); ++i) {
    const auto* graphic = dynamic_cast<const fw::Graphic*>(object.componentAt(i));
    if (graphic && graphic->enabled()) AddGraphic(*graphic, highlights);
  }
  for (const fw::Node* child : root.children()) AddTree(*child, highlights);
}

void CanvasDrawer::AddGraphic(const fw::Graphic& graphic, const UiHighlights& highlights) {
  const fw::RectNode* rectNode = graphic.rectNode();
  if (!rectNode) return;
  if (const auto* image = dynamic_cast<const fw::Image*>(&graphic)) {
    AddImage(*image, highlights);
  } else if (const auto* text = dynamic_cast<const fw::Text*>(&graphic)) {
    AddText(text->text, static_cast<float>(text->fontSize), rectNode->rect(), text->alignment,
            text->EffectiveColor(), graphic.node().localToWorldMatrix());
  }
}

void CanvasDrawer::AddImage(const fw::Image& image, const UiHighlights& highlights) {
  fw::Rect rect = image.rectNode()->rect();
  if (image.type == fw::ImageType::kFilled) {
    // The left edge stays put and the width shrinks: 200 at a fill of 0.25 leaves 50. The ring,
    // radius and sprite below all use the shortened rectangle.
    rect.width *= std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (rect.width <= 0) return;
  }
  const fw::Matrix4x4& toSpace = image.node().localToWorldMatrix();
  fw::Color color = image.EffectiveColor();
  const auto* control = image.object().GetComponent<fw::Selectable>();
  const bool isButton = dynamic_cast<const fw::Button*>(control) != nullptr;
  if (control && control == highlights.pressed) {
    // Moves each channel 35% of the way to white, so 0.4 becomes 0.61, and leaves alpha alone. The
    // pressed look wins over the disabled one.
    color = fw::Color(color.r + (1 - color.r) * 0.35f, color.g + (1 - color.g) * 0.35f,
                      color.b + (1 - color.b) * 0.35f, color.a);
  } else if (isButton && !control->IsInteractable()) {
    color = fw::Color(color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, color.a * 0.6f);
  }
  // A button 100 high gets a radius of 30; from about 133 high it stays at 40.
  const float radius = isButton ? std::min(rect.height * 0.3f, 40.0f) : 0.0f;
  if (control && control == highlights.focused) {
    // The ring stands out by 6 up to a height of 100, then by 6% of it, so 12 at 200. It is queued
    // before the image itself, and its alpha follows the image's so both fade together.
    const float grow = std::max(6.0f, rect.height * 0.06f);
    const fw::Rect ring(rect.x - grow, rect.y - grow, rect.width + 2 * grow,
                        rect.height + 2 * grow);
    AddRect(ring, radius + grow, fw::Color(1, 0.95f, 0.6f, 0.9f * color.a), toSpace);
  }
  if (!image.sprite.empty()) {
    if (const GLuint texture = sprites_.Get(image.sprite)) {
      fw::Vector3 corners[4];
      Corners(rect, toSpace, corners);
      batch_.AddTextured(UiBatch::Kind::kSprite, texture, corners, 0, 0, 1, 1, color);
      return;
    }
    // Without a texture for the named sprite, a shape with fully rounded ends takes its place: a
    // circle when the rectangle is square.
    AddRect(rect, std::min(rect.width, rect.height) * 0.5f, color, toSpace);
    return;
  }
  AddRect(rect, radius, color, toSpace);
}

void CanvasDrawer::AddRect(const fw::Rect& rect, float radius, const fw::Color& color,
                           const fw::Matrix4x4& toSpace) {
  if (rect.width <= 0 || rect.height <= 0) return;
  // The shape is evaluated about the rectangle's centre, so it is placed around it.
  const fw::Vector2 c = rect.center();
  const fw::Matrix4x4 centred = toSpace * fw::Matrix4x4::Translate({c.x, c.y, 0});
  const fw::Rect local(-rect.width * 0.5f, -rect.height * 0.5f, rect.width, rect.height);
  fw::Vector3 corners[4];
  Corners(local, centred, corners);
  // The radius is held to half the shorter side, so a 60 by 20 rectangle asked for 40 gets 10.
  batch_.AddShape(corners, {rect.width * 0.5f, rect.height * 0.5f},
                  std::min(radius, std::min(rect.width, rect.height) * 0.5f), color);
}

void CanvasDrawer::AddText(std::string_view text, float size, const fw::Rect& rect,
                           fw::TextAlignment alignment, const fw::Color& color,
                           const fw::Matrix4x4& toSpace) {
  // Fully transparent text is skipped before the cost of laying it out.
  if (color.a <= 0) return;
  layout_.Lay(font_, text, size, rect, alignment);
  const bool outlined = Luminance(color) > 0.55f;
  const fw::Vector2 outline(0.0f, outlined ? kOutlineAlpha : 0.0f);
  fw::Vector3 corners[4];
  for (const TextLayout::Placed& p : layout_.glyphs()) {
    const FontAtlas::Glyph& g = *p.glyph;
    // Glyph sizes are fractions of the font size: a width of 0.5 at size 40 covers 20 units.
    Corners(fw::Rect(p.x, p.y, g.width * size, g.height * size), toSpace, corners);
    batch_.AddTextured(UiBatch::Kind::kGlyph, font_.texture(), corners, g.u0, g.v0, g.u1, g.v1,
                       color, outlined ? kOutlineWidth : 0.0f, outline);
  }
}

}  // namespace app
