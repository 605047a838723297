#pragma once
// The size of the screen (the window, or the headless target) in pixels.

namespace fw {

/// Screen size for cameras, the UI canvas and input. The app sets it from the window.
class Screen {
 public:
  static int width() { return State().width; }
  static int height() { return State().height; }
  /// Pixels per inch; 160 when unknown.
  static float dpi() { return State().dpi; }
  static void SetSize(int width, int height) {
    State().width = width;
    State().height = height;
  }
  static void SetDpi(float dpi) { State().dpi = dpi; }

 private:
  struct Values {
    int width = 1280;
    int height = 720;
    float dpi = 160.0f;
  };
  static Values& State() {
    static Values values;
    return values;
  }
};

}  // namespace fw
