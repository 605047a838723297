#pragma once
// The main camera, remembered between frames: labels that face the camera every frame would
// otherwise search the scene for it every frame.

#include "platform/render.h"

namespace game {

/// A cached lookup of fw::MainCamera().
class MainCamera {
 public:
  MainCamera() = delete;

  /// The main camera, or nullptr when there is none. The scene is searched again only when
  /// the remembered camera was destroyed, switched off or lost its "MainCamera" tag.
  static fw::Camera* Get();

 private:
  static fw::Handle<fw::Camera> cached;
};

}  // namespace game
