/*
 * Pins down the order in which components get their hooks and the moment at which destruction
 * takes effect, by comparing the probes' journal with exact lists. Waking, disabling and immediate
 * destruction are journalled within the call that causes them, while Start, the update hooks and
 * deferred destruction need the engine to run a frame. Where a test has to act in the middle of a
 * hook it sets onHook, which runs after that hook is journalled. Two tests do without the fixture:
 * one on delayed destruction, one on finding objects by tag.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/time.h"
#include "tests/platform/scene/Probe.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LifecycleTest : public ::testing::Test {
 protected:
  // The journal is one static vector for the whole program; without this, hooks from an earlier
  // test would turn up in the exact comparisons.
  LifecycleTest() { Journal().clear(); }
  // Probes journal under their object's name.
  Probe& AddProbe(SceneObject& object) { return object.AddComponent<Probe>(); }
  // Built before the constructor body runs, so anything journalled while the engine starts up is
  // cleared as well.
  TestEngine engine;
};

// Awake and OnEnable come at once on an active object; Start waits for the first frame and
// comes before the first step of either kind; disable and destroy follow at the end.
TEST_F(LifecycleTest, HooksRunInFrameOrder) {
  SceneObject& o = engine.scene().CreateObject("a");
  o.AddComponent<Probe>();
  EXPECT_THAT(Journal(), ElementsAre("a.Awake", "a.OnEnable"));
  Journal().clear();

  engine.Step(1);
  EXPECT_THAT(Journal(), ElementsAre("a.Start", "a.FixedUpdate", "a.Update", "a.LateUpdate"));
  Journal().clear();

  engine.scene().Destroy(o);
  EXPECT_THAT(Journal(), IsEmpty()) << "destruction waits for the end of the frame";
  // The object still gets its full frame after Destroy; the two closing hooks come behind
  // LateUpdate.
  engine.Step(1);
  EXPECT_THAT(Journal(), ElementsAre("a.FixedUpdate", "a.Update", "a.LateUpdate", "a.OnDisable",
                                     "a.OnDestroy"));
}

TEST_F(LifecycleTest, InactiveObjectAwakesOnlyWhenActivated) {
  SceneObject& o = engine.scene().CreateObject("late");
  // Switched off before the probe is added, since adding it to an active object would wake it at
  // once.
  o.SetActive(false);
  AddProbe(o);
  engine.Step(2);
  EXPECT_THAT(Journal(), IsEmpty());

  o.SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("late.Awake", "late.OnEnable"));
  engine.Step(1);
  // The journal was not cleared, so the first two entries come from the activation above and only
  // the last four from this frame.
  EXPECT_THAT(Journal(), ElementsAre("late.Awake", "late.OnEnable", "late.Start",
                                     "late.FixedUpdate", "late.Update", "late.LateUpdate"));
}

TEST_F(LifecycleTest, ActivationWalksTheHierarchyParentFirst) {
  SceneObject& parent = engine.scene().CreateObject("parent");
  parent.SetActive(false);
  // The child's own flag is on, but under an inactive parent it is inactive in the hierarchy, so
  // adding its probe wakes nothing.
  SceneObject& child = engine.scene().CreateObject("child", &parent.node());
  AddProbe(parent);
  AddProbe(child);
  EXPECT_FALSE(child.activeInHierarchy());

  parent.SetActive(true);
  EXPECT_THAT(Journal(),
              ElementsAre("parent.Awake", "parent.OnEnable", "child.Awake", "child.OnEnable"));
  Journal().clear();

  parent.SetActive(false);
  EXPECT_THAT(Journal(), ElementsAre("parent.OnDisable", "child.OnDisable"));
  // Switching the parent leaves the child's own flag alone, which is how the child could wake with
  // its parent without a call of its own.
  EXPECT_TRUE(child.activeSelf());
  EXPECT_FALSE(child.activeInHierarchy());
}

TEST_F(LifecycleTest, DisabledComponentAwakesButNeitherStartsNorUpdates) {
  SceneObject& o = engine.scene().CreateObject("p");
  o.SetActive(false);
  Probe& p = AddProbe(o);
  // Disabled while the object is still inactive, so OnEnable has had no chance to run.
  p.SetEnabled(false);
  o.SetActive(true);
  engine.Step(2);
  // Awake needs only an active object; OnEnable and what follows also need the component to be
  // enabled.
  EXPECT_THAT(Journal(), ElementsAre("p.Awake"));

  Journal().clear();
  // Awake has run already and is not repeated: the probe takes up the hooks it still lacks,
  // OnEnable and Start, before its first steps.
  p.SetEnabled(true);
  engine.Step(1);
  EXPECT_THAT(Journal(),
              ElementsAre("p.OnEnable", "p.Start", "p.FixedUpdate", "p.Update", "p.LateUpdate"));
}

TEST_F(LifecycleTest, ObjectCreatedDuringUpdateRunsFromTheNextFrame) {
  SceneObject& spawner = engine.scene().CreateObject("spawner");
  Probe& p = AddProbe(spawner);
  p.onHook = [this](Probe& self, const std::string& hook) {
    // `other` doubles as the mark that the spawn has happened: it is null until the first Update
    // sets it, so later frames spawn nothing. The spawned probe has no onHook and cannot spawn in
    // turn.
    if (hook != "Update" || self.other) return;
    SceneObject& spawned = engine.scene().CreateObject("spawned");
    self.other = &spawned;
    AddProbe(spawned);
  };
  engine.Step(1);
  // Drops the spawning frame, with the new probe's Awake and OnEnable, so that the next frame can
  // be read alone.
  Journal().clear();
  engine.Step(1);
  // The newcomer's Start comes before even the spawner's FixedUpdate; within each kind of step the
  // older object goes first.
  EXPECT_THAT(Journal(), ElementsAre("spawned.Start", "spawner.FixedUpdate", "spawned.FixedUpdate",
                                     "spawner.Update", "spawned.Update", "spawner.LateUpdate",
                                     "spawned.LateUpdate"));
}

TEST_F(LifecycleTest, DestroyedDuringItsOwnUpdateFinishesTheFrameSafely) {
  SceneObject& a = engine.scene().CreateObject("a");
  SceneObject& b = engine.scene().CreateObject("b");
  Probe& pa = AddProbe(a);
  AddProbe(b);
  // The checks run after both objects are gone, when the references a and b may no longer be used;
  // handles can still be asked.
  Handle<SceneObject> handleA = &a;
  Handle<SceneObject> handleB = &b;
  // `a` destroys itself at once and `b` at the end of the frame, both from a's Update.
  pa.onHook = [&](Probe& self, const std::string& hook) {
    // The destruction below calls this hook again for OnDisable and OnDestroy; those calls must
    // return here or they would destroy a second time.
    if (hook != "Update") return;
    SceneObject& target = *handleB;
    target.scene().Destroy(target);
    // Last on purpose: the probe's object goes while its Update is still on the stack, so nothing
    // after this may touch self.
    self.scene().DestroyImmediate(self.object());
  };
  engine.Step(1);
  EXPECT_FALSE(handleA);
  EXPECT_FALSE(handleB);
  // `a` goes in the middle of Update and gets no LateUpdate; `b` runs its frame to the end and is
  // torn down behind LateUpdate.
  EXPECT_THAT(Journal(),
              ElementsAre("a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable", "a.Start", "b.Start",
                          "a.FixedUpdate", "b.FixedUpdate", "a.Update", "a.OnDisable",
                          "a.OnDestroy", "b.Update", "b.LateUpdate", "b.OnDisable", "b.OnDestroy"));
  EXPECT_EQ(engine.scene().objectCount(), 0u);
}

TEST_F(LifecycleTest, DestroyingAParentDestroysTheSubtreeAndDetachesIt) {
  SceneObject& root = engine.scene().CreateObject("root");
  SceneObject& parent = engine.scene().CreateObject("parent", &root.node());
  SceneObject& child = engine.scene().CreateObject("child", &parent.node());
  AddProbe(parent);
  AddProbe(child);
  Journal().clear();
  Handle<Node> childNode = &child.node();
  engine.scene().DestroyImmediate(parent);
  // Hooks go phase by phase over the subtree: both OnDisable calls, parent first, come before the
  // first OnDestroy.
  EXPECT_THAT(Journal(), ElementsAre("parent.OnDisable", "child.OnDisable", "parent.OnDestroy",
                                     "child.OnDestroy"));
  EXPECT_FALSE(childNode);
  // The root lives on, so an entry left in its child list would point to a freed node.
  EXPECT_EQ(root.node().childCount(), 0u);
}

// Deactivation marks the whole subtree inactive before the first OnDisable, as activation
// marks it active before the first Awake.
TEST_F(LifecycleTest, ChildrenReadAsInactiveInTheirParentsOnDisable) {
  SceneObject& parent = engine.scene().CreateObject("parent");
  SceneObject& child = engine.scene().CreateObject("child", &parent.node());
  SceneObject& grandchild = engine.scene().CreateObject("grandchild", &child.node());
  std::vector<std::string> seen;
  AddProbe(parent).onHook = [&](Probe&, const std::string& hook) {
    if (hook != "OnDisable") return;
    seen.push_back(std::string(child.activeInHierarchy() ? "active" : "inactive") + " " +
                   (grandchild.activeInHierarchy() ? "active" : "inactive"));
  };
  parent.SetActive(false);
  // Active again, so that the destruction below has something to disable: `seen` gets one entry
  // from each way of going inactive.
  parent.SetActive(true);
  // Destroyed inside the test, while the locals the hook holds by reference still exist; the
  // engine belongs to the fixture and outlives them.
  engine.scene().DestroyImmediate(parent);
  EXPECT_THAT(seen, ElementsAre("inactive inactive", "inactive inactive"));
}

// An OnDestroy that makes a child under its own object (created there or cloned there): the
// child goes with its parent instead of outliving it under a freed node.
TEST_F(LifecycleTest, AChildMadeUnderADyingObjectGoesWithIt) {
  // Not the engine's scene, so the shard's own probe never wakes and adds nothing to the journal.
  Scene templates("templates");
  SceneObject& shard = templates.CreateObject("shard");
  AddProbe(shard);
  SceneObject& parent = engine.scene().CreateObject("parent");
  Handle<SceneObject> made;
  Handle<SceneObject> cloned;
  AddProbe(parent).onHook = [&](Probe& self, const std::string& hook) {
    if (hook != "OnDestroy") return;
    made = &self.scene().CreateObject("made", &self.node());
    cloned = &self.scene().Instantiate(shard, &self.node());
  };
  engine.scene().DestroyImmediate(parent);
  EXPECT_FALSE(made);
  EXPECT_FALSE(cloned);
  EXPECT_EQ(engine.scene().objectCount(), 0u);
  EXPECT_THAT(Journal(), ElementsAre("parent.Awake", "parent.OnEnable", "parent.OnDisable",
                                     "parent.OnDestroy"))
      << "the children never became active, so they get no hooks";
}

TEST_F(LifecycleTest, DelayedDestructionWaitsForGameTime) {
  SceneObject& o = engine.scene().CreateObject("o");
  Handle<SceneObject> handle = &o;
  engine.scene().Destroy(o, 0.5f);
  // 0.48 s is short of the 0.5 s delay, and 0.04 s more makes 0.52 s. Both checks stay one frame
  // of 0.02 s away from the limit, so rounding cannot tip them.
  engine.Advance(0.48, 0.02);
  EXPECT_TRUE(handle);
  engine.Advance(0.04, 0.02);
  EXPECT_FALSE(handle);
}

// The coroutine keeps the reference across its wait, so the variable passed in must live until the
// routine has resumed.
Routine WaitSeconds(float seconds, uint64_t& resumedInFrame) {
  co_await Seconds(seconds);
  resumedInFrame = Engine::Current().clock().frameCount();
}

// A delayed destruction and a routine waiting as long, begun together, land in one frame.
TEST(DelayedDestruction, LandsInTheFrameOfAnEqualWait) {
  for (const double frame : {1.0 / 60.0, 1.0 / 30.0, 0.02}) {
    TestEngine local;
    SceneObject& timer = local.scene().CreateObject("timer");
    SceneObject& victim = local.scene().CreateObject("victim");
    // Both waits then begin at a time other than zero, so rounding in start plus delay can show.
    local.Advance(0.1, frame);
    uint64_t resumed = 0;
    timer.AddComponent<Probe>().StartRoutine(WaitSeconds(2.0f, resumed));
    local.scene().Destroy(victim, 2.0f);
    const Handle<SceneObject> handle = &victim;
    uint64_t destroyed = 0;
    // The shortest frame, 1/60 s, needs about 120 passes for two seconds; the bound of 400 only
    // ends the loop if the victim never goes.
    for (int i = 0; i < 400 && destroyed == 0; ++i) {
      local->RunFrame(frame);
      // Read after the frame has run, while the routine reads the count inside it; the comparison
      // needs both to see the same number.
      if (!handle) destroyed = local->clock().frameCount();
    }
    // Without this check, a routine that never resumed and a victim that never went would agree on
    // 0 and pass.
    EXPECT_NE(resumed, 0u);
    EXPECT_EQ(destroyed, resumed) << "frames of " << frame << " s";
  }
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesItsObject) {
  SceneObject& o = engine.scene().CreateObject("p");
  Probe& p = AddProbe(o);
  Handle<Probe> handle = &p;
  engine.scene().Destroy(p);
  engine.Step(1);
  EXPECT_FALSE(handle);
  EXPECT_EQ(o.GetComponent<Probe>(), nullptr);
  EXPECT_EQ(o.componentCount(), 0u);
  // Contains instead of an exact list, because the journal also holds the probe's waking and the
  // hooks of the frame.
  EXPECT_THAT(Journal(), ::testing::Contains("p.OnDestroy"));
}

TEST(SceneQueries, FindByTagReturnsActiveObjectsInCreationOrder) {
  TestEngine engine;
  Scene& scene = engine.scene();
  SceneObject& first = scene.CreateObject("first");
  SceneObject& hidden = scene.CreateObject("hidden");
  SceneObject& second = scene.CreateObject("second");
  SceneObject& untagged = scene.CreateObject("untagged");
  for (SceneObject* o : {&first, &hidden, &second}) o->SetTag("Obstacle");
  // Created between the two expected objects, so leaving it out must not disturb their order.
  hidden.SetActive(false);
  (void)untagged;
  EXPECT_THAT(scene.FindObjectsWithTag("Obstacle"), ElementsAre(&first, &second));
  EXPECT_EQ(scene.FindWithTag("Obstacle"), &first);
  EXPECT_EQ(scene.FindWithTag("Enemy"), nullptr);
}

}  // namespace
}  // namespace fw::test
