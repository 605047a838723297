#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/log/Log.h"
#include "platform/scene/FreeGuard.h"
#include "platform/time/Clock.h"
#include "platform/time/RoutineScheduler.h"

namespace fw {
namespace {

// A min-heap on due time, ties in queue order.
bool DueLater(const auto& a, const auto& b) {
  return a.dueTime != b.dueTime ? a.dueTime > b.dueTime : a.order > b.order;
}

}  // namespace

Scene::Scene(std::string name, SceneContext* context) : name_(std::move(name)), context_(context) {}

Scene::~Scene() {
  if (live_) Unload();
  // Dormant objects never ran: free them without hooks.
  objects_.clear();
}

SceneContext& Scene::context() const {
  FW_ASSERT(context_ != nullptr, "this scene does not run in an engine");
  return *context_;
}

SceneObject& Scene::Adopt(std::unique_ptr<SceneObject> object) {
  SceneObject& adopted = *object;
  adopted.serial_ = nextSerial_++;
  adopted.index_ = objects_.size();
  objects_.push_back(std::move(object));
  return adopted;
}

SceneObject& Scene::CreateObject(std::string name, Node* parent) {
  SceneObject& object = Adopt(std::make_unique<SceneObject>(*this, std::move(name)));
  if (parent) {
    object.node_.SetParent(parent, false);  // hooks run there when the parent is active
  } else {
    object.ApplyActivity();
  }
  return object;
}

void Scene::Destroy(SceneObject& object, float delaySeconds) {
  FW_ASSERT(&object.scene() == this, "destroy an object through its own scene");
  if (object.destroyed_) return;
  if (!context_) {
    DestroyObjectNow(object);
    return;
  }
  Enqueue(object.handleId(), true, delaySeconds);
}

void Scene::Destroy(Component& component, float delaySeconds) {
  FW_ASSERT(&component.scene() == this, "destroy a component through its own scene");
  if (component.destroyed_) return;
  if (!context_) {
    DestroyComponentNow(component);
    return;
  }
  Enqueue(component.handleId(), false, delaySeconds);
}

void Scene::Enqueue(HandleId target, bool isObject, float delaySeconds) {
  pending_.push_back(
      {context_->clock().timeAsDouble() + delaySeconds, nextPendingOrder_++, target, isObject});
  std::push_heap(pending_.begin(), pending_.end(), DueLater<PendingDestroy, PendingDestroy>);
}

void Scene::DestroyImmediate(SceneObject& object) {
  FreeGuard guard(*this);
  DestroyObjectNow(object);
}

void Scene::DestroyImmediate(Component& component) {
  FreeGuard guard(*this);
  DestroyComponentNow(component);
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
  for (const auto& o : objects_) {
    if (o && o->activeInHierarchy() && o->CompareTag(tag)) return o.get();
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::FindObjectsWithTag(std::string_view tag) const {
  std::vector<SceneObject*> found;
  for (const auto& o : objects_) {
    if (o && o->activeInHierarchy() && o->CompareTag(tag)) found.push_back(o.get());
  }
  return found;
}

SceneObject* Scene::Find(std::string_view name) const {
  for (const auto& o : objects_) {
    if (o && o->activeInHierarchy() && o->name() == name) return o.get();
  }
  return nullptr;
}

std::vector<SceneObject*> Scene::objects() const {
  std::vector<SceneObject*> all;
  for (const auto& o : objects_) {
    if (o && !o->destroyed_) all.push_back(o.get());
  }
  return all;
}

std::vector<SceneObject*> Scene::roots() const {
  std::vector<SceneObject*> found;
  for (const auto& o : objects_) {
    if (o && !o->destroyed_ && o->node_.parent() == nullptr) found.push_back(o.get());
  }
  return found;
}

size_t Scene::objectCount() const {
  return static_cast<size_t>(std::count_if(objects_.begin(), objects_.end(),
                                           [](const auto& o) { return o && !o->destroyed_; }));
}

ComponentList& Scene::RegistryAt(const void* key) const {
  for (const auto& [k, list] : registries_) {
    if (k == key) return *list;
  }
  registries_.emplace_back(key, std::make_unique<ComponentList>());
  return *registries_.back().second;
}

void Scene::GoLive() {
  FW_ASSERT(context_ != nullptr, "only a scene of an engine can run");
  if (live_) return;
  live_ = true;
  // Every object reads as active before the first hook runs, as it would in a running scene:
  // a hook may look at (or hide) objects whose own hooks have not run yet.
  FreeGuard guard(*this);
  const size_t base = activityStack_.size();
  for (SceneObject* root : roots()) root->DeriveActivityQuietly();
  SceneObject::RunActivationHooks(*this, base);
}

void Scene::Unload() {
  FreeGuard guard(*this);
  // Hooks may make objects (a wreck cloned in an OnDestroy): they belong to this scene and go
  // with it, so destroy in rounds until none is left. Should hooks keep making more, the later
  // ones are made dormant, never awoken, and dropped without hooks.
  constexpr int kRoundsWithHooks = 8;
  for (int round = 0;; ++round) {
    const std::vector<SceneObject*> left = roots();
    if (left.empty()) break;
    if (round == kRoundsWithHooks && live_) {
      LogError("SCENE: objects made while " + name_ +
               " unloads keep making more; the rest go without their hooks");
      live_ = false;
    }
    for (SceneObject* root : left) DestroyObjectNow(*root);
  }
  pending_.clear();
  awaitingStart_.clear();
  live_ = false;
}

void Scene::RunStart() {
  if (awaitingStart_.empty()) return;
  FreeGuard guard(*this);
  // By index: a Start may enable more components, which start in this pass too.
  for (size_t i = 0; i < awaitingStart_.size(); ++i) {
    Component* c = awaitingStart_[i].Get();
    if (!c || c->started_ || !c->enableFired_ || c->destroyed_) continue;
    c->started_ = true;
    c->Start();
  }
  awaitingStart_.clear();
}

void Scene::RunFixedUpdate() {
  FreeGuard guard(*this);
  fixedUpdates_.ForEach([](Component& c) {
    if (c.started_) c.FixedUpdate();
  });
}

void Scene::RunUpdate() {
  FreeGuard guard(*this);
  updates_.ForEach([](Component& c) {
    if (c.started_) c.Update();
  });
}

void Scene::RunLateUpdate() {
  FreeGuard guard(*this);
  lateUpdates_.ForEach([](Component& c) {
    if (c.started_) c.LateUpdate();
  });
}

void Scene::RunDestroyQueue(double gameTime) {
  FreeGuard guard(*this);
  const auto later = DueLater<PendingDestroy, PendingDestroy>;
  // Those due now go in queue order; what their OnDestroy hooks queue for now follows.
  while (!pending_.empty() && pending_.front().dueTime <= gameTime + Clock::kDueTolerance) {
    while (!pending_.empty() && pending_.front().dueTime <= gameTime + Clock::kDueTolerance) {
      std::pop_heap(pending_.begin(), pending_.end(), later);
      due_.push_back(pending_.back());
      pending_.pop_back();
    }
    std::sort(due_.begin(), due_.end(),
              [](const PendingDestroy& a, const PendingDestroy& b) { return a.order < b.order; });
    for (const PendingDestroy& due : due_) {
      Referenceable* target = HandleTable::Resolve(due.target);
      if (!target) continue;
      if (due.isObject) {
        DestroyObjectNow(static_cast<SceneObject&>(*target));
      } else {
        DestroyComponentNow(static_cast<Component&>(*target));
      }
    }
    due_.clear();
  }
}

void Scene::ComponentEnabled(Component& component) {
  const uint8_t hooks = component.hooks_;
  if (hooks & kFixedUpdateHook) fixedUpdates_.Add(component);
  if (hooks & kUpdateHook) updates_.Add(component);
  if (hooks & kLateUpdateHook) lateUpdates_.Add(component);
  if (component.started_) return;
  if (hooks & kStartHook) {
    awaitingStart_.emplace_back(component);
  } else {
    component.started_ = true;  // nothing to wait for
  }
}

void Scene::ComponentDisabled(Component& component) {
  const uint8_t hooks = component.hooks_;
  if (hooks & kFixedUpdateHook) fixedUpdates_.Remove(component);
  if (hooks & kUpdateHook) updates_.Remove(component);
  if (hooks & kLateUpdateHook) lateUpdates_.Remove(component);
}

void Scene::ObjectDeactivated(SceneObject& object) {
  if (context_) context_->routines().StopAll(object.routines_);
}

void Scene::DestroyObjectNow(SceneObject& object) {
  if (object.destroyed_) return;
  FreeGuard guard(*this);
  object.Deactivate();
  if (object.destroyed_) return;  // an OnDisable destroyed it already

  // The subtree, parents first, marked before any hook runs. Nested destructions push above
  // `end` and pop back, so the range stays put; it is read by index as the stack may move.
  const size_t base = subtreeStack_.size();
  subtreeStack_.push_back(&object);
  for (size_t i = base; i < subtreeStack_.size(); ++i) {
    for (Node* child : subtreeStack_[i]->node_.children())
      subtreeStack_.push_back(&child->object());
  }
  const size_t end = subtreeStack_.size();
  for (size_t i = base; i < end; ++i) subtreeStack_[i]->destroyed_ = true;

  // OnDestroy for the whole subtree before any handle goes dark, so the hooks can still reach
  // their neighbours.
  for (size_t i = base; i < end; ++i) {
    SceneObject* o = subtreeStack_[i];
    for (size_t c = 0; c < o->components_.size(); ++c) {
      Component* component = o->components_[c].get();
      if (!component || component->destroyed_) continue;
      component->destroyed_ = true;
      if (component->awoken_) component->OnDestroy();
    }
  }
  object.node_.DetachFromParent();
  for (size_t i = base; i < end; ++i) {
    SceneObject* o = subtreeStack_[i];
    if (context_) context_->routines().StopAll(o->routines_);
    for (auto& component : o->components_) {
      if (component) component->ReleaseHandle();
    }
    o->node_.ReleaseHandle();
    o->ReleaseHandle();
    doomed_.push_back(o);
  }
  subtreeStack_.resize(base);
}

void Scene::DestroyComponentNow(Component& component) {
  if (component.destroyed_) return;
  FreeGuard guard(*this);
  SceneObject& owner = component.object();
  if (owner.activeInHierarchy_) owner.FireDisable(component);
  if (component.destroyed_) return;  // its OnDisable destroyed it already
  component.destroyed_ = true;
  if (component.awoken_) component.OnDestroy();
  if (context_) context_->routines().StopAll(component.routines_);
  component.ReleaseHandle();
  trimmed_.push_back(&owner);
}

void Scene::Sweep() {
  if (guards_ > 0) return;
  // Components first: their objects may be among the doomed, which are freed after.
  for (SceneObject* o : trimmed_) {
    if (!o->destroyed_) {
      std::erase_if(o->components_, [](const auto& c) { return !c || c->destroyed_; });
    }
  }
  trimmed_.clear();
  for (SceneObject* o : doomed_) {
    objects_[o->index_].reset();
    ++gaps_;
  }
  doomed_.clear();
  // Closing the gaps walks every object: only once they are half of them.
  if (gaps_ > 16 && gaps_ * 2 > objects_.size()) {
    std::erase_if(objects_, [](const auto& o) { return !o; });
    for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->index_ = i;
    gaps_ = 0;
  }
}

}  // namespace fw
