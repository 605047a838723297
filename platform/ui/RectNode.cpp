/*
 * Computes a UI element's rectangle from its anchors, pivot and size delta, asking the parent for
 * its rectangle in turn up the tree. Only the node's local position is stored as placement, and
 * anchored positions are converted to and from it through AnchorPoint. The layout setters
 * therefore record the subtree's anchored positions, make their change and write the positions
 * back.
 */
#include "platform/ui/RectNode.h"

#include <utility>
#include <vector>

#include "platform/scene/SceneObject.h"

namespace fw {
namespace {

// Nodes without a RectNode add no entry, but the walk still goes on through their children.
void CollectSubtree(Node& node, std::vector<std::pair<RectNode*, Vector2>>& out) {
  if (RectNode* r = node.object().GetComponent<RectNode>())
    out.emplace_back(r, r->anchoredPosition());
  for (Node* child : node.children()) CollectSubtree(*child, out);
}

}  // namespace

void RectNode::Fields(FieldVisitor& v) {
  Component::Fields(v);
  // Refreshed before the visitor sees it, so a writer gets the node's current placement and a
  // reader that finds no such field leaves that placement in force.
  loadedAnchoredPosition_ = anchoredPosition();
  v("anchorMin", anchorMin_);
  v("anchorMax", anchorMax_);
  v("pivot", pivot_);
  v("anchoredPosition", loadedAnchoredPosition_);
  v("sizeDelta", sizeDelta_);
}

void RectNode::FieldsLoaded() {
  // The anchor point depends only on fields of this node and its ancestors, all set by now; a
  // canvas re-flowing later keeps the position.
  const Vector2 p = AnchorPoint() + loadedAnchoredPosition_;
  node().SetLocalPosition({p.x, p.y, node().localPosition().z});
}

void RectNode::SetAnchors(Vector2 anchorMin, Vector2 anchorMax) {
  KeepingAnchoredPositions([&] {
    anchorMin_ = anchorMin;
    anchorMax_ = anchorMax;
  });
}

void RectNode::SetPivot(Vector2 pivot) {
  KeepingAnchoredPositions([&] { pivot_ = pivot; });
}

void RectNode::SetSizeDelta(Vector2 sizeDelta) {
  KeepingAnchoredPositions([&] { sizeDelta_ = sizeDelta; });
}

Vector2 RectNode::anchoredPosition() const {
  const Vector3& local = node().localPosition();
  return Vector2(local.x, local.y) - AnchorPoint();
}

void RectNode::SetAnchoredPosition(Vector2 anchoredPosition) {
  const Vector2 p = AnchorPoint() + anchoredPosition;
  node().SetLocalPosition({p.x, p.y, node().localPosition().z});
}

Rect RectNode::rect() const {
  const RectNode* parent = parentRect();
  const Vector2 parentSize = parent ? parent->rect().size() : Vector2::Zero();
  // A parent 400 wide with anchors 0.25 and 0.75 and a size delta of 20 gives 400 * 0.5 + 20 =
  // 220. Without a parent rectangle the size delta is the whole size.
  const Vector2 size = Vector2::Scale(parentSize, anchorMax_ - anchorMin_) + sizeDelta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Rect RectNode::worldRect() const {
  const Rect r = rect();
  const Vector3 corners[] = {node().TransformPoint({r.xMin(), r.yMin(), 0}),
                             node().TransformPoint({r.xMax(), r.yMin(), 0}),
                             node().TransformPoint({r.xMin(), r.yMax(), 0}),
                             node().TransformPoint({r.xMax(), r.yMax(), 0})};
  // All four corners are needed because rotation can make any of them the outermost.
  Vector2 lo(corners[0].x, corners[0].y);
  Vector2 hi = lo;
  for (const Vector3& c : corners) {
    lo = Vector2::Min(lo, {c.x, c.y});
    hi = Vector2::Max(hi, {c.x, c.y});
  }
  return Rect::MinMaxRect(lo.x, lo.y, hi.x, hi.y);
}

RectNode* RectNode::parentRect() const {
  const Node* parent = node().parent();
  return parent ? parent->object().GetComponent<RectNode>() : nullptr;
}

Vector2 RectNode::AnchorPoint() const {
  const RectNode* parent = parentRect();
  const Rect parentRect = parent ? parent->rect() : Rect();
  // The pivot picks the point within the anchor span: anchors 0.2 and 0.6 with pivot 0.5 give 0.4
  // of the parent's size.
  const Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return Vector2(parentRect.xMin(), parentRect.yMin()) + Vector2::Scale(parentRect.size(), anchor);
}

template <class Change>
void RectNode::KeepingAnchoredPositions(Change change) {
  std::vector<std::pair<RectNode*, Vector2>> saved;
  // Must run before the change, since anchored positions are derived from the layout fields and
  // would come out different afterwards.
  CollectSubtree(node(), saved);
  change();
  // Parents come before their children, so each child is placed in its parent's new rectangle.
  for (auto& [rectNode, anchored] : saved) rectNode->SetAnchoredPosition(anchored);
}

}  // namespace fw
