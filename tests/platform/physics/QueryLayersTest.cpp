// Queries on layers that hold only a few colliders test those directly rather than walking the
// broadphase; queries past a moving object's own colliders skip them. Each must answer exactly
// as the plain query does: the cases below compare the two ways on a busy world.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

constexpr int kFew = 8;   // the layer with a handful of colliders
constexpr int kMany = 9;  // the crowd around them, too many to test one by one

// A few colliders of every kind on layer kFew (static, moving, on a body with a second child
// on the crowd's layer, a trigger riding on a body, a ground mesh) among 60 static spheres on
// layer kMany.
class QueryLayers : public ::testing::Test {
 protected:
  QueryLayers() {
    Scene& scene = engine.scene();
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-6, 6);
    for (int i = 0; i < 60; ++i) {
      AddSphere(scene, "crowd", {spread(random), spread(random) * 0.3f, spread(random)}, 0.6f)
          .object()
          .SetLayer(kMany);
    }
    few.push_back(&AddBox(scene, "crate", {1, 0, 1}, {1, 2, 1}));
    few.push_back(&AddSphere(scene, "ball", {-2, 0.5f, 0}, 0.7f));
    AddBody(few.back()->object(), false);
    SphereCollider& hull = AddSphere(scene, "hull", {0, 0, -3}, 0.8f);
    AddBody(hull.object(), false);
    few.push_back(&hull);
    SceneObject& side = scene.CreateObject("side", &hull.node());
    side.node().SetLocalPosition({1.2f, 0, 0});
    side.SetLayer(kMany);
    side.AddComponent<BoxCollider>();
    SceneObject& zone = scene.CreateObject("zone", &hull.node());
    zone.node().SetLocalPosition({0, 0, 1.5f});
    SphereCollider& sensor = zone.AddComponent<SphereCollider>();
    sensor.isTrigger = true;
    few.push_back(&sensor);
    SceneObject& ground = scene.CreateObject("ground");
    ground.node().SetPosition({0, -1.5f, 0});
    MeshCollider& mesh = ground.AddComponent<MeshCollider>();
    mesh.SetMesh({{-8, 0, -8}, {8, 0, -8}, {8, 0, 8}, {-8, 0, 8}}, {0, 2, 1, 0, 3, 2});
    few.push_back(&mesh);
    for (Collider* collider : few) collider->object().SetLayer(kFew);
    engine.Step(3);  // the moving ones move a little
  }

  // What the crowded query finds of the few, in its order.
  static std::vector<Collider*> OnFewLayer(const std::vector<Collider*>& found) {
    std::vector<Collider*> kept;
    for (Collider* c : found) {
      if (c->object().layer() == kFew) kept.push_back(c);
    }
    return kept;
  }

  TestEngine engine;
  std::vector<Collider*> few;
  const LayerMask fewMask = LayerMask::Of(kFew);
  const LayerMask both{LayerMask::Of(kFew).value | LayerMask::Of(kMany).value};
};

TEST_F(QueryLayers, AnOverlapOnAFewCollidersFindsWhatTheFullQueryFinds) {
  std::mt19937 random(3);
  std::uniform_real_distribution<float> spread(-5, 5);
  size_t seen = 0;
  for (int i = 0; i < 200; ++i) {
    const Vector3 at(spread(random), spread(random) * 0.4f, spread(random));
    const float radius = 0.2f + std::abs(spread(random)) * 0.4f;
    const std::vector<Collider*> direct = Physics::OverlapSphere(at, radius, fewMask);
    EXPECT_EQ(direct, OnFewLayer(Physics::OverlapSphere(at, radius, both))) << i;
    seen += direct.size();
  }
  EXPECT_GT(seen, 100u) << "the spheres met the few often";
}

TEST_F(QueryLayers, ARayOnAFewCollidersHitsWhatTheFullQueryHits) {
  std::mt19937 random(5);
  std::uniform_real_distribution<float> spread(-6, 6);
  int hits = 0;
  for (int i = 0; i < 200; ++i) {
    const Vector3 from(spread(random), 4, spread(random));
    const Vector3 toward = Vector3(spread(random), -4, spread(random)) - from;
    RaycastHit direct;
    const bool found = Physics::Raycast(from, toward, &direct, 30, fewMask);
    const std::vector<RaycastHit> all = Physics::RaycastAll(from, toward, 30, both);
    const auto first = std::find_if(all.begin(), all.end(), [](const RaycastHit& h) {
      return h.collider->object().layer() == kFew;
    });
    ASSERT_EQ(found, first != all.end()) << i;
    if (!found) continue;
    ++hits;
    EXPECT_EQ(direct.collider, first->collider) << i;
    EXPECT_NEAR(direct.distance, first->distance, 1e-4f) << i;
    EXPECT_NEAR((direct.normal - first->normal).Magnitude(), 0.0f, 1e-4f) << i;
  }
  EXPECT_GT(hits, 150) << "most rays met the ground or one of the others";
}

TEST_F(QueryLayers, ARayPastAnObjectSkipsItsOwnCollidersAndNothingElse) {
  SceneObject& hull = few[2]->object();
  std::mt19937 random(11);
  std::uniform_real_distribution<float> spread(-1, 1);
  for (int i = 0; i < 100; ++i) {
    // From inside the hull outward, as a projectile's sweep starts inside its own shape.
    const Vector3 from = hull.node().position() + Vector3(spread(random), spread(random), 0) * 0.3f;
    const Vector3 toward(spread(random) * 6, spread(random) * 2, spread(random) * 6);
    RaycastHit past;
    const bool found = Physics::RaycastIgnoring(hull.node(), from, toward, &past, 12);
    const std::vector<RaycastHit> all = Physics::RaycastAll(from, toward, 12);
    const auto first = std::find_if(all.begin(), all.end(), [&](const RaycastHit& h) {
      return !h.collider->node().IsChildOf(hull.node());
    });
    ASSERT_EQ(found, first != all.end()) << i;
    if (!found) continue;
    EXPECT_EQ(past.collider, first->collider) << i;
    EXPECT_NEAR(past.distance, first->distance, 1e-4f) << i;
  }
  RaycastHit own;
  ASSERT_TRUE(Physics::Raycast(hull.node().position() + Vector3(0, 3, 0), Vector3::Down(), &own,
                               2.5f, LayerMask::Everything()));
  EXPECT_EQ(own.collider, few[2]) << "a plain ray still sees the hull";
}

}  // namespace
}  // namespace fw::test
