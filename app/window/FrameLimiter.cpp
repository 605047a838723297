/*
 * Measures each frame from the end of the previous wait, so the caller's own work counts towards
 * the frame and only the remainder is waited out.
 */
#include "app/window/FrameLimiter.h"

#include <SDL_timer.h>

namespace app {

FrameLimiter::FrameLimiter()
    : last_(SDL_GetPerformanceCounter()),
      ticksPerSecond_(static_cast<double>(SDL_GetPerformanceFrequency())) {}

double FrameLimiter::Wait(int framesPerSecond) {
  if (framesPerSecond > 0) {
    const double frame = 1.0 / framesPerSecond;
    for (;;) {
      const double spent =
          static_cast<double>(SDL_GetPerformanceCounter() - last_) / ticksPerSecond_;
      if (spent >= frame) break;
      // Sleep most of the rest, then spin the last millisecond for an even pace.
      const double left = frame - spent;
      // With 16.7 ms left this sleeps 15 ms; at 2 ms or less the loop spins, since SDL_Delay may
      // oversleep.
      if (left > 0.002) SDL_Delay(static_cast<Uint32>((left - 0.001) * 1000.0));
    }
  }
  const uint64_t now = SDL_GetPerformanceCounter();
  const double seconds = static_cast<double>(now - last_) / ticksPerSecond_;
  last_ = now;
  return seconds;
}

void FrameLimiter::Restart() {
  last_ = SDL_GetPerformanceCounter();
}

}  // namespace app
