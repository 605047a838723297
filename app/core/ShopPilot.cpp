/*
 * Works out the next tap on the result panel from what its labels and buttons show at that moment.
 * NextTap goes through claim, purchases and battle in that order, and once battle is pressed it
 * gives nothing until Reset. Whether a purchase worked is learned only on the following call, by
 * comparing the offer's level text with the one kept when it was pressed.
 */
#include "app/core/ShopPilot.h"

#include <cctype>

namespace app {

// The button may sit on an ancestor, but the point is the centre of this object's own rectangle.
std::optional<fw::Vector2> PressablePoint(const fw::SceneObject& object) {
  if (!object.activeInHierarchy()) return std::nullopt;
  const auto* button = object.GetComponentInParent<fw::Button>();
  const auto* rect = object.GetComponent<fw::RectNode>();
  if (!button || !rect || !button->IsInteractable()) return std::nullopt;
  return rect->worldRect().center();
}

std::optional<int> NumberShown(const fw::Text& label) {
  if (label.text.empty()) return std::nullopt;
  int value = 0;
  for (const char c : label.text) {
    // One character that is not a digit makes the whole label unreadable, so "1,200" gives nothing
    // rather than 1.
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

void ShopPilot::Reset() {
  battlePressed_ = false;
  lastOffer_ = -1;
  lastLevelText_.clear();
  refused_[0] = refused_[1] = false;
}

std::optional<fw::Vector2> ShopPilot::TryToBuy(const Offer& offer, int coins, int index) {
  if (!offer.price || !offer.level || refused_[index]) return std::nullopt;
  const std::optional<int> price = NumberShown(*offer.price);
  if (!price || *price > coins) return std::nullopt;
  const fw::SceneObject& button = offer.price->object();
  const auto* control = button.GetComponentInParent<fw::Button>();
  if (!control) return std::nullopt;
  // Aims at the button's own object, since the price label may cover only part of it.
  const std::optional<fw::Vector2> point = PressablePoint(control->object());
  if (!point) return std::nullopt;
  // Noted only when a tap is really returned, so a button that could not be pressed is not taken
  // for a refusal later.
  lastOffer_ = index;
  lastLevelText_ = offer.level->text;
  return point;
}

std::optional<fw::Vector2> ShopPilot::NextTap(const game::UpgradeShop& panel,
                                              const fw::Text& coins) {
  if (battlePressed_) return std::nullopt;
  if (panel.claimBtn && panel.claimBtn->activeInHierarchy()) return PressablePoint(*panel.claimBtn);
  if (!panel.battleBtn || !panel.battleBtn->activeInHierarchy()) return std::nullopt;  // coins fly

  const Offer offers[2] = {{panel.weaponUpgradeCoinsTxt.Get(), panel.weaponUpgradeLvlTxt.Get()},
                           {panel.healthUpgradeCoinsTxt.Get(), panel.healthUpgradeLvlTxt.Get()}};
  // A press that left its offer as it was bought nothing: the coins only looked enough.
  if (lastOffer_ >= 0 && offers[lastOffer_].level &&
      offers[lastOffer_].level->text == lastLevelText_) {
    refused_[lastOffer_] = true;
  }
  // Each press is judged once. An offer whose level text changed stays open and can be bought
  // again at its new price.
  lastOffer_ = -1;
  const int balance = NumberShown(coins).value_or(0);
  const std::optional<int> prices[2] = {
      offers[0].price ? NumberShown(*offers[0].price) : std::nullopt,
      offers[1].price ? NumberShown(*offers[1].price) : std::nullopt};
  // Offer 1 goes first only with a readable, strictly lower price: 120 against 100 picks 1, while
  // equal prices or an unreadable second one pick 0.
  const int cheaper = prices[1] && (!prices[0] || *prices[1] < *prices[0]) ? 1 : 0;
  for (const int index : {cheaper, 1 - cheaper}) {
    if (std::optional<fw::Vector2> point = TryToBuy(offers[index], balance, index)) return point;
  }
  std::optional<fw::Vector2> battle = PressablePoint(*panel.battleBtn);
  // Set only when there is a point to tap, so a battle button that cannot be pressed yet is tried
  // again on the next call.
  if (battle) battlePressed_ = true;
  return battle;
}

}  // namespace app
