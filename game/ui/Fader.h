#pragma once
// Fades a UI subtree in and out through the canvas group on the fader's own object. A fade
// resumes at the end of every frame; fades are never cancelled by later ones, and hiding the
// object ends them where they are.

#include "platform/scene.h"
#include "platform/time.h"
#include "platform/ui.h"

namespace game {

/// Alpha fades of a screen's canvas group.
class Fader : public fw::Component {
 public:
  /// Seconds of one fade.
  float duration = 0.5f;

  /// Starts fading the group to alpha 1; interactable and blocks-ray-casts turn on at the end.
  void FadeIn();
  /// Starts fading the group to alpha 0; at the end the flags turn off and the object hides.
  void FadeOut();

  void Fields(fw::FieldVisitor& v) override;

 protected:
  void Awake() override;

  fw::Handle<fw::CanvasGroup> m_canvasGroup;

 private:
  fw::Routine RunFadeIn();
  fw::Routine RunFadeOut();
  fw::Routine RunFade(float target, bool fadingIn);
};

}  // namespace game
