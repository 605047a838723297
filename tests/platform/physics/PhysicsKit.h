#pragma once
// Small worlds built in code for the physics tests: shapes placed in one call, and a component
// that records the contact callbacks it receives.

#include <functional>
#include <string>
#include <vector>

#include "platform/physics.h"
#include "platform/scene.h"
#include "tests/support/TestEngine.h"

namespace fw::test {

/// Writes every contact callback into `events` as "enter <other object>", "exit <other>" or
/// "hit <other>", and keeps a copy of each collision. Optional hooks run after the note.
class ContactRecorder : public Component {
 public:
  FW_COMPONENT(ContactRecorder)

  std::vector<std::string> events;
  std::vector<Collision> collisions;
  std::function<void(ContactRecorder&, Collider&)> onTriggerEnter;
  std::function<void(ContactRecorder&, const Collision&)> onCollisionEnter;

  size_t Count(const std::string& event) const {
    size_t n = 0;
    for (const std::string& e : events) n += e == event ? 1 : 0;
    return n;
  }

 protected:
  void OnTriggerEnter(Collider& other) override {
    events.push_back("enter " + other.object().name());
    if (onTriggerEnter) onTriggerEnter(*this, other);
  }
  void OnTriggerExit(Collider& other) override {
    events.push_back("exit " + other.object().name());
  }
  void OnCollisionEnter(const Collision& collision) override {
    events.push_back("hit " + collision.object()->name());
    collisions.push_back(collision);
    if (onCollisionEnter) onCollisionEnter(*this, collision);
  }
};

/// An object at `position` carrying a box collider of `size`.
inline BoxCollider& AddBox(Scene& scene, const std::string& name, const Vector3& position,
                           const Vector3& size = Vector3::One()) {
  SceneObject& o = scene.CreateObject(name);
  o.node().SetPosition(position);
  BoxCollider& box = o.AddComponent<BoxCollider>();
  box.size = size;
  return box;
}

/// An object at `position` carrying a sphere collider.
inline SphereCollider& AddSphere(Scene& scene, const std::string& name, const Vector3& position,
                                 float radius = 0.5f) {
  SceneObject& o = scene.CreateObject(name);
  o.node().SetPosition(position);
  SphereCollider& sphere = o.AddComponent<SphereCollider>();
  sphere.radius = radius;
  return sphere;
}

/// A body on `object`, with gravity switched as told and no drag, so motion is exact.
inline PhysicsBody& AddBody(SceneObject& object, bool gravity = true, float mass = 1.0f) {
  PhysicsBody& body = object.AddComponent<PhysicsBody>();
  body.mass = mass;
  body.useGravity = gravity;
  body.drag = 0.0f;
  body.angularDrag = 0.0f;
  return body;
}

/// A wide static floor whose top face is at y = 0.
inline BoxCollider& AddFloor(Scene& scene, const std::string& name = "floor") {
  return AddBox(scene, name, {0, -0.5f, 0}, {40, 1, 40});
}

/// The twelve triangles of a cube of edge `size` centred on the origin.
inline void CubeMesh(float size, std::vector<Vector3>& vertices, std::vector<int32_t>& triangles) {
  const float h = size * 0.5f;
  vertices = {{-h, -h, -h}, {h, -h, -h}, {h, h, -h}, {-h, h, -h},
              {-h, -h, h},  {h, -h, h},  {h, h, h},  {-h, h, h}};
  triangles = {0, 2, 1, 0, 3, 2, 4, 5, 6, 4, 6, 7, 0, 1, 5, 0, 5, 4,
               3, 6, 2, 3, 7, 6, 0, 4, 7, 0, 7, 3, 1, 2, 6, 1, 6, 5};
}

}  // namespace fw::test
