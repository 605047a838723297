#pragma once
// The scene a referenceable lives in, for modules that act on "anything in a scene" (a tween's
// target, a subscription's owner) and reach their service through it.

#include "platform/core/HandleTable.h"

namespace fw {

class Scene;

/// The scene of a node, scene object or component; nullptr for anything else.
Scene* SceneOf(const Referenceable& target);

}  // namespace fw
