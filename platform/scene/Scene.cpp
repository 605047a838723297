#include "platform/scene/Scene.h"

#include <algorithm>

#include "platform/core/Assert.h"
#include "platform/log/Log.h"
#include "platform/scene/FreeGuard.h"
#include "platform/time/Clock.h"
#include "platform/time/RoutineScheduler.h"

namespace fw {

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
  pending_.push_back({object.handleId(), true, context_->clock().timeAsDouble() + delaySeconds});
}

void Scene::Destroy(Component& component, float delaySeconds) {
  FW_ASSERT(&component.scene() == this, "destroy a component through its own scene");
  if (component.destroyed_) return;
  if (!context_) {
    DestroyComponentNow(component);
    return;
  }
  pending_.push_back(
      {component.handleId(), false, context_->clock().timeAsDouble() + delaySeconds});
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

void Scene::GoLive() {
  FW_ASSERT(context_ != nullptr, "only a scene of an engine can run");
  if (live_) return;
  live_ = true;
  // Every object reads as active before the first hook runs, as it would in a running scene:
  // a hook may look at (or hide) objects whose own hooks have not run yet.
  std::vector<Handle<SceneObject>> order;
  for (SceneObject* root : roots()) root->DeriveActivityQuietly(order);
  FreeGuard guard(*this);
  SceneObject::RunActivationHooks(order);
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

template <class Hook>
void Scene::ForEachRunnable(Hook hook) {
  FreeGuard guard(*this);
  // Objects created during the walk are appended and first run on the next frame.
  const size_t count = objects_.size();
  for (size_t i = 0; i < count; ++i) {
    SceneObject* o = objects_[i].get();
    if (!o || !o->activeInHierarchy_) continue;
    for (size_t c = 0; c < o->components_.size() && o->activeInHierarchy_; ++c) {
      Component* component = o->components_[c].get();
      if (!component || component->destroyed_ || !component->enableFired_) continue;
      hook(*component);
    }
  }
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
  ForEachRunnable([](Component& c) {
    if (!c.started_) {
      // Start comes before a component's first step of either kind.
      c.started_ = true;
      c.Start();
      if (!c.isActiveAndEnabled()) return;
    }
    c.FixedUpdate();
  });
}

void Scene::RunUpdate() {
  ForEachRunnable([](Component& c) {
    if (c.started_) c.Update();
  });
}

void Scene::RunLateUpdate() {
  ForEachRunnable([](Component& c) {
    if (c.started_) c.LateUpdate();
  });
}

void Scene::RunDestroyQueue(double gameTime) {
  FreeGuard guard(*this);
  // Destroying may queue more (OnDestroy hooks); those due now are handled in the same pass.
  for (size_t i = 0; i < pending_.size();) {
    if (pending_[i].dueTime > gameTime + Clock::kDueTolerance) {
      ++i;
      continue;
    }
    const PendingDestroy due = pending_[i];
    pending_.erase(pending_.begin() + static_cast<std::ptrdiff_t>(i));
    Referenceable* target = HandleTable::Resolve(due.target);
    if (!target) continue;
    if (due.isObject) {
      DestroyObjectNow(static_cast<SceneObject&>(*target));
    } else {
      DestroyComponentNow(static_cast<Component&>(*target));
    }
  }
}

void Scene::ComponentEnabled(Component& component) {
  if (!component.started_) awaitingStart_.emplace_back(component);
}

void Scene::ObjectDeactivated(SceneObject& object) {
  if (context_) context_->routines().StopAllOfObject(object.handleId());
}

void Scene::MarkDestroyed(SceneObject& object) {
  object.destroyed_ = true;
  for (Node* child : object.node_.children()) MarkDestroyed(child->object());
}

void Scene::DestroyObjectNow(SceneObject& object) {
  if (object.destroyed_) return;
  FreeGuard guard(*this);
  object.Deactivate();
  MarkDestroyed(object);

  // OnDestroy for the whole subtree, parents first, before any handle goes dark, so the hooks
  // can still reach their neighbours.
  std::vector<SceneObject*> subtree{&object};
  for (size_t i = 0; i < subtree.size(); ++i) {
    for (Node* child : subtree[i]->node_.children()) subtree.push_back(&child->object());
  }
  for (SceneObject* o : subtree) {
    for (size_t c = 0; c < o->components_.size(); ++c) {
      Component* component = o->components_[c].get();
      if (!component || component->destroyed_) continue;
      component->destroyed_ = true;
      if (component->awoken_) component->OnDestroy();
    }
  }
  object.node_.DetachFromParent();
  for (SceneObject* o : subtree) {
    if (context_) context_->routines().StopAllOfObject(o->handleId());
    for (auto& component : o->components_) {
      if (component) component->ReleaseHandle();
    }
    o->node_.ReleaseHandle();
    o->ReleaseHandle();
  }
  needsSweep_ = true;
}

void Scene::DestroyComponentNow(Component& component) {
  if (component.destroyed_) return;
  FreeGuard guard(*this);
  SceneObject& owner = component.object();
  if (owner.activeInHierarchy_) owner.FireDisable(component);
  component.destroyed_ = true;
  if (component.awoken_) component.OnDestroy();
  if (context_) context_->routines().StopAllOfComponent(component.handleId());
  component.ReleaseHandle();
  needsSweep_ = true;
}

void Scene::Sweep() {
  if (!needsSweep_ || guards_ > 0) return;
  needsSweep_ = false;
  std::erase_if(objects_, [](const auto& o) { return !o || o->destroyed_; });
  for (auto& o : objects_) {
    std::erase_if(o->components_, [](const auto& c) { return !c || c->destroyed_; });
  }
}

}  // namespace fw
