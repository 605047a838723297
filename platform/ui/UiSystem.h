#pragma once
// The UI event system. (Filled in by the UI module.)

namespace fw {

class Input;
class Scene;

/// Routes pointer input to the UI canvas once per frame.
class UiSystem {
 public:
  void ProcessInput(Input& /*input*/, Scene& /*scene*/) {}
};

}  // namespace fw
