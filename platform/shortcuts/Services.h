#pragma once
// The running engine's services, for game code that has no component at hand (static members,
// helpers). A component reaches the same through its scene (`scene().Service<Input>()`); code
// below the engine never calls these.

#include <string>

namespace fw {

class Analytics;
class Camera;
class Input;
class Scene;
class Storage;
class UiSystem;

/// The running engine's live scene.
Scene& CurrentScene();
/// This frame's input of the running engine.
Input& CurrentInput();
/// The running engine's event system.
UiSystem& CurrentUi();
/// The main camera of the running scene (see Camera::MainIn), or nullptr.
Camera* MainCamera();
/// The running engine's persistent storage.
Storage& CurrentStorage();
/// The running engine's analytics service.
Analytics& CurrentAnalytics();
/// Replaces the running scene with the scene file `name` at the end of this frame.
void LoadScene(std::string name);

}  // namespace fw
