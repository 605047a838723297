#pragma once
// A keyframed animation of a node hierarchy: a set of tracks, each driving one property of one
// node. Clips are data assets, shared by every animator whose controller names them.

#include <string>
#include <vector>

#include "platform/fields/DataAsset.h"
#include "platform/render/AnimationTrack.h"

namespace fw {

class Node;

/// Tracks that move nodes over time.
class AnimationClip : public DataAsset {
 public:
  FW_DATA_ASSET(AnimationClip)

  std::vector<AnimationTrack> tracks;

  void Fields(FieldVisitor& v) override { v("tracks", tracks); }

  /// Adds a track (for clips built in code); returns the clip for chaining.
  AnimationClip& Add(std::string path, AnimatedProperty property, std::vector<VectorKeyframe> keys);
  /// Seconds to the last key of any track.
  float length() const;
  /// Places the nodes of `root`'s hierarchy as the clip has them at `time`; tracks whose path
  /// names no node are skipped.
  void Sample(Node& root, float time) const;
  /// Empty when every track is well formed, else the first problem.
  std::string Validate() const;
};

}  // namespace fw
