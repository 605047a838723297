/*
 * Hands the type registry the eight concrete component classes of rendering and its four data
 * assets. The Renderer base is not among them: it leaves CreateEmpty() and TypeName() pure, so no
 * object of it can be made.
 */
#include "platform/assets/TypeRegistry.h"
#include "platform/render/AnimationClip.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshHolder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ProjectilePreset.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WaypointFollower.h"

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
  // These derive from DataAsset rather than Component, as ProjectilePreset shows, and so go
  // through the registry's other call.
  types.RegisterDataAsset<Material>();
  types.RegisterDataAsset<AnimationClip>();
  types.RegisterDataAsset<AnimatorController>();
  types.RegisterDataAsset<ProjectilePreset>();
}

}  // namespace fw
