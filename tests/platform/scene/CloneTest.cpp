/*
 * Checks what Instantiate makes of a template: an object tree kept in a scene of its own and
 * copied into the engine's scene. The Fixture wires up references inside the template and one to
 * an object outside it, and the tests compare each copy with its source. They cover remapped
 * references, copied values and flags, world placement and the moment the hooks run. Hooks are
 * observed through the shared Journal, which the Fixture clears first so that entries from earlier
 * tests don't count.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/platform/scene/Probe.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;

// A template: a root whose probe refers to its own child (object, node, probe) and to an
// object outside the template; the child refers back to the root.
struct Fixture {
  // The templates scene is built separately and never handed to the engine, so stepping the engine
  // runs no hook on its objects.
  Fixture() : templates("templates") {
    Journal().clear();
    outside = &engine.scene().CreateObject("outside");
    root = &templates.CreateObject("Soldier");
    child = &templates.CreateObject("Gun", &root->node());
    child->node().SetLocalPosition({0, 1, 0});
    child->SetTag("Enemy");
    child->SetLayer(6);
    rootProbe = &root->AddComponent<Probe>();
    childProbe = &child->AddComponent<Probe>();
    rootProbe->label = "root";
    rootProbe->speed = 3.5f;
    rootProbe->other = child;
    rootProbe->otherNode = &child->node();
    rootProbe->otherProbe = childProbe;
    // One list mixes a child, an outsider and the root itself, so remapping has to decide entry by
    // entry and keep the order.
    rootProbe->others = {child, outside, root};
    childProbe->label = "child";
    childProbe->other = root;
    childProbe->SetEnabled(false);
  }
  TestEngine engine;
  Scene templates;
  SceneObject* outside;
  SceneObject* root;
  SceneObject* child;
  Probe* rootProbe;
  Probe* childProbe;
};

TEST(Clone, ReferencesInsideTheTemplatePointIntoTheClone) {
  Fixture f;
  SceneObject& clone = f.engine.scene().Instantiate(*f.root);
  SceneObject& cloneChild = clone.node().child(0).object();
  auto* probe = clone.GetComponent<Probe>();
  auto* childProbe = cloneChild.GetComponent<Probe>();
  ASSERT_NE(probe, nullptr);
  ASSERT_NE(childProbe, nullptr);

  EXPECT_EQ(probe->other.Get(), &cloneChild);
  EXPECT_EQ(probe->otherNode.Get(), &cloneChild.node());
  EXPECT_EQ(probe->otherProbe.Get(), childProbe);
  // Only references into the template are redirected. The outside object has no counterpart in the
  // clone, so its entry must still point to the original.
  EXPECT_THAT(probe->others,
              ElementsAre(Handle<SceneObject>(&cloneChild), Handle<SceneObject>(f.outside),
                          Handle<SceneObject>(&clone)));
  EXPECT_EQ(childProbe->other.Get(), &clone);
  // The template itself is untouched.
  EXPECT_EQ(f.rootProbe->other.Get(), f.child);
}

TEST(Clone, CopiesValuesPlacementAndFlags) {
  Fixture f;
  Node& parent = f.engine.scene().CreateObject("squad").node();
  parent.SetPosition({10, 0, 0});
  SceneObject& clone = f.engine.scene().Instantiate(*f.root, &parent);
  SceneObject& cloneChild = clone.node().child(0).object();
  const auto* probe = clone.GetComponent<Probe>();
  const auto* childProbe = cloneChild.GetComponent<Probe>();

  EXPECT_EQ(probe->label, "root");
  EXPECT_FLOAT_EQ(probe->speed, 3.5f);
  EXPECT_FALSE(childProbe->enabled());
  EXPECT_EQ(cloneChild.tag(), "Enemy");
  EXPECT_EQ(cloneChild.layer(), 6);
  EXPECT_EQ(clone.node().parent(), &parent);
  // The parent's x of 10 and the child's local y of 1 add up, as the root has no offset of its
  // own: (10, 1, 0).
  EXPECT_EQ(cloneChild.node().position(), Vector3(10, 1, 0));
}

// Records, at Awake, where its reference points.
class AwakeWitness : public Component {
 public:
  FW_COMPONENT(AwakeWitness)
  Handle<SceneObject> other;
  // Static, so the test can read what the clone's instance saw without having to look that
  // instance up.
  static inline SceneObject* seenAtAwake = nullptr;
  void Fields(FieldVisitor& v) override { v("other", other); }

 protected:
  void Awake() override { seenAtAwake = other.Get(); }
};

TEST(Clone, AwakesOnlyAfterTheWholeCloneIsBuilt) {
  Fixture f;
  f.root->AddComponent<AwakeWitness>().other = f.child;
  SceneObject& clone = f.engine.scene().Instantiate(*f.root);
  // The child's probe was disabled in the template and the flag is copied, so it gets Awake but no
  // OnEnable. AwakeWitness writes no journal entry.
  EXPECT_THAT(Journal(), ElementsAre("root.Awake", "root.OnEnable", "child.Awake"));
  EXPECT_EQ(AwakeWitness::seenAtAwake, &clone.node().child(0).object())
      << "the reference was remapped before any hook ran";
}

TEST(Clone, TemplatesNeverRun) {
  Fixture f;
  f.engine.Step(3);
  EXPECT_TRUE(Journal().empty());
  EXPECT_FALSE(f.root->activeInHierarchy());
}

TEST(Clone, WorldPlacementOverloadPlacesTheRoot) {
  Fixture f;
  SceneObject& clone =
      f.engine.scene().Instantiate(*f.root, {1, 2, 3}, Quaternion::Euler(0, 90, 0));
  EXPECT_EQ(clone.node().position(), Vector3(1, 2, 3));
  // The child sits one unit up, unaffected by a turn about the vertical axis.
  EXPECT_EQ(clone.node().child(0).position(), Vector3(1, 3, 3));
}

}  // namespace
}  // namespace fw::test
