/*
 * Rebuilds the list of pressable buttons on every step and moves the focus through it, holding the
 * chosen button in a handle between calls. Pressing queues a pointer down and up in the input
 * instead of calling the button. The focus is checked again each time it is read, so a button that
 * has become hidden or disabled loses it.
 */
#include "app/window/ButtonFocus.h"

#include <algorithm>

namespace app {
namespace {

fw::Rect ScreenRect(const fw::Button& button) {
  const auto* rect = button.object().GetComponent<fw::RectNode>();
  return rect ? rect->worldRect() : fw::Rect();
}

}  // namespace

bool ButtonFocus::Pressable(const fw::Button& button) {
  if (!button.IsInteractable() || !fw::CanvasGroup::AllowsRaycasts(button.node())) return false;
  const auto* graphic = button.object().GetComponent<fw::Graphic>();
  // A button whose graphic is almost transparent counts as hidden, so the focus skips it.
  if (!graphic || !graphic->enabled() || graphic->EffectiveColor().a < 0.05f) return false;
  const fw::Rect r = ScreenRect(button);
  return r.width > 0 && r.height > 0;
}

void ButtonFocus::Collect(const fw::Scene& scene) {
  buttons_.clear();
  for (fw::Button* b : scene.FindObjectsOfType<fw::Button>()) {
    if (Pressable(*b)) buttons_.push_back(b);
  }
  // Reading order: rows from the top, then left to right.
  std::stable_sort(buttons_.begin(), buttons_.end(), [](fw::Button* a, fw::Button* b) {
    const fw::Rect ra = ScreenRect(*a), rb = ScreenRect(*b);
    if (ra.center().y != rb.center().y) return ra.center().y > rb.center().y;
    return ra.center().x < rb.center().x;
  });
}

void ButtonFocus::Step(const fw::Scene& scene, bool backwards) {
  Collect(scene);
  if (buttons_.empty()) {
    focused_ = nullptr;
    return;
  }
  // A focused button that is gone or no longer pressable is not found, and the step then starts
  // from the first button, or from the last when going backwards.
  const auto at = std::find(buttons_.begin(), buttons_.end(), focused_.Get());
  const auto count = static_cast<std::ptrdiff_t>(buttons_.size());
  std::ptrdiff_t index = at == buttons_.end() ? (backwards ? count - 1 : 0)
                                              : (at - buttons_.begin()) + (backwards ? -1 : 1);
  // Wraps at both ends; adding count handles the negative remainder. With three buttons, -1
  // becomes 2 and 3 becomes 0.
  index = (index % count + count) % count;
  focused_ = buttons_[static_cast<size_t>(index)];
}

void ButtonFocus::Press(const fw::Scene& scene, SdlInput& input, int width, int height) {
  if (const fw::Selectable* button = focused()) {
    const fw::Vector2 centre = ScreenRect(static_cast<const fw::Button&>(*button)).center();
    input.Queue(fw::PointerButtonEvent{0, true, centre});
    input.Queue(fw::PointerButtonEvent{0, false, centre});
    return;
  }
  // Without a focus, the first press only picks a button; it takes another press to click it.
  Step(scene, false);
  if (focused_) return;
  const fw::Vector2 centre(static_cast<float>(width) * 0.5f, static_cast<float>(height) * 0.5f);
  input.Queue(fw::PointerButtonEvent{0, true, centre});
  input.Queue(fw::PointerButtonEvent{0, false, centre});
}

const fw::Selectable* ButtonFocus::focused() {
  fw::Button* button = focused_.Get();
  if (button && !Pressable(*button)) {
    focused_ = nullptr;
    return nullptr;
  }
  return button;
}

}  // namespace app
