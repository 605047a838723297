#pragma once
// A thing in a scene: a name, a tag, a layer, its own active flag, a node that places it, and
// its components. The scene owns every object; game code keeps Handle<SceneObject>.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fields/LayerMask.h"
#include "platform/scene/Component.h"
#include "platform/scene/ComponentCast.h"
#include "platform/scene/Node.h"
#include "platform/time/RoutineList.h"

namespace fw {

class Scene;

/// One object of a scene (or of a template, whose objects never run).
class SceneObject final : public Referenceable {
 public:
  SceneObject(Scene& scene, std::string name);
  ~SceneObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer);

  /// The object's own active flag.
  bool activeSelf() const { return activeSelf_; }
  /// Active itself, with every ancestor active, in a live scene, and not destroyed.
  bool activeInHierarchy() const { return activeInHierarchy_; }
  /// Sets the own flag; the subtree's components get Awake / OnEnable / OnDisable as it changes.
  void SetActive(bool active);
  /// True from the moment the object is destroyed (also while its memory awaits the sweep).
  bool destroyed() const { return destroyed_; }

  Node& node() { return node_; }
  const Node& node() const { return node_; }
  Scene& scene() const { return *scene_; }

  /// Adds a component; on an active object it is awoken and enabled at once.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& result = *component;
    Attach(std::move(component));
    return result;
  }
  /// Adds an already built component (the scene loader and cloner use this).
  Component& Attach(std::unique_ptr<Component> component);

  /// The first live component that is a `T`, or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (!c || c->destroyed_) continue;
      if (auto* typed = detail::ComponentCast<T>(c.get())) return typed;
    }
    return nullptr;
  }
  /// Calls `visit` with every live component that is a `T`, in order, without collecting them.
  template <class T, class Visit>
  void ForEachComponent(Visit&& visit) const {
    for (const auto& c : components_) {
      if (!c || c->destroyed_) continue;
      if (auto* typed = detail::ComponentCast<T>(c.get())) visit(*typed);
    }
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (!c || c->destroyed_) continue;
      if (auto* typed = detail::ComponentCast<T>(c.get())) found.push_back(typed);
    }
    return found;
  }
  /// Depth-first search of this object and its descendants.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_) {
      if (T* here = GetComponent<T>()) return here;
    }
    for (const Node* child : node_.children()) {
      if (T* found = child->object().GetComponentInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    CollectInChildren(found, includeInactive);
    return found;
  }
  /// This object's component or the nearest ancestor's.
  template <class T>
  T* GetComponentInParent() const {
    for (const Node* n = &node_; n != nullptr; n = n->parent()) {
      if (T* found = n->object().GetComponent<T>()) return found;
    }
    return nullptr;
  }

  /// The first live component whose type name (as scene files spell it) is `typeName`.
  Component* FindComponentByTypeName(std::string_view typeName) const {
    for (const auto& c : components_) {
      if (c && !c->destroyed_ && c->TypeName() == typeName) return c.get();
    }
    return nullptr;
  }

  size_t componentCount() const { return components_.size(); }
  /// The component in slot `index`, or nullptr for a destroyed one awaiting the sweep.
  Component* componentAt(size_t index) const {
    Component* c = components_[index].get();
    return c && !c->destroyed_ ? c : nullptr;
  }

 private:
  friend class Scene;
  friend class Node;
  friend class Component;
  friend class ComponentList;

  template <class T>
  void CollectInChildren(std::vector<T*>& found, bool includeInactive) const {
    if (includeInactive || activeInHierarchy_) {
      for (T* c : GetComponents<T>()) found.push_back(c);
    }
    for (const Node* child : node_.children())
      child->object().CollectInChildren(found, includeInactive);
  }

  bool ComputeActiveInHierarchy() const;
  /// Re-derives the cached flag for the subtree after a change that may alter it, firing the
  /// hooks for every object whose state changed.
  void HierarchyActivityChanged(bool wasActive);
  void ApplyActivity();
  void Activate();
  /// Awake and OnEnable for this object's components that have not had them yet; with
  /// `firstOnly`, only for those that activate first.
  void FireActivationHooks(bool firstOnly);
  /// Sets the cached flag over the subtree without hooks, pushing (depth-first) the objects
  /// that became active onto the scene's activity stack.
  void DeriveActivityQuietly();
  /// Awake / OnEnable for the objects on the scene's activity stack from `base` up, engine
  /// components first, skipping any that a hook deactivated or destroyed meanwhile; pops them.
  static void RunActivationHooks(Scene& scene, size_t base);
  /// Clears the cached flag over the subtree without hooks, pushing (depth-first) the objects
  /// that became inactive onto the scene's activity stack.
  void DeriveInactivityQuietly();
  /// OnDisable for the subtree's components, parents first, once all of it reads as inactive.
  void Deactivate();
  void FireEnable(Component& component);
  void FireDisable(Component& component);

  Scene* scene_;
  uint64_t serial_ = 0;  // creation order within the scene
  size_t index_ = 0;     // the slot in the scene's object list
  uint32_t nextSlot_ = 0;
  RoutineList routines_;  // the routines running on it
  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = kDefaultLayer;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyed_ = false;
  Node node_;
  std::vector<std::unique_ptr<Component>> components_;
};

namespace detail {
/// The scene-file name of a component class; "Component" for abstract bases without one.
template <class T>
constexpr std::string_view ComponentTypeName() {
  if constexpr (requires { T::kTypeName; }) {
    return T::kTypeName;
  } else {
    return "Component";
  }
}

template <class T>
Component* FindComponentOn(SceneObject& object) {
  return object.GetComponent<T>();
}

template <class T>
const ReferenceTarget& ReferenceTargetOf() {
  if constexpr (std::is_same_v<T, SceneObject>) {
    static const ReferenceTarget target{ReferenceTarget::Kind::kObject, "SceneObject", nullptr,
                                        &AcceptsTarget<T>};
    return target;
  } else if constexpr (std::is_same_v<T, Node>) {
    static const ReferenceTarget target{ReferenceTarget::Kind::kNode, "Node", nullptr,
                                        &AcceptsTarget<T>};
    return target;
  } else {
    static_assert(std::is_base_of_v<Component, T>,
                  "handles in fields point to objects, nodes or components");
    static const ReferenceTarget target{ReferenceTarget::Kind::kComponent, ComponentTypeName<T>(),
                                        &FindComponentOn<T>, &AcceptsTarget<T>};
    return target;
  }
}
}  // namespace detail

}  // namespace fw
