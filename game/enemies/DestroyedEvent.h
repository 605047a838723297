#pragma once
// The event an obstacle raises once, with its cash, when it is destroyed. Every listener
// belongs to an owner component and goes quiet once that owner is destroyed, so a listener never
// reaches a component that is gone.

#include <cstdint>
#include <functional>

#include "platform/scene.h"

namespace game {

/// An ordered list of owned listeners taking one 32-bit value.
class DestroyedEvent {
 public:
  /// One listener: what to call, and the component it belongs to.
  struct Listener {
    fw::Handle<fw::Component> owner;
    std::function<void(int32_t)> call;
  };

  /// Adds a listener after the ones already there; one without a living owner or without a
  /// function is ignored.
  void AddListener(Listener listener);
  /// Calls every listener whose owner lives, in the order they were added, with `value`.
  /// Listeners added meanwhile wait for the next raise.
  void Invoke(int32_t value) const { listeners.Raise(value); }
  /// Listeners whose owners still live.
  size_t listenerCount() const { return listeners.size(); }

 private:
  fw::OwnedListeners<int32_t> listeners;
};

}  // namespace game
