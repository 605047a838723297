/*
 * Builds the services, shares them through one context and drives the live scene frame by frame.
 * RunFrame takes input, runs the fixed physics steps, then updates, routines, tweens, late updates
 * and rendering, and finally destroys what was queued and swaps scenes. A counter of deferrals
 * ties this together: while it is above zero, ReplaceScene only stores the new scene, and
 * LoadPendingScene puts it in place at the frame's end. The engine is single, and Current finds it
 * through a file-wide pointer.
 */
#include "platform/engine/Engine.h"

#include <cmath>

#include "platform/analytics/Analytics.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/assets/TypeRegistry.h"
#include "platform/core/Assert.h"
#include "platform/engine/PlatformTypes.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/FreeGuard.h"
#include "platform/scene/Scene.h"
#include "platform/storage/Storage.h"
#include "platform/text/FloatText.h"
#include "platform/tween/TweenSystem.h"
#include "platform/ui/UiSystem.h"

namespace fw {
namespace {
Engine* current = nullptr;
}

// The order of construction matters: the platform types are registered before the asset library
// receives the registry, and storage exists before analytics takes its event file path from it.
// The first scene goes live only after all services are provided to the context.
Engine::Engine(EngineOptions options)
    : settings_(std::move(options.settings)),
      clock_(settings_.time),
      routines_(clock_),
      context_(clock_, routines_),
      types_(std::make_unique<TypeRegistry>()) {
  FW_ASSERT(current == nullptr, "only one engine may exist at a time");
  current = this;
  RegisterPlatformTypes(*types_);
  assets_ = std::make_unique<AssetLibrary>(options.assetsFolder, *types_, settings_, &context_);
  storage_ = std::make_unique<Storage>(options.dataFolder.empty() ? Storage::DefaultDataFolder()
                                                                  : options.dataFolder);
  analytics_ = std::make_unique<Analytics>();
  analytics_->SetEventFile(storage_->persistentDataPath() + "/analytics.jsonl");
  input_ = std::make_unique<Input>();
  physics_ = std::make_unique<PhysicsWorld>(settings_);
  tweens_ = std::make_unique<TweenSystem>(clock_);
  ui_ = std::make_unique<UiSystem>();

  context_.Provide(settings_);
  context_.Provide(*types_);
  context_.Provide(*assets_);
  context_.Provide(*storage_);
  context_.Provide(*analytics_);
  context_.Provide(*input_);
  context_.Provide(*physics_);
  context_.Provide(*tweens_);
  context_.Provide(*ui_);

  scene_ = NewScene("Untitled");
  scene_->GoLive();
}

Engine::~Engine() {
  // Hooks of the last scene still reach the services, so the scene goes first. What they ask
  // to load meanwhile is never served.
  ++sceneChangesDeferred_;
  scene_->Unload();
  scene_.reset();
  routines_.StopAll();
  // Cleared last, so hooks that run during the unload can still call Engine::Current.
  current = nullptr;
}

Engine& Engine::Current() {
  FW_ASSERT(current != nullptr, "no engine exists");
  return *current;
}

bool Engine::RunFrame(double realSeconds) {
  // A queued scene that could not be built is fatal: the frame that hit it returns false, and
  // later calls return here without running anything.
  if (!fatalError_.empty()) return false;
  clock_.BeginFrame(FrameLength(realSeconds));
  // The scene stays put until the frame's end, and destroyed things keep their memory until
  // the deferred destruction: every phase below may destroy what it is walking.
  ++sceneChangesDeferred_;
  {
    FreeGuard guard(*scene_);
    input_->BeginFrame();
    ui_->ProcessInput(*input_, *scene_);

    while (clock_.BeginFixedStep()) {
      // What was made since the last step starts before its first physics callback and contact.
      scene_->RunStart();
      scene_->RunFixedUpdate();
      physics_->Simulate(clock_.fixedDeltaTime());
      scene_->RunStart();
      physics_->DeliverContacts();
      routines_.ResumeAfterPhysicsStep();
      clock_.EndFixedStep();
    }

    scene_->RunStart();
    scene_->RunUpdate();
    routines_.ResumeFrame();
    // Tweens move before the late updates and rendering, so both see this frame's values.
    tweens_->Update(clock_.deltaTime(), clock_.unscaledDeltaTime());
    scene_->RunLateUpdate();
    // The renderer is optional; without one the frame runs the same phases and draws nothing.
    if (renderer_) renderer_->Render(*this);
    routines_.ResumeEndOfFrame();
  }
  // The queue belongs to the scene that just ran, so it is worked off before that scene can be
  // replaced.
  scene_->RunDestroyQueue(clock_.timeAsDouble());
  LoadPendingScene();
  --sceneChangesDeferred_;
  return fatalError_.empty();
}

// Turns NaN, infinite and negative lengths into 0 s before they reach the clock. Only the first is
// logged, as a caller may repeat the mistake each frame.
double Engine::FrameLength(double realSeconds) {
  if (std::isfinite(realSeconds) && realSeconds >= 0) return realSeconds;
  if (!badFrameLengthLogged_) {
    badFrameLengthLogged_ = true;
    LogError("ENGINE: a frame length of " + text::ShortestDouble(realSeconds) +
             " s is not a finite, non-negative number; such frames count as 0 s");
  }
  return 0.0;
}

bool Engine::RunFrames(int frames, double realSeconds) {
  for (int i = 0; i < frames; ++i) {
    if (!RunFrame(realSeconds)) return false;
  }
  return true;
}

// Only records the name; the build happens at the end of a frame. The latest request wins, so a
// replacement scene already waiting is dropped here, just as ReplaceScene clears a waiting name.
void Engine::LoadScene(std::string name) {
  pendingScene_ = std::move(name);
  pendingReplacement_.reset();
}

// Builds the scene at once, and a failure leaves the current scene in place and is not fatal.
// During a frame, true means the scene is built and queued, not yet live.
bool Engine::LoadSceneNow(const std::string& name, std::string* error) {
  std::string problem;
  std::unique_ptr<Scene> loaded = assets_->BuildScene(name, &problem);
  if (!loaded) {
    LogError("SCENE: " + problem);
    if (error) *error = problem;
    return false;
  }
  ReplaceScene(std::move(loaded));
  return true;
}

std::unique_ptr<Scene> Engine::NewScene(std::string name) {
  return std::make_unique<Scene>(std::move(name), &context_);
}

void Engine::ReplaceScene(std::unique_ptr<Scene> scene) {
  FW_ASSERT(scene && !scene->live(), "a replacement scene arrives dormant");
  if (sceneChangesDeferred_ > 0) {
    pendingReplacement_ = std::move(scene);
    pendingScene_.clear();
    return;
  }
  // Requests made by the hooks of the scenes going and coming wait for the next frame's end.
  ++sceneChangesDeferred_;
  scene_->Unload();
  // Tweens are killed after the old scene's unload hooks, which may start some, and before the new
  // scene goes live, so those it starts survive.
  tweens_->KillAll();
  scene_ = std::move(scene);
  scene_->GoLive();
  --sceneChangesDeferred_;
}

void Engine::LoadPendingScene() {
  // Both requests are taken out before the swap, so one made by a hook during it is kept for the
  // next frame's end.
  std::unique_ptr<Scene> replacement = std::move(pendingReplacement_);
  const std::string name = std::exchange(pendingScene_, {});
  if (!replacement && !name.empty()) {
    std::string problem;
    replacement = assets_->BuildScene(name, &problem);
    if (!replacement) {
      LogError("SCENE: " + problem);
      fatalError_ = problem;
      return;
    }
  }
  if (!replacement) return;
  // RunFrame holds the counter at 1 here, and ReplaceScene would merely queue the scene again.
  // Lowering it to 0 lets the swap happen, and raising it afterwards balances RunFrame's own
  // decrement.
  --sceneChangesDeferred_;
  ReplaceScene(std::move(replacement));
  ++sceneChangesDeferred_;
}

}  // namespace fw
