// UIManager: the tap-tap slider, tap prompts, tutorial lines and the hand cursor.

#include "game/ui/TapTapSlider.h"
#include "game/ui/UIManager.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace game {

// The slider and its label go on and off together here; EnableTapTapTxt can still switch the label
// alone.
void UIManager::EnableTapTapSlider(bool enable) {
  tapTapSlider->object().SetActive(enable);
  EnableTapTapTxt(enable);
}

void UIManager::EnableTapTapTxt(bool enable) {
  fw::Text& label = *tapTapTxt;
  label.object().SetActive(enable);
  if (enable) {
    // Each call adds a pulse; a running one is not stopped first.
    fw::tween::Scale(label.node(), 2.0f, 0.1f).SetLoops(-1, fw::LoopType::kYoyo);
  } else {
    // The pulse repeats without end (-1 loops), so hiding has to kill it. The scale is written
    // back so that the next pulse starts from the resting 1.3423, not from a size somewhere on the
    // way to 2.
    label.node().SetLocalScale({1.3423f, 1.3423f, 1.3423f});
    fw::tween::Kill(label.node());
  }
}

void UIManager::UpdateTapTapProgress(float progress) {
  fw::tween::Value(*tapTapSlider, progress, 0.3f, false);
  // The colour follows the target value, so it is ahead of the bar during the glide. The slider's
  // own object must carry the TapTapSlider component.
  tapTapSlider->object().GetComponent<TapTapSlider>()->UpdateColor(progress);
}

// The tap prompt is the swipeToTxt label, here and in EnableTapTxt.
void UIManager::SetTapTxt(const std::string& msg) {
  swipeToTxt->text = msg;
}

void UIManager::SetTapTapTxt(const std::string& msg) {
  tapTapTxt->text = msg;
}

void UIManager::EnableTapTxt(bool enable) {
  swipeToTxt->object().SetActive(enable);
}

void UIManager::SetTutorialTxt(const std::string& msg) {
  tutorialTxt->text = msg;
}

void UIManager::SetLevelCompleteTxt(const std::string& msg) {
  levelCompleteTxt->text = msg;
}

void UIManager::EnableTutorialTxt(bool enable) {
  tutorialTxt->object().SetActive(enable);
}

fw::Vector3 UIManager::HandIconPosition() const {
  return handIcon->node().position();
}

void UIManager::EnableHandCursor(bool enable) {
  handIcon->object().SetActive(enable);
}

}  // namespace game
