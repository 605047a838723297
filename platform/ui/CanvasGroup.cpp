/*
 * Answers opacity and input questions about a node by walking from it up to the root and combining
 * the enabled groups met on the way. Nothing is cached, so a changed group field counts from the
 * next call.
 */
#include "platform/ui/CanvasGroup.h"

#include "platform/math/Mathf.h"
#include "platform/scene/SceneObject.h"

namespace fw {
namespace {

template <class Visit>
void ForEachGroupAbove(const Node& node, Visit visit) {
  for (const Node* n = &node; n != nullptr; n = n->parent()) {
    n->object().ForEachComponent<CanvasGroup>([&](const CanvasGroup& group) {
      if (group.enabled()) visit(group);
    });
  }
}

}  // namespace

void CanvasGroup::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("alpha", alpha);
  v("interactable", interactable);
  v("blocksRaycasts", blocksRaycasts);
}

float CanvasGroup::EffectiveAlpha(const Node& node) {
  float product = 1.0f;
  // Two nested groups at 0.5 give 0.25. Clamping each factor keeps an alpha of 2 from cancelling
  // an outer fade.
  ForEachGroupAbove(node, [&](const CanvasGroup& g) { product *= mathf::Clamp01(g.alpha); });
  return product;
}

bool CanvasGroup::AllowsRaycasts(const Node& node) {
  bool allows = true;
  ForEachGroupAbove(node, [&](const CanvasGroup& g) { allows = allows && g.blocksRaycasts; });
  return allows;
}

bool CanvasGroup::AllowsInteraction(const Node& node) {
  bool allows = true;
  ForEachGroupAbove(node, [&](const CanvasGroup& g) { allows = allows && g.interactable; });
  return allows;
}

}  // namespace fw
