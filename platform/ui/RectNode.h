#pragma once
// The placement of a UI element inside its parent's rectangle. The anchors are fractions of
// the parent's rectangle (equal anchors pin a point, different ones stretch a span), the pivot
// is the fraction of the element's own rectangle that sits at its node's position, and the
// anchored position is the pivot's offset from the anchor point:
//
//   anchor point   = parent rect min + parent size * lerp(anchorMin, anchorMax, pivot)
//   local position = anchor point + anchoredPosition
//   size           = parent size * (anchorMax - anchorMin) + sizeDelta
//
// The node's local position is the one truth: the anchored position is derived from it, so a
// tween that moves the node moves the element too. Changing an element's anchors, pivot or
// size keeps the anchored positions of the element and of everything below it, so the subtree
// re-flows into the new rectangle.
//
// Under a Canvas, the world position of a node is its position in screen pixels and its
// worldRect() is its rectangle on the screen. A RectNode whose parent node has no RectNode lays
// itself out in an empty rectangle at the parent's origin.
//
// Scene files place UI elements with "anchoredPosition"; a file's own "position" of such an
// object keeps only its z. A clone keeps its source's local position, so a template cloned
// under a parent of another rectangle gets another anchored position: place clones with
// SetAnchoredPosition or by world position.

#include <string>

#include "platform/math/Rect.h"
#include "platform/math/Vector2.h"
#include "platform/scene/Component.h"

namespace fw {

/// A UI element's rectangle and its placement in the parent's rectangle.
class RectNode final : public Component {
 public:
  FW_COMPONENT(RectNode)

  /// Centred anchors and pivot, 100 x 100 units.
  RectNode() = default;
  /// A rect node with this layout that keeps its node where it is.
  RectNode(Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 sizeDelta)
      : anchorMin_(anchorMin), anchorMax_(anchorMax), pivot_(pivot), sizeDelta_(sizeDelta) {}

  void Fields(FieldVisitor& v) override;
  /// Places the node at the anchored position a scene file gave (see the class comment).
  /// Places the node at the anchored position the scene file gave.
  void FieldsLoaded() override;

  /// The lower-left anchor, as a fraction of the parent's rectangle.
  const Vector2& anchorMin() const { return anchorMin_; }
  /// The upper-right anchor.
  const Vector2& anchorMax() const { return anchorMax_; }
  /// Both anchors at once; keeps the anchored positions of this subtree.
  void SetAnchors(Vector2 anchorMin, Vector2 anchorMax);
  /// One anchor; keeps the anchored positions of this subtree.
  void SetAnchorMin(Vector2 anchorMin) { SetAnchors(anchorMin, anchorMax_); }
  void SetAnchorMax(Vector2 anchorMax) { SetAnchors(anchorMin_, anchorMax); }
  /// The point of the own rectangle, as a fraction of it, that sits at the node's position.
  const Vector2& pivot() const { return pivot_; }
  /// Keeps the anchored positions of this subtree, so the rectangle moves around its pivot.
  void SetPivot(Vector2 pivot);
  /// The size beyond the span of the anchors, in the parent's units.
  const Vector2& sizeDelta() const { return sizeDelta_; }
  /// Keeps the anchored positions of this subtree.
  void SetSizeDelta(Vector2 sizeDelta);

  /// The pivot's offset from the anchor point, in the parent's units, read from the node.
  Vector2 anchoredPosition() const;
  /// Moves the node so its pivot sits at that offset from the anchor point (z is kept).
  void SetAnchoredPosition(Vector2 anchoredPosition);

  /// The rectangle in the node's own units, relative to its pivot.
  Rect rect() const;
  /// The rectangle through the node's world placement: screen pixels under a canvas. A rotated
  /// element gives the bounds of its turned rectangle.
  Rect worldRect() const;
  /// The RectNode of the parent node, or nullptr.
  RectNode* parentRect() const;

 private:
  Vector2 AnchorPoint() const;
  /// Runs `change`, then puts the anchored positions of this subtree back as they were.
  template <class Change>
  void KeepingAnchoredPositions(Change change);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 sizeDelta_{100.0f, 100.0f};
  // Only the scene-file side of the anchored position: refreshed from the node whenever the
  // fields are walked, applied after a file has set every field.
  Vector2 loadedAnchoredPosition_;
};

}  // namespace fw
