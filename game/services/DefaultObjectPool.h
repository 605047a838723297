#pragma once
// A first-in, first-out stock of inactive clones of one template. Objects that appear often are
// cloned once, when the pool is filled, and only moved in and out of stock while the level runs.

#include <cstdint>
#include <deque>

#include "platform/scene.h"

namespace game {

/// A pool of clones of `objectToPool`, children of the pool's node while in stock.
class DefaultObjectPool : public fw::Component {
 public:
  FW_COMPONENT(DefaultObjectPool)

  int32_t poolCapacity = 0;
  fw::Handle<fw::SceneObject> objectToPool;

  /// Makes `poolCapacity` clones and puts them in stock.
  void InitPool();
  /// The oldest object in stock, unchanged (inactive, under the pool), or none when empty.
  fw::SceneObject* Take();
  /// Puts `go` back in stock: under the pool's node at the same world placement, inactive.
  /// An object already in stock is not added twice.
  void Return(fw::SceneObject& go);
  /// Objects in stock now.
  size_t stockCount() const { return queue.size(); }

  void Fields(fw::FieldVisitor& v) override;

 private:
  std::deque<fw::Handle<fw::SceneObject>> queue;
};

}  // namespace game
