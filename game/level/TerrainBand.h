#pragma once
// One colour band of the level's land: the triangles up to a height, drawn by one renderer.

#include "platform/render.h"
#include "platform/scene.h"

namespace game {

/// The triangles whose mean height lies below `below` (and above the previous band's) go into
/// `mesh`, which its object's MeshRenderer draws in the band's material.
struct TerrainBand {
  float below = 0;
  fw::Handle<fw::MeshHolder> mesh;

  void Fields(fw::FieldVisitor& v) {
    v("below", below);
    v("mesh", mesh);
  }
};

}  // namespace game
