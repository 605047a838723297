/*
 * Works out how many screen pixels one canvas unit covers, sizes the canvas's RectNode to the
 * screen divided by that factor, and scales the node back up by it. UpdateLayout remembers the
 * last screen and factor, so calls with nothing new cost little. Awake has to supply the RectNode
 * before OnEnable runs the first layout. OnEnable and OnDisable keep the scene's registry current,
 * and InDrawOrder sorts the outermost canvases it finds there.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Screen.h"
#include "platform/math/Mathf.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectNode.h"

namespace fw {
namespace {

// The numbers are the enumerators' values in CanvasScaleMode, so the two lists must stay in step.
constexpr EnumEntry kScaleModes[] = {{"CONSTANT_PIXEL_SIZE", 0}, {"SCALE_WITH_SCREEN_SIZE", 1}};

// Visits the node's own graphics before going down to its children. An inactive object ends the
// walk for its whole subtree, while a disabled graphic is merely skipped and the objects below it
// are still visited.
void VisitGraphics(const Node& node, int depth,
                   const std::function<void(Graphic& graphic, int depth)>& visit) {
  const SceneObject& object = node.object();
  if (!object.activeInHierarchy()) return;
  for (Graphic* g : object.GetComponents<Graphic>()) {
    if (g->enabled()) visit(*g, depth);
  }
  for (const Node* child : node.children()) VisitGraphics(*child, depth + 1, visit);
}

// Starts at the parent, so a canvas does not count itself.
bool HasCanvasAbove(const Node& node) {
  for (const Node* n = node.parent(); n != nullptr; n = n->parent()) {
    if (n->object().GetComponent<Canvas>()) return true;
  }
  return false;
}

}  // namespace

std::span<const EnumEntry> EnumEntries(CanvasScaleMode) {
  return kScaleModes;
}

void Canvas::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("scaleMode", scaleMode);
  v("referenceResolution", referenceResolution);
  v("matchWidthOrHeight", matchWidthOrHeight);
  v("scaleFactor", scaleFactor);
  v("sortOrder", sortOrder);
}

std::string Canvas::ValidateFields() const {
  // The negated form also rejects NaN, for which x <= 0 would be false.
  if (!(referenceResolution.x > 0 && referenceResolution.y > 0)) {
    return "a canvas needs a referenceResolution above 0 on both axes";
  }
  if (!(matchWidthOrHeight >= 0 && matchWidthOrHeight <= 1)) {
    return "a canvas's matchWidthOrHeight lies in 0..1";
  }
  if (!(scaleFactor > 0)) return "a canvas's scaleFactor must be above 0";
  return {};
}

float Canvas::ScaleFactorFor(Vector2 screenSize) const {
  if (scaleMode == CanvasScaleMode::kConstantPixelSize) return scaleFactor;
  // The logarithm of a zero ratio is minus infinity, so an empty screen leaves early with a
  // neutral factor.
  if (screenSize.x <= 0 || screenSize.y <= 0) return 1.0f;
  // Blending the ratios in log space treats halving and doubling alike.
  const float logWidth = std::log2(screenSize.x / referenceResolution.x);
  const float logHeight = std::log2(screenSize.y / referenceResolution.y);
  // With a 1080 x 1920 reference, a 2160 x 1920 screen and a match of 0.5, the logs are 1 and 0,
  // their blend is 0.5, and the factor is about 1.41.
  return std::exp2(mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

void Canvas::UpdateLayout() {
  const Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  const float scale = ScaleFactorFor(screen);
  // The layout depends on the screen and the factor alone, so a changed setting that yields the
  // same factor needs no new pass. The flag forces the first one, when there is no earlier layout
  // to compare with.
  if (laidOut_ && screen.x == laidOutScreen_.x && screen.y == laidOutScreen_.y &&
      scale == appliedScale_) {
    return;
  }
  laidOut_ = true;
  laidOutScreen_ = screen;
  appliedScale_ = scale;
  RectNode& root = rectNode();
  root.SetAnchors(Vector2::Zero(), Vector2::Zero());
  root.SetPivot(Vector2::Zero());
  // With equal anchors the size delta is the whole size. A 2160 x 3840 screen at factor 2 gives
  // 1080 x 1920 units, which the node's scale turns back into the full screen.
  root.SetSizeDelta(screen / scale);
  node().SetLocalPosition(Vector3::Zero());
  node().SetLocalRotation(Quaternion::Identity());
  node().SetLocalScale({scale, scale, scale});
}

RectNode& Canvas::rectNode() const {
  RectNode* r = object().GetComponent<RectNode>();
  FW_ASSERT(r != nullptr, "a canvas object carries a RectNode");
  return *r;
}

void Canvas::ForEachGraphic(const std::function<void(Graphic& graphic, int depth)>& visit) const {
  VisitGraphics(node(), 0, visit);
}

std::vector<Canvas*> Canvas::InDrawOrder(const Scene& scene) {
  std::vector<Canvas*> canvases;
  InDrawOrder(scene, canvases);
  return canvases;
}

void Canvas::InDrawOrder(const Scene& scene, std::vector<Canvas*>& canvases) {
  canvases.clear();
  // Listed in creation order; a stable insertion by sort order keeps ties that way, and a
  // handful of canvases needs nothing faster.
  scene.Registry<Canvas>().ForEach([&canvases](Component& c) {
    auto* canvas = static_cast<Canvas*>(&c);
    if (!canvas->isActiveAndEnabled() || HasCanvasAbove(canvas->node())) return;
    // Walks back past strictly higher orders only: a new 0 joining 0, 2 lands between them.
    auto at = canvases.end();
    while (at != canvases.begin() && (*(at - 1))->sortOrder > canvas->sortOrder) --at;
    canvases.insert(at, canvas);
  });
}

void Canvas::Awake() {
  // An empty rectangle at the origin, the same space the children were placed in without one.
  if (!object().GetComponent<RectNode>()) {
    object().AddComponent<RectNode>(Vector2::Zero(), Vector2::Zero(), Vector2::Zero(),
                                    Vector2::Zero());
  }
}

void Canvas::OnEnable() {
  scene().Registry<Canvas>().Add(*this);
  // Reaches rectNode(), which asserts that the component exists.
  UpdateLayout();
}

void Canvas::OnDisable() {
  scene().Registry<Canvas>().Remove(*this);
}

}  // namespace fw
