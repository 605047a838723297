/*
 * Resolves the owner handle first, because the listener list takes a living component, not a
 * handle.
 */
#include "game/enemies/DestroyedEvent.h"

namespace game {

void DestroyedEvent::AddListener(Listener listener) {
  const fw::Component* owner = listener.owner.Get();
  if (owner == nullptr || !listener.call) return;
  listeners.Add(*owner, std::move(listener.call));
}

}  // namespace game
