#pragma once
// Plays an AnimatorController on its node's hierarchy. Each frame it first takes the first
// transition of the current state whose trigger is set (consuming that trigger) or whose clip
// has played through, then advances the state's clip and places the animated nodes. Triggers
// stay set until a transition uses them; a trigger that no transition of the controller names
// is ignored with a warning. Enabling the animator starts it in the default state.

#include <string>
#include <string_view>
#include <vector>

#include "platform/fields/DataAsset.h"
#include "platform/render/AnimatorController.h"
#include "platform/scene/Component.h"

namespace fw {

/// Runs an animation state machine on its object.
class Animator : public Component {
 public:
  FW_COMPONENT(Animator)

  float speed = 1.0f;  ///< Playback rate of every state.

  void Fields(FieldVisitor& v) override;
  /// Rejects a controller whose states, transitions or clips do not fit together.
  std::string ValidateFields() const override;

  const AssetRef<AnimatorController>& controller() const { return controller_; }
  /// Runs another controller from its default state, with no trigger set.
  void SetController(AssetRef<AnimatorController> controller);

  /// Sets a trigger for the transitions to consume.
  void SetTrigger(std::string_view name);
  /// Clears a trigger that no transition has used yet.
  void ResetTrigger(std::string_view name);
  bool IsTriggerSet(std::string_view name) const;

  /// The name of the playing state; empty without a controller.
  const std::string& currentState() const;
  bool IsInState(std::string_view name) const { return currentState() == name; }
  /// Seconds the current state has played, times the speeds.
  float stateTime() const { return stateTime_; }
  /// Jumps to the named state at its start; an unknown name is ignored with a warning.
  void Play(std::string_view state);

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  void Restart();
  void Enter(int state);
  void TakeTransition();
  void Pose();

  AssetRef<AnimatorController> controller_;
  int state_ = -1;
  float stateTime_ = 0.0f;
  std::vector<std::string> triggers_;
};

}  // namespace fw
