#pragma once
// Facts about where the program runs.

namespace fw {

/// Whether the game runs inside an editor. Our builds have none, so it is false unless a test
/// says otherwise.
class DeviceInfo {
 public:
  DeviceInfo() = delete;

  static bool IsEditor() { return State(); }
  /// For tests of editor-only answers.
  static void SetIsEditor(bool editor) { State() = editor; }

 private:
  static bool& State() {
    static bool editor = false;
    return editor;
  }
};

}  // namespace fw
