#pragma once
// Removes its object a fixed time after the object comes to life: one-shot effects (muzzle
// flashes, sparks, smoke puffs) clean up after themselves, since the code that clones them
// never removes them.

#include "platform/scene.h"

namespace game {

/// Removes the object `seconds` of game time after its creation.
class RemoveAfter : public fw::Component {
 public:
  FW_COMPONENT(RemoveAfter)

  float seconds = 1;

  void Fields(fw::FieldVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace game
