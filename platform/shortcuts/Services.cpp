/*
 * Gives access to the running engine's services, looking the engine up on each call and caching
 * nothing.
 */
#include "platform/shortcuts/Services.h"

#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"

namespace fw {

Scene& CurrentScene() {
  return Engine::Current().scene();
}
Input& CurrentInput() {
  return Engine::Current().input();
}
UiSystem& CurrentUi() {
  return Engine::Current().ui();
}
// The camera is searched for in the live scene, so the result can change between calls.
Camera* MainCamera() {
  return Camera::MainIn(Engine::Current().scene());
}
Storage& CurrentStorage() {
  return Engine::Current().storage();
}
Analytics& CurrentAnalytics() {
  return Engine::Current().analytics();
}
void LoadScene(std::string name) {
  Engine::Current().LoadScene(std::move(name));
}

}  // namespace fw
