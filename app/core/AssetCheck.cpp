/*
 * Builds the game engine, lists the .json names below its data, templates and scenes folders, then
 * has the engine load them one kind after another. All three lists are collected before the first
 * load. The first failure ends the run with its message on `err`; otherwise the sizes of the lists
 * make up the summary on `out`.
 */
#include "app/core/AssetCheck.h"

#include <algorithm>
#include <filesystem>
#include <vector>

#include "app/core/GameEngine.h"
#include "platform/assets.h"
#include "platform/scene.h"

namespace app {
namespace {

// Asset names (paths below `folder` without ".json"), sorted so reports are stable. Anything
// named like an asset counts, so that a folder called "X.json" fails the check as it fails a
// load.
std::vector<std::string> NamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ignored;
  if (!std::filesystem::is_directory(folder, ignored)) return names;
  // With an error code to fill, the iterator does not throw: on an error it becomes the end
  // iterator and the loop stops.
  auto it = std::filesystem::recursive_directory_iterator(folder, ignored);
  for (; it != std::filesystem::recursive_directory_iterator(); it.increment(ignored)) {
    if (it->path().extension() != ".json") continue;
    // A folder that counts as an asset is listed once, under its own name, and the files inside it
    // are not.
    if (it->is_directory(ignored)) it.disable_recursion_pending();
    // Subfolders stay in the name: a/b.json below `folder` becomes "a/b".
    std::string name = std::filesystem::relative(it->path(), folder).replace_extension().string();
    names.push_back(std::move(name));
  }
  std::sort(names.begin(), names.end());
  return names;
}

// `what` is the singular: 1 gives "1 scene", 0 gives "0 scenes".
std::string Count(size_t count, const char* what) {
  return std::to_string(count) + " " + what + (count == 1 ? "" : "s");
}

}  // namespace

int CheckAssets(const CommandLine& line, std::ostream& out, std::ostream& err) {
  std::string error;
  auto engine = CreateGameEngine(line, &error);
  if (!engine) {
    err << "ferrowisp: " << error << "\n";
    return 1;
  }
  const std::filesystem::path folder = engine->assets().folder();
  const auto data = NamesIn(folder / "data");
  const auto templates = NamesIn(folder / "templates");
  const auto scenes = NamesIn(folder / "scenes");
  for (const std::string& name : data) {
    if (!engine->assets().LoadDataAsset(name, &error)) {
      err << "ferrowisp: " << error << "\n";
      return 1;
    }
  }
  for (const std::string& name : templates) {
    if (!engine->assets().LoadTemplate(name, &error)) {
      err << "ferrowisp: " << error << "\n";
      return 1;
    }
  }
  for (const std::string& name : scenes) {
    // The scene is built only for the test and dropped at once; it does not become the engine's
    // running scene.
    if (!engine->assets().BuildScene(name, &error)) {
      err << "ferrowisp: " << error << "\n";
      return 1;
    }
  }
  out << "ferrowisp: " << Count(scenes.size(), "scene") << ", "
      << Count(templates.size(), "template") << " and " << Count(data.size(), "data asset")
      << " in " << folder.string() << " are good\n";
  return 0;
}

}  // namespace app
