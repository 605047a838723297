#pragma once
// Running tweens. (Filled in by the tween module.)

namespace fw {

/// Advances every running tween once per frame.
class TweenSystem {
 public:
  void Update(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
  /// Ends every tween without completing it (scene changes).
  void KillAll() {}
};

}  // namespace fw
