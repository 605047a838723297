#pragma once
// An engine set up for the game: the project settings and assets of the assets folder, the data
// folder of the command line, and every game type registered.

#include <memory>
#include <string>

#include "app/core/CommandLine.h"
#include "platform/engine.h"

namespace app {

/// The assets folder the program uses: --assets, else the one it was built from.
std::string AssetsFolder(const CommandLine& line);

/// Why `folder` is not an assets folder (it is missing or not a folder, or has no project.json
/// or no scene), or "" when it is one.
std::string AssetsFolderProblem(const std::string& folder);

/// A game engine, or nullptr and an error naming the bad assets folder or project settings.
std::unique_ptr<fw::Engine> CreateGameEngine(const CommandLine& line, std::string* error);

}  // namespace app
