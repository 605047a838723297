/*
 * Draws a frame in layers: the world, the UI hung in it, then the screen canvases with the app's
 * overlay on top. Render collects the scene into frame_ first, and the later steps read the camera
 * from there. Both UI passes refill the one batch owned by canvas_, so each clears it before
 * adding quads. Counters build up in stats_ and are copied to lastStats_ at the end. Init must
 * succeed before Render.
 */
#include "app/render/GameRenderer.h"

#include <algorithm>
#include <cstdio>

#include "app/render/ViewSetup.h"
#include "platform/input.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/ui.h"

namespace app {

// An empty folder stays empty; appending would turn it into "/textures" at the root of the file
// system.
GameRenderer::GameRenderer(const std::string& assetsFolder)
    : scene_(assetsFolder.empty() ? std::string() : assetsFolder + "/textures"),
      canvas_(assetsFolder.empty() ? std::string() : assetsFolder + "/sprites") {}

GameRenderer::~GameRenderer() = default;

bool GameRenderer::Init(std::string* error) {
  return scene_.Init(error) && canvas_.Init(error);
}

void GameRenderer::Render(fw::Engine& engine) {
  // At least one pixel, so a window of zero size cannot make the projection divide by zero.
  const int width = std::max(1, fw::Screen::width());
  const int height = std::max(1, fw::Screen::height());
  stats_ = {};
  fw::RenderModel::Collect(engine.scene(), frame_);
  const std::vector<fw::DebugShape>* colliders = nullptr;
  if (overlay_.colliders) {
    colliders_ = engine.physics().DebugShapes();
    colliders = &colliders_;
  }
  scene_.Draw(frame_, colliders, engine.clock().time(), width, height, stats_);

  UiHighlights highlights;
  highlights.pressed = engine.ui().pressedControl();
  highlights.focused = overlay_.focused;
  gl::Enable(GL_BLEND);
  // Alpha has its own factors so that an opaque target stays opaque: a half-transparent quad gives
  // 0.5 + 1 * 0.5 = 1, where GL_SRC_ALPHA would give 0.75.
  gl::BlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Without a view there is nothing to place world UI with, and DrawWorldUi dereferences it; the
  // screen UI is drawn regardless.
  if (frame_.view) DrawWorldUi(engine.scene(), highlights);
  DrawScreenUi(engine, highlights, width, height);
  gl::Disable(GL_BLEND);
  lastStats_ = stats_;
}

void GameRenderer::DrawWorldUi(const fw::Scene& scene, const UiHighlights& highlights) {
  const ViewSetup view = ViewSetup::Of(*frame_.view);
  sortedUi_.clear();
  for (const fw::Node* root : worldUi_.Find(scene)) {
    sortedUi_.push_back({view.Depth(root->position()), root});
  }
  if (sortedUi_.empty()) return;
  // Farthest first, so that nearer labels blend over those behind them.
  std::sort(sortedUi_.begin(), sortedUi_.end(),
            [](const DepthSorted& a, const DepthSorted& b) { return a.depth > b.depth; });
  UiBatch& batch = canvas_.batch();
  batch.Clear();
  for (const DepthSorted& item : sortedUi_) canvas_.AddTree(*item.root, highlights);
  // Hills hide labels behind them; labels do not hide each other.
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthMask(GL_FALSE);
  stats_.uiQuads += batch.quadCount();
  stats_.drawCalls += batch.Draw(view.viewProjection);
  // The mask also governs glClear, so leaving it off would keep the next frame from clearing its
  // depth.
  gl::DepthMask(GL_TRUE);
}

void GameRenderer::DrawScreenUi(fw::Engine& engine, const UiHighlights& highlights, int width,
                                int height) {
  UiBatch& batch = canvas_.batch();
  batch.Clear();
  for (const fw::Canvas* canvas : fw::Canvas::InDrawOrder(engine.scene())) {
    canvas_.AddTree(canvas->node(), highlights);
  }
  // Added after the canvases, so the overlay's quads follow theirs in the batch.
  AddOverlay(engine, width, height);
  gl::Disable(GL_DEPTH_TEST);
  stats_.uiQuads += batch.quadCount();
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  // Screen pixels, origin bottom-left, as the canvas lays them out.
  stats_.drawCalls += batch.Draw(fw::Matrix4x4::Orthographic(0, w, 0, h, -10000, 10000));
}

void GameRenderer::AddOverlay(fw::Engine& engine, int width, int height) {
  const auto w = static_cast<float>(width), h = static_cast<float>(height);
  const fw::Matrix4x4 identity;
  // Taken from the shorter side: 1080 by 1920 and 1920 by 1080 both give 2, making 18-unit text 36
  // pixels high.
  const float unit = std::min(w, h) / 540.0f;  // overlay sizes are for a 540-pixel-wide window
  if (overlay_.statistics) {
    char line[256];
    // Draw counts come from the last finished frame, as this one's are still incomplete. Text
    // beyond the buffer is cut off, not overrun.
    std::snprintf(line, sizeof(line),
                  "%.2f ms  %zu draw calls\n%zu objects  %zu bodies\n%zu meshes  %zu particles",
                  overlay_.frameSeconds * 1000.0, lastStats_.drawCalls,
                  engine.scene().objectCount(), engine.physics().bodyCount(),
                  lastStats_.meshInstances, lastStats_.particles);
    const float size = 18 * unit;
    // y grows upwards, so the box hangs from the top: with h 960 and unit 1 it is 59.4 high and
    // starts at 892.6. The 3.3 line heights hold three lines.
    const fw::Rect box(8 * unit, h - 8 * unit - 3.3f * size, 300 * unit, 3.3f * size);
    canvas_.AddRect(box, 6 * unit, fw::Color(0, 0, 0, 0.45f), identity);
    canvas_.AddText(line, size, fw::Rect(box.x + 8 * unit, box.y, box.width, box.height - 4 * unit),
                    fw::TextAlignment::kUpperLeft, fw::Color(0.85f, 1, 0.85f, 1), identity);
  }
  if (overlay_.paused) {
    // The dimming goes in before the two texts and after the statistics, which it therefore
    // darkens too.
    canvas_.AddRect(fw::Rect(0, 0, w, h), 0, fw::Color(0.02f, 0.04f, 0.08f, 0.55f), identity);
    // With h 960 and unit 1 the title fills 480 to 570 and the hint below it 430 to 470.
    canvas_.AddText("PAUSED", 72 * unit, fw::Rect(0, h * 0.5f, w, 90 * unit),
                    fw::TextAlignment::kMiddleCenter, fw::Color::White(), identity);
    canvas_.AddText("Esc or tap to resume", 24 * unit,
                    fw::Rect(0, h * 0.5f - 50 * unit, w, 40 * unit),
                    fw::TextAlignment::kMiddleCenter, fw::Color(0.85f, 0.9f, 1, 1), identity);
  }
}

}  // namespace app
