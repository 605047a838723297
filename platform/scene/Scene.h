#pragma once
// A scene owns its objects, in creation order. A live scene belongs to the engine and runs;
// a dormant scene (a template, or a scene being loaded) holds objects that never run until
// they are cloned into, or the scene is made, a live one.
//
// Costs follow the work done, not the scene's size: the frame phases walk lists of the enabled
// components whose class has the hook, engine systems keep registries of what they need, and
// destroying an object touches its own subtree, records and routines only.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/fields/FieldCopier.h"
#include "platform/scene/ComponentList.h"
#include "platform/scene/SceneContext.h"
#include "platform/scene/SceneObject.h"

namespace fw {

/// A set of scene objects.
class Scene {
 public:
  /// A dormant scene; `context` is where it will run once made live (none for templates).
  explicit Scene(std::string name, SceneContext* context = nullptr);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  bool live() const { return live_; }
  /// Whether the scene can run: it has an engine's context (templates have none).
  bool hasContext() const { return context_ != nullptr; }
  SceneContext& context() const;
  Clock& clock() const { return context().clock(); }
  RoutineScheduler& routines() const { return context().routines(); }
  /// The engine's service of type T (its physics world, tween system, ...); asserts there is one.
  template <class T>
  T& Service() const {
    return context().Get<T>();
  }
  /// The same, or nullptr when the scene has no context or the service is not provided.
  template <class T>
  T* FindService() const {
    return context_ ? context_->Find<T>() : nullptr;
  }

  /// A new object at the origin, under `parent` when given; active at once in a live scene.
  SceneObject& CreateObject(std::string name = "Object", Node* parent = nullptr);

  /// Clones `source` and its subtree (from any scene, templates included) into this scene.
  /// The clone keeps the source's local placement under `parent`; references that point inside
  /// the source subtree are remapped onto the clone. Awake/OnEnable run once the whole clone
  /// is built.
  SceneObject& Instantiate(const SceneObject& source, Node* parent = nullptr);
  /// The same, placed at a world position and rotation.
  SceneObject& Instantiate(const SceneObject& source, const Vector3& position,
                           const Quaternion& rotation, Node* parent = nullptr);

  /// Destroys an object and its subtree at the end of the frame, or `delaySeconds` of game time
  /// later.
  void Destroy(SceneObject& object, float delaySeconds = 0);
  /// Destroys one component at the end of the frame, or later.
  void Destroy(Component& component, float delaySeconds = 0);
  /// Destroys at once: hooks run and handles read as none before this returns. Inside a frame,
  /// a hook or a callback the memory is freed once that returns (see FreeGuard), so a callback
  /// may destroy its own object.
  void DestroyImmediate(SceneObject& object);
  void DestroyImmediate(Component& component);

  /// The first active object with `tag`, in creation order, or nullptr.
  SceneObject* FindWithTag(std::string_view tag) const;
  /// Every active object with `tag`, in creation order.
  std::vector<SceneObject*> FindObjectsWithTag(std::string_view tag) const;
  /// The first active object named `name`, or nullptr.
  SceneObject* Find(std::string_view name) const;
  /// The first live component of type T on an active object.
  template <class T>
  T* FindObjectOfType() const {
    for (const auto& o : objects_) {
      if (!o || !o->activeInHierarchy()) continue;
      if (T* found = o->GetComponent<T>()) return found;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> FindObjectsOfType() const {
    std::vector<T*> found;
    for (const auto& o : objects_) {
      if (!o || !o->activeInHierarchy()) continue;
      for (T* c : o->GetComponents<T>()) found.push_back(c);
    }
    return found;
  }

  /// Every object not yet destroyed, in creation order (inactive ones too).
  std::vector<SceneObject*> objects() const;
  /// Objects without a parent, in creation order.
  std::vector<SceneObject*> roots() const;
  size_t objectCount() const;

  /// The enabled components that list themselves under `Key` (adding themselves in OnEnable,
  /// removing themselves in OnDisable), in scene order: how an engine system finds the
  /// cameras, canvases or renderers it needs each frame without searching the scene.
  template <class Key>
  ComponentList& Registry() const {
    return RegistryAt(&RegistryKey<Key>);
  }

  // ---- The engine's side ----------------------------------------------------------------------

  /// Makes a dormant scene live: its active objects are awoken and enabled, in order.
  void GoLive();
  /// Destroys every object (hooks run), the objects those hooks make meanwhile included; the
  /// scene is dormant and empty afterwards.
  void Unload();
  /// Runs Start for components that were enabled since the last call and have not started, in
  /// the order they were enabled (those enabled by a Start included). The engine calls it before
  /// each physics step, between the world step and its contact callbacks, and before Update, so
  /// a component starts before its first physics callback, contact or frame step.
  void RunStart();
  /// The per-step and per-frame hooks of the enabled components whose class has them, in scene
  /// order; components enabled during a walk join from the next one.
  void RunFixedUpdate();
  void RunUpdate();
  void RunLateUpdate();
  /// Destroys what is due at `gameTime` and frees the memory of destroyed objects.
  void RunDestroyQueue(double gameTime);

 private:
  friend class FreeGuard;
  friend class SceneObject;
  struct PendingDestroy {
    double dueTime;
    uint64_t order;   // queue order among those due together
    HandleId target;  // an object or a component
    bool isObject;
  };
  template <class Key>
  static constexpr char RegistryKey = 0;
  // The cloner's storage, kept from one clone to the next so that a clone allocates only its
  // own objects.
  struct CloneScratch {
    struct Source {
      const SceneObject* object;
      size_t parent;  // index of the parent's entry; the root's is its own
    };
    std::vector<Source> sources;  // the source subtree, parents first
    std::vector<SceneObject*> clones;
    HandleRemap remap;
    FieldSnapshot fields;
    bool busy = false;
  };

  ComponentList& RegistryAt(const void* key) const;
  SceneObject& Instantiate(const SceneObject& source, const Vector3& position,
                           const Quaternion& rotation, Node* parent, bool worldPlacement);
  void Enqueue(HandleId target, bool isObject, float delaySeconds);
  void DestroyObjectNow(SceneObject& object);
  void DestroyComponentNow(Component& component);
  void Sweep();
  SceneObject& Adopt(std::unique_ptr<SceneObject> object);
  /// Notification from an object whose subtree just stopped being active.
  void ObjectDeactivated(SceneObject& object);
  /// Notifications that `component` got OnEnable or is about to get OnDisable: it joins or
  /// leaves the walks of its hooks, and waits for Start if it has not started.
  void ComponentEnabled(Component& component);
  void ComponentDisabled(Component& component);

  std::string name_;
  SceneContext* context_;
  bool live_ = false;
  int guards_ = 0;  // live FreeGuards: freeing waits for the last to end
  uint64_t nextSerial_ = 1;
  // In creation order; freed objects leave gaps that the sweep closes once they are many.
  std::vector<std::unique_ptr<SceneObject>> objects_;
  size_t gaps_ = 0;
  std::vector<SceneObject*> doomed_;     // destroyed objects awaiting the sweep
  std::vector<SceneObject*> trimmed_;    // objects with destroyed components awaiting it
  std::vector<PendingDestroy> pending_;  // a min-heap on due time
  uint64_t nextPendingOrder_ = 0;
  std::vector<PendingDestroy> due_;
  std::vector<Handle<Component>> awaitingStart_;
  ComponentList fixedUpdates_;
  ComponentList updates_;
  ComponentList lateUpdates_;
  mutable std::vector<std::pair<const void*, std::unique_ptr<ComponentList>>> registries_;
  // Shared stacks for subtree walks; nested walks push above and pop back to where they began.
  std::vector<SceneObject*> subtreeStack_;
  std::vector<Handle<SceneObject>> activityStack_;
  CloneScratch cloneScratch_;
};

}  // namespace fw
