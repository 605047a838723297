// Scene::Instantiate: copies an object subtree, from this or another scene, into this scene.

#include <typeinfo>

#include "platform/core/Assert.h"
#include "platform/scene/Scene.h"

namespace fw {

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
  CloneScratch& s = cloneScratch_;
  FW_ASSERT(!s.busy, "a clone is built before any hook runs, so clones do not nest");
  s.busy = true;
  s.sources.clear();
  s.clones.clear();
  s.remap.Clear();
  s.sources.push_back({&source, 0});
  // The list grows while it is walked, so the subtree is laid out breadth first and a child's
  // parent index is lower than its own. For A with children B and C, and D under B, the parent
  // indices are 0, 0, 0, 1.
  for (size_t i = 0; i < s.sources.size(); ++i) {
    for (const Node* child : s.sources[i].object->node().children()) {
      s.sources.push_back({&child->object(), i});
    }
  }

  // Build the whole copy first, quietly: nothing awakes before every reference is remapped.
  for (size_t i = 0; i < s.sources.size(); ++i) {
    const SceneObject* from = s.sources[i].object;
    SceneObject& to = Adopt(std::make_unique<SceneObject>(*this, from->name()));
    to.tag_ = from->tag_;
    to.layer_ = from->layer_;
    to.activeSelf_ = from->activeSelf_;
    to.node_.localPosition_ = from->node_.localPosition_;
    to.node_.localRotation_ = from->node_.localRotation_;
    to.node_.localScale_ = from->node_.localScale_;
    if (i > 0) {
      Node& clonedParent = s.clones[s.sources[i].parent]->node_;
      to.node_.parent_ = &clonedParent;
      clonedParent.children_.push_back(&to.node_);
    }
    s.remap.Add(from->handleId(), to.handleId());
    s.remap.Add(from->node_.handleId(), to.node_.handleId());
    to.components_.reserve(from->components_.size());
    for (const auto& component : from->components_) {
      if (!component || component->destroyed_) continue;
      std::unique_ptr<Component> copy = component->CreateEmpty();
      const Component& made = *copy;
      const Component& original = *component;
      // typeid on a reference gives the dynamic type, so a class that merely inherits CreateEmpty
      // is caught here, before its fields are copied into an object of the wrong class.
      FW_ASSERT(typeid(made) == typeid(original),
                "a component class is missing its own FW_COMPONENT declaration");
      copy->enabled_ = component->enabled_;
      s.remap.Add(component->handleId(), copy->handleId());
      // The clone's cached active flag is still false, so Attach files the component without
      // calling Awake.
      to.Attach(std::move(copy));
    }
    s.clones.push_back(&to);
  }
  // Fields need a second pass because a reference may point to an object or component later in the
  // list, whose pair is in the remap only once the first pass is done.
  for (size_t i = 0; i < s.sources.size(); ++i) {
    size_t target = 0;
    for (const auto& component : s.sources[i].object->components_) {
      // This must skip exactly what the first pass skipped, or target would pair the wrong
      // components: source slots X, destroyed, Y match clone slots 0 and 1.
      if (!component || component->destroyed_) continue;
      Component& copy = *s.clones[i]->components_[target++];
      s.fields.Take([&](FieldVisitor& v) { component->Fields(v); });
      s.fields.ApplyTo([&](FieldVisitor& v) { copy.Fields(v); }, s.remap);
    }
  }
  SceneObject& root = *s.clones.front();
  // Released before activation, since a hook run by ApplyActivity may clone again and reuse the
  // scratch.
  s.busy = false;

  // Linked only after the source subtree was listed, so cloning an object under itself or a
  // descendant does not make the clone part of its own source.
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
