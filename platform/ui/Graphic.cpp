/*
 * Derives a graphic's screen area from the RectNode beside it and its final colour from the canvas
 * groups above, afresh on each call.
 */
#include "platform/ui/Graphic.h"

#include "platform/scene/SceneObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectNode.h"

namespace fw {

void Graphic::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("color", color);
  v("raycastTarget", raycastTarget);
}

RectNode* Graphic::rectNode() const {
  return object().GetComponent<RectNode>();
}

Rect Graphic::screenRect() const {
  const RectNode* r = rectNode();
  return r ? r->worldRect() : Rect();
}

Color Graphic::EffectiveColor() const {
  // Works on a copy, so repeated calls do not compound the fade.
  Color c = color;
  c.a *= CanvasGroup::EffectiveAlpha(node());
  return c;
}

}  // namespace fw
