#pragma once
// The placement of a scene object: local position, rotation and scale relative to a parent node,
// and the ordered children. World placement is derived lazily and cached; a change marks the
// node and its subtree stale, bumps their version and tells their watchers (see NodeWatcher),
// so a service that copies placements catches up with only the nodes that changed. Setting a
// local value to exactly the one held (a body at rest written back, a soldier already facing
// its target) is no change: nothing is marked or told.

#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/core/HandleTable.h"
#include "platform/math/Matrix4x4.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector3.h"
#include "platform/scene/NodeWatcher.h"

namespace fw {

class SceneObject;

/// Frame of reference for relative moves and turns.
enum class Space { kSelf, kWorld };

/// One scene object's placement in the hierarchy.
class Node final : public Referenceable {
 public:
  explicit Node(SceneObject& owner) : owner_(&owner) {}
  ~Node() override;

  /// The scene object this node places.
  SceneObject& object() const { return *owner_; }

  // World placement.
  Vector3 position() const;
  void SetPosition(const Vector3& worldPosition);
  Quaternion rotation() const;
  void SetRotation(const Quaternion& worldRotation);
  /// Both at once: one change, told once to each watcher.
  void SetPositionAndRotation(const Vector3& worldPosition, const Quaternion& worldRotation);
  /// World Euler angles, each in 0..360.
  Vector3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
  /// The world scale along this node's own axes; exact unless a parent's uneven scale skews
  /// the node (then an approximation).
  Vector3 lossyScale() const;

  // Local placement, relative to the parent.
  const Vector3& localPosition() const { return localPosition_; }
  void SetLocalPosition(const Vector3& position);
  const Quaternion& localRotation() const { return localRotation_; }
  void SetLocalRotation(const Quaternion& rotation);
  Vector3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  const Vector3& localScale() const { return localScale_; }
  void SetLocalScale(const Vector3& scale);

  /// World axes of this node.
  Vector3 forward() const { return rotation() * Vector3::Forward(); }
  Vector3 up() const { return rotation() * Vector3::Up(); }
  Vector3 right() const { return rotation() * Vector3::Right(); }

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().Inverse(); }

  Vector3 TransformPoint(const Vector3& localPoint) const;
  Vector3 InverseTransformPoint(const Vector3& worldPoint) const;
  /// Rotates a direction from local to world, ignoring scale.
  Vector3 TransformDirection(const Vector3& localDirection) const;
  Vector3 InverseTransformDirection(const Vector3& worldDirection) const;
  /// Maps a vector from local to world with rotation and scale, ignoring position.
  Vector3 TransformVector(const Vector3& localVector) const;

  /// Moves by `offset`, read in this node's axes or in world axes.
  void Translate(const Vector3& offset, Space space = Space::kSelf);
  /// Turns by Euler angles, about this node's axes or the world's.
  void Rotate(const Vector3& eulerDegrees, Space space = Space::kSelf);
  void Rotate(const Vector3& axis, float degrees, Space space = Space::kSelf);
  /// Turns so that forward points at `worldTarget`, keeping up close to `worldUp`.
  void LookAt(const Vector3& worldTarget, const Vector3& worldUp = Vector3::Up());

  // Hierarchy.
  Node* parent() const { return parent_; }
  /// Re-parents; with `keepWorldPlacement` the node stays where it is in the world.
  void SetParent(Node* newParent, bool keepWorldPlacement = true);
  size_t childCount() const { return children_.size(); }
  Node& child(size_t index) const;
  const std::vector<Node*>& children() const { return children_; }
  size_t siblingIndex() const;
  void SetSiblingIndex(size_t index);
  /// The root of this node's hierarchy.
  Node& root();
  /// Whether `ancestor` is this node or one of its ancestors.
  bool IsChildOf(const Node& ancestor) const;
  /// The descendant at a slash-separated path of child names, or nullptr.
  Node* Find(std::string_view path) const;

  /// Increases whenever the world placement changes, by this node or an ancestor.
  uint64_t version() const { return version_; }

  // Watchers.
  /// Tells `watcher` of every later change of this node; a watcher watches one node at a time.
  void AddWatcher(NodeWatcher& watcher);
  /// Stops telling `watcher`; does nothing when it does not watch this node.
  void RemoveWatcher(NodeWatcher& watcher);
  /// The first watcher, or nullptr; NodeWatcher::nextWatcher() gives the others.
  NodeWatcher* firstWatcher() const { return watchers_; }

 private:
  friend class SceneObject;
  friend class Scene;
  void Turn(const Quaternion& turn, Space space);
  /// A world position or rotation in this node's parent's space.
  Vector3 LocalOfWorldPosition(const Vector3& worldPosition) const;
  Quaternion LocalOfWorldRotation(const Quaternion& worldRotation) const;
  void MarkWorldStale(NodeChange change = NodeChange::kPlacement);
  void TellWatchers(NodeChange change);
  void UpdateWorld() const;
  void DetachFromParent();

  SceneObject* owner_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  uint64_t version_ = 0;
  NodeWatcher* watchers_ = nullptr;

  // Cached world placement.
  mutable bool worldStale_ = true;
  mutable Matrix4x4 world_;
  mutable Quaternion worldRotation_;
};

}  // namespace fw
