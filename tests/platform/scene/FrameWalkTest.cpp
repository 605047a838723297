#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/platform/scene/Probe.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;

// A class whose own hooks are none of the per-frame ones.
class Quiet : public Component {
 public:
  FW_COMPONENT(Quiet)
};

// Adds Update to a class that declared its hooks, without a declaration of its own.
class LoudQuiet : public Quiet {
 protected:
  void Update() override { Journal().push_back(object().name() + ".Update"); }
};

// Overrides LateUpdate privately; a subclass inherits it.
class PrivateLate : public Component {
 public:
  FW_COMPONENT(PrivateLate)

 private:
  void LateUpdate() override { Journal().push_back(object().name() + ".LateUpdate"); }
};

class InheritsLate : public PrivateLate {
 public:
  FW_COMPONENT(InheritsLate)
};

class FrameWalkTest : public ::testing::Test {
 protected:
  FrameWalkTest() { Journal().clear(); }
  /// Runs one frame and returns the Update hooks it journalled.
  std::vector<std::string> Updates() {
    Journal().clear();
    engine.Step(1);
    std::vector<std::string> updates;
    for (const std::string& entry : Journal()) {
      if (entry.ends_with(".Update")) updates.push_back(entry);
    }
    return updates;
  }
  TestEngine engine;
};

// Whatever order components were enabled in, the phases walk them in scene order: objects in
// creation order, components in the order they were added.
TEST_F(FrameWalkTest, PhasesWalkInSceneOrderWhateverTheEnableOrder) {
  SceneObject& a = engine.scene().CreateObject("a");
  SceneObject& b = engine.scene().CreateObject("b");
  SceneObject& c = engine.scene().CreateObject("c");
  Probe& first = a.AddComponent<Probe>();
  b.AddComponent<Probe>();
  c.AddComponent<Probe>();
  EXPECT_THAT(Updates(), ElementsAre("a.Update", "b.Update", "c.Update"));

  first.SetEnabled(false);
  b.SetActive(false);
  EXPECT_THAT(Updates(), ElementsAre("c.Update"));
  b.SetActive(true);
  first.SetEnabled(true);
  a.AddComponent<Probe>().label = "a2";
  EXPECT_THAT(Updates(), ElementsAre("a.Update", "a2.Update", "b.Update", "c.Update"));
}

// Enabled during a walk: from the next frame. Disabled during a walk before its turn: skipped.
TEST_F(FrameWalkTest, ChangesDuringAWalkTakeEffectInOrder) {
  SceneObject& a = engine.scene().CreateObject("a");
  SceneObject& b = engine.scene().CreateObject("b");
  SceneObject& c = engine.scene().CreateObject("c");
  Probe& pa = a.AddComponent<Probe>();
  Probe& pb = b.AddComponent<Probe>();
  Probe& pc = c.AddComponent<Probe>();
  pc.SetEnabled(false);
  engine.Step(1);
  pa.onHook = [&](Probe&, const std::string& hook) {
    if (hook != "Update") return;
    pb.SetEnabled(false);
    pc.SetEnabled(true);
  };
  EXPECT_THAT(Updates(), ElementsAre("a.Update"));
  pa.onHook = nullptr;
  EXPECT_THAT(Updates(), ElementsAre("a.Update", "c.Update"));
}

// Hooks are found per class: through bases, through a private override, and for a subclass
// that adds a hook without declaring itself (it is walked as if it had every hook).
TEST_F(FrameWalkTest, HooksAreFoundThroughBasesAndSubclasses) {
  engine.scene().CreateObject("quiet").AddComponent<Quiet>();
  engine.scene().CreateObject("loud").AddComponent<LoudQuiet>();
  engine.scene().CreateObject("private").AddComponent<PrivateLate>();
  engine.scene().CreateObject("inherited").AddComponent<InheritsLate>();
  engine.Step(1);
  EXPECT_THAT(Journal(), ElementsAre("loud.Update", "private.LateUpdate", "inherited.LateUpdate"));
}

// Objects freed in numbers leave the rest in creation order, their handles good.
TEST(SceneSweep, ManyDestructionsKeepTheRestInCreationOrder) {
  TestEngine engine;
  std::vector<Handle<SceneObject>> kept;
  for (int i = 0; i < 100; ++i) {
    SceneObject& o = engine.scene().CreateObject("o" + std::to_string(i));
    if (i % 3 == 0) {
      kept.emplace_back(&o);
    } else {
      engine.scene().DestroyImmediate(o);
    }
  }
  SceneObject& last = engine.scene().CreateObject("last");
  kept.emplace_back(&last);
  std::vector<SceneObject*> expected;
  for (const Handle<SceneObject>& h : kept) {
    ASSERT_TRUE(h);
    expected.push_back(h.Get());
  }
  EXPECT_EQ(engine.scene().objects(), expected);
}

// Objects due for destruction in the same frame go in the order they were queued, whatever
// their delays.
TEST(DelayedDestruction, ThoseDueTogetherGoInQueueOrder) {
  Journal().clear();
  TestEngine engine;
  SceneObject& slow = engine.scene().CreateObject("slow");
  SceneObject& fast = engine.scene().CreateObject("fast");
  SceneObject& now = engine.scene().CreateObject("now");
  for (SceneObject* o : {&slow, &fast, &now}) o->AddComponent<Probe>();
  engine.scene().Destroy(slow, 0.3f);
  engine.scene().Destroy(fast, 0.1f);
  engine.Advance(0.25, 0.25);
  engine.scene().Destroy(now);
  Journal().clear();
  engine.Advance(0.25, 0.25);
  std::vector<std::string> destroyed;
  for (const std::string& entry : Journal()) {
    if (entry.ends_with(".OnDestroy")) destroyed.push_back(entry);
  }
  EXPECT_THAT(destroyed, ElementsAre("slow.OnDestroy", "now.OnDestroy"));
}

}  // namespace
}  // namespace fw::test
