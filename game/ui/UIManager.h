#pragma once
// The game's UI canvas: the screens and the switch between them, the heads-up display (level,
// coins, a progress bar, compliment and rule lines), the pools of UI effects, the coin reward
// animations and the tap prompts. The game manager holds the one instance and hands it out as
// GameManager::UI().

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "game/services/DefaultObjectPool.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace game {

class BaseScreen;

/// Screens, HUD and UI effects of a level.
class UIManager : public fw::Component {
 public:
  FW_COMPONENT(UIManager)

  /// The screens; each screen component names its own.
  enum class Screen : int32_t {
    MENU_PANEL = 0,
    GAME_PLAY_PANEL = 1,
    LEVEL_COMPLETE_PANEL = 2,
    LEVEL_FAILED_PANEL = 3,
  };

  // ---- Screens and HUD ----------------------------------------------------------------------

  /// Registers the active screens below this object, hides them, and fills the three pools.
  void Init();
  /// Hides every shown screen at once, then shows the one with that identifier.
  void SwitchScreen(Screen screen);
  /// The first registered screen with that identifier, or none.
  BaseScreen* FindByScreen(Screen screen) const;
  /// The coin counter: the nearest whole number, at least four digits ("0013").
  void RefreshCoins(float coins);
  /// The level label: "LEVEL {0}".
  void SetLevel(int32_t level);
  /// Glides the HUD progress bar to `value` over 0.3 s.
  void UpdateProgress(float value);
  void EnableProgress(bool enable);
  void EnableRule(bool enable);
  /// Shows `compliment` for 1.5 s.
  void SetCompliment(const std::string& compliment);
  fw::Vector3 LevelBarPosition() const;
  fw::Vector3 HandStartPosition() const;
  fw::Vector3 HandEndPosition() const;
  DefaultObjectPool& PlusOnePool() const { return *plusOnePool; }
  DefaultObjectPool& CashPool() const { return *cashPool; }
  DefaultObjectPool& LifeBarPool() const { return *lifeBarPool; }

  /// Whether the pointer is over a UI element on the layer "UI".
  static bool IsPointerOverUIElement();
  static bool IsPointerOverUIElement(
      std::span<const fw::UiRaycastResult> eventSystemRaysastResults);
  /// The first scene object under the pointer on the layer "UI", or none.
  static fw::SceneObject* GetObjectOverUIElement();

  // ---- Coin rewards ---------------------------------------------------------------------------

  /// Bursts 30 coins that fly into the coin counter one after another, each adding its share
  /// of `coinsCount` to the stored coins; saves after the last one, then calls `callback`.
  void ShatterCoins(int32_t coinsCount, std::function<void()> callback);
  /// A "+N" pop-up rising from `player` on the screen and fading out.
  void PlayPlusOneAnimation(fw::Node& player, int32_t rewardCoins, float coinsBefore);
  /// The world point behind the coin counter's target.
  fw::Vector3 JewelWorldPoint() const;

  // ---- Tap prompts and tutorial -------------------------------------------------------------

  void EnableTapTapSlider(bool enable);
  /// Shows the tap-tap label pulsing, or hides it at rest.
  void EnableTapTapTxt(bool enable);
  /// Glides the tap-tap slider to `progress` and recolours it at once.
  void UpdateTapTapProgress(float progress);
  void SetTapTxt(const std::string& msg);
  void SetTapTapTxt(const std::string& msg);
  void EnableTapTxt(bool enable);
  void SetTutorialTxt(const std::string& msg);
  void SetLevelCompleteTxt(const std::string& msg);
  void EnableTutorialTxt(bool enable);
  fw::Vector3 HandIconPosition() const;
  void EnableHandCursor(bool enable);

  void Fields(fw::FieldVisitor& v) override;

  std::vector<fw::Handle<BaseScreen>> screens;
  fw::Handle<fw::Slider> slider;
  fw::Handle<fw::Text> levelTxt;
  fw::Handle<fw::Text> coinsTxt;
  fw::Handle<fw::RectNode> cashTarget;
  fw::Handle<fw::Text> complimentTxt;
  fw::Handle<fw::Text> ruleTxt;
  fw::Handle<fw::Image> handIcon;
  fw::Handle<fw::Node> handStart;
  fw::Handle<fw::Node> handEnd;
  fw::Handle<fw::Text> swipeToTxt;
  fw::Handle<fw::Text> tapTapTxt;
  fw::Handle<fw::Text> tutorialTxt;
  fw::Handle<fw::Text> levelCompleteTxt;
  fw::Handle<DefaultObjectPool> plusOnePool;
  fw::Handle<DefaultObjectPool> cashPool;
  fw::Handle<fw::Slider> tapTapSlider;
  fw::Handle<fw::Node> coinSprite;
  fw::Handle<DefaultObjectPool> lifeBarPool;

 private:
  static std::vector<fw::UiRaycastResult> GetEventSystemRaycastResults();
};

/// Scene-file names of the screens: MENU_PANEL ...
std::span<const fw::EnumEntry> EnumEntries(UIManager::Screen);

}  // namespace game
