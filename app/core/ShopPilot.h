#pragma once
// What the autopilot taps on the result panel, reading it as a player would: the claim button
// once it can be pressed, then, with the coins in, every upgrade whose price the coin counter
// covers (the cheaper offer first), then the battle button. An offer that a press did not buy
// is not pressed again.

#include <optional>
#include <string>

#include "game/ui/UpgradeShop.h"
#include "platform/math.h"
#include "platform/ui.h"

namespace app {

/// The result panel's next tap.
class ShopPilot {
 public:
  /// Starts afresh for a new result panel.
  void Reset();
  /// The screen point (pixels) to tap now on `panel`, with the HUD's coin counter `coins`; or
  /// nothing while the panel is fading in, the coins are flying, or once battle was pressed.
  std::optional<fw::Vector2> NextTap(const game::UpgradeShop& panel, const fw::Text& coins);
  /// Whether battle has been pressed.
  bool done() const { return battlePressed_; }

 private:
  /// One of the two upgrade offers.
  struct Offer {
    const fw::Text* price = nullptr;
    const fw::Text* level = nullptr;
  };
  /// The offer's button if the coins cover its price and it has not failed before.
  std::optional<fw::Vector2> TryToBuy(const Offer& offer, int coins, int index);

  bool battlePressed_ = false;
  int lastOffer_ = -1;         // the offer pressed last, or -1
  std::string lastLevelText_;  // its level text when it was pressed
  bool refused_[2] = {false, false};
};

/// The centre of `object`'s button on the screen, if it is shown and can be pressed.
std::optional<fw::Vector2> PressablePoint(const fw::SceneObject& object);
/// The whole number a label shows ("0340", "120"), or nothing ("MAX", empty).
std::optional<int> NumberShown(const fw::Text& label);

}  // namespace app
