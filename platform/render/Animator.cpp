/*
 * Runs the state machine: each Update may switch state, then advances the state's time and poses
 * the hierarchy from its clip. `state_` indexes the controller's states, and -1 means nothing
 * plays, so Update returns early. Restart and Play both go through Enter, which sets the time back
 * to zero.
 */
#include "platform/render/Animator.h"

#include <algorithm>
#include <cmath>

#include "platform/log/Log.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace fw {

void Animator::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("controller", controller_);
  v("speed", speed);
}

std::string Animator::ValidateFields() const {
  if (!controller_) return {};
  std::string problem = controller_->Validate();
  return problem.empty() ? problem : "controller: " + problem;
}

void Animator::SetController(AssetRef<AnimatorController> controller) {
  controller_ = std::move(controller);
  // The old index belonged to the previous controller's states, so it must not outlive the swap.
  Restart();
}

void Animator::SetTrigger(std::string_view name) {
  if (!controller_ || !controller_->HasTrigger(name)) {
    LogWarning("ANIMATOR: " + object().name() + " has no trigger \"" + std::string(name) + "\"");
    return;
  }
  // A trigger set twice is held once, so a single transition uses it up.
  if (!IsTriggerSet(name)) triggers_.emplace_back(name);
}

void Animator::ResetTrigger(std::string_view name) {
  std::erase(triggers_, name);
}

bool Animator::IsTriggerSet(std::string_view name) const {
  return std::find(triggers_.begin(), triggers_.end(), name) != triggers_.end();
}

const std::string& Animator::currentState() const {
  static const std::string kNone;
  return state_ >= 0 ? controller_->states[static_cast<size_t>(state_)].name : kNone;
}

void Animator::Play(std::string_view state) {
  const int index = controller_ ? controller_->FindState(state) : -1;
  if (index < 0) {
    LogWarning("ANIMATOR: " + object().name() + " has no state \"" + std::string(state) + "\"");
    return;
  }
  Enter(index);
}

void Animator::OnEnable() {
  Restart();
}

void Animator::Update() {
  if (state_ < 0) return;
  TakeTransition();
  // Looked up after TakeTransition, which may have changed `state_`; a state entered this frame
  // already advances by this frame's time.
  const AnimatorState& state = controller_->states[static_cast<size_t>(state_)];
  stateTime_ += scene().clock().deltaTime() * speed * state.speed;
  Pose();
}

void Animator::Restart() {
  triggers_.clear();
  Enter(controller_ ? controller_->defaultStateIndex() : -1);
}

void Animator::Enter(int state) {
  state_ = state;
  stateTime_ = 0;
}

void Animator::TakeTransition() {
  const AnimatorState& current = controller_->states[static_cast<size_t>(state_)];
  const float clipLength = current.clip ? current.clip->length() : 0.0f;
  for (const AnimatorTransition& t : controller_->transitions) {
    // Most frames no trigger is set: the triggered transitions are passed over unread.
    if (triggers_.empty() && !t.trigger.empty()) continue;
    // An empty `from` fits every state but the target itself, so a repeated trigger does not
    // restart the target through it.
    if (t.from.empty() ? t.to == current.name : t.from != current.name) continue;
    if (t.trigger.empty()) {
      // `stateTime_` is not wrapped for loops, so a looping state also leaves after one pass. A
      // state without a clip has length 0 and can leave at once.
      if (stateTime_ < clipLength) continue;
    } else if (IsTriggerSet(t.trigger)) {
      ResetTrigger(t.trigger);
    } else {
      continue;
    }
    const int next = controller_->FindState(t.to);
    if (next >= 0) {
      Enter(next);
      return;
    }
  }
}

void Animator::Pose() {
  const AnimatorState& state = controller_->states[static_cast<size_t>(state_)];
  if (!state.clip) return;
  const float length = state.clip->length();
  // Clamping holds the last pose. A looping clip of length 2 at state time 5 samples 1; the length
  // test keeps fmod from dividing by zero.
  float t = std::min(stateTime_, length);
  if (state.loop && length > 0) t = std::fmod(stateTime_, length);
  state.clip->Sample(node(), t);
}

}  // namespace fw
