/*
 * Reads and adjusts the running engine's clock through static calls. Getters and setters all go
 * through one helper that fetches the current engine's clock each time, so no time state is kept
 * here and a setter acts on the same clock that the getters read while that engine stays current.
 */
#include "platform/shortcuts/Time.h"

#include "platform/engine/Engine.h"

namespace fw {
namespace {
Clock& C() {
  return Engine::Current().clock();
}
}  // namespace

float Time::time() {
  return C().time();
}
float Time::deltaTime() {
  return C().deltaTime();
}
float Time::unscaledTime() {
  return C().unscaledTime();
}
float Time::unscaledDeltaTime() {
  return C().unscaledDeltaTime();
}
float Time::realtimeSinceStartup() {
  return C().realtimeSinceStartup();
}
float Time::fixedDeltaTime() {
  return C().fixedDeltaTime();
}
void Time::SetFixedDeltaTime(float seconds) {
  C().SetFixedDeltaTime(seconds);
}
float Time::maximumDeltaTime() {
  return C().maximumDeltaTime();
}
void Time::SetMaximumDeltaTime(float seconds) {
  C().SetMaximumDeltaTime(seconds);
}
float Time::timeScale() {
  return C().timeScale();
}
void Time::SetTimeScale(float scale) {
  C().SetTimeScale(scale);
}
int Time::targetFrameRate() {
  return C().targetFrameRate();
}
void Time::SetTargetFrameRate(int framesPerSecond) {
  C().SetTargetFrameRate(framesPerSecond);
}
uint64_t Time::frameCount() {
  return C().frameCount();
}

}  // namespace fw
