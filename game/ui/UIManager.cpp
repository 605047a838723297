// UIManager: screens, HUD and pointer queries.

#include "game/ui/UIManager.h"

#include "game/ui/BaseScreen.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/log.h"
#include "platform/text.h"
#include "platform/tween.h"
#include "platform/ui.h"

namespace game {
namespace {

// EnumEntries hands out this table for Screen, so a new screen value needs its entry here.
constexpr fw::EnumEntry kScreenNames[] = {{"MENU_PANEL", 0},
                                          {"GAME_PLAY_PANEL", 1},
                                          {"LEVEL_COMPLETE_PANEL", 2},
                                          {"LEVEL_FAILED_PANEL", 3}};

// Lets a scene leave the label out: an unset handle is skipped.
void SetActiveIfSet(const fw::Handle<fw::Text>& label, bool active) {
  if (label) label->object().SetActive(active);
}

}  // namespace

// The argument's value is unused; its type selects this overload.
std::span<const fw::EnumEntry> EnumEntries(UIManager::Screen) {
  return kScreenNames;
}

void UIManager::Fields(fw::FieldVisitor& v) {
  v("slider", slider);
  v("levelTxt", levelTxt);
  v("coinsTxt", coinsTxt);
  v("cashTarget", cashTarget);
  v("complimentTxt", complimentTxt);
  v("ruleTxt", ruleTxt);
  v("handIcon", handIcon);
  v("handStart", handStart);
  v("handEnd", handEnd);
  v("swipeToTxt", swipeToTxt);
  v("tapTapTxt", tapTapTxt);
  v("tutorialTxt", tutorialTxt);
  v("levelCompleteTxt", levelCompleteTxt);
  v("plusOnePool", plusOnePool);
  v("cashPool", cashPool);
  v("tapTapSlider", tapTapSlider);
  v("coinSprite", coinSprite);
  v("lifeBarPool", lifeBarPool);
}

// Rebuilds the screen list from the child objects, hides the screens and stocks the pools.
// Clearing the list keeps a repeated call from registering a screen twice, but the pools have no
// such reset: each call adds another `poolCapacity` clones.
void UIManager::Init() {
  screens.clear();
  for (BaseScreen* screen : object().GetComponentsInChildren<BaseScreen>(false)) {
    screens.emplace_back(screen);
  }
  for (const auto& screen : screens) {
    if (!screen) continue;
    screen->Init();
    // Init is virtual, so an override might not hide its screen; this makes sure that none starts
    // out visible.
    screen->Hide(true);
  }
  for (const auto& pool : {plusOnePool, cashPool, lifeBarPool}) {
    if (pool) pool->InitPool();
  }
}

// Hides the active screens at once, without a fade, before looking up the target. An unregistered
// identifier therefore leaves no registered screen showing, and asking for the current screen
// hides it and shows it anew.
void UIManager::SwitchScreen(Screen screen) {
  for (const auto& registered : screens) {
    if (registered && registered->object().activeSelf()) registered->Hide(true);
  }
  BaseScreen* target = FindByScreen(screen);
  if (!target) {
    fw::LogWarning("UI: no registered screen " + std::to_string(static_cast<int>(screen)));
    return;
  }
  target->Show();
}

// The first match in registration order wins. BaseScreen starts out as MENU_PANEL, so a screen
// whose identifier was not set answers as the menu.
BaseScreen* UIManager::FindByScreen(Screen screen) const {
  for (const auto& registered : screens) {
    if (registered && registered->Screen() == screen) return registered.Get();
  }
  return nullptr;
}

// Pads to four digits: 7 coins read "0007".
void UIManager::RefreshCoins(float coins) {
  coinsTxt->text = fw::text::Format("{0}", fw::text::FormatNumber(coins, "0000"));
}

void UIManager::SetLevel(int32_t level) {
  levelTxt->text = fw::text::Format("LEVEL {0}", level);
}

void UIManager::UpdateProgress(float value) {
  fw::tween::Value(*slider, value, 0.3f, false);
}

void UIManager::EnableProgress(bool enable) {
  slider->object().SetActive(enable);
}

void UIManager::EnableRule(bool enable) {
  SetActiveIfSet(ruleTxt, enable);
}

void UIManager::SetCompliment(const std::string& compliment) {
  fw::Text& label = *complimentTxt;
  label.text = fw::text::Format("{0}", compliment);
  // A sequence still running from an earlier call goes on; its closing fade may hide this text.
  auto fade = [&label](float to) {
    return fw::tween::Float(
        label, [&label] { return label.color.a; }, [&label](float a) { label.color.a = a; }, to,
        0.0f);
  };
  // Alpha goes to 1, holds for the 1.5 interval and returns to 0. The getter and setter reach the
  // label by reference, so it must outlive the sequence.
  fw::tween::Sequence(label).Append(fade(1.0f)).AppendInterval(1.5f).Append(fade(0.0f));
}

fw::Vector3 UIManager::LevelBarPosition() const {
  return levelTxt->node().position();
}

fw::Vector3 UIManager::HandStartPosition() const {
  return handStart->position();
}

fw::Vector3 UIManager::HandEndPosition() const {
  return handEnd->position();
}

// Casts anew on each call, at the pointer's current position, so the results hold for this moment
// and should not be kept across frames.
std::vector<fw::UiRaycastResult> UIManager::GetEventSystemRaycastResults() {
  const fw::Vector3 pointer = fw::CurrentInput().mousePosition();
  return fw::CurrentUi().Raycast(fw::CurrentScene(), fw::Vector2(pointer.x, pointer.y));
}

// One hit on the UI layer is enough. Hits without an object are passed over, and an empty list
// gives false.
bool UIManager::IsPointerOverUIElement(
    std::span<const fw::UiRaycastResult> eventSystemRaysastResults) {
  const int uiLayer = fw::NameToLayer("UI");
  for (const fw::UiRaycastResult& hit : eventSystemRaysastResults) {
    if (hit.object && hit.object->layer() == uiLayer) return true;
  }
  return false;
}

// A caller that already holds raycast results can pass them to the other overload and save this
// second cast.
bool UIManager::IsPointerOverUIElement() {
  return IsPointerOverUIElement(GetEventSystemRaycastResults());
}

// Returns the first UI-layer hit in the order the raycast lists them, or null if there is none.
// The loop keeps the temporary result list alive until it ends.
fw::SceneObject* UIManager::GetObjectOverUIElement() {
  const int uiLayer = fw::NameToLayer("UI");
  for (const fw::UiRaycastResult& hit : GetEventSystemRaycastResults()) {
    if (hit.object && hit.object->layer() == uiLayer) return hit.object;
  }
  return nullptr;
}

}  // namespace game
