#pragma once
// What changed since the world last caught up with its components: the records to rebuild and
// the ones whose nodes moved. Components and node watchers add to it as things happen; the world
// works through it at the next step, query or body call, so catching up costs what changed.

#include <algorithm>
#include <vector>

namespace fw::detail {

struct BodySlot;
struct ColliderSlot;
struct JointSlot;

/// The records waiting for the world, each listed once.
struct ChangeQueue {
  /// Records whose Bullet side must be built again.
  std::vector<ColliderSlot*> colliders;
  std::vector<BodySlot*> bodies;
  std::vector<JointSlot*> joints;
  /// The queued bodies that hold something in Bullet (their rigid body, colliders or
  /// constraints) and must let go of it before colliders are built; a new body holds nothing.
  std::vector<BodySlot*> bodiesHolding;
  /// Records whose node moved (or got a new parent or scale) since the last catch-up.
  std::vector<ColliderSlot*> movedColliders;
  std::vector<BodySlot*> movedBodies;
  /// The body whose simulated placement is being written into its nodes: that move is the
  /// body's own, so neither it nor its colliders need to hear of it.
  const BodySlot* writing = nullptr;

  void Rebuild(ColliderSlot& slot);
  void Rebuild(BodySlot& body);
  void Rebuild(JointSlot& joint);
  void Moved(ColliderSlot& slot);
  void Moved(BodySlot& body);
  bool rebuildsPending() const { return !colliders.empty() || !bodies.empty() || !joints.empty(); }
  bool empty() const { return !rebuildsPending() && movedColliders.empty() && movedBodies.empty(); }
};

/// Sorts queued records into enable order (they mostly arrive in it already).
template <class Slot>
void SortByOrder(std::vector<Slot*>& queued) {
  const auto earlier = [](const Slot* a, const Slot* b) { return a->order < b->order; };
  if (!std::is_sorted(queued.begin(), queued.end(), earlier)) {
    std::sort(queued.begin(), queued.end(), earlier);
  }
}

}  // namespace fw::detail
