#include "platform/physics/bullet/WorldQueries.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "platform/assets/ProjectSettings.h"
#include "platform/physics/Collider.h"
#include "platform/physics/bullet/BodySlot.h"
#include "platform/physics/bullet/BulletMath.h"
#include "platform/scene/SceneObject.h"

namespace fw::detail {
namespace {

constexpr btScalar kMinimumProbeRadius = 1e-4f;
// Rays up to this long are cast as they are; longer ones end at the world's far side.
constexpr float kPlainRay = 1e4f;
// An endless ray never reaches beyond this: the world's far side can be no further (colliders
// beyond kFarthest leave it), and squared lengths stay well inside float range.
constexpr double kLongestRay = 4e18;
// Up to this many colliders on a query's layers are tested one by one: fewer steps than
// walking the broadphase's trees past everything else near the query.
constexpr size_t kFewColliders = 32;

}  // namespace

WorldQueries::WorldQueries(btDiscreteDynamicsWorld& world, const ProjectSettings& settings,
                           const LayerRoster& roster)
    : world_(world),
      settings_(settings),
      roster_(roster),
      probeShape_(std::make_unique<btSphereShape>(1.0f)),
      probe_(std::make_unique<btCollisionObject>()) {
  probe_->setCollisionShape(probeShape_.get());
}

bool WorldQueries::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance,
                           LayerMask mask, QueryTriggers triggers, const Node* ignored,
                           RaycastHit* hit) {
  btVector3 from;
  btVector3 to;
  float length = 0;
  if (!RaySpan(origin, direction, maxDistance, from, to, length)) return false;
  RayHitRecord record;
  QueryFilter filter = FilterOf(mask, triggers);
  filter.ignored = ignored;
  const bool found = FewOn(filter.mask) ? ClosestRayHitAmong(few_, from, to, filter, record)
                                        : ClosestRayHit(world_, from, to, filter, record);
  if (!found) return false;
  if (hit) *hit = ToHit(record, from, to, length);
  return true;
}

void WorldQueries::RaycastAll(const Vector3& origin, const Vector3& direction, float maxDistance,
                              LayerMask mask, QueryTriggers triggers,
                              std::vector<RaycastHit>& hits) {
  hits.clear();
  btVector3 from;
  btVector3 to;
  float length = 0;
  if (!RaySpan(origin, direction, maxDistance, from, to, length)) return;
  AllRayHits(world_, from, to, FilterOf(mask, triggers), rayHits_);
  for (const RayHitRecord& record : rayHits_) hits.push_back(ToHit(record, from, to, length));
}

void WorldQueries::OverlapSphere(const Vector3& center, float radius, LayerMask mask,
                                 QueryTriggers triggers, std::vector<Collider*>& results) {
  results.clear();
  if (!center.IsFinite() || !(radius <= kFarthest)) return;
  const btScalar probeRadius = std::max(btScalar(radius), kMinimumProbeRadius);
  if (probeShape_->getRadius() != probeRadius) probeShape_->setUnscaledRadius(probeRadius);
  probe_->getWorldTransform().setOrigin(ToBt(center));  // its rotation stays the identity
  overlaps_.clear();
  const QueryFilter filter = FilterOf(mask, triggers);
  if (FewOn(filter.mask)) {
    OverlappingCollidersAmong(world_, few_, *probe_, filter, ++queryMark_, overlaps_);
  } else {
    OverlappingColliders(world_, *probe_, filter, ++queryMark_, overlaps_);
  }
  for (ColliderSlot* slot : overlaps_) results.push_back(slot->collider);
}

void WorldQueries::DebugShapes(const std::vector<std::unique_ptr<ColliderSlot>>& slots,
                               std::vector<DebugShape>& shapes) {
  shapes.clear();
  listed_.clear();
  for (const auto& slot : slots) {
    if (Live(slot.get()) && slot->geometry.shape) listed_.push_back(slot.get());
  }
  std::sort(listed_.begin(), listed_.end(),
            [](const ColliderSlot* a, const ColliderSlot* b) { return a->order < b->order; });
  for (const ColliderSlot* listed : listed_) {
    const ColliderSlot& slot = *listed;
    DebugShape shape;
    shape.kind = slot.built.kind;
    const btTransform pose = ColliderPose(slot);
    shape.position = FromBt(pose.getOrigin());
    shape.rotation = FromBt(pose.getRotation());
    // The shape's own bounds are its extents: a box's size, a capsule's full height.
    btVector3 min;
    btVector3 max;
    slot.geometry.shape->getAabb(btTransform::getIdentity(), min, max);
    shape.size = FromBt(max - min);
    shape.axis = slot.built.axis;
    if (slot.built.kind == ColliderKind::kSphere || slot.built.kind == ColliderKind::kCapsule) {
      shape.radius = slot.geometry.innerRadius;
      shape.height = shape.size[shape.axis];
    }
    if (slot.geometry.mesh) {
      shape.triangleCount = static_cast<size_t>(slot.geometry.mesh->getNumTriangles());
    }
    shape.convex = slot.builtConvex && slot.built.kind == ColliderKind::kMesh;
    shape.trigger = slot.trigger;
    if (Live(slot.body)) {
      shape.motion = slot.body->applied.kinematic ? DebugShape::Motion::kKinematic
                                                  : DebugShape::Motion::kDynamic;
      shape.sleeping = slot.body->rigid && !slot.body->rigid->isActive();
    }
    shape.objectName = slot.collider->object().name();
    shape.collider = slot.collider;
    shapes.push_back(std::move(shape));
  }
}

bool WorldQueries::FewOn(uint32_t mask) {
  if (roster_.CountOn(mask) > kFewColliders) return false;
  few_.clear();
  for (uint32_t rest = mask; rest != 0; rest &= rest - 1) {
    for (const ColliderSlot* slot : roster_.On(std::countr_zero(rest))) {
      btCollisionObject* object = BulletObjectOf(*slot);
      // A body carrying several of them is one object.
      if (object && std::find(few_.begin(), few_.end(), object) == few_.end()) {
        few_.push_back(object);
      }
    }
  }
  return true;
}

QueryFilter WorldQueries::FilterOf(LayerMask mask, QueryTriggers triggers) const {
  QueryFilter filter;
  filter.mask = mask.value;
  filter.triggers = triggers == QueryTriggers::kCollide ||
                    (triggers == QueryTriggers::kUseGlobal && settings_.queriesHitTriggers);
  return filter;
}

bool WorldQueries::RaySpan(const Vector3& origin, const Vector3& direction, float maxDistance,
                           btVector3& from, btVector3& to, float& length) const {
  // A direction of length 1e-5 or less is none, as Vector3::Normalized has it.
  const float squared = direction.SqrMagnitude();
  if (!(squared > 1e-10f) || !std::isfinite(squared) || !(maxDistance > 0) ||
      !InRange(ToBt(origin))) {
    return false;
  }
  // Most directions are unit vectors already.
  const btVector3 unit =
      std::fabs(squared - 1) < 1e-6f ? ToBt(direction) : ToBt(direction) / std::sqrt(squared);
  from = ToBt(origin);
  length = maxDistance;
  if (maxDistance > kPlainRay) {
    // A long or endless ray ends just beyond the world: a shorter ray keeps the hit fraction
    // precise. The distance is worked out in double, as a far world's squared extent would
    // overflow a float.
    btVector3 min;
    btVector3 max;
    world_.getBroadphase()->getBroadphaseAabb(min, max);
    double squaredReach = 0;
    for (int axis = 0; axis < 3; ++axis) {
      const double o = origin[axis];
      const double farthest = std::max(std::fabs(o - min[axis]), std::fabs(max[axis] - o));
      squaredReach += farthest * farthest;
    }
    double reach = std::sqrt(squaredReach) + 1.0;
    if (!(reach < kLongestRay)) reach = kLongestRay;
    length = static_cast<float>(std::min(double(maxDistance), reach));
  }
  to = from + unit * length;
  return true;
}

RaycastHit WorldQueries::ToHit(const RayHitRecord& record, const btVector3& from,
                               const btVector3& to, float length) const {
  RaycastHit hit;
  hit.point = FromBt(from.lerp(to, record.fraction));
  hit.normal = FromBt(record.normal);
  hit.distance = static_cast<float>(record.fraction) * length;
  hit.collider = record.slot->collider;
  hit.body = Live(record.slot->body) ? record.slot->body->body : nullptr;
  return hit;
}

}  // namespace fw::detail
