#pragma once
// The window's input source: SDL's mouse, touch-screen, wheel and key events as engine input
// events, in screen pixels with the origin at the bottom-left. Mouse events that SDL makes up
// from touches are dropped (the engine lets the first finger drive the pointer itself), and key
// repeats are not events. While the game is paused nothing reaches the engine; on resume
// everything that was held before the pause is let go, so no key or finger stays stuck.

#include <SDL_events.h>

#include <array>
#include <vector>

#include "platform/input.h"

namespace app {

/// Input events from the window, queued until the engine's next poll.
class SdlInput final : public fw::InputSource {
 public:
  /// A finger id the app keeps for the input it makes up itself (the keyboard's stick).
  static constexpr int kAppFinger = 1 << 20;

  /// How window points map to screen pixels.
  void SetViewport(fw::Vector2 pixelsPerPoint, int pixelHeight);
  /// Queues the engine events of one SDL event; other events are ignored.
  void Handle(const SDL_Event& event);
  /// Queues an event the app makes itself, as if the platform had reported it.
  void Queue(const fw::InputEvent& event);
  /// Stops or resumes delivery; resuming lets go of everything held.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  /// Whether `key` is held, as the engine was told.
  bool held(fw::KeyCode key) const { return keys_[static_cast<size_t>(key)]; }

  void Poll(std::vector<fw::InputEvent>& events) override;

 private:
  struct Finger {
    SDL_FingerID sdl;
    int id;
    fw::Vector2 position;
  };
  fw::Vector2 FromWindow(int x, int y) const;
  int FingerId(SDL_FingerID sdl);
  void ReleaseAll();

  std::vector<fw::InputEvent> queue_;
  fw::Vector2 pixelsPerPoint_{1, 1};
  int pixelHeight_ = 0;
  fw::Vector2 pointer_;
  std::array<bool, fw::Input::kMouseButtonCount> buttons_{};
  std::array<bool, fw::kKeyCodeCount> keys_{};
  std::vector<Finger> fingers_;  // down, as the engine was told
  int nextFinger_ = 0;
  bool paused_ = false;
};

}  // namespace app
