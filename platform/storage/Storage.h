#pragma once
// The application's persistent data folder and whole-file text IO on it. Writes are atomic: a
// reader (or a crash) sees the old file or the new one, never a half-written save. Paths are
// full paths; callers join the folder and a name with "/". POSIX only (also Emscripten's).

#include <optional>
#include <string>
#include <string_view>

namespace fw {

/// Whole-file access to persistent storage; the engine owns one.
class Storage {
 public:
  /// Where the game keeps its data: $XDG_DATA_HOME/ferrowisp when that is an absolute path,
  /// else $HOME/.local/share/ferrowisp, else ./ferrowisp-data when HOME is unset or empty.
  static std::string DefaultDataFolder();

  /// Uses `dataFolder` as the persistent data folder; nothing is created until the first write.
  explicit Storage(std::string dataFolder);

  /// The persistent data folder without a trailing slash ("/" gives "", so that
  /// persistentDataPath() + "/name" is always right).
  const std::string& persistentDataPath() const { return dataFolder_; }

  /// Whether a regular file is at `path`.
  bool Exists(const std::string& path) const;
  /// Whether a folder is at `path`.
  bool IsFolder(const std::string& path) const;

  /// Why files cannot be kept in the data folder (it, or a folder on the way to it, is not a
  /// folder, or the nearest existing one cannot be written), or "" when they can. Creates
  /// nothing.
  std::string DataFolderProblem() const;

  /// The whole content of the file at `path`, or nullopt with the path and the reason in
  /// `error` when it cannot be read.
  std::optional<std::string> ReadAllText(const std::string& path,
                                         std::string* error = nullptr) const;

  /// Replaces the file at `path` with `text` (creating it, and its folder with parents, when
  /// missing). Writes a temporary file beside it, flushes it to disk and renames it over the
  /// target, so on any failure the old file is left intact and no temporary remains.
  bool WriteAllText(const std::string& path, std::string_view text, std::string* error = nullptr);

  /// Removes the file at `path`; a file that is already missing is not an error.
  bool Delete(const std::string& path, std::string* error = nullptr);

  /// Renames `from` to `to`, replacing any file at `to` (creating its folder when missing). Both
  /// must be on the same file system.
  bool Move(const std::string& from, const std::string& to, std::string* error = nullptr);

  /// Copies the file at `from` to `to`, replacing `to` atomically as WriteAllText does.
  bool Copy(const std::string& from, const std::string& to, std::string* error = nullptr);

  /// Removes the temporary files that writes of `path` left beside it when their process died
  /// mid-write (a process that still runs may be writing, so its files stay). Returns how many
  /// it removed.
  int RemoveStaleTemporaries(const std::string& path);

 private:
  std::string dataFolder_;
};

}  // namespace fw
