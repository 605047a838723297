#pragma once
// The component on the "+N" pop-up template. The pop-up shows what its template shows; the
// value it is given changes nothing yet.

#include <cstdint>
#include <vector>

#include "platform/scene.h"
#include "platform/ui.h"

namespace game {

/// A reward pop-up.
class PlusOne : public fw::Component {
 public:
  FW_COMPONENT(PlusOne)

  std::vector<fw::Handle<fw::Image>> images;

  /// Receives the reward; the pop-up stays as its template made it.
  void ShowValue(int32_t value);

  void Fields(fw::FieldVisitor& v) override;
};

}  // namespace game
