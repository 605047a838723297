#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "tests/platform/physics/PhysicsKit.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// A static trigger zone at the origin with two recorders (the second disabled), and a ball
// that glides through it along +x with gravity off.
struct Fixture {
  Fixture() {
    BoxCollider& box = AddBox(engine.scene(), "zone", {0, 0, 0}, {2, 2, 2});
    box.isTrigger = true;
    zone = &box.object();
    zoneRecorder = &zone->AddComponent<ContactRecorder>();
    disabledRecorder = &zone->AddComponent<ContactRecorder>();
    disabledRecorder->SetEnabled(false);
    ball = &AddSphere(engine.scene(), "ball", {-3, 0, 0}, 0.25f).object();
    ballRecorder = &ball->AddComponent<ContactRecorder>();
    body = &AddBody(*ball, false);
  }
  TestEngine engine;
  SceneObject* zone;
  SceneObject* ball;
  PhysicsBody* body;
  ContactRecorder* zoneRecorder;
  ContactRecorder* disabledRecorder;
  ContactRecorder* ballRecorder;
};

TEST(Trigger, ReportsEnterOnceAndExitOnceAsABodyPassesThrough) {
  Fixture f;
  f.body->SetVelocity({5, 0, 0});
  f.engine.Step(30);  // 3 units: the ball is inside
  EXPECT_THAT(f.zoneRecorder->events, ElementsAre("enter ball"));
  f.engine.Step(30);  // 6 units: out again on the far side
  EXPECT_THAT(f.zoneRecorder->events, ElementsAre("enter ball", "exit ball"));
  EXPECT_THAT(f.disabledRecorder->events, ElementsAre("enter ball", "exit ball"))
      << "contact callbacks reach disabled components too";
  EXPECT_THAT(f.ballRecorder->events, ElementsAre("enter zone", "exit zone"));
  EXPECT_GT(f.ball->node().position().x, 2.9f) << "a trigger never stops anything";
}

TEST(Trigger, ABodyRestingInsideStaysInside) {
  Fixture f;
  f.ball->node().SetPosition({0, 0, 0});
  f.engine.Step(200);  // long enough for the ball to fall asleep
  EXPECT_THAT(f.zoneRecorder->events, ElementsAre("enter ball"));
}

TEST(Trigger, ATriggerRidingOnABodyMeetsStaticTriggers) {
  Fixture f;
  // The ball's own collider becomes a trigger too: two triggers, one of them on a body.
  f.ball->GetComponent<SphereCollider>()->isTrigger = true;
  f.body->SetVelocity({5, 0, 0});
  f.engine.Step(60);
  EXPECT_THAT(f.zoneRecorder->events, ElementsAre("enter ball", "exit ball"));
}

TEST(Trigger, StaticCollidersNeverReportEachOther) {
  TestEngine engine;
  BoxCollider& zone = AddBox(engine.scene(), "zone", {0, 0, 0}, {2, 2, 2});
  zone.isTrigger = true;
  ContactRecorder& recorder = zone.object().AddComponent<ContactRecorder>();
  AddBox(engine.scene(), "wall", {0.5f, 0, 0});
  engine.Step(5);
  EXPECT_THAT(recorder.events, IsEmpty());
}

// Ways for the ball to leave the zone without moving.
struct LeaveCase {
  const char* name;
  std::function<void(Fixture&)> leave;
};

// Test output names the case instead of dumping its bytes.
void PrintTo(const LeaveCase& c, std::ostream* os) {
  *os << c.name;
}

class TriggerLeave : public ::testing::TestWithParam<LeaveCase> {};

TEST_P(TriggerLeave, ProducesOneExit) {
  Fixture f;
  f.ball->node().SetPosition({0, 0, 0});
  f.engine.Step(2);
  ASSERT_THAT(f.zoneRecorder->events, ElementsAre("enter ball"));
  GetParam().leave(f);
  f.engine.Step(3);
  EXPECT_THAT(f.zoneRecorder->events, ElementsAre("enter ball", "exit ball"));
  EXPECT_THAT(f.disabledRecorder->events, ElementsAre("enter ball", "exit ball"));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, TriggerLeave,
    ::testing::Values(LeaveCase{"Deactivated", [](Fixture& f) { f.ball->SetActive(false); }},
                      LeaveCase{"Destroyed", [](Fixture& f) { f.engine.scene().Destroy(*f.ball); }},
                      LeaveCase{"DestroyedAtOnce",
                                [](Fixture& f) { f.engine.scene().DestroyImmediate(*f.ball); }},
                      LeaveCase{"ColliderDisabled",
                                [](Fixture& f) {
                                  f.ball->GetComponent<SphereCollider>()->SetEnabled(false);
                                }},
                      LeaveCase{"ZoneShrunk",
                                [](Fixture& f) {
                                  f.zone->GetComponent<BoxCollider>()->size = {0.1f, 0.1f, 0.1f};
                                  f.zone->node().SetPosition({0, 5, 0});
                                }}),
    [](const ::testing::TestParamInfo<LeaveCase>& info) { return std::string(info.param.name); });

TEST(Trigger, AnObjectDeactivatedInsideItsEnterCallbackExits) {
  Fixture f;
  f.ballRecorder->onTriggerEnter = [](ContactRecorder& self, Collider&) {
    self.object().SetActive(false);
  };
  f.ball->node().SetPosition({0, 0, 0});
  f.engine.Step(3);
  // The zone was enabled first, so it heard of the enter first; the ball then left.
  EXPECT_THAT(f.zoneRecorder->events, ElementsAre("enter ball", "exit ball"));
  EXPECT_THAT(f.ballRecorder->events, ElementsAre("enter zone"));
  // Back on, the ball enters again.
  f.ballRecorder->onTriggerEnter = nullptr;
  f.ball->SetActive(true);
  f.engine.Step(2);
  EXPECT_THAT(f.zoneRecorder->events, ElementsAre("enter ball", "exit ball", "enter ball"));
}

TEST(Trigger, AnExitReachesTheBodysObjectWhenAChildColliderLeaves) {
  Fixture f;
  // A child trigger on the ball, as a hovercraft carries its trigger volume.
  SceneObject& sensor = f.engine.scene().CreateObject("sensor", &f.ball->node());
  sensor.AddComponent<SphereCollider>().isTrigger = true;
  f.ball->node().SetPosition({0, 0, 0});
  f.engine.Step(2);
  EXPECT_THAT(f.ballRecorder->events, ElementsAre("enter zone", "enter zone"));
  sensor.SetActive(false);
  EXPECT_THAT(f.ballRecorder->events, ElementsAre("enter zone", "enter zone", "exit zone"));
}

}  // namespace
}  // namespace fw::test
