#pragma once
// The rendering model: what exists, where, in what colour and how visible, with no drawing code
// (the window's renderer reads it through RenderModel). Materials and renderers, meshes and the
// built-in shapes, trails and lines, particle systems, the animator and its controllers, the
// camera, and two small pieces the game uses beside them: the waypoint follower and the
// projectile preset.

#include "platform/render/AnimationClip.h"
#include "platform/render/AnimationTrack.h"
#include "platform/render/Animator.h"
#include "platform/render/AnimatorController.h"
#include "platform/render/Bounds.h"
#include "platform/render/Camera.h"
#include "platform/render/CameraTweens.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshHolder.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/MinMaxColor.h"
#include "platform/render/MinMaxFloat.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/ProjectilePreset.h"
#include "platform/render/Ray.h"
#include "platform/render/RenderFrame.h"
#include "platform/render/RenderModel.h"
#include "platform/render/Renderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/render/WaypointFollower.h"
#include "platform/shortcuts/Services.h"
