#include "game/level/RemoveAfter.h"

#include <gtest/gtest.h>

#include "tests/support/TestEngine.h"

namespace game {
namespace {

TEST(RemoveAfter, RemovesItsObjectThatLongAfterItsCreation) {
  fw::test::TestEngine engine;
  engine.Advance(1);  // the clock has run a while before the effect appears
  fw::SceneObject& flash = engine.scene().CreateObject("Flash");
  flash.SetActive(false);
  flash.AddComponent<RemoveAfter>().seconds = 0.5f;
  const fw::Handle<fw::SceneObject> handle(&flash);
  flash.SetActive(true);
  engine.Advance(0.45);
  EXPECT_TRUE(handle) << "still there just before";
  engine.Advance(0.1);
  EXPECT_FALSE(handle) << "gone just after";
}

}  // namespace
}  // namespace game
