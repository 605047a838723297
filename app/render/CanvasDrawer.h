#pragma once
// Turns UI trees into quads: the screen canvases in their draw order, and UI trees hung under
// objects of the world (cash labels, life bars), which keep their world placement. Images are
// rectangles (a button's with rounded corners, a sprite's as its picture), labels are laid out
// with the font atlas; every colour carries the canvas-group alpha. A pressed button lights up
// and the keyboard's focused button shows a ring.

#include <string>

#include "app/render/FontAtlas.h"
#include "app/render/TextLayout.h"
#include "app/render/TextureCache.h"
#include "app/render/UiBatch.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace app {

/// What the canvas marks beyond the model's own colours.
struct UiHighlights {
  const fw::Selectable* pressed = nullptr;  ///< Held by the pointer.
  const fw::Selectable* focused = nullptr;  ///< Chosen with the keyboard.
};

/// Builds UI quads into a batch.
class CanvasDrawer {
 public:
  /// Sprites are read from `spriteFolder`.
  explicit CanvasDrawer(std::string spriteFolder)
      : sprites_({std::move(spriteFolder), ".png", false}) {}

  /// Loads the font and builds the batch; false and why on failure.
  bool Init(std::string* error);
  /// Every graphic of the tree under `root` (a canvas, or a world-space UI root).
  void AddTree(const fw::Node& root, const UiHighlights& highlights);
  /// A label in any space: `text` at line height `size` in `rect` of the space `toSpace` maps.
  void AddText(std::string_view text, float size, const fw::Rect& rect, fw::TextAlignment alignment,
               const fw::Color& color, const fw::Matrix4x4& toSpace);
  /// A filled rectangle in the space of `toSpace`.
  void AddRect(const fw::Rect& rect, float radius, const fw::Color& color,
               const fw::Matrix4x4& toSpace);

  UiBatch& batch() { return batch_; }
  FontAtlas& font() { return font_; }

 private:
  void AddGraphic(const fw::Graphic& graphic, const UiHighlights& highlights);
  void AddImage(const fw::Image& image, const UiHighlights& highlights);

  FontAtlas font_;
  TextureCache sprites_;
  TextLayout layout_;
  UiBatch batch_;
};

}  // namespace app
