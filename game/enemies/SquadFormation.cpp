/*
 * Builds a squad under its locator node. AddEnemies clones and initialises the soldiers, then
 * spreads the locator's children on a spiral and drops them to the ground. The child list is the
 * squad's only roster: the radius, the placement and the targeting all read it.
 */
#include "game/enemies/SquadFormation.h"

#include <cmath>

#include "game/enemies/Enemy.h"
#include "platform/physics.h"

namespace game {
namespace {

constexpr float kGoldenAngleDegrees = 137.5f;
constexpr float kDegreesToRadians = 0.017453292f;
/// The squads' ground lies on physics layer 6.
constexpr fw::LayerMask kGroundRayMask{64};

}  // namespace

void SquadFormation::Fields(fw::FieldVisitor& v) {
  v("radiusFactor", radiusFactor);
  v("angleFactor", angleFactor);
  v("enemyTemplate", enemyTemplate);
}

void SquadFormation::AddEnemies(const Wave& wave, DestroyedEvent::Listener callback) {
  const fw::SceneObject* soldier = enemyTemplate.Get();
  fw::Node& locator = node();
  // Without a template or with a capacity of 0 or less nothing is cloned, but the children already
  // there are still placed again.
  for (int32_t i = 0; soldier != nullptr && i < wave.capacity; ++i) {
    fw::SceneObject& clone = scene().Instantiate(*soldier, &locator);
    if (Enemy* enemy = clone.GetComponent<Enemy>()) {
      enemy->Init(wave.color, wave.minFireRate, wave.maxFireRate, wave.health, callback,
                  wave.bulletDamage, wave.enemySize, wave.cash);
    }
    clone.node().SetRotation(fw::Quaternion::Euler(0, 180, 0));
    clone.node().SetPosition(locator.position());
  }
  FermatSpiralPlacement();
}

// With a radiusFactor of 2 and 9 children this gives 2 * 3 = 6, the distance of the outermost
// place.
float SquadFormation::GetSquadRadius() const {
  return radiusFactor * std::sqrt(static_cast<float>(node().childCount()));
}

void SquadFormation::LookAtHovercraft(fw::Node& hoverCraft, bool look) {
  const fw::Handle<fw::Node> target = look ? fw::Handle<fw::Node>(hoverCraft) : nullptr;
  for (const fw::Node* child : node().children()) {
    if (Enemy* enemy = child->object().GetComponent<Enemy>()) enemy->LookAtHovercraft(target);
  }
}

void SquadFormation::FermatSpiralPlacement() {
  const float theta = angleFactor * kGoldenAngleDegrees * kDegreesToRadians;
  fw::Node& locator = node();
  for (size_t i = 0; i < locator.childCount(); ++i) {
    fw::Node& child = locator.child(i);
    const float n = static_cast<float>(i + 1);
    const float r = radiusFactor * std::sqrt(n);
    // The place is computed in the locator's own space, so the locator's rotation and scale act on
    // the spiral too.
    const fw::Vector3 place =
        locator.TransformPoint(fw::Vector3(r * std::cos(n * theta), 0, r * std::sin(n * theta)));
    fw::RaycastHit hit;
    // Only the height comes from the hit. A child whose ray finds no "Ground" keeps its position,
    // which for a new clone is the locator's.
    if (fw::Physics::Raycast(place, -child.up(), &hit, fw::mathf::kInfinity, kGroundRayMask) &&
        hit.object()->CompareTag("Ground")) {
      child.SetPosition(fw::Vector3(place.x, hit.point.y, place.z));
    }
  }
}

}  // namespace game
