/*
 * Turns changes of an object's active state into Awake, OnEnable and OnDisable calls over its
 * subtree. A change first updates the cached activeInHierarchy_ flags quietly, pushing the objects
 * that changed onto the scene's shared activityStack_, and only then runs hooks from that stack.
 * Hooks may start further changes, so a nested walk works above the entries in use and trims back
 * to its own base, while the outer loops check handles and flags again. enableFired_ on each
 * component keeps OnEnable and OnDisable in pairs.
 */
#include "platform/scene/SceneObject.h"

#include "platform/core/Assert.h"
#include "platform/scene/FreeGuard.h"
#include "platform/scene/Scene.h"

namespace fw {

SceneObject::SceneObject(Scene& scene, std::string name)
    : scene_(&scene), name_(std::move(name)), node_(*this) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetLayer(int layer) {
  FW_ASSERT(layer >= 0 && layer < kLayerCount, "layers are numbered 0..31");
  layer_ = layer;
  node_.TellWatchers(NodeChange::kLayer);
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  const bool wasActive = activeInHierarchy_;
  activeSelf_ = active;
  HierarchyActivityChanged(wasActive);
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
  FW_ASSERT(component->object_ == nullptr, "a component belongs to one object");
  FW_ASSERT(!destroyed_, "can not add a component to a destroyed object");
  component->object_ = this;
  component->slot_ = nextSlot_++;
  component->hooks_ = component->OverriddenHooks();
  Component& added = *component;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) {
    FreeGuard guard(*scene_);
    // Set before the call, so an activation started from inside Awake does not awake the component
    // twice.
    added.awoken_ = true;
    added.Awake();
    if (activeInHierarchy_ && added.enabled_ && !added.destroyed_) FireEnable(added);
  }
  return added;
}

// Reads the parent's cached flag instead of walking up, so a parent's flag must be settled before
// its children's.
bool SceneObject::ComputeActiveInHierarchy() const {
  if (!activeSelf_ || destroyed_ || !scene_->live()) return false;
  const Node* parent = node_.parent();
  return parent == nullptr || parent->object().activeInHierarchy_;
}

void SceneObject::HierarchyActivityChanged(bool wasActive) {
  const bool now = ComputeActiveInHierarchy();
  // Switching the own flag under an inactive parent ends here: the result is false before and
  // after, so no hook runs.
  if (now == wasActive && now == activeInHierarchy_) return;
  if (now) {
    Activate();
  } else {
    Deactivate();
  }
}

void SceneObject::ApplyActivity() {
  if (ComputeActiveInHierarchy()) Activate();
}

void SceneObject::FireActivationHooks(bool firstOnly) {
  // Hooks may add components, deactivate this object or destroy it: re-check after each.
  for (size_t i = 0; i < components_.size() && activeInHierarchy_; ++i) {
    Component* c = components_[i].get();
    // The second pass visits the early components again; awoken_ and enableFired_ keep them from
    // getting their hooks twice.
    if (!c || c->destroyed_ || (firstOnly && !c->ActivatesFirst())) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    if (activeInHierarchy_ && c->enabled_ && !c->destroyed_) FireEnable(*c);
  }
}

void SceneObject::DeriveActivityQuietly() {
  const bool now = ComputeActiveInHierarchy();
  if (now && !activeInHierarchy_) scene_->activityStack_.emplace_back(this);
  activeInHierarchy_ = now;
  for (Node* child : node_.children()) child->object().DeriveActivityQuietly();
}

void SceneObject::RunActivationHooks(Scene& scene, size_t base) {
  // By index: hooks may activate more, which push above `end` and pop back.
  std::vector<Handle<SceneObject>>& stack = scene.activityStack_;
  const size_t end = stack.size();
  // The first pass covers the whole subtree before the second: with parent P and child C, the
  // order is P's early components, C's early ones, then the rest of P and of C.
  for (const bool firstOnly : {true, false}) {
    for (size_t i = base; i < end; ++i) {
      SceneObject* o = stack[i].Get();
      if (o && o->activeInHierarchy_) o->FireActivationHooks(firstOnly);
    }
  }
  stack.resize(base);
}

void SceneObject::Activate() {
  if (activeInHierarchy_) return;
  // The whole subtree reads as active before the first hook runs.
  FreeGuard guard(*scene_);
  const size_t base = scene_->activityStack_.size();
  DeriveActivityQuietly();
  RunActivationHooks(*scene_, base);
}

void SceneObject::DeriveInactivityQuietly() {
  // Below an inactive object everything is inactive already.
  if (!activeInHierarchy_) return;
  activeInHierarchy_ = false;
  scene_->activityStack_.emplace_back(this);
  for (Node* child : node_.children()) child->object().DeriveInactivityQuietly();
}

void SceneObject::Deactivate() {
  if (!activeInHierarchy_) return;
  // The whole subtree reads as inactive before the first OnDisable runs.
  FreeGuard guard(*scene_);
  std::vector<Handle<SceneObject>>& stack = scene_->activityStack_;
  const size_t base = stack.size();
  DeriveInactivityQuietly();
  const size_t end = stack.size();
  for (size_t i = base; i < end; ++i) {
    SceneObject* o = stack[i].Get();
    // Skipped when a hook destroyed it meanwhile or made it active again.
    if (!o || o->activeInHierarchy_) continue;
    // Stops when an OnDisable turns the object active again. With enabled components X and Y, if X
    // does so, X gets OnEnable again while Y, whose enableFired_ is still set, gets neither hook.
    for (size_t c = 0; c < o->components_.size() && !o->activeInHierarchy_; ++c) {
      Component* component = o->components_[c].get();
      if (component && !component->destroyed_) o->FireDisable(*component);
    }
    if (!o->activeInHierarchy_) scene_->ObjectDeactivated(*o);
  }
  stack.resize(base);
}

void SceneObject::FireEnable(Component& component) {
  if (component.enableFired_) return;
  // Set before the notification and the hook, so that if OnEnable deactivates the object,
  // FireDisable finds the pair open and closes it.
  component.enableFired_ = true;
  scene_->ComponentEnabled(component);
  component.OnEnable();
}

void SceneObject::FireDisable(Component& component) {
  // A component that never reached OnEnable, or already had its OnDisable, is passed over.
  if (!component.enableFired_) return;
  component.enableFired_ = false;
  scene_->ComponentDisabled(component);
  component.OnDisable();
}

}  // namespace fw
