/*
 * Runs each fade as a coroutine that starts from the group's alpha at that moment and advances
 * once per frame. Waking must come first, since it finds the canvas group the fades work on.
 */
#include "game/ui/Fader.h"

#include "platform/math.h"

namespace game {

void Fader::Fields(fw::FieldVisitor& v) {
  v("duration", duration);
}

void Fader::Awake() {
  m_canvasGroup = object().GetComponent<fw::CanvasGroup>();
}

void Fader::FadeIn() {
  StartRoutine(RunFadeIn());
}

void Fader::FadeOut() {
  // A hidden screen has nothing to fade out.
  if (object().activeInHierarchy()) StartRoutine(RunFadeOut());
}

fw::Routine Fader::RunFadeIn() {
  return RunFade(1.0f, true);
}

fw::Routine Fader::RunFadeOut() {
  return RunFade(0.0f, false);
}

fw::Routine Fader::RunFade(float target, bool fadingIn) {
  if (!m_canvasGroup) co_return;
  float time = 0;
  const float initialAlpha = m_canvasGroup->alpha;
  while (time < duration) {
    time += fw::Time::deltaTime();
    m_canvasGroup->alpha = fw::mathf::Lerp(initialAlpha, target, time / duration);
    co_await fw::EndOfFrame();
    // The group may have been destroyed during the wait, so the handle is tested again before its
    // next use.
    if (!m_canvasGroup) co_return;
  }
  m_canvasGroup->interactable = fadingIn;
  m_canvasGroup->blocksRaycasts = fadingIn;
  if (!fadingIn) object().SetActive(false);
}

}  // namespace game
