#pragma once
// Turns Bullet's contact manifolds into the contact callbacks of components. After each step
// it lists the touching collider pairs, compares them with the previous step's, and delivers
// trigger exits, trigger enters and collision enters, in the enable order of the colliders.
//
// Callbacks may create, destroy, enable and disable anything. Events name slots, never Bullet
// objects, and every slot outlives the events that name it; a collider leaving the world ends
// its contacts at once, delivering the trigger exits right then (while it still exists).

#include <BulletCollision/BroadphaseCollision/btDispatcher.h>

#include <cstdint>
#include <vector>

#include "platform/core/HandleTable.h"
#include "platform/physics/ContactPoint.h"
#include "platform/physics/bullet/ColliderSlot.h"

namespace fw {
class Component;
class SceneObject;
}  // namespace fw

namespace fw::detail {

/// The touching pairs of colliders and their callbacks.
class ContactTracker {
 public:
  /// Reads the manifolds of the step just taken and works out what began and ended. Drops
  /// every reference to slots that left the world, so those may be freed afterwards.
  void Collect(btDispatcher& dispatcher);
  /// Delivers what Collect found.
  void Deliver();
  /// Ends the contacts of a collider on its way out of the world (its slot is marked leaving),
  /// delivering its trigger exits now.
  void EndContactsOf(ColliderSlot& slot);
  /// Forgets every contact (the world is going away).
  void Clear();

 private:
  enum class State : uint8_t { kEntering, kInside, kExiting, kEnded };

  struct Point {
    ColliderSlot* a;  // a->order < b->order
    ColliderSlot* b;
    bool trigger;
    float distance;
    btVector3 position;
    btVector3 normal;  // from a toward b
    uint32_t sequence;
  };

  struct Pair {
    ColliderSlot* a;
    ColliderSlot* b;
    bool trigger;
    State state;
    bool enteredA = false;
    bool enteredB = false;
    uint32_t firstPoint = 0;  // this step's points, for collision enters
    uint32_t pointCount = 0;
  };

  void ReadManifolds(btDispatcher& dispatcher);
  void Merge();
  void SendTriggerEnter(size_t pair);
  void SendTriggerExit(size_t pair);
  void SendCollisionEnter(size_t pair);
  /// Calls `call` on the components of one side's objects (the collider's object, then its
  /// body's object when that is another one) while `lasts()` holds.
  template <class Lasts, class Call>
  void ForEachTarget(const ColliderSlot& side, Lasts lasts, Call call);
  template <class Lasts, class Call>
  void ForEachComponent(SceneObject* object, Lasts lasts, Call call);

  std::vector<Point> points_;
  std::vector<Pair> pairs_;           // sorted by (a, b, trigger); carries state across steps
  std::vector<Pair> merged_;          // scratch for Merge
  std::vector<HandleId> components_;  // snapshots of the components being called (a stack)
  // The contact lists of the two sides of a collision, lent to each Collision and taken back,
  // so that a collision start allocates nothing once they have grown.
  std::vector<ContactPoint> spareA_;
  std::vector<ContactPoint> spareB_;
};

}  // namespace fw::detail
