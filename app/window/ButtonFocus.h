#pragma once
// Pressing the UI's buttons from the keyboard: Tab (Shift+Tab back) moves a focus over the
// buttons that can be pressed now, in reading order, and Enter or Space presses the focused
// one with a click of the pointer at its centre, the same path as a mouse click. Enter with no
// focus shows the focus on the first button, or taps the middle of the screen where there are
// none (the menu starts on a tap).

#include <vector>

#include "app/window/SdlInput.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace app {

/// The keyboard's choice of button.
class ButtonFocus {
 public:
  /// Moves the focus to the next (or previous) pressable button.
  void Step(const fw::Scene& scene, bool backwards);
  /// Presses the focused button, or focuses the first, or taps the screen's middle.
  void Press(const fw::Scene& scene, SdlInput& input, int width, int height);
  /// The focused button while it can still be pressed, else nullptr (and the focus is gone).
  const fw::Selectable* focused();

 private:
  void Collect(const fw::Scene& scene);
  static bool Pressable(const fw::Button& button);

  fw::Handle<fw::Button> focused_;
  std::vector<fw::Button*> buttons_;
};

}  // namespace app
