#pragma once
// SDL's video, events and game controllers, started once for the program's life. Without a
// display (or when asked) SDL's offscreen driver gives a GL context through EGL all the same,
// which is how screenshots and tests draw on machines with no screen.

#include <memory>
#include <string>

namespace app {

/// SDL started; quits SDL when destroyed.
class SdlVideo {
 public:
  ~SdlVideo();
  SdlVideo(const SdlVideo&) = delete;
  SdlVideo& operator=(const SdlVideo&) = delete;

  /// Starts SDL, on the offscreen driver when `offscreen`; nullptr and SDL's reason on failure.
  static std::unique_ptr<SdlVideo> Start(bool offscreen, std::string* error);
  /// Whether windows appear on a real display (not the offscreen or dummy driver).
  bool hasDisplay() const { return hasDisplay_; }

 private:
  SdlVideo() = default;
  bool hasDisplay_ = false;
};

}  // namespace app
