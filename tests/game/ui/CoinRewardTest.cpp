/*
 * Follows the coin reward animation frame by frame: how the counter steps up, when the save is
 * written, when the callback fires and how the icon scales. Shatter starts a reward and notes the
 * start time and the counter's text; Watch then runs frames and collects counter texts and save
 * times against those, so Shatter has to come first. The collected lists keep growing if a test
 * uses the pair more than once.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/storage.h"
#include "tests/game/support/LevelTest.h"

namespace game::test {
namespace {

using ::testing::ElementsAre;

class CoinRewardTest : public LevelTest {
 protected:
  CoinRewardTest() {
    LoadLevel();
    Frame();
  }
  // Runs frames until `seconds` have passed, noting every new counter text and when each save
  // happened.
  void Watch(double seconds) {
    // The cast drops a part frame; 2.5 s gives 150 frames of 1/60 s.
    const int frames = static_cast<int>(seconds * 60);
    for (int i = 0; i < frames; ++i) {
      Frame();
      const std::string& counter = TextOf("CoinsText");
      if (counter != lastCounter) counters.push_back(counter);
      lastCounter = counter;
      const std::string saved = SavedText();
      // Saves are noticed by comparing the whole text once per frame, so a save that writes
      // identical text, or a second one in the same frame, is not counted.
      if (saved != lastSave) {
        saves.push_back(engine->clock().time() - start);
        lastSave = saved;
      }
    }
  }
  void Shatter(int32_t coins) {
    start = engine->clock().time();
    // Taking the present text as the baseline keeps it out of counters, whose first entry is then
    // the first real change.
    lastCounter = TextOf("CoinsText");
    ui().ShatterCoins(coins, [this] {
      ++callbacks;
      // The callback runs inside a frame, before Watch gets to read the file, so the order of save
      // and callback can only be seen from here. It proves something only if no save file existed
      // beforehand.
      savedBeforeCallback = engine->storage().Exists(GameManager::filePath());
      callbackAt = engine->clock().time() - start;
    });
  }
  std::vector<std::string> counters;  // every new counter text after the call
  std::string lastCounter;
  std::vector<float> saves;
  std::string lastSave = "<none>";
  int callbacks = 0;
  bool savedBeforeCallback = false;
  float callbackAt = 0;
  float start = 0;
};

TEST_F(CoinRewardTest, NinetyCoinsArriveThreeAtATimeAndSaveOnceAtTheEnd) {
  Shatter(90);
  Watch(2.5);
  // Thirty arrivals of 90 / 30 = 3 coins each: 3, 6 and so on up to 90.
  ASSERT_EQ(counters.size(), 30u);
  EXPECT_EQ(counters.front(), "0003");
  EXPECT_EQ(counters[1], "0006");
  EXPECT_EQ(counters.back(), "0090");
  EXPECT_FLOAT_EQ(GameManager::PlayerData().Coins(), 90.0f);
  ASSERT_EQ(saves.size(), 1u);
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(savedBeforeCallback);
  // The last coin rests 0.2 s + 0.02 s x 29 after its burst and flies 0.5 s: 1.78 s in all.
  EXPECT_NEAR(callbackAt, 1.78f, 1.0f / 60.0f + 1e-4f);
  EXPECT_FLOAT_EQ(Object("CoinIcon").node().localScale().x, 1.4606f);
  EXPECT_EQ(GameManager::UI().CashPool().stockCount(), 30u) << "every coin went back";
}

TEST_F(CoinRewardTest, AHundredCoinsCountUpByAThirdOfTen) {
  Shatter(100);
  Watch(2.5);
  ASSERT_GE(counters.size(), 3u);
  // Each arrival is worth 100 / 30 = 3.33 coins, so the balance runs 3.33, 6.67, 10 and shows as
  // 3, 7 and 10 after rounding to the nearest coin.
  EXPECT_THAT(std::vector<std::string>(counters.begin(), counters.begin() + 3),
              ElementsAre("0003", "0007", "0010"));
  EXPECT_EQ(counters.back(), "0100");
  EXPECT_NEAR(GameManager::PlayerData().Coins(), 100.0f, 1e-3f);
}

// Thirty shares of a float reward do not add up to it (40 from 0 gave 39.999996, which shows as
// 40 but did not buy an upgrade of 40).
TEST_F(CoinRewardTest, AClaimAddsExactlyTheReward) {
  const struct {
    float start;
    int32_t reward;
  } cases[] = {{0, 40}, {0, 100}, {5, 90}, {0.5f, 7}, {12.25f, 1000}, {0, 1}, {3, 0}};
  for (const auto& c : cases) {
    // Sets the balance afresh, so that a case does not build on the sum left by the one before.
    GameManager::PlayerData().SetCoins(c.start);
    Shatter(c.reward);
    Watch(2.5);
    // The comparison is exact on purpose: EXPECT_FLOAT_EQ accepts a difference of four float steps
    // and would pass 39.999996 for 40.
    EXPECT_EQ(GameManager::PlayerData().Coins(), c.start + static_cast<float>(c.reward))
        << c.start << " + " << c.reward;
    // A reward of 0 has to call back once as well. The count is then cleared for the next case.
    EXPECT_EQ(callbacks, 1);
    callbacks = 0;
  }
}

TEST_F(CoinRewardTest, WithoutACallbackTheLastCoinStillSavesAndRestsTheIcon) {
  // A scale of 3 is far from the resting 1.4606, so finding 1.4606 at the end shows that the
  // animation set it.
  Object("CoinIcon").node().SetLocalScale({3, 3, 3});
  ui().ShatterCoins(30, nullptr);
  Advance(1.0);
  EXPECT_GT(Object("CoinIcon").node().localScale().x, 1.0f);
  Advance(1.5);
  EXPECT_FLOAT_EQ(Object("CoinIcon").node().localScale().x, 1.4606f);
  // The comma after 30 is part of the match, so 30.5 or 300 would not pass.
  EXPECT_THAT(SavedText(), ::testing::HasSubstr(R"("coins":30,)"));
}

TEST_F(CoinRewardTest, TheIconPulsesFromTheFirstArrivalToTheLast) {
  std::vector<float> scales;
  Shatter(30);
  for (int i = 0; i < 150; ++i) {
    Frame();
    scales.push_back(Object("CoinIcon").node().localScale().x);
  }
  // Index i holds the scale after frame i + 1, so a landing at 1.2 s, which is frame 72, shows at
  // index 71; the bound of 70 leaves one frame of slack.
  const auto moved =
      std::find_if(scales.begin(), scales.end(), [&](float s) { return s != scales.front(); });
  ASSERT_NE(moved, scales.end());
  // Nothing moves before the first coin lands at 1.2 s.
  EXPECT_GE(moved - scales.begin(), 70);
  EXPECT_FLOAT_EQ(scales.back(), 1.4606f);
}

TEST_F(CoinRewardTest, ThePlusOnePopUpRisesAndGoesBackToItsPool) {
  fw::SceneObject& player = engine.scene().CreateObject("Target");
  player.node().SetPosition({0, 0, 10});
  // Stock is compared with this starting count, so the test does not depend on the pool's size.
  const size_t stocked = ui().PlusOnePool().stockCount();
  ui().PlayPlusOneAnimation(player.node(), 5, 0);
  EXPECT_EQ(ui().PlusOnePool().stockCount(), stocked - 1);
  Advance(0.9);
  EXPECT_EQ(ui().PlusOnePool().stockCount(), stocked) << "back after its 0.8 s fade";
  Advance(3.0);
  // A second pop-up from the same pool starts visible again.
  ui().PlayPlusOneAnimation(player.node(), 5, 0);
  // The first pop-up ended by fading, so the group's alpha has to be back at 1 when the pool hands
  // an object out again. Inactive objects are left out of the check.
  for (fw::SceneObject* o : engine.scene().objects()) {
    if (o->name() == "PlusOne" && o->activeSelf()) {
      EXPECT_FLOAT_EQ(o->GetComponent<fw::CanvasGroup>()->alpha, 1.0f);
    }
  }
}

}  // namespace
}  // namespace game::test
