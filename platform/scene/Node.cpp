/*
 * Keeps a node's local placement as the source of truth and works out its world placement from it
 * on demand. World setters convert to the parent's space and go through the local values; a real
 * change runs MarkWorldStale down the subtree, and a later read runs UpdateWorld up the parents as
 * far as they are stale. SetParent joins both paths with the scene's activity and destruction.
 * Watchers hang on a linked list that runs through the watchers themselves.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Assert.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneObject.h"

namespace fw {
namespace {

// Exactly the value held, bit for bit (so -0 is not 0): setting it again changes nothing.
template <class T>
bool SameBits(const T& a, const T& b) {
  // Comparing bytes needs a T without padding. It also lets a NaN match itself, which == would
  // report as a change on each call.
  return std::memcmp(&a, &b, sizeof(T)) == 0;
}

}  // namespace

Node::~Node() {
  // A watcher that outlives the node must not point at it.
  while (watchers_) RemoveWatcher(*watchers_);
}

Vector3 Node::position() const {
  UpdateWorld();
  // The local origin taken through the world matrix is the node's world position.
  return world_.MultiplyPoint3x4(Vector3::Zero());
}

void Node::SetPosition(const Vector3& worldPosition) {
  SetLocalPosition(LocalOfWorldPosition(worldPosition));
}

Quaternion Node::rotation() const {
  UpdateWorld();
  return worldRotation_;
}

void Node::SetRotation(const Quaternion& worldRotation) {
  SetLocalRotation(LocalOfWorldRotation(worldRotation));
}

void Node::SetPositionAndRotation(const Vector3& worldPosition, const Quaternion& worldRotation) {
  // One change: the subtree is marked and its watchers told once, not once per part.
  const Vector3 position = LocalOfWorldPosition(worldPosition);
  const Quaternion rotation = LocalOfWorldRotation(worldRotation);
  if (SameBits(position, localPosition_) && SameBits(rotation, localRotation_)) return;
  localPosition_ = position;
  localRotation_ = rotation;
  MarkWorldStale();
}

// A root's world and local values are the same. Under an unturned, unscaled parent at x = 10,
// world x = 12 becomes local x = 2.
Vector3 Node::LocalOfWorldPosition(const Vector3& worldPosition) const {
  return parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
}

Quaternion Node::LocalOfWorldRotation(const Quaternion& worldRotation) const {
  // Undoes world = parent * local: under a parent turned 30 degrees about Y, a world turn of 90
  // about Y is stored as 60.
  return parent_ ? (parent_->rotation().Inverse() * worldRotation).Normalized() : worldRotation;
}

Vector3 Node::lossyScale() const {
  // The world matrix seen along this node's own axes: its diagonal is the scale on each of them.
  const Matrix4x4& world = localToWorldMatrix();
  const Quaternion unturn = rotation().Inverse();
  // Reading a component instead of a length keeps the sign: a root with x scale -2 gives -2 here,
  // where a length would give 2.
  return {(unturn * world.MultiplyVector(Vector3::Right())).x,
          (unturn * world.MultiplyVector(Vector3::Up())).y,
          (unturn * world.MultiplyVector(Vector3::Forward())).z};
}

void Node::SetLocalPosition(const Vector3& position) {
  if (SameBits(position, localPosition_)) return;
  localPosition_ = position;
  MarkWorldStale();
}

void Node::SetLocalRotation(const Quaternion& rotation) {
  if (SameBits(rotation, localRotation_)) return;
  localRotation_ = rotation;
  MarkWorldStale();
}

void Node::SetLocalScale(const Vector3& scale) {
  if (SameBits(scale, localScale_)) return;
  localScale_ = scale;
  MarkWorldStale(NodeChange::kScale);
}

const Matrix4x4& Node::localToWorldMatrix() const {
  UpdateWorld();
  return world_;
}

Vector3 Node::TransformPoint(const Vector3& localPoint) const {
  return localToWorldMatrix().MultiplyPoint3x4(localPoint);
}

Vector3 Node::InverseTransformPoint(const Vector3& worldPoint) const {
  // The inverse matrix is worked out on each call and not cached, so for many points fetch
  // worldToLocalMatrix() once.
  return worldToLocalMatrix().MultiplyPoint3x4(worldPoint);
}

Vector3 Node::TransformDirection(const Vector3& localDirection) const {
  return rotation() * localDirection;
}

Vector3 Node::InverseTransformDirection(const Vector3& worldDirection) const {
  return rotation().Inverse() * worldDirection;
}

Vector3 Node::TransformVector(const Vector3& localVector) const {
  return localToWorldMatrix().MultiplyVector(localVector);
}

void Node::Translate(const Vector3& offset, Space space) {
  // The offset is turned but not scaled: 1 along an own axis moves the node one world unit even
  // when its scale is 2.
  SetPosition(position() + (space == Space::kSelf ? TransformDirection(offset) : offset));
}

void Node::Rotate(const Vector3& eulerDegrees, Space space) {
  Turn(Quaternion::Euler(eulerDegrees), space);
}

void Node::Rotate(const Vector3& axis, float degrees, Space space) {
  Turn(Quaternion::AngleAxis(degrees, axis), space);
}

void Node::Turn(const Quaternion& turn, Space space) {
  // Normalised, so that many small turns do not wear the rotation down into a scale.
  if (space == Space::kSelf) {
    // Multiplying on the right turns about the node's own axes, on the left about the world's.
    SetLocalRotation((localRotation_ * turn).Normalized());
  } else {
    SetRotation((turn * rotation()).Normalized());
  }
}

void Node::LookAt(const Vector3& worldTarget, const Vector3& worldUp) {
  const Vector3 direction = worldTarget - position();
  // The limit is on the squared length, so it stands for a distance of about 1e-6.
  if (direction.SqrMagnitude() < 1e-12f) return;  // looking at oneself keeps the rotation
  SetRotation(Quaternion::LookRotation(direction, worldUp));
}

void Node::SetParent(Node* newParent, bool keepWorldPlacement) {
  if (newParent == parent_) return;
  FW_ASSERT(newParent == nullptr || !newParent->IsChildOf(*this),
            "a node can not become a child of its own subtree");
  FW_ASSERT(newParent == nullptr || &newParent->owner_->scene() == &owner_->scene(),
            "parent and child must live in the same scene");
  // Read before the node is unlinked, while the old parent still defines the world placement and
  // activity.
  const Vector3 worldPosition = position();
  const Quaternion worldRotation = rotation();
  const Vector3 worldScale = lossyScale();
  const bool wasActive = owner_->activeInHierarchy();

  DetachFromParent();
  parent_ = newParent;
  if (parent_) parent_->children_.push_back(this);

  if (keepWorldPlacement) {
    SetPosition(worldPosition);
    SetRotation(worldRotation);
    const Vector3 parentScale = parent_ ? parent_->lossyScale() : Vector3::One();
    // World scale 6 under a parent scale of 2 becomes 3. Under a parent scale of 0 the world value
    // is kept, as dividing would give infinity or NaN.
    auto divide = [](float a, float b) { return b != 0.0f ? a / b : a; };
    SetLocalScale({divide(worldScale.x, parentScale.x), divide(worldScale.y, parentScale.y),
                   divide(worldScale.z, parentScale.z)});
  }
  // Needed even if no local value changed, since the cached world placement belongs to the old
  // parent. When the placement is kept, watchers may already have heard up to three changes from
  // the setters above.
  MarkWorldStale(NodeChange::kParent);
  // A child placed under an object that is being destroyed goes with it.
  if (parent_ && parent_->owner_->destroyed()) {
    // If no outer guard is alive, the object and this node in it may be freed by the time this
    // returns, so no member may be touched afterwards.
    owner_->scene().DestroyImmediate(*owner_);
    return;
  }
  owner_->HierarchyActivityChanged(wasActive);
}

Node& Node::child(size_t index) const {
  FW_ASSERT(index < children_.size(), "child index out of range");
  return *children_[index];
}

size_t Node::siblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  return static_cast<size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

// The index counts places after the node was taken out, and a larger one means the end. Of A, B,
// C, moving A to 1 gives B, A, C. Placement does not depend on order, so nothing is marked stale.
void Node::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(std::min(index, siblings.size())),
                  this);
}

Node& Node::root() {
  Node* node = this;
  while (node->parent_) node = node->parent_;
  return *node;
}

bool Node::IsChildOf(const Node& ancestor) const {
  for (const Node* node = this; node != nullptr; node = node->parent_) {
    if (node == &ancestor) return true;
  }
  return false;
}

// Goes down one level per name and takes the first child that matches, without going back to try a
// later one of the same name. Inactive children count too. An empty path gives this node, and
// "Arm/" gives the same as "Arm".
Node* Node::Find(std::string_view path) const {
  const Node* node = this;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Node* next = nullptr;
    for (const Node* c : node->children_) {
      if (c->owner_->name() == name) {
        next = c;
        break;
      }
    }
    if (!next) return nullptr;
    node = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(node);
}

void Node::AddWatcher(NodeWatcher& watcher) {
  FW_ASSERT(watcher.node_ == nullptr, "a watcher watches one node at a time");
  watcher.node_ = this;
  watcher.next_ = watchers_;
  watchers_ = &watcher;
}

void Node::RemoveWatcher(NodeWatcher& watcher) {
  // This check is what lets the loop below run without a test for the end: a watcher that names
  // this node is on its list.
  if (watcher.node_ != this) return;
  // Pointing at the link instead of the watcher makes removing the first one no special case.
  NodeWatcher** link = &watchers_;
  while (*link != &watcher) link = &(*link)->next_;
  *link = watcher.next_;
  watcher.node_ = nullptr;
  watcher.next_ = nullptr;
}

// A node already stale is not skipped, as its version and watchers must still follow each change.
// Marking comes before telling, and parents before children, so a watcher that reads its node's
// world placement gets the new one.
void Node::MarkWorldStale(NodeChange change) {
  ++version_;
  worldStale_ = true;
  TellWatchers(change);
  for (Node* c : children_) c->MarkWorldStale(change);
}

void Node::TellWatchers(NodeChange change) {
  // The next link is read after the call. A watcher that removed itself there would have it
  // cleared, and the rest would not be told.
  for (NodeWatcher* w = watchers_; w != nullptr; w = w->next_) w->NodeChanged(*this, change);
}

// Asking the parent updates it first, and so on upwards. Stopping at a node that is not stale is
// right because marking reaches the whole subtree: a fresh node has fresh ancestors.
void Node::UpdateWorld() const {
  if (!worldStale_) return;
  const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
  if (parent_) {
    world_ = parent_->localToWorldMatrix() * local;
    // Composed from rotations alone instead of read back from the matrix, where scale is mixed in.
    worldRotation_ = parent_->rotation() * localRotation_;
  } else {
    world_ = local;
    worldRotation_ = localRotation_;
  }
  worldStale_ = false;
}

// Leaves the cached world placement as it was; SetParent marks it stale once the new parent is in
// place. The search relies on a node with a parent being in that parent's list.
void Node::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::find(siblings.begin(), siblings.end(), this));
  parent_ = nullptr;
}

}  // namespace fw
