/*
 * Picks the assets folder, checks that it looks like one, loads the project settings from it and
 * builds an engine with the game's types registered. The folder is checked before the settings are
 * loaded, so that a wrong path gets a message about the folder itself. Nothing is built once a
 * step has failed.
 */
#include "app/core/GameEngine.h"

#include <filesystem>

#include "game/GameTypes.h"
#include "platform/assets.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// Stops at the first .json file at any depth. Unlike the asset check, it does not count a folder
// named like a scene.
bool HasScene(const fs::path& scenes) {
  std::error_code ignored;
  if (!fs::is_directory(scenes, ignored)) return false;
  for (const auto& entry : fs::recursive_directory_iterator(scenes, ignored)) {
    if (entry.is_regular_file(ignored) && entry.path().extension() == ".json") return true;
  }
  return false;
}

}  // namespace

std::string AssetsFolder(const CommandLine& line) {
#ifdef FERROWISP_ASSETS_DIR
  // The folder set at build time is only the default; a folder from the command line wins over it.
  return line.assetsDir.empty() ? FERROWISP_ASSETS_DIR : line.assetsDir;
#else
  return line.assetsDir.empty() ? "assets" : line.assetsDir;
#endif
}

std::string AssetsFolderProblem(const std::string& folder) {
  // The tests below go from the general to the particular, and the first that fails completes this
  // sentence.
  const std::string problem = folder + " is not an assets folder: ";
  std::error_code ignored;
  const fs::file_status status = fs::status(folder, ignored);
  if (!fs::exists(status)) return problem + "it does not exist";
  if (!fs::is_directory(status)) return problem + "it is not a folder";
  if (!fs::is_regular_file(fs::path(folder) / "project.json", ignored)) {
    return problem + "it has no project.json";
  }
  if (!HasScene(fs::path(folder) / "scenes")) return problem + "it has no scenes/*.json";
  return {};
}

std::unique_ptr<fw::Engine> CreateGameEngine(const CommandLine& line, std::string* error) {
  const std::string assets = AssetsFolder(line);
  if (std::string problem = AssetsFolderProblem(assets); !problem.empty()) {
    if (error) *error = std::move(problem);
    return nullptr;
  }
  // Load gets the caller's `error`, so its own message reaches the caller unchanged.
  auto settings = fw::ProjectSettings::Load(assets, error);
  if (!settings) return nullptr;
  fw::EngineOptions options;
  options.settings = std::move(*settings);
  options.assetsFolder = assets;
  options.dataFolder = line.dataDir;
  auto engine = std::make_unique<fw::Engine>(std::move(options));
  // The types are registered before the engine is handed out, so callers can build scenes with it
  // straight away.
  game::RegisterGameTypes(engine->types());
  return engine;
}

}  // namespace app
