#include "platform/assets/TypeRegistry.h"
#include "platform/render.h"

namespace fw {

/// Registers the rendering components and data assets.
void RegisterRenderTypes(TypeRegistry& types) {
  types.RegisterComponent<MeshHolder>();
  types.RegisterComponent<MeshRenderer>();
  types.RegisterComponent<TrailRenderer>();
  types.RegisterComponent<LineRenderer>();
  types.RegisterComponent<ParticleSystem>();
  types.RegisterComponent<Animator>();
  types.RegisterComponent<Camera>();
  types.RegisterComponent<WaypointFollower>();
  types.RegisterDataAsset<Material>();
  types.RegisterDataAsset<AnimationClip>();
  types.RegisterDataAsset<AnimatorController>();
  types.RegisterDataAsset<ProjectilePreset>();
}

}  // namespace fw
