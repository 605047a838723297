/*
 * Binds the thirteen data-file keys of a projectile preset to the members of the same names
 * through one visitor call each, template references and plain numbers alike.
 */
#include "platform/render/ProjectilePreset.h"

namespace fw {

void ProjectilePreset::Fields(FieldVisitor& v) {
  v("projectileName", projectileName);
  v("bodyTemplate", bodyTemplate);
  v("muzzleFlare", muzzleFlare);
  v("shellTemplate", shellTemplate);
  v("minImpulse", minImpulse);
  v("maxImpulse", maxImpulse);
  v("hasShells", hasShells);
  v("rapidFire", rapidFire);
  v("rapidFireCooldown", rapidFireCooldown);
  v("rapidFireRate", rapidFireRate);
  v("shotgun", shotgun);
  v("shotgunPellets", shotgunPellets);
  v("shotgunSpread", shotgunSpread);
}

}  // namespace fw
