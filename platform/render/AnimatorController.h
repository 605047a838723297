#pragma once
// The state machine an Animator runs: states that play clips, the transitions between them and
// the state to begin in. A data asset, so every soldier of a squad shares one controller; the
// per-soldier state lives in each Animator. Controllers can be built in code:
//
//   auto controller = AssetRef<AnimatorController>::Make();
//   controller->AddState("Idle", idleClip, true).AddState("Death", deathClip, false);
//   controller->AddAnyStateTransition("Death", "Hit");

#include <string>
#include <string_view>
#include <vector>

#include "platform/fields/DataAsset.h"
#include "platform/render/AnimatorState.h"
#include "platform/render/AnimatorTransition.h"

namespace fw {

/// States, transitions and a default state.
class AnimatorController : public DataAsset {
 public:
  FW_DATA_ASSET(AnimatorController)

  std::vector<AnimatorState> states;
  std::vector<AnimatorTransition> transitions;  ///< Checked in order; the first that fits wins.
  std::string defaultState;                     ///< Empty: the first state.

  void Fields(FieldVisitor& v) override;

  /// Adds a state; returns the controller for chaining.
  AnimatorController& AddState(std::string name, AssetRef<AnimationClip> clip, bool loop);
  /// Adds a transition from `from` to `to` on `trigger` (empty: at the end of `from`'s clip).
  AnimatorController& AddTransition(std::string from, std::string to, std::string trigger);
  /// Adds a transition from any state to `to` on `trigger`.
  AnimatorController& AddAnyStateTransition(std::string to, std::string trigger);

  /// The index of the state of that name, or -1.
  int FindState(std::string_view name) const;
  /// The state to begin in, or -1 without states.
  int defaultStateIndex() const;
  /// Whether some transition fires on `trigger`.
  bool HasTrigger(std::string_view trigger) const;
  /// Empty when every name refers to a state and every clip is well formed, else the problem.
  std::string Validate() const;
};

}  // namespace fw
