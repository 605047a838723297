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
// Contact callbacks reach disabled components of active objects too. Start and the per-step and
// per-frame hooks cost nothing for a class that does not override them: the scene lists a
// component for a phase only when its class has the hook (see FW_COMPONENT).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "platform/core/Handle.h"
#include "platform/fields/FieldVisitor.h"
#include "platform/time/Routine.h"
#include "platform/time/RoutineList.h"

namespace fw {

class SceneObject;
class Node;
class Scene;
class Collider;
class Collision;

/// The per-step and per-frame hooks a component class may override, as bits: the scene walks
/// a component in a phase only when its class has the hook.
enum ComponentHook : uint8_t {
  kStartHook = 1,
  kFixedUpdateHook = 2,
  kUpdateHook = 4,
  kLateUpdateHook = 8,
  kEveryHook = 15,
};

/// Declares the type name and the empty-copy factory of a component class, and finds (at compile
/// time) which of the per-frame hooks the class or a base overrides. Put it first in a public
/// section of the class.
#define FW_COMPONENT(Type)                                                                      \
  static constexpr std::string_view kTypeName = #Type;                                          \
  std::string_view TypeName() const override {                                                  \
    return kTypeName;                                                                           \
  }                                                                                             \
  std::unique_ptr<::fw::Component> CreateEmpty() const override {                               \
    return std::make_unique<Type>();                                                            \
  }                                                                                             \
  uint8_t OverriddenHooks() const override {                                                    \
    /* A subclass without its own declaration may add hooks. */                                 \
    if (typeid(*this) != typeid(Type)) return ::fw::kEveryHook;                                 \
    return FwHooksOf<Type>();                                                                   \
  }                                                                                             \
  template <class Self>                                                                         \
  static constexpr uint8_t FwHooksOf() {                                                        \
    return static_cast<uint8_t>(FW_DETAIL_HOOK_BIT(Self, Start, ::fw::kStartHook) |             \
                                FW_DETAIL_HOOK_BIT(Self, FixedUpdate, ::fw::kFixedUpdateHook) | \
                                FW_DETAIL_HOOK_BIT(Self, Update, ::fw::kUpdateHook) |           \
                                FW_DETAIL_HOOK_BIT(Self, LateUpdate, ::fw::kLateUpdateHook));   \
  }

/// `bit` unless `Hook` of `Self` is still the base's empty one. A hook a class can not name (a
/// private override in a base) counts as overridden.
#define FW_DETAIL_HOOK_BIT(Self, Hook, bit)                                                \
  []() -> uint8_t {                                                                        \
    if constexpr (requires { &Self::Hook; }) {                                             \
      return std::is_same_v<decltype(&Self::Hook), void (::fw::Component::*)()> ? 0 : bit; \
    } else {                                                                               \
      return bit;                                                                          \
    }                                                                                      \
  }()

/// A behaviour on a scene object.
class Component : public Referenceable {
 public:
  Component() = default;
  ~Component() override;

  /// The registered type name, as scene files spell it.
  virtual std::string_view TypeName() const = 0;
  /// A new component of the same type with constructor defaults, for cloning.
  virtual std::unique_ptr<Component> CreateEmpty() const = 0;
  /// The ComponentHook bits of the hooks this class overrides (FW_COMPONENT finds them); asked
  /// once, when the component is attached. Every hook unless a class says otherwise.
  virtual uint8_t OverriddenHooks() const { return kEveryHook; }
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
  friend class ComponentList;
  friend struct ComponentEvents;

  SceneObject* object_ = nullptr;
  RoutineList routines_;  // the routines started here
  uint32_t slot_ = 0;     // its place on the object, in attach order
  uint8_t hooks_ = kEveryHook;
  bool enabled_ = true;
  bool awoken_ = false;
  bool started_ = false;
  bool enableFired_ = false;  // OnEnable ran and OnDisable has not yet
  bool destroyed_ = false;
};

/// The engine modules' door to the contact hooks of components. A contact
/// callback runs under a FreeGuard: it may destroy its own object at once.
struct ComponentEvents {
  static void TriggerEnter(Component& c, Collider& other);
  static void TriggerExit(Component& c, Collider& other);
  static void CollisionEnter(Component& c, const Collision& collision);
};

}  // namespace fw

#include "platform/scene/SceneObject.h"
