#include "game/services/DefaultObjectPool.h"

#include <algorithm>

namespace game {

void DefaultObjectPool::InitPool() {
  if (!objectToPool) return;
  for (int32_t i = 0; i < poolCapacity; ++i) {
    fw::SceneObject& clone = scene().Instantiate(*objectToPool);
    clone.node().SetParent(&node(), true);
    queue.push_back(&clone);
    clone.SetActive(false);
  }
}

fw::SceneObject* DefaultObjectPool::Take() {
  // A stocked clone can only vanish with the pool's own subtree or by a caller's mistake;
  // skip such gaps rather than hand out none while stock remains.
  while (!queue.empty()) {
    fw::Handle<fw::SceneObject> next = queue.front();
    queue.pop_front();
    if (next) return next.Get();
  }
  return nullptr;
}

void DefaultObjectPool::Return(fw::SceneObject& go) {
  // A second return of the same object would let two callers take it at once.
  if (std::find(queue.begin(), queue.end(), fw::Handle<fw::SceneObject>(&go)) == queue.end()) {
    queue.push_back(&go);
  }
  go.node().SetParent(&node(), true);
  go.SetActive(false);
}

void DefaultObjectPool::Fields(fw::FieldVisitor& v) {
  v("poolCapacity", poolCapacity);
  v("objectToPool", objectToPool);
}

}  // namespace game
