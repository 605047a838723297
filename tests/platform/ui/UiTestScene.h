#pragma once
// Small canvases built in code, on a fixed screen, driven by a scripted pointer through frames.

#include <gtest/gtest.h>

#include <string>

#include "platform/input.h"
#include "platform/ui.h"
#include "tests/platform/assets/AssetFolder.h"
#include "tests/support/TestEngine.h"

namespace fw::test {

/// Sets the process-wide screen size for one test and puts the old one back.
class ScreenSizeScope {
 public:
  ScreenSizeScope(int width, int height)
      : oldWidth_(Screen::width()), oldHeight_(Screen::height()) {
    Screen::SetSize(width, height);
  }
  ~ScreenSizeScope() { Screen::SetSize(oldWidth_, oldHeight_); }
  ScreenSizeScope(const ScreenSizeScope&) = delete;
  ScreenSizeScope& operator=(const ScreenSizeScope&) = delete;

 private:
  int oldWidth_;
  int oldHeight_;
};

/// Where a rect node sits in its parent.
struct RectLayout {
  Vector2 anchorMin{0.5f, 0.5f};
  Vector2 anchorMax{0.5f, 0.5f};
  Vector2 pivot{0.5f, 0.5f};
  Vector2 anchoredPosition;
  Vector2 sizeDelta{100.0f, 100.0f};
};

/// A centred element of `size` at `offset` from the parent's centre.
inline RectLayout Centered(Vector2 size, Vector2 offset = {}) {
  return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size};
}

/// An element stretched over its whole parent.
inline RectLayout FullStretch() {
  return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}};
}

/// A 540 x 960 screen (half the 1080 x 1920 reference: scale 0.5), an engine reading its assets
/// from a folder the test may write, and a scripted pointer.
class UiTest : public ::testing::Test {
 protected:
  UiTest() { engine->input().SetSource(&pointer); }

  Scene& scene() { return engine.scene(); }

  /// A canvas on a new root object.
  Canvas& MakeCanvas(const std::string& name = "Canvas", int32_t sortOrder = 0) {
    SceneObject& o = scene().CreateObject(name);
    o.SetLayer(5);
    Canvas& canvas = o.AddComponent<Canvas>();
    canvas.sortOrder = sortOrder;
    return canvas;
  }

  /// A rect node on a new object under `parent`.
  RectNode& MakeRect(Component& parent, const std::string& name, const RectLayout& layout) {
    SceneObject& o = scene().CreateObject(name, &parent.node());
    o.SetLayer(5);
    RectNode& r = o.AddComponent<RectNode>();
    r.SetAnchors(layout.anchorMin, layout.anchorMax);
    r.SetPivot(layout.pivot);
    r.SetSizeDelta(layout.sizeDelta);
    r.SetAnchoredPosition(layout.anchoredPosition);
    return r;
  }

  /// A raycast-target image on a new object under `parent`.
  Image& MakeImage(Component& parent, const std::string& name, const RectLayout& layout) {
    return MakeRect(parent, name, layout).object().AddComponent<Image>();
  }

  /// Presses at `at`, runs a frame, releases at `releaseAt`, runs a frame.
  void PressAndRelease(Vector2 at, Vector2 releaseAt) {
    pointer.PressPointer(at);
    engine.Step();
    pointer.ReleasePointer(releaseAt);
    engine.Step();
  }

  ScreenSizeScope screen{540, 960};
  ScriptedInput pointer;
  AssetFolder files;
  TestEngine engine{files.path()};
};

}  // namespace fw::test
