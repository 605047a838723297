// An object made in the middle of the physics phase (in FixedUpdate, say, as a gun fires) runs
// Start before its first contact callback and before its first FixedUpdate, so what Start sets
// up (a projectile's previous position, its body) is there when physics first reaches it.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;

std::vector<std::string> journal;

/// Notes its Start, FixedUpdate and trigger entries.
class Shot : public Component {
 public:
  FW_COMPONENT(Shot)

 protected:
  void Start() override { journal.push_back("Start"); }
  void FixedUpdate() override { journal.push_back("FixedUpdate"); }
  void OnTriggerEnter(Collider& other) override {
    journal.push_back("enter " + other.object().name());
  }
};

/// Fires one shot from its FixedUpdate.
class Gun : public Component {
 public:
  FW_COMPONENT(Gun)
  bool fired = false;

 protected:
  void FixedUpdate() override {
    if (fired) return;
    fired = true;
    SceneObject& shot = AddSphere(scene(), "shot", {0, 0, 0}, 0.2f).object();
    AddBody(shot, false);
    shot.AddComponent<Shot>();
  }
};

TEST(StartBeforeContact, AShotFiredInFixedUpdateStartsBeforeItsFirstContact) {
  journal.clear();
  TestEngine engine;
  AddBox(engine.scene(), "zone", {0, 0, 0}, {4, 4, 4}).isTrigger = true;
  engine.scene().CreateObject("gun").AddComponent<Gun>();
  engine.Step(2);
  ASSERT_GE(journal.size(), 3u);
  EXPECT_THAT(std::vector<std::string>(journal.begin(), journal.begin() + 3),
              ElementsAre("Start", "enter zone", "FixedUpdate"));
}

}  // namespace
}  // namespace fw::test
