#pragma once
// Player input for one frame. At the start of every frame the engine calls BeginFrame, which
// polls the input source and applies its events in order; the queries then answer for the
// whole frame. "Went down" and "went up" hold for exactly the frame in which they happened, and
// a press and a release within one frame report both.
//
// A phone has no mouse, so a finger that touches while no other finger drives the pointer
// drives mouse button 0 and the pointer position until it is lifted; game code can read the
// pointer alone. Other fingers appear only among the touches.
//
// Named axes (GetAxis and GetAxisRaw answer the same; there is no smoothing):
//   "Horizontal"        D or Right arrow +1, A or Left arrow -1, both or neither 0
//   "Vertical"          W or Up arrow +1, S or Down arrow -1
//   "Mouse X", "Mouse Y" the pointer's motion this frame, 0.1 per pixel (kMouseAxisPerPixel),
//                        positive right and up; a press or a touch landing elsewhere is a jump,
//                        not motion
//   "Mouse ScrollWheel" wheel notches this frame times 0.1 (kScrollAxisPerNotch), positive away
//                        from the user

#include <array>
#include <string_view>
#include <vector>

#include "platform/input/InputSource.h"
#include "platform/input/KeyCode.h"
#include "platform/input/Touch.h"
#include "platform/input/TouchList.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace fw {

/// The state of touches, pointer, keys and axes for the current frame.
class Input {
 public:
  /// Mouse buttons 0 (primary), 1 (secondary) and 2 (middle).
  static constexpr int kMouseButtonCount = 3;
  /// "Mouse X" / "Mouse Y" per pixel of pointer motion.
  static constexpr float kMouseAxisPerPixel = 0.1f;
  /// "Mouse ScrollWheel" per wheel notch.
  static constexpr float kScrollAxisPerNotch = 0.1f;

  /// Where events come from; not owned, must outlive its use. Null (the start) means none.
  void SetSource(InputSource* source) { source_ = source; }
  /// The source set last, or nullptr.
  InputSource* source() const { return source_; }

  /// Clears the last frame's went-down / went-up flags and motion, then polls the source and
  /// applies its events in order.
  void BeginFrame();

  /// Whether mouse `button` is held at the end of this frame's events.
  bool GetMouseButton(int button) const;
  /// Whether mouse `button` went down during this frame.
  bool GetMouseButtonDown(int button) const;
  /// Whether mouse `button` went up during this frame.
  bool GetMouseButtonUp(int button) const;
  /// The pointer in pixels, origin at the bottom-left corner, y up; z is 0.
  Vector3 mousePosition() const { return {pointer_.x, pointer_.y, 0.0f}; }
  /// Where mouse button 0 last went down, in pixels.
  Vector2 pointerPressPosition() const { return pressPosition_; }

  /// Fingers on the screen this frame, ended ones included (for their last frame).
  int touchCount() const { return touches_.count(); }
  /// The touch at `index` (0 is the oldest); asserts 0 <= index < touchCount().
  Touch GetTouch(int index) const { return touches_.at(index); }

  /// A named axis (see the list above); an unknown name is a programmer error.
  float GetAxis(std::string_view axisName) const;
  /// The same value; kept apart for code that asks for unsmoothed input.
  float GetAxisRaw(std::string_view axisName) const;

  /// Whether `key` is held.
  bool GetKey(KeyCode key) const { return Key(key).held; }
  /// Whether `key` went down during this frame.
  bool GetKeyDown(KeyCode key) const { return Key(key).down; }
  /// Whether `key` went up during this frame.
  bool GetKeyUp(KeyCode key) const { return Key(key).up; }

 private:
  // One button or key: held now, and whether it went down / up this frame.
  struct Switch {
    bool held = false;
    bool down = false;
    bool up = false;
    void Press();
    void Release();
  };

  void Apply(const PointerButtonEvent& e);
  void Apply(const PointerMoveEvent& e);
  void Apply(const TouchEvent& e);
  void Apply(const KeyEvent& e);
  void Apply(const ScrollEvent& e);
  const Switch& Button(int button) const;
  const Switch& Key(KeyCode key) const;
  Switch& Key(KeyCode key) { return keys_[static_cast<size_t>(key)]; }
  float KeyAxis(KeyCode positive, KeyCode altPositive, KeyCode negative, KeyCode altNegative) const;

  InputSource* source_ = nullptr;
  std::vector<InputEvent> events_;  // reused each frame
  std::array<Switch, kMouseButtonCount> buttons_{};
  std::array<Switch, kKeyCodeCount> keys_{};
  Vector2 pointer_;
  Vector2 pointerMotion_;
  Vector2 pressPosition_;
  float scrollNotches_ = 0.0f;
  TouchList touches_;
  int pointerFinger_ = -1;  // the finger driving the pointer, or -1
};

}  // namespace fw
