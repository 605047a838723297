#pragma once
// A kind of projectile of the effects library: the body to fire, its muzzle flash and shell
// casing, and the launch impulse range. Data files write each template reference as
// {"template": "Name"}. The rapid-fire and shotgun settings are carried for the designers but
// nothing reads them yet.

#include <cstdint>
#include <string>

#include "platform/core/Handle.h"
#include "platform/fields/DataAsset.h"
#include "platform/scene/SceneObject.h"

namespace fw {

/// A projectile kind, shared by every gun that fires it.
class ProjectilePreset : public DataAsset {
 public:
  FW_DATA_ASSET(ProjectilePreset)

  std::string projectileName;         ///< A display name.
  Handle<SceneObject> bodyTemplate;   ///< The projectile, a template with a physics body.
  Handle<SceneObject> muzzleFlare;    ///< The flash cloned at the muzzle on each shot.
  Handle<SceneObject> shellTemplate;  ///< The shell casing ejected when hasShells.
  float minImpulse = 0.0f;            ///< Lower bound of the random launch impulse.
  float maxImpulse = 0.0f;            ///< Upper bound of the random launch impulse.
  bool hasShells = false;
  bool rapidFire = false;
  float rapidFireCooldown = 0.0f;  ///< Seconds.
  float rapidFireRate = 0.0f;      ///< Shots per second.
  bool shotgun = false;
  int32_t shotgunPellets = 0;
  float shotgunSpread = 0.0f;  ///< Degrees.

  void Fields(FieldVisitor& v) override;
};

}  // namespace fw
