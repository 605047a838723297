/*
 * Covers the panel that follows a lost level: what it offers for a given save, how the level's
 * cash is claimed and when an upgrade can be bought. ShowResult does the common part in a fixed
 * order: write the save, load the level, tap the menu away, set the cash, end the level and wait
 * for the panel. The tests then read labels and bars by object name and tap the buttons.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/enemies/EnemyManager.h"
#include "platform/storage.h"
#include "tests/game/support/LevelTest.h"

namespace game::test {
namespace {

using ::testing::HasSubstr;

// The result panel after a lost level, with a save file and the level's cash set up first.
class ResultPanelTest : public LevelTest {
 protected:
  void ShowResult(const std::string& save, int32_t cash) {
    // The save has to be on disk before the level loads, because the levels and coins the tests
    // expect come from it.
    ASSERT_TRUE(engine->storage().WriteAllText(GameManager::filePath(), save));
    LoadLevel();
    Frame();
    Tap({540, 960});  // the menu
    // Set directly, so that no enemy has to be fought, and before GameOver, so that the panel
    // finds the amount.
    Get<EnemyManager>("EnemyManager").totalCashCollected = cash;
    GameManager::GameOver(false);
    Advance(3.7);  // the wait, then the panel's fade
  }
  bool Shown(const std::string& name) { return Object(name).activeSelf(); }
  float Bar(const std::string& name) { return Get<fw::Slider>(name).value(); }
};

TEST_F(ResultPanelTest, OffersTheNextRowsWithPriceLevelAndBar) {
  // Levels are stored from 0 and shown from 1, so a stored 2 reads 3/5. The bars follow (stored +
  // 1) / 4: 3 / 4 = 0.75 for the weapon and 1 / 4 = 0.25 for health. Prices are padded to three
  // digits, so 40 reads 040.
  ShowResult(R"({"coins":10,"weaponLevel":2,"healthLevel":0})", 90);
  EXPECT_EQ(TextOf("WeaponCoins"), "150");
  EXPECT_EQ(TextOf("WeaponLevel"), "3/5");
  EXPECT_FLOAT_EQ(Bar("WeaponBar"), 0.75f);
  EXPECT_EQ(TextOf("HealthCoins"), "040");
  EXPECT_EQ(TextOf("HealthLevel"), "1/5");
  EXPECT_FLOAT_EQ(Bar("HealthBar"), 0.25f);
  EXPECT_EQ(TextOf("TotalCash"), "+90");
  EXPECT_TRUE(Shown("CoinsInfo"));
  EXPECT_TRUE(Shown("ClaimButton"));
  EXPECT_FALSE(Shown("BattleButton"));
  EXPECT_FALSE(Shown("UpgradeUI"));
}

TEST_F(ResultPanelTest, NothingEarnedOpensTheShopAtOnce) {
  // With no cash there is nothing to claim, so the battle button and the shop are up without a
  // tap.
  ShowResult("{}", 0);
  EXPECT_EQ(TextOf("TotalCash"), "+0");
  EXPECT_FALSE(Shown("CoinsInfo"));
  EXPECT_FALSE(Shown("ClaimButton"));
  EXPECT_TRUE(Shown("BattleButton"));
  EXPECT_TRUE(Shown("UpgradeUI"));
}

TEST_F(ResultPanelTest, TheTopOfTheTableReadsMaxAndBuyingChangesNothing) {
  // Stored level 4 is the fifth and last row, with no next row to price; the tap below must leave
  // both level and coins alone.
  ShowResult(R"({"coins":30,"weaponLevel":4})", 0);
  EXPECT_EQ(TextOf("WeaponCoins"), "MAX");
  EXPECT_EQ(TextOf("WeaponLevel"), "5/5");
  EXPECT_FLOAT_EQ(Bar("WeaponBar"), 1.0f);
  TapObject("WeaponButton");
  EXPECT_EQ(GameManager::PlayerData().weaponLevel, 4);
  EXPECT_FLOAT_EQ(GameManager::PlayerData().Coins(), 30.0f);
}

TEST_F(ResultPanelTest, ExactCoinsBuyOneLessDoesNot) {
  struct Case {
    float coins;
    bool buys;
  };
  // The counter shows whole coins: a balance that reads as the price buys it and is spent to
  // zero, not below.
  for (const Case c :
       {Case{150, true}, Case{149, false}, Case{149.99998f, true}, Case{149.4f, false}}) {
    // Each case writes its own save and loads the level again, so a purchase does not carry over.
    // The six decimals of to_string are enough for 149.99998f, one float step below 150, to read
    // back unchanged.
    ShowResult(R"({"weaponLevel":2,"coins":)" + std::to_string(c.coins) + "}", 0);
    const std::string before = SavedText();
    TapObject("WeaponButton");
    // 149.99998 rounds to 150 and buys, while 149.4 rounds to 149 and does not.
    EXPECT_EQ(GameManager::PlayerData().weaponLevel, c.buys ? 3 : 2) << c.coins;
    EXPECT_FLOAT_EQ(GameManager::PlayerData().Coins(), c.buys ? 0.0f : c.coins);
    if (c.buys) {
      // The match spans three neighbouring keys, so it also fixes their order in the file and that
      // the empty balance is written as a plain 0.
      EXPECT_THAT(SavedText(), HasSubstr(R"("coins":0,"tutorial":true,"weaponLevel":3,)"));
      EXPECT_EQ(TextOf("WeaponCoins"), "200") << "the shop moved on to the following row";
      EXPECT_EQ(TextOf("WeaponLevel"), "4/5");
      EXPECT_EQ(TextOf("CoinsText"), "0000");
    } else {
      // A refused purchase must leave the file as it was.
      EXPECT_EQ(SavedText(), before);
    }
  }
}

TEST_F(ResultPanelTest, ClaimedCoinsBuyAnUpgradeOfTheSamePrice) {
  ShowResult("{}", 40);
  TapObject("ClaimButton");
  // Long enough for the coins to land; in the coin reward tests the last one arrives after 1.78 s.
  Advance(2.0);
  EXPECT_EQ(TextOf("CoinsText"), "0040");
  EXPECT_EQ(TextOf("HealthCoins"), "040");
  TapObject("HealthButton");
  EXPECT_EQ(GameManager::PlayerData().healthLevel, 1);
  // Exact on purpose: the claimed 40 must match the price of 40 with nothing left over and nothing
  // missing.
  EXPECT_EQ(GameManager::PlayerData().Coins(), 0.0f);
}

TEST_F(ResultPanelTest, ClaimFliesTheCashInThenOpensTheShop) {
  ShowResult(R"({"coins":5})", 90);
  TapObject("ClaimButton");
  // TapObject runs a single frame, so these checks see the panel just after the click, long before
  // the coins land.
  EXPECT_FALSE(Shown("CoinsInfo"));
  EXPECT_FALSE(Shown("ClaimButton"));
  EXPECT_FALSE(Shown("BattleButton")) << "all hidden while the coins fly";
  Advance(2.0);
  // The claim adds to the saved balance: 5 + 90 = 95.
  EXPECT_FLOAT_EQ(GameManager::PlayerData().Coins(), 95.0f);
  EXPECT_TRUE(Shown("BattleButton"));
  EXPECT_TRUE(Shown("UpgradeUI"));
  EXPECT_THAT(SavedText(), HasSubstr(R"("coins":95,)"));
}

}  // namespace
}  // namespace game::test
