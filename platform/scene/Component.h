#pragma once
// The base of every behaviour attached to a scene object. The engine calls its lifecycle hooks
// at fixed moments of the frame (see Engine::RunFrame):
//
//   Awake       once, when its object first becomes active in the hierarchy
//   OnEnable    whenever it becomes enabled on an active object
//   Start       once, before its first Update
//   FixedUpdate each physics step, while enabled
//   Update      each frame, while enabled
//   LateUpdate  each frame after tweens, while enabled
//   OnDisable   when it stops being enabled on an active object, and before OnDestroy
//   OnDestroy   once, when it or its object is destroyed (only if it was awoken)
//
// Contact callbacks reach disabled components of active objects too.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"
#include "platform/fields/FieldVisitor.h"
#include "platform/time/Routine.h"

namespace fw {

class SceneObject;
class Node;
class Scene;
class Collider;
class Collision;

/// Declares the type name and the empty-copy factory of a component class. Put it first in a
/// public section of the class.
#define FW_COMPONENT(Type)                                        \
  static constexpr std::string_view kTypeName = #Type;            \
  std::string_view TypeName() const override {                    \
    return kTypeName;                                             \
  }                                                               \
  std::unique_ptr<::fw::Component> CreateEmpty() const override { \
    return std::make_unique<Type>();                              \
  }

/// A behaviour on a scene object.
class Component : public Referenceable {
 public:
  Component() = default;
  ~Component() override;

  /// The registered type name, as scene files spell it.
  virtual std::string_view TypeName() const = 0;
  /// A new component of the same type with constructor defaults, for cloning.
  virtual std::unique_ptr<Component> CreateEmpty() const = 0;
  /// Declares the fields that scene files set, clones copy and printing shows.
  virtual void Fields(FieldVisitor& visitor);
  /// Called once a scene file has set every field and parent of its objects and resolved the
  /// references, in file order, before any hook runs: the place to derive state from loaded
  /// fields that depends on the hierarchy.
  virtual void FieldsLoaded() {}
  /// Engine components that other components' Awake may rely on (colliders, bodies, canvases)
  /// answer true: when a subtree becomes active, they get Awake and OnEnable before the rest,
  /// as if they had been there all along.
  virtual bool ActivatesFirst() const { return false; }
  /// Checks field values that only make sense together, after a scene file set them and its
  /// references were resolved; a non-empty answer rejects the file with that problem.
  virtual std::string ValidateFields() const { return {}; }

  SceneObject& object() const { return *object_; }
  Node& node() const;
  Scene& scene() const;

  bool enabled() const { return enabled_; }
  /// Enables or disables the per-frame and per-step hooks; fires OnEnable / OnDisable.
  void SetEnabled(bool enabled);
  /// Enabled, on an object active in the hierarchy, and not destroyed.
  bool isActiveAndEnabled() const;

  /// Runs a routine on this component's object at once, up to its first wait. It ends by
  /// itself, when stopped, or when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  /// Stops a routine started here; a finished or stopped one is ignored.
  void StopRoutine(RoutineHandle& routine);
  /// Stops every routine of this component.
  void StopAllRoutines();
  /// Calls `action` after `delaySeconds` of game time, unless the object is deactivated first.
  void Invoke(std::function<void()> action, float delaySeconds);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}

 private:
  friend class SceneObject;
  friend class Scene;
  friend struct ComponentEvents;

  SceneObject* object_ = nullptr;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableFired_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
};

/// The engine modules' door to component hooks (physics contacts, the frame phases). A contact
/// callback runs under a FreeGuard: it may destroy its own object at once.
struct ComponentEvents {
  static void TriggerEnter(Component& c, Collider& other);
  static void TriggerExit(Component& c, Collider& other);
  static void CollisionEnter(Component& c, const Collision& collision);
  static void FixedUpdate(Component& c) { c.FixedUpdate(); }
  static void Update(Component& c) { c.Update(); }
  static void LateUpdate(Component& c) { c.LateUpdate(); }
};

}  // namespace fw

#include "platform/scene/SceneObject.h"
