#pragma once
// The base of everything a canvas draws: a colour and whether the element catches the event
// system's ray casts. A graphic's area is the rectangle of the RectNode on its object; the
// renderer reads screenRect() and EffectiveColor() and draws nothing itself here.

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace fw {

class RectNode;

/// A drawn UI element.
class Graphic : public Component {
 public:
  /// The tint; its alpha is multiplied by the canvas groups above.
  Color color = Color::White();
  /// Whether ray casts (and so presses) can hit this element. Alpha does not matter: a fully
  /// transparent target still catches presses.
  bool raycastTarget = true;

  void Fields(FieldVisitor& v) override;

  /// The RectNode on this object, or nullptr.
  RectNode* rectNode() const;
  /// The element's rectangle in screen pixels; empty when the object has no RectNode.
  Rect screenRect() const;
  /// `color` with its alpha multiplied by CanvasGroup::EffectiveAlpha.
  Color EffectiveColor() const;
};

}  // namespace fw
