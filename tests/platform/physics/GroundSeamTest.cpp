// A box driven fast over flat ground made of triangles glides as it does over a box: the seams
// between the triangles neither lift it nor push it aside, and it touches the ground once.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

// Drives its body along +x at a fixed speed in every physics step, as the hovercraft does,
// leaving the vertical speed to the simulation.
class GroundDriver : public Component {
 public:
  FW_COMPONENT(GroundDriver)
  float speed = 12.0f;

 protected:
  void FixedUpdate() override {
    PhysicsBody& body = *object().GetComponent<PhysicsBody>();
    body.SetVelocity({speed, body.velocity().y, 0});
  }
};

// Flat ground at y = 0 from x = -10 to 50 and z = -5 to 5, as quads of one metre cut in two.
void AddTriangleGround(Scene& scene) {
  constexpr int kLength = 60;
  constexpr int kWidth = 10;
  std::vector<Vector3> vertices;
  std::vector<int32_t> triangles;
  for (int z = 0; z <= kWidth; ++z) {
    for (int x = 0; x <= kLength; ++x) {
      vertices.push_back({static_cast<float>(x - 10), 0, static_cast<float>(z - kWidth / 2)});
    }
  }
  for (int z = 0; z < kWidth; ++z) {
    for (int x = 0; x < kLength; ++x) {
      const int a = z * (kLength + 1) + x;
      const int b = a + 1;
      const int c = a + kLength + 1;
      const int d = c + 1;
      triangles.insert(triangles.end(), {a, c, b, b, c, d});
    }
  }
  SceneObject& ground = scene.CreateObject("ground");
  ground.AddComponent<MeshCollider>().SetMesh(vertices, triangles);
}

void AddBoxGround(Scene& scene) {
  AddBox(scene, "ground", {20, -0.5f, 0}, {60, 1, 10});
}

struct GroundCase {
  const char* name;
  void (*build)(Scene&);
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const GroundCase& c, std::ostream* os) {
  *os << c.name;
}

class GroundSeams : public ::testing::TestWithParam<GroundCase> {};

TEST_P(GroundSeams, ABoxDrivenAcrossFlatGroundGlides) {
  TestEngine engine;
  GetParam().build(engine.scene());
  BoxCollider& box = AddBox(engine.scene(), "box", {0, 0.5f, 0});
  ContactRecorder& recorder = box.object().AddComponent<ContactRecorder>();
  AddBody(box.object());
  engine.Step(25);  // settled on the ground
  ASSERT_THAT(recorder.events, ::testing::ElementsAre("hit ground"));

  box.object().AddComponent<GroundDriver>();
  float highest = 0;
  float widest = 0;
  for (int i = 0; i < 150; ++i) {  // three seconds: 36 metres, across 36 rows of seams
    engine.Step(1);
    const Vector3 at = box.node().position();
    highest = std::max(highest, at.y - 0.5f);
    widest = std::max(widest, std::fabs(at.z));
  }
  EXPECT_GT(box.node().position().x, 30.0f) << "the box kept going";
  EXPECT_LT(highest, 0.005f) << "no hop over a seam";
  EXPECT_LT(widest, 0.005f) << "no push aside";
  EXPECT_EQ(recorder.Count("hit ground"), 1u) << "one touch of the ground all the way";
}

INSTANTIATE_TEST_SUITE_P(Grounds, GroundSeams,
                         ::testing::Values(GroundCase{"Triangles", &AddTriangleGround},
                                           GroundCase{"Box", &AddBoxGround}),
                         [](const ::testing::TestParamInfo<GroundCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
}  // namespace fw::test
