#pragma once
// The root of a screen-space UI tree. Its rectangle covers the screen; its scale factor maps the
// canvas's units (the reference resolution's) to pixels. The canvas node sits at the screen's
// bottom-left corner with a uniform scale of that factor, and its rectangle has its pivot
// there, so the world position of any node of the tree is its position in screen pixels
// (origin bottom-left, y up) and game code can move UI nodes to projected screen points
// directly.
//
// The layout follows the screen: it is redone when the canvas is enabled and, when the screen
// size or the scaling settings changed, at the start of every frame (UiSystem::ProcessInput).
// A canvas belongs on a root object; a canvas below another canvas is drawn as part of the
// outer one.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace fw {

class Graphic;
class RectNode;

/// How a canvas picks its scale factor.
enum class CanvasScaleMode {
  kConstantPixelSize,    ///< scaleFactor as set.
  kScaleWithScreenSize,  ///< From the screen against referenceResolution.
};
/// Scene-file names: CONSTANT_PIXEL_SIZE, SCALE_WITH_SCREEN_SIZE.
std::span<const EnumEntry> EnumEntries(CanvasScaleMode);

/// A screen-space canvas.
class Canvas final : public Component {
 public:
  FW_COMPONENT(Canvas)

  /// How the scale factor is chosen.
  CanvasScaleMode scaleMode = CanvasScaleMode::kScaleWithScreenSize;
  /// The screen size, in pixels, that the layout was designed for.
  Vector2 referenceResolution{1080.0f, 1920.0f};
  /// 0 scales by the width ratio, 1 by the height ratio, between them a geometric blend.
  float matchWidthOrHeight = 0.0f;
  /// The scale in kConstantPixelSize mode.
  float scaleFactor = 1.0f;
  /// Canvases with a higher sort order are drawn later, on top, and hit first.
  int32_t sortOrder = 0;

  void Fields(FieldVisitor& v) override;
  /// Rejects a non-positive reference resolution or scale and a match outside 0..1.
  std::string ValidateFields() const override;

  /// The scale factor for a screen of `screenSize` pixels; 1 for an empty screen.
  float ScaleFactorFor(Vector2 screenSize) const;
  /// The scale factor of the current layout.
  float appliedScaleFactor() const { return appliedScale_; }
  /// Lays the canvas out over the screen if its size or the scaling settings changed.
  void UpdateLayout();
  /// The RectNode of the canvas object (added at Awake when missing).
  RectNode& rectNode() const;

  /// Calls `visit` for every enabled graphic on an active object of this tree, in draw order:
  /// an object before its children, children in order, so later ones are drawn on top. `depth`
  /// counts the objects between the graphic's and the canvas's (0 on the canvas itself).
  void ForEachGraphic(const std::function<void(Graphic& graphic, int depth)>& visit) const;

  /// The active, enabled canvases of `scene` that are roots of their UI tree, in draw order:
  /// ascending sortOrder, ties in object creation order. Found among the scene's enabled
  /// canvases, not by a search.
  static std::vector<Canvas*> InDrawOrder(const Scene& scene);
  /// The same into `canvases` (cleared first), so a caller can reuse its storage.
  static void InDrawOrder(const Scene& scene, std::vector<Canvas*>& canvases);

  /// In place before the Awake of game components on the same activation.
  bool ActivatesFirst() const override { return true; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  bool laidOut_ = false;
  Vector2 laidOutScreen_;
  float appliedScale_ = 1.0f;
};

}  // namespace fw
