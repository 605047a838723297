/*
 * Plays the game's level scene from menu to result and checks what comes out of it: texts and
 * panels, the save file, the log and the analytics events. A test that needs a particular save
 * writes it before LoadLevel, because the record is read while the scene comes up. StartFromMenu
 * then begins play, GameManager::GameOver reports an outcome, and Advance carries the clock past
 * the wait of three game seconds before status, save and result panel change.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/hovercraft/HovercraftControl.h"
#include "game/ui/MenuPanel.h"
#include "platform/analytics.h"
#include "platform/engine.h"
#include "platform/storage.h"
#include "tests/game/support/LevelTest.h"

namespace game::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Status = GameManager::Status;

// Keeps the order of sending and any repeats, so ElementsAre on the result checks sequence and
// absence of extras at once, and back() is the latest event.
std::vector<std::string> EventNames(const fw::Analytics& analytics) {
  std::vector<std::string> names;
  for (const auto& e : analytics.events()) names.push_back(e.name);
  return names;
}

class GameFlowTest : public LevelTest {
 protected:
  HovercraftControl& hovercraft() { return Get<HovercraftControl>("Hovercraft"); }
  void WriteSave(const std::string& text) {
    ASSERT_TRUE(engine->storage().WriteAllText(GameManager::filePath(), text));
  }
  // Runs one frame on the menu before the tap, so the release lands on a scene that has already
  // updated; LoadLevel must come first.
  void StartFromMenu() {
    Frame();
    Tap({540, 960});
  }
};

TEST_F(GameFlowTest, ANewPlayerStartsAtLevelOneWithNoCoinsOnTheMenu) {
  LoadLevel();
  EXPECT_EQ(GameManager::status(), Status::NOT_STARTED);
  EXPECT_EQ(TextOf("LevelText"), "LEVEL 1");
  EXPECT_EQ(TextOf("CoinsText"), "0000");
  EXPECT_TRUE(Object("MenuPanel").activeSelf());
  EXPECT_FALSE(Object("GamePanel").activeSelf());
  EXPECT_FALSE(Object("LevelFailedPanel").activeSelf());
  EXPECT_FLOAT_EQ(hovercraft().fireRate, 0.5f) << "weapon row of level 0";
  EXPECT_FLOAT_EQ(hovercraft().health, 1.0f) << "health row of level 0";
  EXPECT_FALSE(hovercraft().enabled());
  EXPECT_FALSE(Object("HovercraftHealth").activeSelf());
  EXPECT_EQ(GameManager::BulletsPool().stockCount(), 20u);
  EXPECT_THAT(log.lines(), ::testing::IsSupersetOf({std::string("PlayerData.WeaponLevel: 0"),
                                                    std::string("weapon level: 0"),
                                                    std::string("Fire rate: 0.5")}));
  EXPECT_EQ(fw::Time::targetFrameRate(), 60);
  EXPECT_FALSE(engine->storage().Exists(GameManager::filePath()));
}

TEST_F(GameFlowTest, TheOwnedUpgradeLevelsPickTheHovercraftsRows) {
  // Stored levels count from zero: 4 is shown as LEVEL 5. Coins keep their fraction in the record
  // and are rounded for display, padded to four digits, so 75.5 reads 0076.
  WriteSave(R"({"level":4,"coins":75.5,"weaponLevel":2,"healthLevel":3})");
  LoadLevel();
  EXPECT_EQ(TextOf("LevelText"), "LEVEL 5");
  EXPECT_EQ(TextOf("CoinsText"), "0076");
  EXPECT_FLOAT_EQ(hovercraft().fireRate, 0.4f);
  EXPECT_FLOAT_EQ(hovercraft().weaponLevel.damage, 0.3f);
  EXPECT_FLOAT_EQ(hovercraft().health, 1.6f);
  // Owned levels 2 and 3 pick the hovercraft's rows above, while these lookups answer with the row
  // after the owned one, 3 and 4.
  EXPECT_EQ(GameManager::FindWeaponLevel().level, 3) << "the next purchase";
  EXPECT_EQ(GameManager::FindHealthLevel().level, 4);
}

TEST_F(GameFlowTest, ClearAllDeletesTheSaveBeforeLoading) {
  WriteSave(R"({"level":4,"coins":75})");
  std::string error;
  // Built by hand instead of through LoadLevel because clearAll has to be set before the manager
  // wakes, which happens in ReplaceScene.
  auto scene = engine->assets().BuildScene("PhxControl", &error);
  ASSERT_TRUE(scene) << error;
  for (fw::SceneObject* o : scene->objects()) {
    if (auto* manager = o->GetComponent<GameManager>()) manager->clearAll = true;
  }
  engine->ReplaceScene(std::move(scene));
  EXPECT_EQ(TextOf("LevelText"), "LEVEL 1");
  EXPECT_EQ(TextOf("CoinsText"), "0000");
  EXPECT_FALSE(engine->storage().Exists(GameManager::filePath()));
}

TEST_F(GameFlowTest, AReleaseOnTheMenuStartsTheLevelOnce) {
  LoadLevel();
  StartFromMenu();
  EXPECT_EQ(GameManager::status(), Status::STARTED);
  EXPECT_TRUE(hovercraft().enabled());
  EXPECT_FALSE(Object("MenuPanel").activeSelf());
  EXPECT_TRUE(Object("GamePanel").activeSelf());
  EXPECT_THAT(EventNames(engine->analytics()), ElementsAre("gameplay_started", "level_started"));
  EXPECT_EQ(engine->analytics().events()[1].level, 1);

  // Both ways in are tried again, the direct call and a release on the screen; with the status
  // already STARTED neither adds to the two events.
  GameManager::StartGame();
  Tap({100, 100});
  EXPECT_EQ(engine->analytics().events().size(), 2u) << "a second start sends nothing";
}

TEST_F(GameFlowTest, MainMenuLoadedIsSentWhenAnalyticsInitialisesLater) {
  LoadLevel();
  // Initialised after the scene is up, so the manager is already subscribed and sends the event
  // from that notification.
  engine->analytics().Initialize();
  EXPECT_THAT(EventNames(engine->analytics()), ElementsAre("main_menu_loaded"));
}

TEST_F(GameFlowTest, ADisabledManagersSubscriptionEndsWithIt) {
  // Awake runs on an active object even when the component starts disabled, so the manager
  // subscribes, but it never gets OnEnable or OnDisable.
  std::string error;
  auto scene = engine->assets().BuildScene("PhxControl", &error);
  ASSERT_TRUE(scene) << error;
  for (fw::SceneObject* o : scene->objects()) {
    if (auto* manager = o->GetComponent<GameManager>()) manager->SetEnabled(false);
  }
  engine->ReplaceScene(std::move(scene));
  // Swapping in an empty scene destroys the manager. Its subscription must go without the help of
  // OnDisable, or the Initialize below would call into a destroyed object.
  engine->ReplaceScene(engine->NewScene("Empty"));
  engine->analytics().Initialize();
  EXPECT_TRUE(engine->analytics().events().empty()) << "the destroyed manager hears nothing";
}

TEST_F(GameFlowTest, NoMainMenuLoadedWhenAnalyticsWasAlreadyInitialised) {
  engine->analytics().Initialize();
  LoadLevel();
  EXPECT_TRUE(engine->analytics().events().empty());
}

TEST_F(GameFlowTest, AWinCountsThreeSecondsLaterAndSaves) {
  LoadLevel();
  StartFromMenu();
  GameManager::GameOver(true);
  // Stops just short of the three second wait; with the 0.2 below the total is 3.1, so the change
  // must fall between the two checks.
  Advance(2.9);
  EXPECT_EQ(GameManager::status(), Status::STARTED) << "the level goes on during the wait";
  EXPECT_EQ(GameManager::PlayerData().Level(), 0);
  EXPECT_FALSE(engine->storage().Exists(GameManager::filePath()));

  Advance(0.2);
  EXPECT_EQ(GameManager::status(), Status::COMPLETED);
  EXPECT_EQ(GameManager::PlayerData().Level(), 1);
  EXPECT_TRUE(hovercraft().destroyed);
  EXPECT_FALSE(hovercraft().enabled());
  EXPECT_TRUE(Object("LevelFailedPanel").activeSelf());
  EXPECT_EQ(TextOf("Title"), "MISSION COMPLETED");
  // The comma after the number keeps a level such as 10 from matching.
  EXPECT_THAT(SavedText(), HasSubstr(R"({"level":1,)"));
  EXPECT_EQ(EventNames(engine->analytics()).back(), "level_completed");
}

TEST_F(GameFlowTest, ALossSavesTheUnchangedLevel) {
  // Starts from level 2, not the default 0, so that an unchanged level can be told from a record
  // that was reset.
  WriteSave(R"({"level":2})");
  LoadLevel();
  StartFromMenu();
  GameManager::GameOver(false);
  Advance(3.1);
  EXPECT_EQ(GameManager::status(), Status::FAILED);
  EXPECT_EQ(TextOf("Title"), "MISSION FAILED");
  EXPECT_THAT(SavedText(), HasSubstr(R"({"level":2,)"));
  EXPECT_EQ(EventNames(engine->analytics()).back(), "level_failed");
}

TEST_F(GameFlowTest, OnlyTheFirstOutcomeOfALevelCounts) {
  LoadLevel();
  StartFromMenu();
  GameManager::GameOver(true);
  Advance(1.0);
  GameManager::GameOver(false);  // destroyed during the wait after the win
  // Long enough for a second wait, begun at 1.0, to have run out at 4.0 as well; a late FAILED
  // would show here.
  Advance(5.0);
  EXPECT_EQ(GameManager::status(), Status::COMPLETED);
  EXPECT_EQ(TextOf("Title"), "MISSION COMPLETED");
  EXPECT_EQ(GameManager::PlayerData().Level(), 1);
  const auto names = EventNames(engine->analytics());
  EXPECT_EQ(std::count(names.begin(), names.end(), "level_failed"), 0);
}

TEST_F(GameFlowTest, SlowMotionStretchesTheWait) {
  LoadLevel();
  StartFromMenu();
  // At half speed three game seconds take six real ones: 5.5 gives 2.75 and is too early, 6.1
  // gives 3.05 and is enough.
  engine->clock().SetTimeScale(0.5f);
  GameManager::GameOver(true);
  Advance(5.5);
  EXPECT_EQ(GameManager::status(), Status::STARTED);
  Advance(0.6);
  EXPECT_EQ(GameManager::status(), Status::COMPLETED);
}

TEST_F(GameFlowTest, BattleAfterAWinStartsTheNextLevelFromTheSave) {
  LoadLevel();
  StartFromMenu();
  GameManager::GameOver(true);
  Advance(3.1);
  Advance(0.6);  // the result panel fades in
  // Nothing was earned, so the shop and the battle button are open at once.
  ASSERT_TRUE(Object("BattleButton").activeInHierarchy());
  TapObject("BattleButton");
  EXPECT_EQ(GameManager::status(), Status::NOT_STARTED);
  EXPECT_EQ(TextOf("LevelText"), "LEVEL 2");
  EXPECT_TRUE(Object("MenuPanel").activeSelf());
}

// A damaged save never stops the level: it is kept aside and the level starts from the backup.
TEST_F(GameFlowTest, ADamagedSaveStartsTheLevelFromTheBackup) {
  // The backup holds 6, so LEVEL 7 can come from nowhere else; a fresh record would show LEVEL 1.
  ASSERT_TRUE(engine->storage().WriteAllText(GameManager::filePath() + ".bak", R"({"level":6})"));
  WriteSave(R"({"level":"seven"})");
  LoadLevel();
  EXPECT_EQ(TextOf("LevelText"), "LEVEL 7");
  EXPECT_TRUE(log.Contains("ferrowisp.dat is damaged"));
  EXPECT_TRUE(log.Contains("$.level: expected a whole number"));
}

// Level creation, a win and a purchase each add one to a stored count: at the top of int32 that
// overflowed ("LEVEL -2147483648", or an abort under the sanitizers).
TEST_F(GameFlowTest, CountsAtTheTopOfTheirRangeNeverOverflow) {
  // Loading brings the counts down to 1000000000, which leaves room for the additions: the menu
  // shows 1000000001 and the win saves 1000000001.
  WriteSave(R"({"level":2147483647,"coins":5000,"weaponLevel":2147483647,)"
            R"("healthLevel":2147483647})");
  LoadLevel();
  EXPECT_EQ(TextOf("LevelText"), "LEVEL 1000000001");
  StartFromMenu();
  GameManager::GameOver(true);
  Advance(3.7);
  EXPECT_THAT(SavedText(), HasSubstr(R"({"level":1000000001,)"));
  TapObject("WeaponButton");
  TapObject("HealthButton");
  EXPECT_EQ(GameManager::PlayerData().weaponLevel, 4) << "the shop's clamp";
  EXPECT_EQ(GameManager::PlayerData().healthLevel, 4);
  EXPECT_FLOAT_EQ(GameManager::PlayerData().Coins(), 5000.0f) << "the top rows cost nothing";
}

}  // namespace
}  // namespace game::test
