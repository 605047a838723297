#include "platform/physics/bullet/ContactTracker.h"

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include <algorithm>
#include <tuple>

#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/PhysicsBody.h"
#include "platform/physics/bullet/BodySlot.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/physics/bullet/PairFilter.h"
#include "platform/scene/SceneObject.h"

namespace fw::detail {
namespace {

// Solid colliders touch when their surfaces are this close. Bullet keeps manifold points a
// little beyond touching and stops fast bodies just short of it, so zero would flicker; the
// pair then stays in contact until Bullet drops its last point.
constexpr float kTouchDistance = 0.005f;

PhysicsBody* BodyOf(const ColliderSlot& slot) {
  return Live(slot.body) ? slot.body->body : nullptr;
}

btVector3 VelocityOf(const ColliderSlot& slot) {
  return Live(slot.body) ? slot.body->velocityBeforeStep : btVector3(0, 0, 0);
}

template <class T>
auto KeyOf(const T& item) {
  return std::make_tuple(item.a->order, item.b->order, item.trigger);
}

}  // namespace

void ContactTracker::Collect(btDispatcher& dispatcher) {
  ReadManifolds(dispatcher);
  Merge();
}

void ContactTracker::ReadManifolds(btDispatcher& dispatcher) {
  points_.clear();
  const int manifolds = dispatcher.getNumManifolds();
  for (int m = 0; m < manifolds; ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    for (int i = 0; i < manifold->getNumContacts(); ++i) {
      const btManifoldPoint& p = manifold->getContactPoint(i);
      // Predictive points of swept bodies name no compound child; the real contact follows.
      ColliderSlot* slot0 = ColliderAt(manifold->getBody0(), p.m_index0);
      ColliderSlot* slot1 = ColliderAt(manifold->getBody1(), p.m_index1);
      if (!Live(slot0) || !Live(slot1) || slot0 == slot1) continue;
      const bool trigger = slot0->trigger || slot1->trigger;
      // Bullet measured the point before this step moved the bodies. A trigger keeps that
      // (a fast body may cross it within the step); a solid contact is measured again where
      // the bodies are now, so a contact the solver just closed counts at once.
      const btVector3 onA = manifold->getBody0()->getWorldTransform() * p.m_localPointA;
      const btVector3 onB = manifold->getBody1()->getWorldTransform() * p.m_localPointB;
      const btScalar distance = trigger ? p.getDistance() : (onA - onB).dot(p.m_normalWorldOnB);
      // Bullet's normal lies on body 1 and points toward body 0: negate it for 0 -> 1.
      Point point{slot0,
                  slot1,
                  trigger,
                  distance,
                  (onA + onB) * btScalar(0.5),
                  -p.m_normalWorldOnB,
                  static_cast<uint32_t>(points_.size())};
      if (slot1->order < slot0->order) {
        std::swap(point.a, point.b);
        point.normal = -point.normal;
      }
      points_.push_back(point);
    }
  }
  std::sort(points_.begin(), points_.end(), [](const Point& x, const Point& y) {
    return std::tuple_cat(KeyOf(x), std::make_tuple(x.distance, x.sequence)) <
           std::tuple_cat(KeyOf(y), std::make_tuple(y.distance, y.sequence));
  });
}

void ContactTracker::Merge() {
  for (const Pair& pair : pairs_) pair.a->contactPairs = pair.b->contactPairs = 0;
  merged_.clear();
  size_t i = 0;
  size_t j = 0;
  while (i < pairs_.size() || j < points_.size()) {
    if (i < pairs_.size() && pairs_[i].state == State::kEnded) {
      ++i;
      continue;
    }
    size_t end = j;
    while (end < points_.size() && KeyOf(points_[end]) == KeyOf(points_[j])) ++end;
    const bool hasOld = i < pairs_.size();
    const bool hasNew = j < points_.size();
    if (hasOld && (!hasNew || KeyOf(pairs_[i]) < KeyOf(points_[j]))) {
      // Gone: a trigger that was inside exits; a solid contact just ends.
      Pair pair = pairs_[i++];
      if (pair.trigger && pair.state == State::kInside) {
        pair.state = State::kExiting;
        merged_.push_back(pair);
      }
      continue;
    }
    const Point& deepest = points_[j];
    const auto first = static_cast<uint32_t>(j);
    const auto count = static_cast<uint32_t>(end - j);
    j = end;
    if (hasOld && KeyOf(pairs_[i]) == KeyOf(deepest)) {
      Pair pair = pairs_[i++];
      pair.firstPoint = first;
      pair.pointCount = count;
      // A trigger holds while its shapes overlap; a solid contact while Bullet keeps points.
      if (pair.trigger && deepest.distance >= 0) pair.state = State::kExiting;
      merged_.push_back(pair);
      continue;
    }
    const bool begins = deepest.trigger ? deepest.distance < 0 : deepest.distance < kTouchDistance;
    if (begins) {
      merged_.push_back(Pair{deepest.a, deepest.b, deepest.trigger, State::kEntering, false, false,
                             first, count});
    }
  }
  pairs_.swap(merged_);
  for (const Pair& pair : pairs_) {
    ++pair.a->contactPairs;
    ++pair.b->contactPairs;
  }
}

void ContactTracker::Deliver() {
  // Nothing is added to pairs_ while delivering, so indices stay put.
  for (size_t i = 0; i < pairs_.size(); ++i) {
    if (pairs_[i].state == State::kExiting) SendTriggerExit(i);
  }
  for (size_t i = 0; i < pairs_.size(); ++i) {
    if (pairs_[i].state == State::kEntering && pairs_[i].trigger) SendTriggerEnter(i);
  }
  for (size_t i = 0; i < pairs_.size(); ++i) {
    if (pairs_[i].state == State::kEntering && !pairs_[i].trigger) SendCollisionEnter(i);
  }
}

void ContactTracker::EndContactsOf(ColliderSlot& slot) {
  slot.leaving = true;
  if (slot.contactPairs == 0) return;
  for (size_t i = 0; i < pairs_.size(); ++i) {
    Pair& pair = pairs_[i];
    if (pair.state == State::kEnded || (pair.a != &slot && pair.b != &slot)) continue;
    const bool inside =
        pair.trigger && (pair.state == State::kInside || pair.state == State::kExiting);
    pair.state = State::kEnded;
    if (inside) SendTriggerExit(i);
  }
}

void ContactTracker::Clear() {
  pairs_.clear();
  points_.clear();
}

void ContactTracker::SendTriggerEnter(size_t index) {
  pairs_[index].state = State::kInside;
  if (!Live(pairs_[index].a) || !Live(pairs_[index].b)) {
    pairs_[index].state = State::kEnded;
    return;
  }
  const auto lasts = [this, index] { return pairs_[index].state != State::kEnded; };
  pairs_[index].enteredA = true;
  ForEachTarget(*pairs_[index].a, lasts, [this, index](Component& c) {
    ComponentEvents::TriggerEnter(c, *pairs_[index].b->collider);
  });
  if (!lasts()) return;
  pairs_[index].enteredB = true;
  ForEachTarget(*pairs_[index].b, lasts, [this, index](Component& c) {
    ComponentEvents::TriggerEnter(c, *pairs_[index].a->collider);
  });
}

void ContactTracker::SendTriggerExit(size_t index) {
  pairs_[index].state = State::kEnded;
  ColliderSlot* a = pairs_[index].a;
  ColliderSlot* b = pairs_[index].b;
  // Either side may be the one leaving: it still has its collider until this returns.
  const auto both = [a, b] { return a->collider && b->collider; };
  if (pairs_[index].enteredA && both()) {
    ForEachTarget(*a, both, [b](Component& c) { ComponentEvents::TriggerExit(c, *b->collider); });
  }
  if (pairs_[index].enteredB && both()) {
    ForEachTarget(*b, both, [a](Component& c) { ComponentEvents::TriggerExit(c, *a->collider); });
  }
}

void ContactTracker::SendCollisionEnter(size_t index) {
  pairs_[index].state = State::kInside;
  ColliderSlot* a = pairs_[index].a;
  ColliderSlot* b = pairs_[index].b;
  if (!Live(a) || !Live(b)) {
    pairs_[index].state = State::kEnded;
    return;
  }
  std::vector<ContactPoint> contacts = std::move(spareA_);
  contacts.clear();
  const uint32_t first = pairs_[index].firstPoint;
  for (uint32_t k = first; k < first + pairs_[index].pointCount; ++k) {
    if (points_[k].distance >= kTouchDistance) break;  // deepest first
    contacts.push_back(
        {FromBt(points_[k].position), FromBt(points_[k].normal.normalized()), points_[k].distance});
  }
  std::vector<ContactPoint> mirrored = std::move(spareB_);
  mirrored.assign(contacts.begin(), contacts.end());
  for (ContactPoint& contact : mirrored) contact.normal = -contact.normal;
  const Vector3 relative = FromBt(VelocityOf(*a) - VelocityOf(*b));
  // Each side's collision names the other collider, so delivery to a side lasts while the other
  // collider exists (a listener may disable its own collider; the others still hear of it).
  Collision seenByA(*b->collider, BodyOf(*b), std::move(contacts), relative);
  pairs_[index].enteredA = true;
  ForEachTarget(
      *a, [b] { return b->collider != nullptr; },
      [&seenByA](Component& c) { ComponentEvents::CollisionEnter(c, seenByA); });
  spareA_ = std::move(seenByA.contacts_);
  if (!a->collider || !b->collider) {
    spareB_ = std::move(mirrored);
    return;
  }
  Collision seenByB(*a->collider, BodyOf(*a), std::move(mirrored), -relative);
  pairs_[index].enteredB = true;
  ForEachTarget(
      *b, [a] { return a->collider != nullptr; },
      [&seenByB](Component& c) { ComponentEvents::CollisionEnter(c, seenByB); });
  spareB_ = std::move(seenByB.contacts_);
}

template <class Lasts, class Call>
void ContactTracker::ForEachTarget(const ColliderSlot& side, Lasts lasts, Call call) {
  if (!side.collider) return;
  // Handles, because a callback may destroy either object at once.
  const Handle<SceneObject> own(&side.collider->object());
  Handle<SceneObject> bodyObject;
  if (PhysicsBody* body = BodyOf(side); body && &body->object() != own.Get()) {
    bodyObject = &body->object();
  }
  ForEachComponent(own.Get(), lasts, call);
  ForEachComponent(bodyObject.Get(), lasts, call);
}

template <class Lasts, class Call>
void ContactTracker::ForEachComponent(SceneObject* object, Lasts lasts, Call call) {
  if (!object || !object->activeInHierarchy()) return;
  // A snapshot of handles: callbacks may add, remove and destroy components. Nested deliveries
  // push their own snapshot on top and pop it before returning.
  const size_t start = components_.size();
  for (size_t i = 0; i < object->componentCount(); ++i) {
    if (Component* c = object->componentAt(i)) components_.push_back(c->handleId());
  }
  const size_t end = components_.size();
  for (size_t i = start; i < end && lasts(); ++i) {
    Component* c = Handle<Component>::FromId(components_[i]).Get();
    if (c && c->object().activeInHierarchy()) call(*c);
  }
  components_.resize(start);
}

}  // namespace fw::detail
