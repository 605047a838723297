/*
 * Pairs the object's active flag with the inherited fades to show and hide a screen.
 */
#include "game/ui/BaseScreen.h"

namespace game {

void BaseScreen::Init() {
  Hide(true);
}

void BaseScreen::Show(const std::map<std::string, std::string>& /*optionalData*/) {
  Show();
}

void BaseScreen::Show() {
  if (auto* rect = object().GetComponent<fw::RectNode>()) rect->SetAnchoredPosition({0, 0});
  // Activation precedes the fade, because the fade's routine belongs to this object and ends when
  // the object is hidden.
  object().SetActive(true);
  FadeIn();
}

void BaseScreen::Hide(bool immediate) {
  if (immediate) {
    object().SetActive(false);
  } else {
    FadeOut();
  }
}

void BaseScreen::OnSelectTool(fw::SceneObject& /*tool*/) {}

void BaseScreen::Fields(fw::FieldVisitor& v) {
  Fader::Fields(v);
  v("screen", screen);
}

}  // namespace game
