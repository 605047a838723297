#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST(PhysicsCollision, NormalsPointFromTheReceiverTowardTheOther) {
  TestEngine engine;
  BoxCollider& floor = AddFloor(engine.scene());
  ContactRecorder& floorRecorder = floor.object().AddComponent<ContactRecorder>();
  SphereCollider& ball = AddSphere(engine.scene(), "ball", {0, 2, 0});
  ContactRecorder& ballRecorder = ball.object().AddComponent<ContactRecorder>();
  PhysicsBody& body = AddBody(ball.object());
  engine.Step(60);

  ASSERT_THAT(ballRecorder.events, ElementsAre("hit floor"));
  ASSERT_THAT(floorRecorder.events, ElementsAre("hit ball"));
  const Collision& seenByBall = ballRecorder.collisions[0];
  const Collision& seenByFloor = floorRecorder.collisions[0];
  EXPECT_EQ(seenByBall.collider(), &floor);
  EXPECT_EQ(seenByBall.body(), nullptr);
  EXPECT_EQ(seenByFloor.collider(), &ball);
  EXPECT_EQ(seenByFloor.body(), &body);
  ASSERT_GE(seenByBall.contactCount(), 1u);
  ASSERT_GE(seenByFloor.contactCount(), 1u);
  // The ball sees the floor below it; the floor sees the ball above it.
  EXPECT_NEAR(seenByBall.GetContact(0).normal.y, -1.0f, 1e-3f);
  EXPECT_NEAR(seenByFloor.GetContact(0).normal.y, 1.0f, 1e-3f);
  EXPECT_NEAR(seenByBall.GetContact(0).point.y, 0.0f, 0.05f);
  // The ball was falling onto the floor: its velocity relative to the floor points down.
  EXPECT_LT(seenByBall.relativeVelocity().y, -4.0f);
  EXPECT_GT(seenByFloor.relativeVelocity().y, 4.0f);
}

TEST(PhysicsCollision, AnImpulseAgainstTheNormalPushesTheReceiverBack) {
  TestEngine engine;
  AddBox(engine.scene(), "wall", {3, 0, 0}, {1, 4, 4});
  SceneObject& craft = AddBox(engine.scene(), "craft", {0, 0, 0}).object();
  PhysicsBody& body = AddBody(craft, false);
  ContactRecorder& recorder = craft.AddComponent<ContactRecorder>();
  recorder.onCollisionEnter = [&body](ContactRecorder&, const Collision& collision) {
    body.AddForce(-10.0f * collision.GetContact(0).normal, ForceMode::kImpulse);
  };
  body.SetVelocity({4, 0, 0});
  engine.Step(50);
  ASSERT_EQ(recorder.Count("hit wall"), 1u);
  EXPECT_LT(body.velocity().x, -5.0f) << "bounced back, away from the wall";
}

TEST(PhysicsCollision, ARestingContactEntersOnce) {
  TestEngine engine;
  ContactRecorder& recorder = AddFloor(engine.scene()).object().AddComponent<ContactRecorder>();
  SceneObject& crate = AddBox(engine.scene(), "crate", {0, 0.6f, 0}).object();
  AddBody(crate);
  engine.Step(300);
  EXPECT_THAT(recorder.events, ElementsAre("hit crate"));
}

TEST(PhysicsCollision, ASmallFastSphereDoesNotPassThroughAThinWall) {
  TestEngine engine;
  ContactRecorder& wall = AddBox(engine.scene(), "wall", {5, 0, 0}, {0.1f, 4, 4})
                              .object()
                              .AddComponent<ContactRecorder>();
  SceneObject& shot = AddSphere(engine.scene(), "shot", {0, 0, 0}, 0.05f).object();
  PhysicsBody& body = AddBody(shot, false, 0.1f);
  body.SetVelocity({100, 0, 0});
  engine.Step(25);  // 2 units per step: without a sweep it would be far beyond
  EXPECT_LT(shot.node().position().x, 5.0f);
  EXPECT_THAT(wall.events, ElementsAre("hit shot"));
}

TEST(PhysicsCollision, LayersTheMatrixKeepsApartPassThroughEachOther) {
  TestEngine engine;
  engine->settings().SetLayersCollide(8, 9, false);
  AddFloor(engine.scene()).object().SetLayer(9);
  SceneObject& ghost = AddSphere(engine.scene(), "ghost", {0, 1, 0}).object();
  ghost.SetLayer(8);
  AddBody(ghost);
  SceneObject& ball = AddSphere(engine.scene(), "ball", {3, 1, 0}).object();
  AddBody(ball);
  engine.Step(50);
  EXPECT_LT(ghost.node().position().y, -1.0f);
  EXPECT_NEAR(ball.node().position().y, 0.5f, 0.02f);
  // Moved to a colliding layer at run time, the ghost now lands on the floor (from below it
  // is pushed out upward or stopped: either way it stays near the surface from then on).
  ball.SetLayer(8);
  engine.Step(50);
  EXPECT_LT(ball.node().position().y, -1.0f) << "a layer change takes effect";
}

TEST(PhysicsCollision, EachColliderOfACompoundKeepsItsOwnLayer) {
  TestEngine engine;
  engine->settings().SetLayersCollide(9, 0, false);
  AddFloor(engine.scene());
  SceneObject& rig = engine.scene().CreateObject("rig");
  rig.node().SetPosition({0, 2, 0});
  // A low foot on a layer that ignores the floor and a higher hull that lands on it.
  SceneObject& foot = engine.scene().CreateObject("foot", &rig.node());
  foot.SetLayer(9);
  foot.node().SetLocalPosition({0, -1, 0});
  foot.AddComponent<SphereCollider>().radius = 0.25f;
  rig.AddComponent<BoxCollider>();
  AddBody(rig);
  engine.Step(100);
  EXPECT_NEAR(rig.node().position().y, 0.5f, 0.02f) << "the box rests on the floor";
}

// Ways for a body to end itself inside its own collision callback.
struct SelfDestroyCase {
  const char* name;
  std::function<void(ContactRecorder&)> end;
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const SelfDestroyCase& c, std::ostream* os) {
  *os << c.name;
}

class PhysicsCollisionSelfDestroy : public ::testing::TestWithParam<SelfDestroyCase> {};

TEST_P(PhysicsCollisionSelfDestroy, IsSafeAndSkipsNoOtherEvent) {
  TestEngine engine;
  ContactRecorder& floor = AddFloor(engine.scene()).object().AddComponent<ContactRecorder>();
  std::vector<Handle<SceneObject>> shots;  // each with a listener that ends it, then another
  for (int i = 0; i < 4; ++i) {
    const std::string name = "shot" + std::to_string(i);
    SceneObject& shot =
        AddSphere(engine.scene(), name, {static_cast<float>(i) * 2, 0.6f, 0}).object();
    AddBody(shot).SetVelocity({0, -5, 0});
    ContactRecorder& recorder = shot.AddComponent<ContactRecorder>();
    recorder.onCollisionEnter = [end = GetParam().end](ContactRecorder& self, const Collision&) {
      end(self);
    };
    shot.AddComponent<ContactRecorder>();
    shots.push_back(&shot);
  }
  engine.Step(30);
  EXPECT_THAT(floor.events, ElementsAre("hit shot0", "hit shot1", "hit shot2", "hit shot3"));
  for (const Handle<SceneObject>& shot : shots) {
    // Each shot heard of its hit once, in both listeners, unless it was gone before the second.
    if (!shot || !shot->activeInHierarchy()) continue;
    for (ContactRecorder* recorder : shot->GetComponents<ContactRecorder>()) {
      EXPECT_THAT(recorder->events, ElementsAre("hit floor"));
    }
  }
  engine.Step(30);
  EXPECT_EQ(floor.events.size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PhysicsCollisionSelfDestroy,
    ::testing::Values(
        SelfDestroyCase{"Destroy", [](ContactRecorder& self) { fw::Destroy(self.object()); }},
        SelfDestroyCase{
            "DestroyImmediate",
            [](ContactRecorder& self) { self.scene().DestroyImmediate(self.object()); }},
        SelfDestroyCase{"DestroyBodyAtOnce",
                        [](ContactRecorder& self) {
                          self.scene().DestroyImmediate(*self.object().GetComponent<PhysicsBody>());
                        }},
        SelfDestroyCase{"Deactivate",
                        [](ContactRecorder& self) { self.object().SetActive(false); }},
        SelfDestroyCase{"DisableCollider",
                        [](ContactRecorder& self) {
                          self.object().GetComponent<Collider>()->SetEnabled(false);
                        }}),
    [](const ::testing::TestParamInfo<SelfDestroyCase>& info) {
      return std::string(info.param.name);
    });

TEST(PhysicsCollision, CallbacksMayBuildNewBodiesAndColliders) {
  TestEngine engine;
  AddFloor(engine.scene());
  SceneObject& ball = AddSphere(engine.scene(), "ball", {0, 1, 0}).object();
  AddBody(ball);
  ContactRecorder& recorder = ball.AddComponent<ContactRecorder>();
  int spawned = 0;
  recorder.onCollisionEnter = [&spawned](ContactRecorder& self, const Collision& collision) {
    if (collision.object()->name() != "floor") return;
    // A fragment appears on top of the ball, joins the world, and falls.
    SceneObject& fragment =
        AddSphere(self.scene(), "fragment", self.node().position() + Vector3{0, 3, 0}, 0.2f)
            .object();
    AddBody(fragment);
    RaycastHit hit;
    EXPECT_TRUE(
        Physics::Raycast(fragment.node().position() + Vector3{0, 1, 0}, Vector3::Down(), &hit));
    EXPECT_EQ(hit.object(), &fragment) << "queries see it at once";
    ++spawned;
  };
  engine.Step(100);
  EXPECT_EQ(spawned, 1);
  ASSERT_NE(engine.scene().Find("fragment"), nullptr);
  EXPECT_NEAR(engine.scene().Find("fragment")->node().position().y, 1.2f, 0.05f)
      << "the fragment landed on the ball";
}

}  // namespace
}  // namespace fw::test
