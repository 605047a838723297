/*
 * Implements the parts of a component that reach its object and scene: enabling, routines and
 * contact callbacks. Hooks and routine starts run under a FreeGuard on the scene, since the code
 * they call may destroy the component's own object.
 */
#include "platform/scene/Component.h"

#include "platform/core/Assert.h"
#include "platform/scene/FreeGuard.h"
#include "platform/scene/Scene.h"
#include "platform/time/RoutineScheduler.h"

namespace fw {

Component::~Component() = default;

void Component::Fields(FieldVisitor& /*visitor*/) {}

Node& Component::node() const {
  return object_->node();
}

Scene& Component::scene() const {
  return object_->scene();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled || destroyed_) return;
  enabled_ = enabled;
  // On an inactive object only the flag changes and no hook fires here.
  if (!object_ || !object_->activeInHierarchy()) return;
  FreeGuard guard(scene());
  if (enabled) {
    object_->FireEnable(*this);
  } else {
    object_->FireDisable(*this);
  }
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && object_ && object_->activeInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  FW_ASSERT(object_ && object_->activeInHierarchy(),
            "routines run only on objects active in the hierarchy");
  FreeGuard guard(scene());
  // The routine is entered in the object's list and in this component's own, which is the one
  // StopAllRoutines() goes through.
  return scene().routines().Start(std::move(routine), object_->routines_, &routines_);
}

void Component::StopRoutine(RoutineHandle& routine) {
  if (object_ && object_->scene().hasContext()) scene().routines().Stop(routine);
  // The caller's handle is emptied even when there was no scheduler to ask.
  routine = {};
}

void Component::StopAllRoutines() {
  if (object_ && object_->scene().hasContext()) scene().routines().StopAll(routines_);
}

namespace {
// The action is taken by value so that it lives in the coroutine's frame across the wait; a
// reference could dangle by then.
Routine DelayedCall(std::function<void()> action, float delaySeconds) {
  co_await Seconds(delaySeconds);
  action();
}
}  // namespace

void Component::Invoke(std::function<void()> action, float delaySeconds) {
  StartRoutine(DelayedCall(std::move(action), delaySeconds));
}

void ComponentEvents::TriggerEnter(Component& c, Collider& other) {
  FreeGuard guard(c.scene());
  c.OnTriggerEnter(other);
}

void ComponentEvents::TriggerExit(Component& c, Collider& other) {
  FreeGuard guard(c.scene());
  c.OnTriggerExit(other);
}

void ComponentEvents::CollisionEnter(Component& c, const Collision& collision) {
  FreeGuard guard(c.scene());
  c.OnCollisionEnter(collision);
}

}  // namespace fw
