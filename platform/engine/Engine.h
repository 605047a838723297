#pragma once
// The engine: the live scene and every service it runs on, driven one frame at a time. The
// application (a window, a headless autopilot, a test) calls RunFrame once per frame with the
// real time the frame took; the engine never sleeps and never owns a loop, so a browser can
// call it once per animation frame.

#include <memory>
#include <string>

#include "platform/assets/ProjectSettings.h"
#include "platform/scene/SceneContext.h"
#include "platform/time/Clock.h"
#include "platform/time/RoutineScheduler.h"

namespace fw {

class Scene;
class AssetLibrary;
class TypeRegistry;
class Storage;
class Analytics;
class Input;
class PhysicsWorld;
class TweenSystem;
class UiSystem;

/// Draws a frame; the app plugs its renderer in, headless runs leave it out.
class FrameRenderer {
 public:
  virtual ~FrameRenderer() = default;
  virtual void Render(class Engine& engine) = 0;
};

/// How an engine is set up.
struct EngineOptions {
  ProjectSettings settings = ProjectSettings::Defaults();
  /// The folder of scenes, templates and data assets; empty when everything is built in code.
  std::string assetsFolder;
  /// The persistent data folder; empty for the user's default one.
  std::string dataFolder;
};

/// One running game. At most one engine exists at a time. Its scenes reach its services through
/// their context; only the shortcut layer above (Time, Physics, the scene queries) reaches the
/// engine itself through Engine::Current().
class Engine {
 public:
  explicit Engine(EngineOptions options = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// The engine that exists now; asserts there is one. For the shortcut layer only.
  static Engine& Current();

  /// Runs one frame that took `realSeconds` of real time, in this order:
  ///  1 input, 2 physics steps (FixedUpdate, world step, contacts, routines waiting for a step),
  ///  3 Start, 4 Update, 5 routines waiting for a frame or seconds, 6 tweens, 7 LateUpdate,
  ///  8 render, 9 routines waiting for the end of the frame, 10 deferred destruction, then a
  ///  requested scene load. Returns false once a fatal error (a scene that failed to load)
  ///  has stopped the game; fatalError() says why. A length that is not a finite,
  ///  non-negative number counts as 0 (and is logged the first time).
  bool RunFrame(double realSeconds);
  /// Runs `frames` frames of `realSeconds` each; stops early on a fatal error.
  bool RunFrames(int frames, double realSeconds);

  /// Replaces the scene at the end of this frame with the scene file of that name.
  void LoadScene(std::string name);
  /// Builds the scene file now and replaces the scene with it; false (and the old scene
  /// untouched) when the file is bad. Called inside a frame (from a hook, a callback or a
  /// routine) the replacement waits for the end of the frame, like LoadScene, so the frame
  /// finishes on the scene it walks. The last request of a frame wins.
  bool LoadSceneNow(const std::string& name, std::string* error = nullptr);
  /// Replaces the scene with one built in code (dormant, made live here); inside a frame, at
  /// its end, like LoadSceneNow.
  void ReplaceScene(std::unique_ptr<Scene> scene);
  /// A new, empty, dormant scene of this engine, to fill in code and hand to ReplaceScene.
  std::unique_ptr<Scene> NewScene(std::string name);
  const std::string& fatalError() const { return fatalError_; }

  Scene& scene() { return *scene_; }
  Clock& clock() { return clock_; }
  RoutineScheduler& routines() { return routines_; }
  /// What every scene of this engine reaches its services through.
  SceneContext& context() { return context_; }
  const ProjectSettings& settings() const { return settings_; }
  ProjectSettings& settings() { return settings_; }
  TypeRegistry& types() { return *types_; }
  AssetLibrary& assets() { return *assets_; }
  Storage& storage() { return *storage_; }
  Analytics& analytics() { return *analytics_; }
  Input& input() { return *input_; }
  PhysicsWorld& physics() { return *physics_; }
  TweenSystem& tweens() { return *tweens_; }
  UiSystem& ui() { return *ui_; }
  void SetRenderer(FrameRenderer* renderer) { renderer_ = renderer; }

 private:
  void LoadPendingScene();
  /// `realSeconds`, or 0 when it is not a finite, non-negative number.
  double FrameLength(double realSeconds);

  ProjectSettings settings_;
  Clock clock_;
  RoutineScheduler routines_;
  SceneContext context_;
  std::unique_ptr<TypeRegistry> types_;
  std::unique_ptr<AssetLibrary> assets_;
  std::unique_ptr<Storage> storage_;
  std::unique_ptr<Analytics> analytics_;
  std::unique_ptr<Input> input_;
  std::unique_ptr<PhysicsWorld> physics_;
  std::unique_ptr<TweenSystem> tweens_;
  std::unique_ptr<UiSystem> ui_;
  std::unique_ptr<Scene> scene_;
  FrameRenderer* renderer_ = nullptr;
  std::string pendingScene_;
  std::unique_ptr<Scene> pendingReplacement_;
  int sceneChangesDeferred_ = 0;  // > 0 inside a frame or a replacement: changes wait
  bool badFrameLengthLogged_ = false;
  std::string fatalError_;
};

}  // namespace fw
