#pragma once
// A small scene for the follow camera: a rig at the origin with the main camera as its child,
// a focus object elsewhere, on an engine stepped one physics step (0.02 s) per frame.

#include <gtest/gtest.h>

#include <string>

#include "game/cameras/RacerCamera.h"
#include "platform/math.h"
#include "platform/render.h"
#include "platform/scene.h"
#include "tests/support/SetFields.h"
#include "tests/support/TestEngine.h"

namespace game::test {

/// Whether `node` faces `point` to within a twentieth of a degree.
inline ::testing::AssertionResult LooksAt(const fw::Node& node, const fw::Vector3& point) {
  const float angle = fw::Vector3::Angle(node.forward(), point - node.position());
  if (angle < 0.05f) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "forward is " << angle << " degrees off the point";
}

/// The rig's scene; one per test or per case of a table.
class CameraRigScene {
 public:
  CameraRigScene() {
    cameraObject.SetTag("MainCamera");
    camera.fieldOfView = 45;
    cameraNode().SetLocalPosition({0, 2, -5});
  }

  /// Sets designer-set fields of the rig the way its scene file would.
  void Configure(const std::string& json) { fw::test::SetFields(rig, json); }
  /// Runs `count` frames of one physics step each.
  void Steps(int count) { engine.Step(count); }

  fw::Node& rigNode() { return rigObject.node(); }
  fw::Node& cameraNode() { return cameraObject.node(); }

  fw::test::TestEngine engine;
  fw::SceneObject& rigObject = engine.scene().CreateObject("CameraRig");
  fw::SceneObject& cameraObject = engine.scene().CreateObject("Main Camera", &rigObject.node());
  fw::Camera& camera = cameraObject.AddComponent<fw::Camera>();
  fw::Node& focus = engine.scene().CreateObject("Focus").node();
  RacerCamera& rig = rigObject.AddComponent<RacerCamera>();
};

}  // namespace game::test
