/*
 * Forwards the public physics interface to detail::WorldImpl, so that callers never see Bullet
 * types. Steps, ray casts and overlap queries pass straight through, with arguments reordered for
 * the implementation and result vectors created here where the caller gets them by value. The
 * debug text is the part built in place: it takes the DebugShape list and formats each entry with
 * the small helpers at the top.
 */
#include "platform/physics/PhysicsWorld.h"

#include <cmath>

#include "platform/physics/bullet/WorldImpl.h"
#include "platform/text/FloatText.h"

namespace fw {
namespace {

// Debug text rounds to millimetres so that float noise does not clutter it.
std::string Number(float value) {
  const float rounded = std::round(value * 1000.0f) / 1000.0f;
  // Rounding can leave a negative zero: -0.0004 becomes -0.0, which compares equal to 0 and is
  // replaced by plain 0, so no stray minus sign is printed. 1.23456 comes out as 1.235.
  return text::ShortestFloat(rounded == 0.0f ? 0.0f : rounded);
}

std::string Text(const Vector3& v) {
  return "(" + Number(v.x) + ", " + Number(v.y) + ", " + Number(v.z) + ")";
}

std::string Text(const Quaternion& q) {
  return "(" + Number(q.x) + ", " + Number(q.y) + ", " + Number(q.z) + ", " + Number(q.w) + ")";
}

const char* KindName(ColliderKind kind, bool convex) {
  switch (kind) {
    case ColliderKind::kBox:
      return "box";
    case ColliderKind::kSphere:
      return "sphere";
    case ColliderKind::kCapsule:
      return "capsule";
    case ColliderKind::kMesh:
      return convex ? "convex mesh" : "mesh";
  }
  // Reached only by a value outside the enumerators. The switch has no default case, so a compiler
  // can warn when a new kind is left out.
  return "?";
}

const char* MotionName(DebugShape::Motion motion) {
  switch (motion) {
    case DebugShape::Motion::kStatic:
      return "static";
    case DebugShape::Motion::kKinematic:
      return "kinematic";
    case DebugShape::Motion::kDynamic:
      return "dynamic";
  }
  return "?";
}

}  // namespace

PhysicsWorld::PhysicsWorld(const ProjectSettings& settings)
    : impl_(std::make_unique<detail::WorldImpl>(settings)) {}

// Defaulted here and not in the header, because unique_ptr needs the complete WorldImpl to delete
// it and the header only declares that class.
PhysicsWorld::~PhysicsWorld() = default;

// A loop that calls the two halves itself must keep this order: the contacts delivered are those
// of the step just simulated.
void PhysicsWorld::Step(float fixedDeltaTime) {
  Simulate(fixedDeltaTime);
  DeliverContacts();
}

void PhysicsWorld::Simulate(float fixedDeltaTime) {
  impl_->Simulate(fixedDeltaTime);
}

void PhysicsWorld::DeliverContacts() {
  impl_->DeliverContacts();
}

bool PhysicsWorld::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit* hit,
                           float maxDistance, LayerMask mask, QueryTriggers triggers) {
  // The null stands for the ignored node: this cast skips nobody. RaycastIgnoring runs the same
  // search with a node in that place.
  return impl_->Raycast(origin, direction, maxDistance, mask, triggers, nullptr, hit);
}

bool PhysicsWorld::RaycastIgnoring(const Node& ignored, const Vector3& origin,
                                   const Vector3& direction, RaycastHit* hit, float maxDistance,
                                   LayerMask mask, QueryTriggers triggers) {
  return impl_->Raycast(origin, direction, maxDistance, mask, triggers, &ignored, hit);
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Vector3& origin, const Vector3& direction,
                                                 float maxDistance, LayerMask mask,
                                                 QueryTriggers triggers) {
  std::vector<RaycastHit> hits;
  impl_->RaycastAll(origin, direction, maxDistance, mask, triggers, hits);
  return hits;
}

std::vector<Collider*> PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                                   LayerMask mask, QueryTriggers triggers) {
  // A new vector for each call; the overload below lets a frequent caller keep one buffer and its
  // capacity.
  std::vector<Collider*> results;
  impl_->OverlapSphere(center, radius, mask, triggers, results);
  return results;
}

void PhysicsWorld::OverlapSphere(const Vector3& center, float radius,
                                 std::vector<Collider*>& results, LayerMask mask,
                                 QueryTriggers triggers) {
  impl_->OverlapSphere(center, radius, mask, triggers, results);
}

std::vector<DebugShape> PhysicsWorld::DebugShapes() {
  std::vector<DebugShape> shapes;
  impl_->DebugShapes(shapes);
  return shapes;
}

std::string PhysicsWorld::DebugText() {
  std::string out;
  // The returned vector is a temporary that the range-for keeps alive until the loop ends.
  for (const DebugShape& shape : DebugShapes()) {
    // The conditional parts need their parentheses, since + binds tighter than ?:. The words for
    // trigger and sleeping appear only when they apply.
    out += "\"" + shape.objectName + "\" " + KindName(shape.kind, shape.convex) + " " +
           MotionName(shape.motion) + (shape.trigger ? " trigger" : "") +
           (shape.sleeping ? " sleeping" : "") + " at " + Text(shape.position) + " rotation " +
           Text(shape.rotation) + " size " + Text(shape.size);
    // Boxes and meshes have no radius to show, so the field is left out for them, as the triangle
    // count is when it is zero.
    if (shape.kind == ColliderKind::kSphere || shape.kind == ColliderKind::kCapsule) {
      out += " radius " + Number(shape.radius);
    }
    if (shape.triangleCount > 0) out += " triangles " + std::to_string(shape.triangleCount);
    out += "\n";
  }
  return out;
}

size_t PhysicsWorld::colliderCount() const {
  return impl_->colliderCount();
}

size_t PhysicsWorld::bodyCount() const {
  return impl_->bodyCount();
}

size_t PhysicsWorld::jointCount() const {
  return impl_->jointCount();
}

}  // namespace fw
