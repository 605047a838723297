/*
 * Plays keyframed tracks onto a node hierarchy, looking each track's node up by path again on
 * every sample, so no node pointer is held between calls.
 */
#include "platform/render/AnimationClip.h"

#include <algorithm>

#include "platform/scene/Node.h"

namespace fw {

// Keys are stored unchecked; Validate reports malformed ones.
AnimationClip& AnimationClip::Add(std::string path, AnimatedProperty property,
                                  std::vector<VectorKeyframe> keys) {
  tracks.push_back({std::move(path), property, std::move(keys)});
  return *this;
}

float AnimationClip::length() const {
  // Starting at 0 gives a clip without tracks length 0.
  float longest = 0;
  for (const AnimationTrack& track : tracks) longest = std::max(longest, track.length());
  return longest;
}

void AnimationClip::Sample(Node& root, float time) const {
  for (const AnimationTrack& track : tracks) {
    // An empty path means the root itself.
    Node* target = track.path.empty() ? &root : root.Find(track.path);
    if (target) track.Apply(*target, time);
  }
}

std::string AnimationClip::Validate() const {
  for (size_t i = 0; i < tracks.size(); ++i) {
    std::string problem = tracks[i].Validate();
    // A problem in the third track comes back prefixed "tracks[2].".
    if (!problem.empty()) return "tracks[" + std::to_string(i) + "]." + problem;
  }
  return {};
}

}  // namespace fw
