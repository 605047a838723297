#include "game/flow/SaveFile.h"

#include <ctime>

#include "platform/log.h"
#include "platform/storage.h"

namespace game {
namespace {

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

SaveFile::SaveFile(fw::Storage& storage) : storage_(storage) {}

std::string SaveFile::path() const {
  return storage_.persistentDataPath() + "/" + kFileName;
}

std::optional<PlayerData> SaveFile::Parse(const std::string& text, const std::string& file,
                                          std::string* error) {
  PlayerData record;
  if (!fw::ReadRecordJson(text, file, record, error)) return std::nullopt;
  return record;
}

std::optional<PlayerData> SaveFile::ReadValid(const std::string& file, std::string* error) const {
  auto text = storage_.ReadAllText(file, error);
  if (!text) return std::nullopt;
  return Parse(*text, file, error);
}

PlayerData SaveFile::Load() {
  bool setAside = true;
  if (storage_.Exists(path())) {
    std::string problem;
    if (auto record = ReadValid(path(), &problem)) return *record;
    setAside = SetAside(problem);
  } else if (!storage_.Exists(backupPath())) {
    return PlayerData();  // the first start (or the save was cleared)
  }
  // Only a damaged save leaves a backup without a save beside it (Delete removes both).
  std::string backupProblem;
  if (storage_.Exists(backupPath())) {
    if (auto backup = ReadValid(backupPath(), &backupProblem)) {
      fw::LogWarning("SAVE: continuing from the backup " + backupPath());
      return *backup;
    }
    fw::LogWarning("SAVE: the backup is not usable either: " + backupProblem);
  }
  fw::LogWarning(std::string("SAVE: starting from a new player record") +
                 (setAside ? "" : "; saving stays off so the damaged file is not overwritten"));
  return PlayerData();
}

bool SaveFile::SetAside(const std::string& reason) {
  std::string target = path() + ".damaged-" + Timestamp();
  for (int n = 2; storage_.Exists(target); ++n) {
    target = path() + ".damaged-" + Timestamp() + "-" + std::to_string(n);
  }
  std::string error;
  if (!storage_.Move(path(), target, &error)) {
    fw::LogError("SAVE: " + path() + " is damaged (" + reason + ") and could not be moved aside (" +
                 error + ")");
    return false;
  }
  fw::LogWarning("SAVE: " + path() + " is damaged (" + reason + "); kept it as " + target);
  return true;
}

bool SaveFile::Save(PlayerData& record) {
  // A damaged save that could not be moved aside is still on disk: Save finds it again below
  // and refuses to write over it.
  if (storage_.Exists(path())) {
    // The file on disk is the last good save unless something broke it since the load.
    std::string problem;
    if (ReadValid(path(), &problem)) {
      std::string error;
      if (!storage_.Copy(path(), backupPath(), &error)) {
        fw::LogWarning("SAVE: could not keep a backup: " + error);
      }
    } else if (!SetAside(problem)) {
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
  for (const std::string& file : {path(), backupPath()}) {
    std::string error;
    if (!storage_.Delete(file, &error)) fw::LogWarning("SAVE: could not delete " + error);
  }
}

}  // namespace game
