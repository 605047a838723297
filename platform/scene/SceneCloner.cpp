// Scene::Instantiate: copies an object subtree, from this or another scene, into this scene.

#include <typeinfo>

#include "platform/core/Assert.h"
#include "platform/fields/FieldCopier.h"
#include "platform/scene/Scene.h"

namespace fw {
namespace {

void CollectSubtree(const SceneObject& root, std::vector<const SceneObject*>& out) {
  out.push_back(&root);
  for (const Node* child : root.node().children()) CollectSubtree(child->object(), out);
}

}  // namespace

SceneObject& Scene::Instantiate(const SceneObject& source, Node* parent) {
  // A child cloned to the top level keeps where it was in the world.
  if (!parent && source.node().parent()) {
    return Instantiate(source, source.node().position(), source.node().rotation(), nullptr, true);
  }
  return Instantiate(source, source.node().localPosition(), source.node().localRotation(), parent,
                     false);
}

SceneObject& Scene::Instantiate(const SceneObject& source, const Vector3& position,
                                const Quaternion& rotation, Node* parent) {
  return Instantiate(source, position, rotation, parent, true);
}

SceneObject& Scene::Instantiate(const SceneObject& source, const Vector3& position,
                                const Quaternion& rotation, Node* parent, bool worldPlacement) {
  FW_ASSERT(!source.destroyed(), "can not clone a destroyed object");
  std::vector<const SceneObject*> sources;
  CollectSubtree(source, sources);

  // Build the whole copy first, quietly: nothing awakes before every reference is remapped.
  HandleRemap remap;
  std::vector<SceneObject*> clones;
  clones.reserve(sources.size());
  for (const SceneObject* from : sources) {
    SceneObject& to = Adopt(std::make_unique<SceneObject>(*this, from->name()));
    to.tag_ = from->tag_;
    to.layer_ = from->layer_;
    to.activeSelf_ = from->activeSelf_;
    to.node_.localPosition_ = from->node_.localPosition_;
    to.node_.localRotation_ = from->node_.localRotation_;
    to.node_.localScale_ = from->node_.localScale_;
    if (from != &source) {
      Node* clonedParent =
          static_cast<Node*>(HandleTable::Resolve(remap.at(from->node_.parent()->handleId())));
      to.node_.parent_ = clonedParent;
      clonedParent->children_.push_back(&to.node_);
    }
    remap[from->handleId()] = to.handleId();
    remap[from->node_.handleId()] = to.node_.handleId();
    for (const auto& component : from->components_) {
      if (!component || component->destroyed_) continue;
      std::unique_ptr<Component> copy = component->CreateEmpty();
      const Component& made = *copy;
      const Component& original = *component;
      FW_ASSERT(typeid(made) == typeid(original),
                "a component class is missing its own FW_COMPONENT declaration");
      copy->enabled_ = component->enabled_;
      remap[component->handleId()] = copy->handleId();
      to.Attach(std::move(copy));
    }
    clones.push_back(&to);
  }
  for (size_t i = 0; i < sources.size(); ++i) {
    const auto& fromComponents = sources[i]->components_;
    size_t target = 0;
    for (const auto& component : fromComponents) {
      if (!component || component->destroyed_) continue;
      Component& copy = *clones[i]->components_[target++];
      FieldSnapshot::Of([&](FieldVisitor& v) {
        component->Fields(v);
      }).ApplyTo([&](FieldVisitor& v) { copy.Fields(v); }, remap);
    }
  }

  SceneObject& root = *clones.front();
  if (parent) {
    FW_ASSERT(&parent->object().scene() == this, "the parent must be in the scene cloned into");
    root.node_.parent_ = parent;
    parent->children_.push_back(&root.node_);
  }
  if (worldPlacement) {
    root.node_.SetPositionAndRotation(position, rotation);
  } else {
    root.node_.MarkWorldStale();
  }
  // A clone placed under an object that is being destroyed goes with it.
  if (parent && parent->object().destroyed()) {
    DestroyImmediate(root);
  } else {
    root.ApplyActivity();
  }
  return root;
}

}  // namespace fw
