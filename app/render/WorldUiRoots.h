#pragma once
// The UI trees that hang under objects of the world rather than under a screen canvas: cash
// labels and life bars. A root is an active object with a RectNode whose parent has none and
// that no canvas holds; its tree is drawn at its world placement.

#include <vector>

#include "platform/scene.h"

namespace app {

/// Finds world-space UI roots, reusing its list.
class WorldUiRoots {
 public:
  /// The roots in `scene` now.
  const std::vector<const fw::Node*>& Find(const fw::Scene& scene);

 private:
  void Walk(const fw::Node& node);
  std::vector<const fw::Node*> roots_;
};

}  // namespace app
