#pragma once
// One state of an animator controller: a clip played once or looped.

#include <string>

#include "platform/fields/DataAsset.h"
#include "platform/render/AnimationClip.h"

namespace fw {

/// A named state and the clip it plays (none: the state moves nothing).
struct AnimatorState {
  std::string name;
  AssetRef<AnimationClip> clip;
  bool loop = true;    ///< Restarts the clip at its end, else holds its last pose.
  float speed = 1.0f;  ///< Playback rate.

  void Fields(FieldVisitor& v) {
    v("name", name);
    v("clip", clip);
    v("loop", loop);
    v("speed", speed);
  }
};

}  // namespace fw
