#pragma once
// The contract of every screen the UI manager switches between: an identifier, and show and
// hide built on the fader.

#include <map>
#include <string>

#include "game/ui/Fader.h"
#include "game/ui/UIManager.h"

namespace game {

/// A screen of the UI.
class BaseScreen : public Fader {
 public:
  /// Called once when the UI manager registers the screen; hides it.
  virtual void Init();
  /// The same as Show(); the data has no meaning yet.
  virtual void Show(const std::map<std::string, std::string>& optionalData);
  /// Centres the screen, activates it and fades it in.
  virtual void Show();
  /// Deactivates at once, or fades out and then deactivates.
  virtual void Hide(bool immediate);
  /// A hook for screens that pick tools; nothing uses it.
  virtual void OnSelectTool(fw::SceneObject& tool);

  UIManager::Screen Screen() const { return screen; }

  void Fields(fw::FieldVisitor& v) override;

 protected:
  UIManager::Screen screen = UIManager::Screen::MENU_PANEL;
};

}  // namespace game
