#include "app/core/Autopilot.h"

namespace app {

void Autopilot::BeforeFrame(double seconds) {
  // Half a second on the menu, as a person would take to tap it.
  if (started_ || seconds < 0.5) return;
  const fw::Vector2 centre(static_cast<float>(fw::Screen::width()) / 2,
                           static_cast<float>(fw::Screen::height()) / 2);
  input_.PressPointer(centre);
  input_.ReleasePointer(centre);
  started_ = true;
}

}  // namespace app
