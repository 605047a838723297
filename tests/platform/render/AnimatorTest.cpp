/*
 * Drives an Animator through a controller whose Hit trigger leads from Idle to Death, and reads
 * the resulting pose back from the scene nodes. The fixture builds a soldier with a child body.
 * Each test then sets triggers, advances the engine in 0.02 s steps, and compares state name,
 * state time and node transforms. Triggers act during a step, so the tests step between setting
 * one and checking the state. The later tests build their own objects, covering looping,
 * controller validation and the same fall loaded from JSON.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/log/LogCapture.h"
#include "platform/render/Animator.h"
#include "tests/platform/assets/AssetFolder.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

/// The soldier's fall: its body tips 90 degrees about X and sinks half a unit in 0.5 s.
AssetRef<AnimationClip> DeathClip() {
  auto clip = AssetRef<AnimationClip>::Make();
  // Values between two keys are blended linearly. At 0.2 s of this 0.5 s clip the blend is 0.4, so
  // the tilt is 36 degrees and the height is 1 - 0.4 * 0.5 = 0.8.
  clip->Add("Body", AnimatedProperty::kLocalEulerAngles, {{0.0f, {0, 0, 0}}, {0.5f, {90, 0, 0}}})
      .Add("Body", AnimatedProperty::kLocalPosition, {{0.0f, {0, 1, 0}}, {0.5f, {0, 0.5f, 0}}});
  return clip;
}

/// A soldier: a root placed by its squad, a body below it, an Animator on the root.
class AnimatorTest : public ::testing::Test {
 protected:
  AnimatorTest()
      : soldier(engine.scene().CreateObject("Soldier")),
        body(engine.scene().CreateObject("Body", &soldier.node())) {
    // The root stands away from the origin so that a clip writing to the wrong node would show up
    // as a moved soldier.
    soldier.node().SetPosition({5, 0, 2});
    body.node().SetLocalPosition({0, 1, 0});
    auto controller = AssetRef<AnimatorController>::Make();
    // Idle has no clip, so the body keeps the pose it was given here. Death does not loop, so it
    // holds its last keys once the clip has ended.
    controller->AddState("Idle", {}, true).AddState("Death", DeathClip(), false);
    controller->AddAnyStateTransition("Death", "Hit");
    animator = &soldier.AddComponent<Animator>();
    animator->SetController(controller);
  }

  // Checks both animated properties of the body together. The height allows a small rounding
  // error, and the actual Euler angles are printed on failure because a quaternion is hard to
  // read.
  void ExpectBody(float degrees, float height) {
    EXPECT_EQ(body.node().localRotation(), Quaternion::Euler(degrees, 0, 0))
        << body.node().localEulerAngles();
    EXPECT_NEAR(body.node().localPosition().y, height, 1e-4f);
  }

  // Must stay declared before the two references: members are initialised in declaration order,
  // and both references come from this engine's scene.
  TestEngine engine;
  SceneObject& soldier;
  SceneObject& body;
  Animator* animator = nullptr;
};

TEST_F(AnimatorTest, HitTriggerPlaysTheDeathFallAlongItsClip) {
  engine.Step(5);
  EXPECT_EQ(animator->currentState(), "Idle");
  ExpectBody(0, 1);
  animator->SetTrigger("Hit");
  engine.Step(10);  // 0.2 s of the fall
  EXPECT_EQ(animator->currentState(), "Death");
  EXPECT_FALSE(animator->IsTriggerSet("Hit")) << "the transition consumed it";
  ExpectBody(36, 0.8f);
  engine.Step(15);  // 0.5 s: the end of the clip
  ExpectBody(90, 0.5f);
  // Another second past the end must leave the final pose unchanged.
  engine.Step(50);
  ExpectBody(90, 0.5f);
  EXPECT_EQ(soldier.node().position(), Vector3(5, 0, 2)) << "only the body is animated";

  // Taken well after the clip's end: the state time keeps counting while the pose is held, so a
  // restart would show as a drop to about 0.1.
  const float before = animator->stateTime();
  animator->SetTrigger("Hit");
  engine.Step(5);
  EXPECT_EQ(animator->currentState(), "Death");
  EXPECT_NEAR(animator->stateTime(), before + 0.1f, 1e-4f)
      << "a second hit does not restart the fall";
}

TEST_F(AnimatorTest, UnknownTriggersAreIgnoredWithAWarning) {
  // Has to exist before the SetTrigger call whose warning it is meant to catch.
  LogCapture log;
  animator->SetTrigger("Jump");
  EXPECT_FALSE(animator->IsTriggerSet("Jump"));
  EXPECT_TRUE(log.Contains("ANIMATOR: Soldier has no trigger \"Jump\""));
  engine.Step(30);
  EXPECT_EQ(animator->currentState(), "Idle");
  ExpectBody(0, 1);
}

TEST_F(AnimatorTest, ResetTriggerAndReenablingCancelAPendingTrigger) {
  animator->SetTrigger("Hit");
  // No step runs between setting and resetting, so the controller never gets to act on the
  // trigger.
  animator->ResetTrigger("Hit");
  engine.Step(3);
  EXPECT_EQ(animator->currentState(), "Idle");
  animator->SetTrigger("Hit");
  // Turning the component off and on drops the pending trigger. If it survived, the three steps
  // below would enter Death.
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  engine.Step(3);
  EXPECT_EQ(animator->currentState(), "Idle");

  animator->SetTrigger("Hit");
  engine.Step(3);
  ASSERT_EQ(animator->currentState(), "Death");
  // Deactivating the whole object has the same effect as disabling the component, and here it also
  // leaves a state that was already entered.
  soldier.SetActive(false);
  soldier.SetActive(true);
  EXPECT_EQ(animator->currentState(), "Idle") << "enabling restarts in the default state";
}

TEST(Animator, LoopingClipsWrapAndTriggerlessTransitionsLeaveAtTheClipsEnd) {
  TestEngine engine;
  SceneObject& flag = engine.scene().CreateObject("Flag");
  auto wave = AssetRef<AnimationClip>::Make();
  // The scale track moves the Flag itself, growing x from 1 to 3 over one second.
  wave->Add("", AnimatedProperty::kLocalScale, {{0.0f, {1, 1, 1}}, {1.0f, {3, 1, 1}}});
  auto controller = AssetRef<AnimatorController>::Make();
  // Both states share one clip, so the name and the state time are what tell them apart. Raise
  // plays once and then moves on without any SetTrigger call.
  controller->AddState("Raise", wave, false).AddState("Wave", wave, true);
  controller->AddTransition("Raise", "Wave", "");
  auto& animator = flag.AddComponent<Animator>();
  animator.SetController(controller);
  engine.Step(25);  // 0.5 s
  EXPECT_EQ(animator.currentState(), "Raise");
  // Halfway through the clip, x is 1 + 0.5 * 2 = 2.
  EXPECT_NEAR(flag.node().localScale().x, 2.0f, 1e-4f);
  // 52 steps make 1.04 s, so Raise has ended and Wave has run for less than 0.05 s.
  engine.Step(27);  // past the end of Raise
  ASSERT_EQ(animator.currentState(), "Wave");
  const float start = animator.stateTime();
  EXPECT_LT(start, 0.05f);
  engine.Step(60);  // 1.2 s more
  EXPECT_NEAR(animator.stateTime(), start + 1.2f, 1e-3f);
  // State time counts on without wrapping, but the clip is sampled modulo its 1 s length: start +
  // 1.2 reads the clip at start + 0.2.
  EXPECT_NEAR(flag.node().localScale().x, 1.0f + 2.0f * (start + 0.2f), 2e-3f) << "wrapped";
}

TEST(AnimatorController, ValidateNamesTheFirstMismatch) {
  auto controller = AssetRef<AnimatorController>::Make();
  // A controller without any states counts as valid.
  EXPECT_EQ(controller->Validate(), "");
  controller->AddState("Idle", {}, true);
  controller->AddTransition("Idle", "Death", "Hit");
  EXPECT_EQ(controller->Validate(), "transitions[0].to: expected the name of a state");
  controller->AddState("Death", {}, false);
  EXPECT_EQ(controller->Validate(), "");
  // Transitions from any state share one list with the ordinary ones, so this one is reported
  // under index 1.
  controller->AddAnyStateTransition("Idle", "");
  EXPECT_EQ(controller->Validate(),
            "transitions[1].trigger: a transition from any state needs one");
  // Removes the faulty transition so that the default state is the single remaining mistake.
  controller->transitions.pop_back();
  controller->defaultState = "Run";
  EXPECT_THAT(controller->Validate(), ::testing::HasSubstr("defaultState"));
}

// Controllers and clips written as data files drive the same fall.
TEST(Animator, LoadsItsControllerAndClipsFromDataFiles) {
  AssetFolder folder;
  folder.Write("data/SoldierDeath.json", R"({"type": "AnimationClip", "fields": {"tracks": [
      {"path": "Body", "property": "localEulerAngles",
       "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [90, 0, 0]}]}]}})");
  // The transition names no source state, and it still takes the soldier out of Idle when Hit is
  // set.
  folder.Write("data/Soldier.json", R"({"type": "AnimatorController", "fields": {
      "states": [{"name": "Idle"}, {"name": "Death", "clip": "SoldierDeath", "loop": false}],
      "transitions": [{"to": "Death", "trigger": "Hit"}]}})");
  // The second key lies earlier than the first, which makes the clip invalid. Broken.json refers
  // to it, and Bad.json refers to that controller.
  folder.Write("data/Backwards.json", R"({"type": "AnimationClip", "fields": {"tracks": [
      {"keys": [{"time": 1, "value": [0, 0, 0]}, {"time": 0.5, "value": [1, 0, 0]}]}]}})");
  folder.Write("data/Broken.json", R"({"type": "AnimatorController", "fields": {
      "states": [{"name": "Idle", "clip": "Backwards"}]}})");
  folder.Write("scenes/Squad.json", R"({"objects": [
      {"id": 1, "name": "Soldier", "components": [{"type": "Animator", "fields": {"controller": "Soldier"}}]},
      {"id": 2, "name": "Body", "parent": 1}]})");
  folder.Write("scenes/Bad.json", R"({"objects": [
      {"id": 1, "components": [{"type": "Animator", "fields": {"controller": "Broken"}}]}]})");
  TestEngine engine(folder.path());
  LogCapture log;
  std::string error;
  ASSERT_TRUE(engine->LoadSceneNow("Squad", &error)) << error;
  SceneObject* soldier = engine.scene().Find("Soldier");
  soldier->GetComponent<Animator>()->SetTrigger("Hit");
  // 0.6 s, enough to pass the clip's last key at 0.5 s.
  engine.Step(30);
  EXPECT_EQ(soldier->node().Find("Body")->localRotation(), Quaternion::Euler(90, 0, 0));

  // A fault deep in a referenced asset fails the scene load. The message joins the path at every
  // level, from the component's field through the state to the key.
  EXPECT_FALSE(engine->LoadSceneNow("Bad", &error));
  EXPECT_THAT(
      error,
      ::testing::HasSubstr(
          "controller: states[0].clip: tracks[0].keys[1]: expected times in increasing order"));
}

}  // namespace
}  // namespace fw::test
