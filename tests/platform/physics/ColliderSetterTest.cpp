// A live collider changes through its setters, at once; a field written on a live collider
// still counts, late, and the log says to use the setter.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/log/LogCapture.h"
#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

// A ray along +z from the origin hits each collider, which stands at z = 10, where its front is.
struct SetterCase {
  const char* name;
  std::function<Collider&(Scene&)> make;
  std::function<void(Collider&)> change;
  float distanceAfter;  // no hit: a negative number
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const SetterCase& c, std::ostream* os) {
  *os << c.name;
}

float HitDistance() {
  RaycastHit hit;
  return Physics::Raycast({0, 0, 0}, Vector3::Forward(), &hit, mathf::kInfinity,
                          LayerMask::DefaultRaycastLayers(), QueryTriggers::kIgnore)
             ? hit.distance
             : -1.0f;
}

class ColliderSetters : public ::testing::TestWithParam<SetterCase> {};

TEST_P(ColliderSetters, ChangeALiveColliderForTheNextQuery) {
  TestEngine engine;
  Collider& collider = GetParam().make(engine.scene());
  engine.Step(1);
  LogCapture log;
  GetParam().change(collider);
  EXPECT_NEAR(HitDistance(), GetParam().distanceAfter, 1e-3f);
  EXPECT_THAT(log.lines(), ::testing::IsEmpty());
}

Collider& MakeBox(Scene& scene) {
  return AddBox(scene, "box", {0, 0, 10.5f});  // front face at 10
}

Collider& MakeSphere(Scene& scene) {
  return AddSphere(scene, "ball", {0, 0, 10.5f});
}

Collider& MakeCapsule(Scene& scene) {
  SceneObject& pillar = scene.CreateObject("pillar");
  pillar.node().SetPosition({0, 0, 10.5f});
  return pillar.AddComponent<CapsuleCollider>();  // radius 0.5, height 2, upright
}

INSTANTIATE_TEST_SUITE_P(
    Setters, ColliderSetters,
    ::testing::Values(
        SetterCase{"Trigger", &MakeBox, [](Collider& c) { c.SetTrigger(true); }, -1.0f},
        SetterCase{"Center", &MakeBox,
                   [](Collider& c) {
                     c.SetCenter({0, 0, 2});
                   },
                   12.0f},
        SetterCase{"BoxSize", &MakeBox,
                   [](Collider& c) {
                     static_cast<BoxCollider&>(c).SetSize({1, 1, 3});
                   },
                   9.0f},
        SetterCase{"SphereRadius", &MakeSphere,
                   [](Collider& c) { static_cast<SphereCollider&>(c).SetRadius(1.5f); }, 9.0f},
        SetterCase{"CapsuleRadius", &MakeCapsule,
                   [](Collider& c) { static_cast<CapsuleCollider&>(c).SetRadius(1.0f); }, 9.5f},
        SetterCase{"CapsuleAlongTheRay", &MakeCapsule,
                   [](Collider& c) {
                     auto& capsule = static_cast<CapsuleCollider&>(c);
                     capsule.SetDirection(2);
                     capsule.SetHeight(4.0f);
                   },
                   8.5f}),
    [](const ::testing::TestParamInfo<SetterCase>& info) { return std::string(info.param.name); });

TEST(ColliderSetters, AFieldWrittenOnALiveColliderCountsLateWithAWarning) {
  TestEngine engine;
  BoxCollider& box = AddBox(engine.scene(), "crate", {0, 0, 10.5f});
  engine.Step(1);
  LogCapture log;
  box.size = {1, 1, 3};
  engine.Step(1);  // a world this small looks at every collider's fields each step
  EXPECT_NEAR(HitDistance(), 9.0f, 1e-3f);
  box.size = {1, 1, 5};
  engine.Step(1);
  EXPECT_NEAR(HitDistance(), 8.0f, 1e-3f);
  ASSERT_EQ(log.lines().size(), 1u) << "said once";
  EXPECT_THAT(log.lines()[0], ::testing::HasSubstr("\"crate\""));
  EXPECT_THAT(log.lines()[0], ::testing::HasSubstr("SetSize"));
}

}  // namespace
}  // namespace fw::test
