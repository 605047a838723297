#pragma once
// Builds the level's land when the scene is created: it samples the designer's terrain shape on
// a grid, hands the triangles above the water bed to the ground's mesh collider and splits all
// of them by height into colour bands (beach, grass, rock) for their renderers. The collider's
// object carries the tag "Ground" on the ground layer; the water is a separate flat collider.
//
// Its object must come before anything that looks for the ground at its own creation (the
// squads drop their soldiers onto it), so it stands first in the scene file.

#include <vector>

#include "game/level/TerrainBand.h"
#include "game/level/TerrainShape.h"
#include "platform/physics.h"
#include "platform/render.h"
#include "platform/scene.h"

namespace game {

/// The component that makes the level's land from its shape.
class TerrainBuilder : public fw::Component {
 public:
  FW_COMPONENT(TerrainBuilder)

  /// What the land looks like.
  TerrainShape shape;
  /// The surface of the water; triangles wholly below `waterLevel - colliderDepth` get no
  /// collider, since nothing reaches them through the water's own.
  float waterLevel = 0;
  float colliderDepth = 1;
  /// The ground's collider: it gets every triangle that can be reached.
  fw::Handle<fw::MeshCollider> ground;
  /// The colour bands, lowest first; the last one takes everything above the others.
  std::vector<TerrainBand> bands;

  /// Samples the shape and fills the collider and the bands' meshes.
  void Build();

  void Fields(fw::FieldVisitor& v) override;

 protected:
  void Awake() override;
};

}  // namespace game
