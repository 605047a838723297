/*
 * Checks that handles to objects, nodes and components read as none after destruction, and that a
 * cast goes by the target's real type. Each test builds its own TestEngine and takes what it
 * checks from that engine's scene.
 */
#include <gtest/gtest.h>

#include "tests/platform/scene/Probe.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

TEST(Handle, ReadsAsNoneOnceItsTargetIsDestroyed) {
  TestEngine engine;
  SceneObject& o = engine.scene().CreateObject("o");
  Probe& probe = o.AddComponent<Probe>();
  Handle<SceneObject> object = &o;
  Handle<Node> node = &o.node();
  Handle<Component> component = Handle<Probe>(&probe);  // upcast keeps the target

  EXPECT_TRUE(object && node && component);
  EXPECT_EQ(component.Get(), &probe);
  engine.scene().Destroy(o);
  EXPECT_TRUE(object) << "deferred destruction keeps the object until the end of the frame";
  // The step reaches the end of a frame, where the object, its node and its component go together.
  engine.Step(1);
  EXPECT_FALSE(object);
  EXPECT_FALSE(node);
  EXPECT_FALSE(component);
  EXPECT_TRUE(object == nullptr);
}

TEST(Handle, AReusedSlotDoesNotRevive) {
  TestEngine engine;
  SceneObject& first = engine.scene().CreateObject("first");
  Handle<SceneObject> stale = &first;
  // Immediate, so the slots are free before the loop runs, without a step.
  engine.scene().DestroyImmediate(first);
  // New objects may reuse the freed slots; the old handle must not see them.
  for (int i = 0; i < 4; ++i) engine.scene().CreateObject("again");
  EXPECT_FALSE(stale);
  EXPECT_EQ(stale.Get(), nullptr);
}

struct Other : Component {
  FW_COMPONENT(Other)
};

TEST(Handle, CastChecksTheDynamicType) {
  TestEngine engine;
  SceneObject& o = engine.scene().CreateObject("o");
  Handle<Component> component = Handle<Probe>(&o.AddComponent<Probe>());
  EXPECT_TRUE(HandleCast<Probe>(component));
  EXPECT_FALSE(HandleCast<Other>(component));
}

TEST(Handle, DestroyedObjectsReleaseEveryId) {
  TestEngine engine;
  // Read once the engine exists, so ids the engine itself holds belong to the baseline.
  const size_t before = HandleTable::LiveCount();
  SceneObject& root = engine.scene().CreateObject("root");
  engine.scene().CreateObject("child", &root.node()).AddComponent<Probe>();
  EXPECT_EQ(HandleTable::LiveCount(), before + 5);  // two objects, two nodes, one component
  // Destroying the root alone must also release the child's three ids.
  engine.scene().Destroy(root);
  engine.Step(1);
  EXPECT_EQ(HandleTable::LiveCount(), before);
}

}  // namespace
}  // namespace fw::test
