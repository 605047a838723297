#pragma once
// The engine's renderer for the window and for screenshots: each frame it collects the scene's
// rendering model and draws the world from the main camera, the world-space UI, the screen
// canvases and the app's overlays (pause, developer statistics). It draws into the current GL
// context's default framebuffer at the screen size; presenting is the window's job.

#include <memory>
#include <string>
#include <vector>

#include "app/render/CanvasDrawer.h"
#include "app/render/RenderStats.h"
#include "app/render/SceneRenderer.h"
#include "app/render/WorldUiRoots.h"
#include "platform/engine.h"
#include "platform/render.h"

namespace app {

/// What the app draws over the game.
struct RenderOverlay {
  bool paused = false;      ///< Dims the frame under "PAUSED".
  bool statistics = false;  ///< Frame time, draw calls, objects and bodies.
  bool colliders = false;   ///< Every collider as a wireframe.
  double frameSeconds = 0;  ///< The real time of the last frame, for the statistics.
  const fw::Selectable* focused = nullptr;  ///< The keyboard's button.
};

/// Draws the engine's scene with OpenGL.
class GameRenderer final : public fw::FrameRenderer {
 public:
  /// Sprites come from `<assetsFolder>/sprites`, material textures from `<assetsFolder>/textures`.
  explicit GameRenderer(const std::string& assetsFolder);
  ~GameRenderer() override;

  /// Builds programs, buffers and the font in the current context; false and why on failure.
  bool Init(std::string* error);
  /// Draws one frame of `engine`'s scene (also callable outside a frame, as while paused).
  void Render(fw::Engine& engine) override;

  RenderOverlay& overlay() { return overlay_; }
  /// The counters of the last frame drawn.
  const RenderStats& stats() const { return lastStats_; }

 private:
  void DrawWorldUi(const fw::Scene& scene, const UiHighlights& highlights);
  void DrawScreenUi(fw::Engine& engine, const UiHighlights& highlights, int width, int height);
  void AddOverlay(fw::Engine& engine, int width, int height);

  SceneRenderer scene_;
  CanvasDrawer canvas_;
  WorldUiRoots worldUi_;
  fw::RenderFrame frame_;
  std::vector<fw::DebugShape> colliders_;
  struct DepthSorted {
    float depth;
    const fw::Node* root;
  };
  std::vector<DepthSorted> sortedUi_;
  RenderOverlay overlay_;
  RenderStats stats_;      // the frame being drawn
  RenderStats lastStats_;  // the frame before, complete, for the statistics
};

}  // namespace app
