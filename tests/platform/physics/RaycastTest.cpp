/*
 * Builds small worlds of colliders at known places and checks which ones ray casts and sphere
 * overlaps report, at what distance and in what order. Boxes are placed by their centre, so an
 * expected distance is the centre minus half the size. Most cases query straight after building or
 * changing the scene, with no engine step between, so the answers must reflect the colliders'
 * present state. The last case casts from a component's Awake and hands the answer back through a
 * static flag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;

// The wall's near face is at 10 - 2 / 2 = 9. The direction has length 2, yet the distance must be
// 9 world units, not 4.5 lengths of the direction.
TEST(Raycast, ReportsPointNormalDistanceColliderAndBody) {
  TestEngine engine;
  BoxCollider& wall = AddBox(engine.scene(), "wall", {0, 0, 10}, {4, 4, 2});
  SphereCollider& ball = AddSphere(engine.scene(), "ball", {5, 0, 0}, 1.0f);
  PhysicsBody& body = AddBody(ball.object(), false);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 2}, &hit));  // direction of any length
  EXPECT_EQ(hit.collider, &wall);
  EXPECT_EQ(hit.object(), &wall.object());
  EXPECT_EQ(hit.body, nullptr);
  EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 9.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-4f);

  // From y = 10 down to the top of a ball of radius 1 is 9 units. The hit is reused, so its null
  // body from the wall must be overwritten.
  ASSERT_TRUE(Physics::Raycast({5, 10, 0}, Vector3::Down(), &hit));
  EXPECT_EQ(hit.collider, &ball);
  EXPECT_EQ(hit.body, &body);
  EXPECT_NEAR(hit.distance, 9.0f, 1e-3f);
  EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);
}

TEST(Raycast, StopsAtItsLengthAndMissesEmptySpace) {
  TestEngine engine;
  AddBox(engine.scene(), "wall", {0, 0, 10}, {4, 4, 2});
  // The near face is at 9, so 8.9 falls short and 9.1 reaches it. A null hit asks for a plain yes
  // or no.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), nullptr, 8.9f));
  EXPECT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), nullptr, 9.1f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Back()));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Zero())) << "no direction, no ray";
}

// The boxes stand in one line at 2, 3 and 6, each on a different layer, so the collider that is
// hit tells which layers the mask let through.
TEST(Raycast, SkipsLayersOutsideItsMask) {
  TestEngine engine;
  BoxCollider& near = AddBox(engine.scene(), "near", {0, 0, 3});
  near.object().SetLayer(8);
  BoxCollider& ignored = AddBox(engine.scene(), "ignored", {0, 0, 2});
  ignored.object().SetLayer(kIgnoreRaycastLayer);
  BoxCollider& far = AddBox(engine.scene(), "far", {0, 0, 6});

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), &hit));
  EXPECT_EQ(hit.collider, &near) << "the default mask leaves the ignore-ray-cast layer out";
  ASSERT_TRUE(
      Physics::Raycast({0, 0, 0}, Vector3::Forward(), &hit, mathf::kInfinity, LayerMask::Of(0)));
  EXPECT_EQ(hit.collider, &far);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), &hit, mathf::kInfinity,
                               LayerMask::Everything()));
  EXPECT_EQ(hit.collider, &ignored);
  EXPECT_FALSE(
      Physics::Raycast({0, 0, 0}, Vector3::Forward(), &hit, mathf::kInfinity, LayerMask::Of(6)));
  // A layer changed at run time counts at once.
  far.object().SetLayer(6);
  EXPECT_TRUE(
      Physics::Raycast({0, 0, 0}, Vector3::Forward(), &hit, mathf::kInfinity, LayerMask::Of(6)));
}

struct TriggerCase {
  const char* name;
  bool settingHits;
  QueryTriggers query;
  bool hitsTrigger;
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const TriggerCase& c, std::ostream* os) {
  *os << c.name;
}

class RaycastTriggers : public ::testing::TestWithParam<TriggerCase> {};

// The trigger stands in front of a solid wall, so the ray hits something in every case, and the
// collider it reports shows whether the trigger counted.
TEST_P(RaycastTriggers, HitTriggersAsTheSettingOrTheQuerySays) {
  ProjectSettings settings = ProjectSettings::Defaults();
  settings.queriesHitTriggers = GetParam().settingHits;
  TestEngine engine({}, settings);
  BoxCollider& zone = AddBox(engine.scene(), "zone", {0, 0, 3});
  zone.isTrigger = true;
  BoxCollider& wall = AddBox(engine.scene(), "wall", {0, 0, 6});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), &hit, mathf::kInfinity,
                               LayerMask::DefaultRaycastLayers(), GetParam().query));
  EXPECT_EQ(hit.collider, GetParam().hitsTrigger ? static_cast<Collider*>(&zone) : &wall);
}

// With kUseGlobal the result follows the setting. Ignore and Collide are each paired with the
// opposite setting, so they pass only if the query's own choice wins.
INSTANTIATE_TEST_SUITE_P(
    Settings, RaycastTriggers,
    ::testing::Values(TriggerCase{"GlobalOn", true, QueryTriggers::kUseGlobal, true},
                      TriggerCase{"GlobalOff", false, QueryTriggers::kUseGlobal, false},
                      TriggerCase{"Ignore", true, QueryTriggers::kIgnore, false},
                      TriggerCase{"Collide", false, QueryTriggers::kCollide, true}),
    [](const ::testing::TestParamInfo<TriggerCase>& info) { return std::string(info.param.name); });

TEST(Raycast, SeesCollidersAsTheyAreNow) {
  TestEngine engine;
  BoxCollider& box = AddBox(engine.scene(), "box", {0, 0, 5});
  // Runs physics once with the box at 5; a cast that still used that place after the move would
  // answer 4.5.
  engine.Step(1);
  box.node().SetPosition({0, 0, 20});
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), &hit));
  EXPECT_NEAR(hit.distance, 19.5f, 1e-3f) << "a moved static collider is hit where it is now";
  box.SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, Vector3::Forward()));
  BoxCollider& added = AddBox(engine.scene(), "added", {0, 0, 2});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), &hit));
  EXPECT_EQ(hit.collider, &added);
  // Scale stretches the shape.
  added.node().SetLocalScale({1, 1, 3});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, Vector3::Forward(), &hit));
  // The depth of 1 becomes 3, so the near face moves to 2 - 1.5 = 0.5.
  EXPECT_NEAR(hit.distance, 0.5f, 1e-3f);
}

TEST(Raycast, AllListsEveryColliderOnceNearestFirst) {
  TestEngine engine;
  BoxCollider& first = AddBox(engine.scene(), "first", {0, 0, 3});
  SphereCollider& extra = first.object().AddComponent<SphereCollider>();
  // The shift puts the sphere's near side behind the box's face at 2.5, so the two colliders of
  // one object have a definite order.
  extra.center = {0, 0, 0.2f};
  BoxCollider& second = AddBox(engine.scene(), "second", {0, 0, 8});
  const std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 0}, Vector3::Forward());
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider, &first);
  EXPECT_EQ(hits[1].collider, &extra);
  EXPECT_EQ(hits[2].collider, &second);
  EXPECT_LT(hits[0].distance, hits[1].distance);
}

TEST(PhysicsOverlap, SphereFindsExactlyTheOverlappingColliders) {
  TestEngine engine;
  // A unit query sphere at the origin.
  BoxCollider& core = AddBox(engine.scene(), "core", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
  CapsuleCollider& also = core.object().AddComponent<CapsuleCollider>();    // same object
  BoxCollider& grazing = AddBox(engine.scene(), "grazing", {1.45f, 0, 0});  // face at 0.95
  AddBox(engine.scene(), "beyond", {1.55f, 0, 0});                          // face at 1.05
  // The corner lies at (0.75, 0.75), and sqrt(1.125) = 1.06. Along each axis alone the box comes
  // within 0.75, so comparing bounds would count it; only the true distance rules it out.
  AddBox(engine.scene(), "corner", {1.25f, 1.25f, 0}, {1, 1, 1});           // corner at 1.06
  SphereCollider& zone = AddSphere(engine.scene(), "zone", {0, 0, -1.5f}, 0.6f);
  zone.isTrigger = true;
  BoxCollider& layered = AddBox(engine.scene(), "layered", {0, -1, 0});
  layered.object().SetLayer(8);
  SphereCollider& moving = AddSphere(engine.scene(), "moving", {-0.5f, 0.5f, 0}, 0.2f);
  AddBody(moving.object(), false);

  // ElementsAre checks the order too. It is the order in which the colliders were made, not
  // nearest first: grazing at 0.95 comes before zone at 0.9.
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 1.0f),
              ElementsAre(&core, &also, &grazing, &zone, &layered, &moving));
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 1.0f, LayerMask{~LayerMask::Of(8).value},
                                     QueryTriggers::kIgnore),
              ElementsAre(&core, &also, &grazing, &moving));
  // The query reaches 0.1 while the core's faces are 0.25 away, so no surfaces cross and
  // containment alone must count.
  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 0.1f), ElementsAre(&core, &also))
      << "a small sphere inside a solid shape overlaps it";
}

// The limit is inclusive: a near side at 1.5 - 0.5 = 1 equals the query radius and counts, one at
// 1.01 does not.
TEST(PhysicsOverlap, SpheresMeetWhenTheyTouchAndByTheirScaledRadius) {
  TestEngine engine;
  // A unit query sphere at the origin; each sphere's near side is where its comment says.
  SphereCollider& touching = AddSphere(engine.scene(), "touching", {1.5f, 0, 0}, 0.5f);  // 1
  AddSphere(engine.scene(), "apart", {0, 1.51f, 0}, 0.5f);                               // 1.01
  SphereCollider& scaled = AddSphere(engine.scene(), "scaled", {-1.9f, 0, 0}, 0.5f);     // 0.9
  // Doubling the radius to 1 brings the near side to 1.9 - 1 = 0.9; unscaled it would be at 1.4,
  // out of reach.
  scaled.node().SetLocalScale({2, 2, 2});
  SphereCollider& riding = AddSphere(engine.scene(), "riding", {0, 0, 2}, 0.5f);
  riding.SetCenter({0, 0, -0.6f});  // off its body's origin: tested as a child shape, at 0.9
  AddBody(riding.object(), true);
  SphereCollider& moving = AddSphere(engine.scene(), "moving", {0, -1.4f, 0}, 0.5f);  // 0.9
  AddBody(moving.object(), true);

  EXPECT_THAT(Physics::OverlapSphere({0, 0, 0}, 1.0f),
              ElementsAre(&touching, &scaled, &riding, &moving));
}

}  // namespace
}  // namespace fw::test

namespace fw::test {
namespace {

// Casts a ray straight down in its Awake and keeps what it saw.
class GroundProbe : public Component {
 public:
  FW_COMPONENT(GroundProbe)
  static inline bool sawGround = false;

 protected:
  void Awake() override {
    sawGround = Physics::Raycast(node().position(), Vector3::Down(), nullptr);
  }
};

// Squads find the ground in their Awake; the ground may come later in the scene or the clone.
TEST(Raycast, AnAwakeSeesCollidersOfObjectsThatComeLater) {
  TestEngine engine;
  auto scene = engine->NewScene("Level");
  scene->CreateObject("Probe").AddComponent<GroundProbe>();
  SceneObject& ground = scene->CreateObject("Ground");
  ground.node().SetPosition({0, -5, 0});
  ground.AddComponent<BoxCollider>().size = {20, 1, 20};
  // Cleared after the scene is built, so only an Awake run by ReplaceScene can make the check
  // pass.
  GroundProbe::sawGround = false;
  engine->ReplaceScene(std::move(scene));
  EXPECT_TRUE(GroundProbe::sawGround) << "a scene going live";

  Scene templates("templates");
  SceneObject& squad = templates.CreateObject("Squad");
  squad.AddComponent<GroundProbe>();
  SceneObject& floor = templates.CreateObject("Floor", &squad.node());
  floor.node().SetLocalPosition({0, -2, 0});
  floor.AddComponent<BoxCollider>().size = {4, 0.5f, 4};
  GroundProbe::sawGround = false;
  // The clone lands at x = 100, well off the ground, which spans -10 to 10. Only its own floor, a
  // child with its top 2 - 0.25 = 1.75 below the probe, can be hit.
  engine.scene().Instantiate(squad, {100, 0, 0}, Quaternion::Identity());
  EXPECT_TRUE(GroundProbe::sawGround) << "a clone of a template";
}

}  // namespace
}  // namespace fw::test
