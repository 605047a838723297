/*
 * Checks when a scene change takes effect and what a failed one leaves behind. The fixture writes
 * scene files to a temporary-style asset folder, the engine loads them, and Probe components write
 * their hooks to a shared journal that the tests compare in exact order. A change asked for inside
 * a frame lets the old scene finish its updates, then tears it down and wakes the new one. A bad
 * file either fails the call at once or, through LoadScene, ends the game with the old scene still
 * in place.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/assets.h"
#include "platform/log/LogCapture.h"
#include "tests/platform/assets/AssetFolder.h"
#include "tests/platform/scene/Probe.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Counts its creations in a static that outlives every scene.
class Counter : public Component {
 public:
  FW_COMPONENT(Counter)
  static inline int created = 0;

 protected:
  void Awake() override { ++created; }
};

class SceneLoadTest : public ::testing::Test {
 protected:
  SceneLoadTest() : engine(folder.path()) {
    // The journal and the counter outlive a test, so each test has to start by emptying them.
    Journal().clear();
    Counter::created = 0;
    // The scene files name components by type string, so both types are registered before a test
    // loads one.
    engine->types().RegisterComponent<Probe>();
    engine->types().RegisterComponent<Counter>();
    folder.Write("scenes/Level.json", R"({"objects": [
      {"id": 1, "name": "Manager", "components": [{"type": "Counter"},
                                                  {"type": "Probe", "fields": {"label": "level"}}]}
    ]})");
  }
  LogCapture log;
  // Declared before engine because the engine is built from its path; members are built in this
  // order and destroyed in reverse.
  AssetFolder folder;
  TestEngine engine;
};

TEST_F(SceneLoadTest, ReloadReplacesEveryObjectAtTheEndOfTheFrameAndKeepsStatics) {
  ASSERT_TRUE(engine->LoadSceneNow("Level"));
  EXPECT_EQ(Counter::created, 1);
  SceneObject* manager = engine.scene().Find("Manager");
  ASSERT_NE(manager, nullptr);
  // The handle turns false once its object is destroyed. The raw pointer beside it can't tell, so
  // it must not be used after the reload.
  Handle<SceneObject> old = manager;
  engine.Step(1);
  Journal().clear();

  // The hook sits on the old Probe only. The reloaded one comes from the file without it, so the
  // reload doesn't ask for another.
  manager->GetComponent<Probe>()->onHook = [this](Probe&, const std::string& hook) {
    if (hook == "Update") engine->LoadScene("Level");
  };
  engine.Step(1);
  EXPECT_FALSE(old);
  EXPECT_EQ(Counter::created, 2) << "the static count survived the reload";
  EXPECT_THAT(Journal(),
              ElementsAre("level.FixedUpdate", "level.Update", "level.LateUpdate",
                          "level.OnDisable", "level.OnDestroy", "level.Awake", "level.OnEnable"));
  EXPECT_EQ(engine.scene().objectCount(), 1u);
  EXPECT_EQ(engine.scene().name(), "Level");
}

// Replacing the scene from inside a frame never frees what the frame walks: the frame ends on
// the old scene and the new one takes over at its end, as with LoadScene.
TEST_F(SceneLoadTest, ReplacingTheSceneInsideAFrameWaitsForItsEnd) {
  for (const bool fromFile : {true, false}) {
    SCOPED_TRACE(fromFile ? "LoadSceneNow" : "ReplaceScene");
    ASSERT_TRUE(engine->LoadSceneNow("Level"));
    engine.Step(1);
    // Drops the hooks of the load and of the first frame, and on the second pass those of the
    // scene being replaced here, so the journal holds one frame only.
    Journal().clear();
    bool loaded = false;
    std::string badError;
    engine.scene().Find("Manager")->GetComponent<Probe>()->onHook = [&](Probe&,
                                                                        const std::string& hook) {
      if (hook != "Update") return;
      // The failing load comes first to show that it neither disturbs the running scene nor blocks
      // the good replacement that follows in the same hook.
      EXPECT_FALSE(engine->LoadSceneNow("Nowhere", &badError)) << "a bad file fails at once";
      if (fromFile) {
        loaded = engine->LoadSceneNow("Level");
      } else {
        std::unique_ptr<Scene> built = engine->NewScene("Level");
        // The label is set after AddComponent and still appears in the journal as level.Awake,
        // after the old scene's OnDestroy: a scene under construction doesn't wake its components
        // until it takes over.
        built->CreateObject("Manager").AddComponent<Probe>().label = "level";
        engine->ReplaceScene(std::move(built));
        loaded = true;
      }
    };
    engine.Step(1);
    EXPECT_TRUE(loaded);
    EXPECT_THAT(badError, HasSubstr("scenes/Nowhere.json"));
    EXPECT_THAT(Journal(),
                ElementsAre("level.FixedUpdate", "level.Update", "level.LateUpdate",
                            "level.OnDisable", "level.OnDestroy", "level.Awake", "level.OnEnable"));
    EXPECT_EQ(engine.scene().objectCount(), 1u);
  }
}

TEST_F(SceneLoadTest, ABadSceneStopsTheGameAndLeavesTheOldSceneWhole) {
  ASSERT_TRUE(engine->LoadSceneNow("Level"));
  folder.Write("scenes/Bad.json", R"({"objects": [{"id": 1, "components": [{"type": "Probe",
      "fields": {"speed": true}}]}]})");
  // This call reports nothing itself. The file's error surfaces in the next RunFrame, which
  // returns false and fills fatalError.
  engine->LoadScene("Bad");
  EXPECT_FALSE(engine->RunFrame(0.02));
  EXPECT_THAT(
      engine->fatalError(),
      HasSubstr("scenes/Bad.json: $.objects[0].components[0].fields.speed: expected a number"));
  EXPECT_EQ(engine.scene().name(), "Level");
  EXPECT_NE(engine.scene().Find("Manager"), nullptr);
  EXPECT_FALSE(engine->RunFrame(0.02)) << "nothing runs after a fatal error";
}

TEST_F(SceneLoadTest, AMissingSceneIsAnError) {
  std::string error;
  EXPECT_FALSE(engine->LoadSceneNow("Nowhere", &error));
  EXPECT_THAT(error, HasSubstr("scenes/Nowhere.json: can not be read"));
}

}  // namespace
}  // namespace fw::test

namespace fw::test {
namespace {

// Hides its target in Awake, before the target's own hooks have run.
class Hider : public Component {
 public:
  FW_COMPONENT(Hider)
  Handle<SceneObject> target;
  static inline bool targetLookedActive = false;
  void Fields(FieldVisitor& v) override { v("target", target); }

 protected:
  void Awake() override {
    // The target comes later in the file, so this line needs handles between objects to be
    // resolved before the first Awake runs.
    targetLookedActive = target->activeInHierarchy();
    target->SetActive(false);
  }
};

TEST_F(SceneLoadTest, AnAwakeSeesLaterObjectsAsActiveAndMayHideThemBeforeTheirHooks) {
  engine->types().RegisterComponent<Hider>();
  folder.Write("scenes/Hide.json", R"({"objects": [
    {"id": 1, "name": "Hider", "components": [{"type": "Hider", "fields": {"target": 2}}]},
    {"id": 2, "name": "screen", "components": [{"type": "Probe"}]}
  ]})");
  ASSERT_TRUE(engine->LoadSceneNow("Hide"));
  EXPECT_TRUE(Hider::targetLookedActive);
  EXPECT_TRUE(Journal().empty()) << "the hidden object's hooks wait for its activation";
  // No frame is run after this: activation itself calls Awake and OnEnable. The Probe has no label
  // in this file, and its entries carry the object's name instead.
  engine.scene().Find("Hider")->GetComponent<Hider>()->target->SetActive(true);
  EXPECT_THAT(Journal(), ElementsAre("screen.Awake", "screen.OnEnable"));
}

}  // namespace
}  // namespace fw::test
