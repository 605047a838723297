#pragma once
// Opacity and input for a whole UI subtree at once: screens fade by animating a group's alpha.
// Groups nest: alphas multiply down the tree, and a subtree takes ray casts or interaction only
// while every enabled group above it (its own object's included) allows them.

#include "platform/scene/Component.h"

namespace fw {

/// Alpha, interactable and blocks-ray-casts for the subtree of its object.
class CanvasGroup final : public Component {
 public:
  FW_COMPONENT(CanvasGroup)

  /// 0 transparent .. 1 opaque (read clamped to that); multiplies the alpha of everything below.
  float alpha = 1.0f;
  /// False stops the buttons, sliders and joysticks below from reacting.
  bool interactable = true;
  /// False hides the subtree from the event system's ray casts.
  bool blocksRaycasts = true;

  void Fields(FieldVisitor& v) override;

  /// The product of the alphas of the enabled groups on `node` and its ancestors (1 for none).
  static float EffectiveAlpha(const Node& node);
  /// Whether no enabled group on `node` or above has blocksRaycasts false.
  static bool AllowsRaycasts(const Node& node);
  /// Whether no enabled group on `node` or above has interactable false.
  static bool AllowsInteraction(const Node& node);
};

}  // namespace fw
