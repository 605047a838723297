/*
 * Loads, saves and deletes the player record as JSON, with one backup beside the save. Load tries
 * the save, then the backup, then falls back to a new record. Save copies the file on disk to the
 * backup before it writes, but only if that file still parses. Both read through ReadValid, so
 * they agree on what counts as damaged, and damaged files are renamed, not erased. Save refuses to
 * write while a damaged save cannot be moved away.
 */
#include "game/flow/SaveFile.h"

#include <algorithm>
#include <cmath>
#include <ctime>

#include "platform/log.h"
#include "platform/storage.h"

namespace game {
namespace {

// Local time, to the second, so two calls within one second give the same text.
std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// A number beyond float range reads as infinity, which the next save would write as 0.
std::string NonFiniteMember(const PlayerData& record) {
  if (!std::isfinite(record.Coins())) return "$.coins";
  if (!std::isfinite(record.GiftUnlockedPercent())) return "$.giftUnlockedPercent";
  return {};
}

int32_t ClampedCount(const char* member, int32_t count, const std::string& file) {
  // A count of -3 becomes 0, and one above kMaxCount becomes kMaxCount. A count in range passes
  // without a warning.
  const int32_t clamped = std::clamp(count, 0, SaveFile::kMaxCount);
  if (clamped != count) {
    fw::LogWarning("SAVE: " + file + ": $." + member + " " + std::to_string(count) +
                   " is outside 0.." + std::to_string(SaveFile::kMaxCount) + "; using " +
                   std::to_string(clamped));
  }
  return clamped;
}

}  // namespace

SaveFile::SaveFile(fw::Storage& storage) : storage_(storage) {}

std::string SaveFile::path() const {
  return storage_.persistentDataPath() + "/" + kFileName;
}

// Returns nothing, with the reason in error, for text that does not read as a record or holds a
// non-finite number. Counts out of range do not reject the record; they are clamped.
std::optional<PlayerData> SaveFile::Parse(const std::string& text, const std::string& file,
                                          std::string* error) {
  PlayerData record;
  if (!fw::ReadRecordJson(text, file, record, error)) return std::nullopt;
  if (const std::string member = NonFiniteMember(record); !member.empty()) {
    if (error) *error = file + ": " + member + ": expected a number in the float range";
    return std::nullopt;
  }
  record.SetLevel(ClampedCount("level", record.Level(), file));
  record.weaponLevel = ClampedCount("weaponLevel", record.weaponLevel, file);
  record.healthLevel = ClampedCount("healthLevel", record.healthLevel, file);
  return record;
}

// A file that cannot be read and one that does not parse both come back as nothing, with the
// reason in error.
std::optional<PlayerData> SaveFile::ReadValid(const std::string& file, std::string* error) const {
  auto text = storage_.ReadAllText(file, error);
  if (!text) return std::nullopt;
  return Parse(*text, file, error);
}

PlayerData SaveFile::Load() {
  ReportUnusablePaths();
  RemoveInterruptedSaves();
  // Turns false only when a damaged save could not be moved, which changes the last warning below.
  bool setAside = true;
  if (storage_.Exists(path())) {
    std::string problem;
    if (auto record = ReadValid(path(), &problem)) return *record;
    // After this the load goes on to the backup, whether or not the move worked.
    setAside = SetAside(path(), problem);
  } else if (!storage_.Exists(backupPath())) {
    return PlayerData();  // the first start (or the save was cleared)
  }
  // Only a damaged save leaves a backup without a save beside it (Delete removes both).
  if (storage_.Exists(backupPath())) {
    std::string backupProblem;
    if (auto backup = ReadValid(backupPath(), &backupProblem)) {
      fw::LogWarning("SAVE: continuing from the backup " + backupPath());
      return *backup;
    }
    SetAside(backupPath(), backupProblem);
  }
  fw::LogWarning(std::string("SAVE: starting from a new player record") +
                 (setAside ? "" : "; saving stays off so the damaged file is not overwritten"));
  return PlayerData();
}

void SaveFile::ReportUnusablePaths() const {
  if (const std::string problem = storage_.DataFolderProblem(); !problem.empty()) {
    fw::LogError("SAVE: " + problem + "; progress cannot be saved");
  } else if (storage_.IsFolder(path())) {
    fw::LogError("SAVE: " + path() + " is a folder, not a save file; progress cannot be saved");
  }
}

void SaveFile::RemoveInterruptedSaves() {
  // The save and the backup are each written under their own name, so leftovers are looked for
  // beside both.
  const int removed =
      storage_.RemoveStaleTemporaries(path()) + storage_.RemoveStaleTemporaries(backupPath());
  if (removed > 0) {
    fw::Log("SAVE: removed " + std::to_string(removed) + " unfinished temporary file" +
            (removed == 1 ? "" : "s") + " of interrupted saves");
  }
}

// Renames a damaged file so its content is kept and its name is free for a new one. False means
// the file is still in place and must not be overwritten.
bool SaveFile::SetAside(const std::string& file, const std::string& reason) {
  std::string target = file + ".damaged-" + Timestamp();
  // If the name is taken, as when two files are set aside within one second, the next try ends in
  // "-2", then "-3", until a free name is found.
  for (int n = 2; storage_.Exists(target); ++n) {
    target = file + ".damaged-" + Timestamp() + "-" + std::to_string(n);
  }
  std::string error;
  if (!storage_.Move(file, target, &error)) {
    fw::LogError("SAVE: " + file + " is damaged (" + reason + ") and could not be moved aside (" +
                 error + ")");
    return false;
  }
  fw::LogWarning("SAVE: " + file + " is damaged (" + reason + "); kept it as " + target);
  return true;
}

// Expects a save that was just found valid, since it is copied without another check. A failure
// here only warns, and Save still writes the new record.
void SaveFile::KeepBackup() {
  std::string problem;
  // The order matters: the move is tried only if a backup exists and is damaged. A good backup is
  // simply replaced by the copy.
  if (storage_.Exists(backupPath()) && !ReadValid(backupPath(), &problem) &&
      !SetAside(backupPath(), problem)) {
    fw::LogWarning("SAVE: no new backup, so the damaged one is not overwritten");
    return;
  }
  std::string error;
  if (!storage_.Copy(path(), backupPath(), &error)) {
    fw::LogWarning("SAVE: could not keep a backup: " + error);
  }
}

bool SaveFile::Save(PlayerData& record) {
  // A damaged save that could not be moved aside is still on disk: Save finds it again below
  // and refuses to write over it.
  if (storage_.Exists(path())) {
    // The file on disk is the last good save unless something broke it since the load.
    std::string problem;
    if (ReadValid(path(), &problem)) {
      // Only a good save reaches the backup. When the save is damaged, the older backup stays as
      // it was.
      KeepBackup();
    } else if (!SetAside(path(), problem)) {
      return false;
    }
  }
  std::string error;
  if (!storage_.WriteAllText(path(), fw::WriteRecordJson(record), &error)) {
    fw::LogError("SAVE: could not write the save: " + error);
    return false;
  }
  return true;
}

void SaveFile::Delete() {
  // The backup has to go too, because Load would otherwise find it without a save and bring the
  // old progress back. A failure on one file does not stop the other from being deleted.
  for (const std::string& file : {path(), backupPath()}) {
    std::string error;
    if (!storage_.Delete(file, &error)) fw::LogWarning("SAVE: could not delete " + error);
  }
}

}  // namespace game
