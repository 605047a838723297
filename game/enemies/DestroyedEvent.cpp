#include "game/enemies/DestroyedEvent.h"

#include <algorithm>

namespace game {

void DestroyedEvent::AddListener(Listener listener) {
  if (!listener.owner || !listener.call) return;
  // Dead owners are dropped here rather than on every raise, so the list stays short.
  std::erase_if(listeners, [](const Listener& l) { return !l.owner; });
  listeners.push_back(std::move(listener));
}

void DestroyedEvent::Invoke(int32_t value) {
  const size_t count = listeners.size();
  for (size_t i = 0; i < count && i < listeners.size(); ++i) {
    // A copy, so a listener that adds listeners can not pull the function from under itself.
    const Listener listener = listeners[i];
    if (listener.owner) listener.call(value);
  }
}

size_t DestroyedEvent::listenerCount() const {
  return static_cast<size_t>(std::count_if(listeners.begin(), listeners.end(),
                                           [](const Listener& l) { return bool(l.owner); }));
}

}  // namespace game
