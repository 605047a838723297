/*
 * Follows the player record between memory and disk: the text Save writes, what Load accepts, and
 * what happens to files it can't use. Load takes the main save if it is good, else the backup,
 * else a default record, and moves damaged files aside under a new name. Save keeps the previous
 * good save as the backup when a new one takes its place. The tests plant raw files in a temporary
 * folder, call Load or Save, then compare the folder's contents and the captured log with the
 * returned record.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include "game/flow/SaveFile.h"
#include "platform/log/LogCapture.h"
#include "platform/storage.h"
#include "tests/support/KilledMidWrite.h"
#include "tests/support/TempFolder.h"

namespace game {
namespace {

using ::testing::HasSubstr;
using ::testing::SizeIs;

class SaveFileTest : public ::testing::Test {
 protected:
  SaveFileTest() : storage(folder.path()), save(storage) {}
  void WriteRaw(const std::string& path, const std::string& text) { std::ofstream(path) << text; }
  std::string ReadRaw(const std::string& path) {
    return storage.ReadAllText(path).value_or("<missing>");
  }
  // The text after the prefix varies from file to file. The default doesn't match a damaged
  // backup, whose name has .bak before .damaged-.
  std::vector<std::string> DamagedFiles(const std::string& of = "ferrowisp.dat") {
    return FilesStartingWith(of + ".damaged-");
  }
  std::vector<std::string> FilesStartingWith(const std::string& prefix) {
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
      const std::string name = entry.path().filename().string();
      if (name.rfind(prefix, 0) == 0) found.push_back(entry.path().string());
    }
    return found;
  }
  // Declaration order matters: storage is built from the folder's path and save from storage, and
  // destruction runs backwards, so the folder outlives both.
  fw::test::TempFolder folder;
  fw::Storage storage;
  SaveFile save;
  fw::LogCapture log;
};

TEST_F(SaveFileTest, ANewRecordIsWrittenOnOneLineInTableOrder) {
  PlayerData record;
  ASSERT_TRUE(save.Save(record));
  // Compares the whole text, so a renamed, moved or added member fails here; a renamed one would
  // silently fall back to its default in saves already on players' disks.
  EXPECT_EQ(ReadRaw(save.path()),
            R"({"level":0,"coins":0,"tutorial":true,"weaponLevel":0,"healthLevel":0,)"
            R"("offlineLevel":0,"giftUnlockedPercent":0,"gdprConfirmed":false,"analyticsOn":true,)"
            R"("advertisingOn":true,"consentApplied":false,"playerConsent":true,"watchInter":0,)"
            R"("watchReward":0,"clickInter":0,"clickReward":0,"charactertId":0,"colorIndex":0,)"
            R"("weaponId":-1,"unlockedWeapons":[],"unlockedCharacters":[]})");
}

TEST_F(SaveFileTest, FirstStartHasNoFileAndTheDefaults) {
  const PlayerData record = save.Load();
  EXPECT_EQ(record, PlayerData());
  EXPECT_EQ(record.Level(), 0);
  EXPECT_TRUE(record.Tutorial());
  EXPECT_EQ(record.WeaponId(), -1);
  EXPECT_FALSE(storage.Exists(save.path())) << "nothing is written by a load";
}

TEST_F(SaveFileTest, ARecordRoundTripsMemberByMember) {
  // Every member is given a value other than its default, so one that Save or Load left out would
  // break the equality below.
  PlayerData record;
  record.SetLevel(7);
  record.SetCoins(12.5f);
  record.SetTutorial(false);
  record.weaponLevel = 3;
  record.healthLevel = 2;
  record.offlineLevel = 9;
  record.SetGiftUnlockedPercent(0.1f);
  record.SetGDPRConfirmed(true);
  record.SetAnalyticsOn(false);
  record.SetAdvertisingOn(false);
  record.SetConsentApplied(true);
  record.SetPlayerConsent(false);
  record.SetWatchInter(1);
  record.SetWatchReward(2);
  record.SetClickInter(3);
  record.SetClickReward(4);
  record.SetCharactertId(5);
  record.SetColorIndex(6);
  record.SetWeaponId(8);
  record.SetUnlockedWeapons({1, 2, 3});
  record.SetUnlockedCharacters({-4});
  ASSERT_TRUE(save.Save(record));
  EXPECT_EQ(save.Load(), record);
  EXPECT_THAT(ReadRaw(save.path()), HasSubstr(R"("coins":12.5,)"));
  // Written in the short form that reads back to the same float, not with the longer digits 0.1f
  // has as a double.
  EXPECT_THAT(ReadRaw(save.path()), HasSubstr(R"("giftUnlockedPercent":0.1,)"));
}

TEST_F(SaveFileTest, MissingMembersKeepDefaultsAndExtraMembersAreDropped) {
  // Holds a nested unknown value and a name that merely begins like a known one; both are dropped
  // without a log line, and tutorial keeps its default.
  WriteRaw(save.path(), R"({"level": 4, "coins": 30.25, "shiny": {"a": [1]}, "tutorial2": 1})");
  PlayerData record = save.Load();
  EXPECT_EQ(record.Level(), 4);
  EXPECT_FLOAT_EQ(record.Coins(), 30.25f);
  EXPECT_TRUE(record.Tutorial());
  EXPECT_EQ(record.WeaponId(), -1);
  ASSERT_TRUE(save.Save(record));
  EXPECT_THAT(ReadRaw(save.path()), ::testing::Not(HasSubstr("shiny")));
  EXPECT_TRUE(log.lines().empty());
}

TEST_F(SaveFileTest, SavingKeepsThePreviousGoodSaveAsBackup) {
  PlayerData first;
  first.SetLevel(1);
  save.Save(first);
  PlayerData second;
  second.SetLevel(2);
  save.Save(second);
  EXPECT_THAT(ReadRaw(save.backupPath()), HasSubstr(R"("level":1,)"));
  EXPECT_THAT(ReadRaw(save.path()), HasSubstr(R"("level":2,)"));
}

// A damaged save is moved aside (never overwritten), named in the log with its reason, and the
// game goes on from the backup when there is a good one, else from a new record.
TEST_F(SaveFileTest, ADamagedSaveIsKeptAsideAndTheBackupUsed) {
  struct Case {
    const char* content;
    const char* reason;
  };
  // Covers broken syntax, wrong types and values that don't fit. Reasons name the place as a JSON
  // path with indexes from zero, so [1] is the second element. 99999999999 is whole but above the
  // int32 limit 2147483647, and 1e39 is above the float limit of about 3.4e38.
  const Case cases[] = {
      {R"({"level": 3,)", "not valid JSON"},
      {R"({"level": "three"})", "$.level: expected a whole number"},
      {R"({"coins": true})", "$.coins: expected a number, got boolean"},
      {R"({"level": 2.5})", "$.level: expected a whole number"},
      {R"({"unlockedWeapons": [1, "x"]})", "$.unlockedWeapons[1]: expected a whole number"},
      {R"([1, 2])", "$: expected an object"},
      {R"({"level": 99999999999})", "$.level: expected a whole number in the 32-bit range"},
      // Beyond float range the coins would read as infinity and be saved as 0.
      {R"({"coins": 1e39})", "$.coins: expected a"},
      {R"({"giftUnlockedPercent": -3.5e38})", "$.giftUnlockedPercent: expected a"},
  };
  for (const Case& c : cases) {
    for (const bool withBackup : {true, false}) {
      // Leftovers of the previous round go first, or the count of one damaged file below would
      // include them.
      for (const std::string& f : DamagedFiles()) std::filesystem::remove(f);
      std::filesystem::remove(save.backupPath());
      if (withBackup) WriteRaw(save.backupPath(), R"({"level":5,"coins":1.5})");
      WriteRaw(save.path(), c.content);
      log.Clear();

      const PlayerData record = save.Load();
      // One bad member rejects the whole file: the level is the backup's 5 or the default 0, not a
      // mix of good and bad parts.
      EXPECT_EQ(record.Level(), withBackup ? 5 : 0) << c.content;
      const auto damaged = DamagedFiles();
      ASSERT_THAT(damaged, SizeIs(1)) << c.content;
      EXPECT_EQ(ReadRaw(damaged[0]), c.content) << "the bad file is kept as it was";
      EXPECT_FALSE(storage.Exists(save.path()));
      EXPECT_TRUE(log.Contains(save.path() + " is damaged")) << c.content;
      EXPECT_TRUE(log.Contains(c.reason)) << c.content;
    }
  }
}

TEST_F(SaveFileTest, AfterADamagedSaveTheNextSaveWritesAFreshFile) {
  WriteRaw(save.path(), "garbage");
  PlayerData record = save.Load();
  record.SetCoins(3);
  ASSERT_TRUE(save.Save(record));
  EXPECT_THAT(ReadRaw(save.path()), HasSubstr(R"("coins":3,)"));
  EXPECT_EQ(ReadRaw(DamagedFiles().at(0)), "garbage");
}

TEST_F(SaveFileTest, AnythingButWhitespaceAfterTheRecordIsDamage) {
  struct Case {
    std::string content;
    const char* reason;  // nullptr: a good save
  };
  // The first two need std::string with a length because a NUL would end a plain literal. The
  // record is 11 bytes, so the NUL sits at offset 11; 19 is 11 + 1 + 7 for the word after it.
  const Case cases[] = {
      {std::string("{\"level\":3}\0garbage", 19), "a NUL byte at offset 11"},
      {std::string("{\"level\":3}\0", 12), "a NUL byte"},
      {R"({"level":3} {"level":4})", "not valid JSON"},
      {R"({"level":3}x)", "not valid JSON"},
      {"{\"level\":3}\n\t \r\n", nullptr},
  };
  for (const Case& c : cases) {
    for (const std::string& f : DamagedFiles()) std::filesystem::remove(f);
    WriteRaw(save.path(), c.content);
    log.Clear();
    const PlayerData record = save.Load();
    if (!c.reason) {
      EXPECT_EQ(record.Level(), 3);
      EXPECT_TRUE(log.lines().empty());
      continue;
    }
    EXPECT_EQ(record.Level(), 0) << c.reason;
    ASSERT_THAT(DamagedFiles(), SizeIs(1)) << c.reason;
    EXPECT_EQ(ReadRaw(DamagedFiles()[0]), c.content);
    EXPECT_TRUE(log.Contains(c.reason)) << c.reason;
  }
}

// Won levels and upgrades only grow by one at a time; a count at the top of int32 would
// overflow the next addition.
TEST_F(SaveFileTest, CountsOutsideTheirRangeAreBroughtIntoIt) {
  constexpr int32_t kTop = std::numeric_limits<int32_t>::max();
  // All of these fit int32, so the record is readable and gets clamped, not set aside: level comes
  // down to kMaxCount, weaponLevel up to 0, and healthLevel, one past the limit, down by one. A
  // number beyond int32 would reject the file instead.
  WriteRaw(save.path(), R"({"level":2147483647,"coins":7,"weaponLevel":-2147483648,)"
                        R"("healthLevel":1000000001,"offlineLevel":2147483647})");
  const PlayerData record = save.Load();
  EXPECT_EQ(record.Level(), SaveFile::kMaxCount);
  EXPECT_EQ(record.weaponLevel, 0);
  EXPECT_EQ(record.healthLevel, SaveFile::kMaxCount);
  EXPECT_EQ(record.offlineLevel, kTop) << "only counts the game adds to";
  EXPECT_FLOAT_EQ(record.Coins(), 7.0f) << "the rest of the record is kept";
  EXPECT_TRUE(log.Contains("$.level 2147483647 is outside 0..1000000000; using 1000000000"));
  EXPECT_TRUE(log.Contains("$.weaponLevel -2147483648"));
  EXPECT_TRUE(log.Contains("$.healthLevel 1000000001"));
  EXPECT_TRUE(DamagedFiles().empty());
}

// The backup is the last good save; a damaged one is kept as evidence like a damaged save and
// never copied over.
TEST_F(SaveFileTest, ADamagedBackupIsSetAsideBeforeAnythingWritesOverIt) {
  WriteRaw(save.path(), "broken save");
  WriteRaw(save.backupPath(), "broken backup");
  PlayerData record = save.Load();
  EXPECT_EQ(record, PlayerData());
  ASSERT_THAT(DamagedFiles("ferrowisp.dat.bak"), SizeIs(1));
  EXPECT_TRUE(log.Contains(save.backupPath() + " is damaged"));
  record.SetLevel(1);
  // The first save has no main file to turn into a backup, as Load moved it aside; the second
  // does, and that is when the backup path is written again.
  ASSERT_TRUE(save.Save(record));
  record.SetLevel(2);
  ASSERT_TRUE(save.Save(record));
  const auto backups = DamagedFiles("ferrowisp.dat.bak");
  ASSERT_THAT(backups, SizeIs(1));
  EXPECT_EQ(ReadRaw(backups[0]), "broken backup");
  EXPECT_THAT(ReadRaw(save.backupPath()), HasSubstr(R"("level":1,)"));

  // A backup damaged while the save is good is set aside by the save that would replace it.
  WriteRaw(save.backupPath(), "broken again");
  EXPECT_EQ(save.Load().Level(), 2);
  record.SetLevel(3);
  ASSERT_TRUE(save.Save(record));
  EXPECT_THAT(DamagedFiles("ferrowisp.dat.bak"), SizeIs(2));
  EXPECT_THAT(ReadRaw(save.backupPath()), HasSubstr(R"("level":2,)"));
}

// A save killed mid-write (here by the file size limit's signal, as a crash would) leaves its
// temporary file; the next start clears it.
TEST_F(SaveFileTest, TheNextStartRemovesWhatInterruptedSavesLeft) {
  PlayerData record;
  record.SetLevel(4);
  ASSERT_TRUE(save.Save(record));
  ASSERT_TRUE(save.Save(record));
  for (int i = 0; i < 3; ++i) {
    // Three separate kills must leave three separate files, so a temporary name can't be reused
    // from one save to the next.
    ASSERT_NO_FATAL_FAILURE(fw::test::RunKilledMidWrite([&] { SaveFile(storage).Save(record); }));
  }
  // The leading dot sets temporary files apart from the save, whose name this prefix doesn't
  // match.
  ASSERT_THAT(FilesStartingWith(".ferrowisp.dat"), SizeIs(3));

  EXPECT_EQ(save.Load().Level(), 4) << "the last good save is intact";
  EXPECT_THAT(FilesStartingWith(".ferrowisp.dat"), SizeIs(0));
  EXPECT_TRUE(log.Contains("removed 3 unfinished temporary files of interrupted saves"));
}

TEST_F(SaveFileTest, AnUnusableSavePathIsReportedAtLoad) {
  // A folder in the save's place can't be read or replaced. Load still returns a default record so
  // the game can start, and Save answers false.
  std::filesystem::create_directory(save.path());
  EXPECT_EQ(save.Load(), PlayerData());
  EXPECT_TRUE(log.Contains(save.path() + " is a folder, not a save file"));
  PlayerData record;
  EXPECT_FALSE(save.Save(record));

  // Points a Storage at a path that becomes a plain file on the next line, so the data folder
  // itself is unusable, not just the save in it.
  fw::Storage fileAsFolder(folder / "plain");
  WriteRaw(folder / "plain", "x");
  log.Clear();
  EXPECT_EQ(SaveFile(fileAsFolder).Load(), PlayerData());
  EXPECT_TRUE(
      log.Contains("the data folder '" + (folder / "plain") + "' is not usable: it is a file"));
}

TEST_F(SaveFileTest, DeleteRemovesSaveAndBackup) {
  // Two saves, so that a backup exists for Delete to remove.
  PlayerData record;
  save.Save(record);
  save.Save(record);
  save.Delete();
  EXPECT_FALSE(storage.Exists(save.path()));
  EXPECT_FALSE(storage.Exists(save.backupPath()));
  EXPECT_EQ(save.Load(), PlayerData());
}

}  // namespace
}  // namespace game
