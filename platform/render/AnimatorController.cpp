/*
 * Builds, searches and checks the state graph. Transitions and the default state refer to states
 * by name, and FindState turns a name into the index an Animator keeps. Validate makes sure those
 * names resolve to exactly one state.
 */
#include "platform/render/AnimatorController.h"

namespace fw {

void AnimatorController::Fields(FieldVisitor& v) {
  v("states", states);
  v("transitions", transitions);
  v("defaultState", defaultState);
}

AnimatorController& AnimatorController::AddState(std::string name, AssetRef<AnimationClip> clip,
                                                 bool loop) {
  AnimatorState state;
  state.name = std::move(name);
  state.clip = std::move(clip);
  state.loop = loop;
  states.push_back(std::move(state));
  return *this;
}

AnimatorController& AnimatorController::AddTransition(std::string from, std::string to,
                                                      std::string trigger) {
  // The values follow the member order of AnimatorTransition; all three are strings, so a swap
  // would still compile.
  transitions.push_back({std::move(from), std::move(to), std::move(trigger)});
  return *this;
}

AnimatorController& AnimatorController::AddAnyStateTransition(std::string to, std::string trigger) {
  return AddTransition({}, std::move(to), std::move(trigger));
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states.size(); ++i) {
    // The first match wins, which the uniqueness check in Validate relies on.
    if (states[i].name == name) return static_cast<int>(i);
  }
  return -1;
}

int AnimatorController::defaultStateIndex() const {
  if (states.empty()) return -1;
  // A default name that matches no state gives -1, not the first state.
  return defaultState.empty() ? 0 : FindState(defaultState);
}

bool AnimatorController::HasTrigger(std::string_view trigger) const {
  for (const AnimatorTransition& t : transitions) {
    // An empty trigger marks a transition at the clip's end, so asking for "" finds nothing.
    if (!t.trigger.empty() && t.trigger == trigger) return true;
  }
  return false;
}

std::string AnimatorController::Validate() const {
  for (size_t i = 0; i < states.size(); ++i) {
    const std::string at = "states[" + std::to_string(i) + "]";
    if (states[i].name.empty()) return at + ".name: expected a name";
    // With "Idle" at 0 and 2, the lookup for 2 returns 0, so the later duplicate is reported.
    if (FindState(states[i].name) != static_cast<int>(i))
      return at + ".name: expected a unique name";
    if (states[i].clip) {
      std::string problem = states[i].clip->Validate();
      if (!problem.empty()) return at + ".clip: " + problem;
    }
  }
  if (!defaultState.empty() && FindState(defaultState) < 0) {
    return "defaultState: expected the name of a state, got \"" + defaultState + "\"";
  }
  for (size_t i = 0; i < transitions.size(); ++i) {
    const AnimatorTransition& t = transitions[i];
    const std::string at = "transitions[" + std::to_string(i) + "]";
    if (!t.from.empty() && FindState(t.from) < 0) return at + ".from: expected the name of a state";
    if (FindState(t.to) < 0) return at + ".to: expected the name of a state";
    // Such a transition would otherwise pull every other state to `to` as soon as its clip had
    // played through.
    if (t.from.empty() && t.trigger.empty())
      return at + ".trigger: a transition from any state needs one";
  }
  return {};
}

}  // namespace fw
