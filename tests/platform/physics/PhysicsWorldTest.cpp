/*
 * Tests the physics world as a whole: when it steps within a frame, what remains of it after a
 * scene change, what its debug listing shows, and how scene files fill physics components. The
 * first two tests let time pass and read positions back from nodes. The other two look at the
 * world without advancing it, so shapes must be known to it as soon as their components exist.
 * Counts of colliders, bodies and joints serve to show that nothing is lost or left over.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/log/LogCapture.h"
#include "tests/platform/assets/AssetFolder.h"
#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Drives its body the way the hovercraft does: a velocity set in every physics step.
class Driver : public Component {
 public:
  FW_COMPONENT(Driver)
  std::vector<float> seen;  // the node's z at each FixedUpdate

 protected:
  // The position is noted before the new velocity is set, so each entry shows the result of the
  // step before. The object must also carry a PhysicsBody, whose pointer is used directly.
  void FixedUpdate() override {
    seen.push_back(node().position().z);
    object().GetComponent<PhysicsBody>()->SetVelocity({0, 0, 10});
  }
};

TEST(PhysicsWorld, StepsOnceAfterEachFixedUpdate) {
  TestEngine engine;
  SceneObject& craft = AddBox(engine.scene(), "craft", {0, 0, 0}).object();
  AddBody(craft, false);
  Driver& driver = craft.AddComponent<Driver>();
  engine.Advance(0.1, 0.05);  // two frames of two fixed steps each
  // 0.1 s holds five steps of 0.02 s. The assert also makes sure the loop below has pairs to
  // compare.
  ASSERT_EQ(driver.seen.size(), 5u);
  // Each step moved the body by the velocity set just before it.
  for (size_t i = 1; i < driver.seen.size(); ++i) {
    // A speed of 10 over 0.02 s is 0.2. A step that was skipped or run twice between two calls
    // would show as 0 or 0.4.
    EXPECT_NEAR(driver.seen[i] - driver.seen[i - 1], 0.2f, 1e-5f) << i;
  }
}

TEST(PhysicsWorld, SurvivesASceneChange) {
  TestEngine engine;
  BoxCollider& zone = AddBox(engine.scene(), "zone", {0, 0, 0}, {4, 4, 4});
  zone.isTrigger = true;
  zone.object().AddComponent<ContactRecorder>();
  SceneObject& ball = AddSphere(engine.scene(), "ball", {0, 0, 0}).object();
  AddBody(ball);
  // The ball starts inside the trigger and is still there after two steps, so the scene is
  // replaced while the two overlap.
  engine.Step(2);

  auto next = engine->NewScene("next");
  AddFloor(*next);
  SceneObject& crate = AddBox(*next, "crate", {0, 2, 0}).object();
  AddBody(crate);
  // Ownership moves into the engine and next is empty afterwards, which is why the crate is looked
  // up again through the engine's scene below.
  engine->ReplaceScene(std::move(next));
  // Just the new floor and crate; the old zone and ball would make it four.
  EXPECT_EQ(engine->physics().colliderCount(), 2u);
  EXPECT_EQ(engine->physics().bodyCount(), 1u);
  engine.Step(100);
  EXPECT_NEAR(engine.scene().Find("crate")->node().position().y, 0.5f, 0.02f);
  EXPECT_EQ(engine->physics().DebugShapes().size(), 2u);
}

TEST(PhysicsWorld, DebugShapesListEveryColliderInTheWorld) {
  TestEngine engine;
  BoxCollider& wall = AddBox(engine.scene(), "wall", {1, 2, 3}, {2, 4, 0.5f});
  wall.node().SetLocalScale({2, 1, 1});
  SphereCollider& zone = AddSphere(engine.scene(), "zone", {0, 5, 0}, 1.5f);
  zone.isTrigger = true;
  SceneObject& soldier = engine.scene().CreateObject("soldier");
  CapsuleCollider& capsule = soldier.AddComponent<CapsuleCollider>();
  capsule.center = {0, 1, 0};
  AddBody(soldier, false).SetKinematic(true);

  const std::vector<DebugShape> shapes = engine->physics().DebugShapes();
  // The checks below go by index and expect the shapes in the order in which their colliders were
  // added.
  ASSERT_EQ(shapes.size(), 3u);
  EXPECT_EQ(shapes[0].kind, ColliderKind::kBox);
  EXPECT_EQ(shapes[0].collider, &wall);
  // The node's scale is included: 2 * 2 = 4 along x, the other axes unchanged.
  EXPECT_EQ(shapes[0].size, Vector3(4, 4, 0.5f));
  EXPECT_EQ(shapes[0].position, Vector3(1, 2, 3));
  EXPECT_EQ(shapes[1].kind, ColliderKind::kSphere);
  EXPECT_TRUE(shapes[1].trigger);
  EXPECT_FLOAT_EQ(shapes[1].radius, 1.5f);
  EXPECT_EQ(shapes[2].motion, DebugShape::Motion::kKinematic);
  // The collider's centre offset is included, as the soldier's node itself was never moved.
  EXPECT_EQ(shapes[2].position, Vector3(0, 1, 0));
  EXPECT_FLOAT_EQ(shapes[2].height, 2.0f);

  const std::string text = engine->physics().DebugText();
  EXPECT_THAT(text, HasSubstr("\"wall\" box static at (1, 2, 3)"));
  EXPECT_THAT(text, HasSubstr("\"zone\" sphere static trigger"));
  EXPECT_THAT(text, HasSubstr("\"soldier\" capsule kinematic at (0, 1, 0)"));
}

TEST(PhysicsTypes, SceneFilesNameAndFillEveryComponent) {
  AssetFolder folder;
  TestEngine engine(folder.path());
  folder.Write("scenes/Arena.json", R"({"objects": [
    {"id": 1, "name": "ground", "components": [
      {"type": "MeshCollider", "fields": {
        "vertices": [[-5, 0, -5], [5, 0, -5], [5, 0, 5], [-5, 0, 5]],
        "triangles": [0, 2, 1, 0, 3, 2]}}]},
    {"id": 2, "name": "crate", "position": [0, 3, 0], "components": [
      {"type": "BoxCollider", "fields": {"size": [1, 1, 1], "center": [0, 0, 0]}},
      {"type": "SphereCollider", "fields": {"radius": 0.25, "isTrigger": true}},
      {"type": "PhysicsBody", "fields": {"mass": 3, "constraints": 112, "drag": 0}},
      {"type": "FixedJoint", "fields": {}}]},
    {"id": 3, "name": "door", "components": [
      {"type": "CapsuleCollider", "fields": {"direction": 2}},
      {"type": "HingeJoint", "fields": {"axis": [0, 1, 0], "useLimits": true,
                                        "limits": {"min": -75, "max": 75}}}]}
  ]})");
  std::string error;
  ASSERT_TRUE(engine->LoadSceneNow("Arena", &error)) << error;
  PhysicsBody* crate = engine.scene().Find("crate")->GetComponent<PhysicsBody>();
  ASSERT_NE(crate, nullptr);
  // The file gives the constraints as the plain number 112, which has to come out as the combined
  // rotation flag.
  EXPECT_EQ(crate->constraints, Constraints::FreezeRotation);
  EXPECT_FLOAT_EQ(crate->mass, 3.0f);
  HingeJoint* door = engine.scene().Find("door")->GetComponent<HingeJoint>();
  ASSERT_NE(door, nullptr);
  EXPECT_FLOAT_EQ(door->limits.min, -75.0f);
  // At x = 1 the ray passes beside the crate's box, which ends at 0.5, and comes down within the
  // ground mesh.
  EXPECT_TRUE(Physics::Raycast({1, 5, 1}, Vector3::Down()));
  // The mesh, the crate's box and sphere, and the door's capsule; the two joints are counted
  // separately.
  EXPECT_EQ(engine->physics().colliderCount(), 4u);
  EXPECT_EQ(engine->physics().jointCount(), 2u);

  // Arena used direction 2 and loaded; 3 has to be refused, with an error that names the field.
  folder.Write("scenes/Bad.json", R"({"objects": [{"id": 1, "name": "pillar", "components": [
    {"type": "CapsuleCollider", "fields": {"direction": 3}}]}]})");
  LogCapture log;
  EXPECT_FALSE(engine->LoadSceneNow("Bad", &error));
  EXPECT_THAT(error, HasSubstr("direction"));
}

}  // namespace
}  // namespace fw::test
