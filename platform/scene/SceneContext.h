#pragma once
// What a running scene offers the components in it: the clock, the routine scheduler and the
// services of the modules built on the scene (physics, tweens, the UI, ...). The engine owns one
// context and hands it to every scene it runs, so a module reaches its own service through the
// scene its component belongs to, never through the engine above it:
//
//   PhysicsWorld& world = collider.scene().Service<PhysicsWorld>();
//
// Services are keyed by their type and provided once, before any scene goes live.

#include <vector>

#include "platform/core/Assert.h"

namespace fw {

class Clock;
class RoutineScheduler;

/// The clock, the routines and the typed services of the scenes of one engine.
class SceneContext {
 public:
  SceneContext(Clock& clock, RoutineScheduler& routines) : clock_(clock), routines_(routines) {}
  SceneContext(const SceneContext&) = delete;
  SceneContext& operator=(const SceneContext&) = delete;

  Clock& clock() const { return clock_; }
  RoutineScheduler& routines() const { return routines_; }

  /// Makes `service` the one T of these scenes; it must outlive them.
  template <class T>
  void Provide(T& service) {
    FW_ASSERT(Find<T>() == nullptr, "a service is provided once");
    services_.push_back({Key<T>(), &service});
  }
  /// The T provided, or nullptr.
  template <class T>
  T* Find() const {
    for (const Entry& entry : services_) {
      if (entry.key == Key<T>()) return static_cast<T*>(entry.service);
    }
    return nullptr;
  }
  /// The T provided; asserts there is one.
  template <class T>
  T& Get() const {
    T* service = Find<T>();
    FW_ASSERT(service != nullptr, "the scene's engine does not provide this service");
    return *service;
  }

 private:
  struct Entry {
    const void* key;
    void* service;
  };
  // One address per type, the same in every library that names it.
  template <class T>
  static const void* Key() {
    static const char key = 0;
    return &key;
  }

  Clock& clock_;
  RoutineScheduler& routines_;
  std::vector<Entry> services_;  // a handful: a linear search beats hashing
};

}  // namespace fw
