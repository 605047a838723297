/*
 * Turns SDL events into engine input events and queues them until the engine polls. Handle
 * translates, and what it or the app reports goes through Queue, which also records the buttons,
 * keys and fingers the engine was told are down. That record filters out repeated states and tells
 * ReleaseAll what to let go of when a pause ends. During a pause Queue drops events, so the record
 * stays as it was when the pause began.
 */
#include "app/window/SdlInput.h"

#include <SDL_touch.h>

#include <algorithm>

#include "app/window/KeyMap.h"

namespace app {
namespace {

// SDL numbers the middle button before the right one, the engine after it, so the number cannot be
// passed on as it is. Other buttons give -1, which Handle drops.
int EngineButton(Uint8 sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_LEFT:
      return 0;
    case SDL_BUTTON_RIGHT:
      return 1;
    case SDL_BUTTON_MIDDLE:
      return 2;
    default:
      return -1;
  }
}

}  // namespace

void SdlInput::SetViewport(fw::Vector2 pixelsPerPoint, int pixelHeight) {
  pixelsPerPoint_ = pixelsPerPoint;
  pixelHeight_ = pixelHeight;
}

// Scales points to pixels, then flips y, which runs down in SDL and up in the engine. With 2
// pixels per point and a height of 1200, the point (100, 50) becomes (200, 1100).
fw::Vector2 SdlInput::FromWindow(int x, int y) const {
  return {static_cast<float>(x) * pixelsPerPoint_.x,
          static_cast<float>(pixelHeight_) - static_cast<float>(y) * pixelsPerPoint_.y};
}

// -1 means the engine was not told of this finger, for example because it went down during a
// pause; Handle then ignores its motion and its lift.
int SdlInput::FingerId(SDL_FingerID sdl) {
  for (const Finger& f : fingers_) {
    if (f.sdl == sdl) return f.id;
  }
  return -1;
}

void SdlInput::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) return;
      Queue(fw::PointerMoveEvent{FromWindow(e.motion.x, e.motion.y)});
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int button = EngineButton(e.button.button);
      if (e.button.which == SDL_TOUCH_MOUSEID || button < 0) return;
      Queue(fw::PointerButtonEvent{button, e.type == SDL_MOUSEBUTTONDOWN,
                                   FromWindow(e.button.x, e.button.y)});
      return;
    }
    case SDL_MOUSEWHEEL: {
      // A flipped wheel, as with natural scrolling, reports the opposite sign; this undoes it.
      const float flip = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
      Queue(fw::ScrollEvent{e.wheel.preciseY * flip});
      return;
    }
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP: {
      // A trackpad's fingers move the mouse; only a screen's own are touches.
      if (SDL_GetTouchDeviceType(e.tfinger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
      // Normalised to the window; y runs down.
      int w = 0, h = 0;
      if (SDL_Window* window = SDL_GetWindowFromID(e.tfinger.windowID)) {
        SDL_GetWindowSize(window, &w, &h);
      }
      const fw::Vector2 position =
          FromWindow(static_cast<int>(e.tfinger.x * static_cast<float>(w)),
                     static_cast<int>(e.tfinger.y * static_cast<float>(h)));
      int id = FingerId(e.tfinger.fingerId);
      if (e.type == SDL_FINGERDOWN) {
        if (id >= 0) return;
        // Wraps below kAppFinger, so a real finger does not get the id of the made-up one: after
        // 1048575 comes 0.
        id = nextFinger_++ % SdlInput::kAppFinger;
        if (paused_) return;
        // Recorded before Queue is called, which then finds the id and adds no entry of its own.
        // Queue's entry would carry -1 instead of SDL's id, and FingerId could not match later
        // motion to it.
        fingers_.push_back({e.tfinger.fingerId, id, position});
        Queue(fw::TouchEvent{id, fw::TouchPhase::kBegan, position});
      } else if (id >= 0) {
        Queue(fw::TouchEvent{
            id, e.type == SDL_FINGERUP ? fw::TouchPhase::kEnded : fw::TouchPhase::kMoved,
            position});
      }
      return;
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      if (e.key.repeat) return;
      const auto key = KeyFromScancode(e.key.keysym.scancode);
      if (!key) return;
      Queue(fw::KeyEvent{*key, e.type == SDL_KEYDOWN});
      return;
    }
    default:
      return;
  }
}

void SdlInput::Queue(const fw::InputEvent& event) {
  if (paused_) return;
  // What the engine is told is held, so a pause can let go of exactly that.
  if (const auto* b = std::get_if<fw::PointerButtonEvent>(&event)) {
    if (b->button >= 0 && b->button < fw::Input::kMouseButtonCount) {
      // Drops a state the engine already has, such as the real release of a button that ReleaseAll
      // let go of on resume.
      if (buttons_[static_cast<size_t>(b->button)] == b->down) return;
      buttons_[static_cast<size_t>(b->button)] = b->down;
    }
    pointer_ = b->position;
  } else if (const auto* m = std::get_if<fw::PointerMoveEvent>(&event)) {
    pointer_ = m->position;
  } else if (const auto* k = std::get_if<fw::KeyEvent>(&event)) {
    // As for buttons. It also absorbs the second release when two physical keys share one engine
    // code.
    if (keys_[static_cast<size_t>(k->key)] == k->down) return;
    keys_[static_cast<size_t>(k->key)] = k->down;
  } else if (const auto* t = std::get_if<fw::TouchEvent>(&event)) {
    auto found = std::find_if(fingers_.begin(), fingers_.end(),
                              [&](const Finger& f) { return f.id == t->fingerId; });
    if (t->phase == fw::TouchPhase::kBegan && found == fingers_.end()) {
      fingers_.push_back({-1, t->fingerId, t->position});  // one the app made up
    } else if (found != fingers_.end()) {
      found->position = t->position;
      if (t->phase == fw::TouchPhase::kEnded || t->phase == fw::TouchPhase::kCanceled) {
        fingers_.erase(found);
      }
    }
  }
  queue_.push_back(event);
}

// Works through Queue so that the record is cleared along with the events sent. It must run with
// paused_ already false: otherwise Queue would return early, no finger would be erased and the
// last loop would not end.
void SdlInput::ReleaseAll() {
  for (size_t b = 0; b < buttons_.size(); ++b) {
    if (buttons_[b]) Queue(fw::PointerButtonEvent{static_cast<int>(b), false, pointer_});
  }
  for (size_t k = 0; k < keys_.size(); ++k) {
    if (keys_[k]) Queue(fw::KeyEvent{static_cast<fw::KeyCode>(k), false});
  }
  while (!fingers_.empty()) {
    const Finger f = fingers_.back();
    Queue(fw::TouchEvent{f.id, fw::TouchPhase::kCanceled, f.position});
  }
}

void SdlInput::SetPaused(bool paused) {
  // A repeated call changes nothing, as when a window loses focus and is then minimised. Without
  // this, a call with false while playing would let go of keys the player is holding.
  if (paused == paused_) return;
  if (!paused) {
    paused_ = false;
    ReleaseAll();
    return;
  }
  // Events not yet polled happened before the pause; they still count.
  paused_ = true;
}

// Appends in the order of arrival and empties the queue, so an event is delivered once. Events
// queued before a pause can still be fetched during it.
void SdlInput::Poll(std::vector<fw::InputEvent>& events) {
  events.insert(events.end(), queue_.begin(), queue_.end());
  queue_.clear();
}

}  // namespace app
