/*
 * Prepares the engine for the level fixtures and drives it for them. The constructor registers the
 * game's types and plugs in the scripted input, and LoadLevel must run before objects are looked
 * up by name. TapObject goes through Object, which takes the first object in the scene's list with
 * a matching name.
 */
#include "tests/game/support/LevelTest.h"

#include "game/GameTypes.h"
#include "platform/storage.h"

namespace game::test {

LevelTest::LevelTest() : engine(FERROWISP_TEST_DATA "/level") {
  fw::Screen::SetSize(1080, 1920);
  RegisterGameTypes(engine->types());
  engine->input().SetSource(&input);
}

LevelTest::~LevelTest() {
  // The input member is declared after the engine and so is destroyed before it; clearing the
  // source here keeps the engine from holding a pointer to a dead object.
  engine->input().SetSource(nullptr);
}

void LevelTest::LoadLevel() {
  std::string error;
  ASSERT_TRUE(engine->LoadSceneNow("PhxControl", &error)) << error;
}

void LevelTest::Tap(fw::Vector2 point) {
  input.PressPointer(point);
  input.ReleasePointer(point);
  Frame();
}

void LevelTest::TapObject(const std::string& name) {
  const fw::Rect rect = Get<fw::RectNode>(name).worldRect();
  Tap(rect.center());
}

fw::SceneObject& LevelTest::Object(const std::string& name) {
  for (fw::SceneObject* o : engine.scene().objects()) {
    if (o->name() == name) return *o;
  }
  ADD_FAILURE() << "no object " << name;
  // ADD_FAILURE does not leave the function and a reference has to be returned, so the first
  // object stands in; the scene must not be empty.
  return *engine.scene().objects().front();
}

std::string LevelTest::SavedText() {
  return engine->storage().ReadAllText(GameManager::filePath()).value_or("<none>");
}

}  // namespace game::test
