#include "app/core/GameEngine.h"

#include "game/GameTypes.h"
#include "platform/assets.h"

namespace app {

std::string AssetsFolder(const CommandLine& line) {
#ifdef FERROWISP_ASSETS_DIR
  return line.assetsDir.empty() ? FERROWISP_ASSETS_DIR : line.assetsDir;
#else
  return line.assetsDir.empty() ? "assets" : line.assetsDir;
#endif
}

std::unique_ptr<fw::Engine> CreateGameEngine(const CommandLine& line, std::string* error) {
  const std::string assets = AssetsFolder(line);
  auto settings = fw::ProjectSettings::Load(assets, error);
  if (!settings) return nullptr;
  fw::EngineOptions options;
  options.settings = std::move(*settings);
  options.assetsFolder = assets;
  options.dataFolder = line.dataDir;
  auto engine = std::make_unique<fw::Engine>(std::move(options));
  game::RegisterGameTypes(engine->types());
  return engine;
}

}  // namespace app
