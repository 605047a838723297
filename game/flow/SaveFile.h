#pragma once
// The save file in the persistent data folder: one line of JSON holding the player record.
// A save replaces the file atomically and keeps the previous good save as a backup; a file that
// cannot be read is never lost: it is moved aside under a name that says it is damaged and
// when, and the game goes on from the backup or from a new record.

#include <optional>
#include <string>

#include "game/flow/PlayerData.h"

namespace fw {
class Storage;
}

namespace game {

/// Reads and writes the player record.
class SaveFile {
 public:
  static constexpr const char* kFileName = "ferrowisp.dat";
  /// The highest won-level or upgrade count a record keeps; each only ever grows by one, so a
  /// count above this one is not the player's and would overflow the next addition.
  static constexpr int32_t kMaxCount = 1'000'000'000;

  explicit SaveFile(fw::Storage& storage);

  /// The data folder + "/ferrowisp.dat".
  std::string path() const;
  /// Where the previous good save is kept.
  std::string backupPath() const { return path() + ".bak"; }

  /// The stored record, or a new one when there is no file. Never fails: a damaged file is
  /// set aside and the backup (or a new record) is used instead. Also clears what interrupted
  /// saves left behind, and logs at once when the data folder or the save path is unusable.
  PlayerData Load();
  /// Writes `record`; false (and a log line) when it could not be written.
  bool Save(PlayerData& record);
  /// Deletes the save and its backup, so the next load starts from a new record.
  void Delete();

  /// Reads `text` as a record over the defaults; nullopt with the reason when it is not one.
  /// Counts outside 0..kMaxCount are brought into it (with a log line).
  static std::optional<PlayerData> Parse(const std::string& text, const std::string& file,
                                         std::string* error);

 private:
  std::optional<PlayerData> ReadValid(const std::string& file, std::string* error) const;
  /// Logs what stops saving before the first save fails on it.
  void ReportUnusablePaths() const;
  void RemoveInterruptedSaves();
  /// Copies the save over the backup, after setting a damaged backup aside.
  void KeepBackup();
  /// Moves a damaged `file` out of the way; false when even that failed.
  bool SetAside(const std::string& file, const std::string& reason);

  fw::Storage& storage_;
};

}  // namespace game
