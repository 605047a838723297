#include "platform/scene/SceneObject.h"

#include "platform/core/Assert.h"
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
  Component& added = *component;
  components_.push_back(std::move(component));
  if (activeInHierarchy_) {
    added.awoken_ = true;
    added.Awake();
    if (activeInHierarchy_ && added.enabled_ && !added.destroyed_) FireEnable(added);
  }
  return added;
}

bool SceneObject::ComputeActiveInHierarchy() const {
  if (!activeSelf_ || destroyed_ || !scene_->live()) return false;
  const Node* parent = node_.parent();
  return parent == nullptr || parent->object().activeInHierarchy_;
}

void SceneObject::HierarchyActivityChanged(bool wasActive) {
  const bool now = ComputeActiveInHierarchy();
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
    if (!c || c->destroyed_ || (firstOnly && !c->ActivatesFirst())) continue;
    if (!c->awoken_) {
      c->awoken_ = true;
      c->Awake();
    }
    if (activeInHierarchy_ && c->enabled_ && !c->destroyed_) FireEnable(*c);
  }
}

void SceneObject::DeriveActivityQuietly(std::vector<Handle<SceneObject>>& becameActive) {
  const bool now = ComputeActiveInHierarchy();
  if (now && !activeInHierarchy_) becameActive.emplace_back(this);
  activeInHierarchy_ = now;
  for (Node* child : node_.children()) child->object().DeriveActivityQuietly(becameActive);
}

void SceneObject::RunActivationHooks(const std::vector<Handle<SceneObject>>& objects) {
  for (const bool firstOnly : {true, false}) {
    for (const Handle<SceneObject>& handle : objects) {
      SceneObject* o = handle.Get();
      if (o && o->activeInHierarchy_) o->FireActivationHooks(firstOnly);
    }
  }
}

void SceneObject::Activate() {
  if (activeInHierarchy_) return;
  // The whole subtree reads as active before the first hook runs.
  std::vector<Handle<SceneObject>> becameActive;
  DeriveActivityQuietly(becameActive);
  RunActivationHooks(becameActive);
}

void SceneObject::Deactivate() {
  if (!activeInHierarchy_) return;
  activeInHierarchy_ = false;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c && !c->destroyed_) FireDisable(*c);
  }
  scene_->ObjectDeactivated(*this);
  const std::vector<Node*> children = node_.children();
  for (Node* child : children) {
    SceneObject& o = child->object();
    if (o.node_.parent() == &node_) o.Deactivate();
  }
}

void SceneObject::FireEnable(Component& component) {
  if (component.enableFired_) return;
  component.enableFired_ = true;
  scene_->ComponentEnabled(component);
  component.OnEnable();
}

void SceneObject::FireDisable(Component& component) {
  if (!component.enableFired_) return;
  component.enableFired_ = false;
  component.OnDisable();
}

}  // namespace fw
