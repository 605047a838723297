#include "game/ui/MenuPanel.h"

#include "game/flow/GameManager.h"
#include "platform/input.h"

namespace game {

void MenuPanel::Update() {
  // Anywhere on the screen, buttons included: the menu has nothing else to press.
  if (!scene().Service<fw::Input>().GetMouseButtonUp(0)) return;
  GameManager::UI().SwitchScreen(UIManager::Screen::GAME_PLAY_PANEL);
  GameManager::StartGame();
}

}  // namespace game
