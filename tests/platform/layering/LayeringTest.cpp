// The engine's modules point one way. Each module of platform/ may include its own headers and
// those of the modules below it (as platform/CMakeLists.txt declares them); the public headers
// platform/*.h sit above every module; game/ and app/ include public headers only. Bullet stays
// inside the physics module and SDL and OpenGL inside app/. Every breach is reported with its
// file, line and include.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fw::test {
namespace {

namespace fs = std::filesystem;

using ModuleTable = std::map<std::string, std::set<std::string>>;

// The build passes in this path and that of the module table. The tests then read the source files
// as they are when the test runs, not as they were compiled.
const fs::path kRoot = FERROWISP_SOURCE_DIR;

// "<module>: <dependency> <dependency>..." per line, as CMake writes it.
ModuleTable ReadModuleTable() {
  // A file that can't be opened leaves the table empty, which the first test turns into a failure
  // of its own.
  ModuleTable direct;
  std::ifstream in(FERROWISP_MODULE_TABLE);
  std::string line;
  while (std::getline(in, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    // Creates the entry even when nothing follows the colon. "a: b c" gives a the set {b, c} and
    // "a:" gives it an empty set, and being listed at all is what makes a folder a known module.
    std::set<std::string>& deps = direct[line.substr(0, colon)];
    std::istringstream rest(line.substr(colon + 1));
    for (std::string dep; rest >> dep;) deps.insert(dep);
  }
  return direct;
}

// Every module a module may reach: its dependencies and theirs.
ModuleTable Closure(const ModuleTable& direct) {
  ModuleTable all;
  for (const auto& [module, _] : direct) {
    // Walks the dependencies with a list of modules still to visit. If a needs b and b needs c, a
    // first reaches b, then b adds c, and the result for a is {b, c}. A module isn't in its own
    // set unless the table has a cycle, so callers allow a module's own headers separately.
    std::vector<std::string> todo{module};
    std::set<std::string>& reach = all[module];
    while (!todo.empty()) {
      const std::string m = todo.back();
      todo.pop_back();
      auto it = direct.find(m);
      // A dependency without a line of its own still counts as reachable; it just leads no
      // further.
      if (it == direct.end()) continue;
      for (const std::string& dep : it->second) {
        // Only a module seen for the first time is queued, so the walk ends even if the table
        // contains a cycle.
        if (reach.insert(dep).second) todo.push_back(dep);
      }
    }
  }
  return all;
}

// One include directive with its place, so that a breach can be reported as file and line.
struct Include {
  int line;
  std::string path;  // as written between the quotes or brackets
  bool angled;
};

std::vector<Include> IncludesOf(const fs::path& file) {
  // Group 1 is the opening mark and group 2 the path, so an include of <SDL.h> gives "<" and
  // "SDL.h". The match is on plain text, line by line: an include inside an inactive #if is found
  // too, while one behind // is not.
  static const std::regex pattern(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> found;
  std::ifstream in(file);
  std::string text;
  for (int n = 1; std::getline(in, text); ++n) {
    std::smatch m;
    if (std::regex_search(text, m, pattern)) found.push_back({n, m[2], m[1] == "<"});
  }
  return found;
}

std::vector<fs::path> SourcesUnder(const fs::path& folder) {
  std::vector<fs::path> files;
  // The directory iterator throws on a folder that doesn't exist, so a missing one is answered
  // with an empty list.
  if (!fs::exists(folder)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const fs::path& p = entry.path();
    if (entry.is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp")) {
      files.push_back(p);
    }
  }
  return files;
}

// Gives the path relative to the source root, so messages read the same wherever the tree is
// checked out.
std::string Where(const fs::path& file, int line) {
  return fs::relative(file, kRoot).string() + ":" + std::to_string(line);
}

// The module an include names: "platform/<module>/..." gives <module>; a public header
// "platform/<name>.h" gives "" and sets `isPublic`.
std::string ModuleOf(const std::string& include, bool& isPublic) {
  // Set first because two kinds of include return "": "platform/assets.h" with the flag true, and
  // "tests/support/TestEngine.h" with it false. "platform/log/LogCapture.h" returns "log".
  isPublic = false;
  static const std::string prefix = "platform/";
  if (include.rfind(prefix, 0) != 0) return {};
  const std::string rest = include.substr(prefix.size());
  const size_t slash = rest.find('/');
  if (slash == std::string::npos) {
    isPublic = true;
    return {};
  }
  return rest.substr(0, slash);
}

// Compares the start of the path only. The word "bullet" selects the physics library's headers,
// and any other word selects the window and graphics ones.
bool IsThirdPartyRenderOrPhysics(const std::string& include, const char* what) {
  const std::string w = what;
  if (w == "bullet") {
    return include.rfind("Bullet", 0) == 0 || include.rfind("LinearMath/", 0) == 0 ||
           include.rfind("bt", 0) == 0;
  }
  return include.rfind("SDL", 0) == 0 || include.rfind("GL/", 0) == 0 ||
         include.rfind("GLES", 0) == 0 || include.rfind("EGL/", 0) == 0;
}

TEST(Layering, ModulesIncludeOnlyTheModulesBelowThem) {
  const ModuleTable reach = Closure(ReadModuleTable());
  ASSERT_FALSE(reach.empty()) << "no module table at " << FERROWISP_MODULE_TABLE;
  std::vector<std::string> problems;
  for (const auto& entry : fs::directory_iterator(kRoot / "platform")) {
    // The public headers lie directly in platform/ as plain files, so they are passed over here
    // and only module folders are checked.
    if (!entry.is_directory()) continue;
    const std::string module = entry.path().filename().string();
    auto allowed = reach.find(module);
    if (allowed == reach.end()) {
      // An unlisted folder is a breach in itself. Without an entry there is nothing to check its
      // files against.
      problems.push_back("platform/" + module + "/ is not a module of platform/CMakeLists.txt");
      continue;
    }
    for (const fs::path& file : SourcesUnder(entry.path())) {
      for (const Include& inc : IncludesOf(file)) {
        // Angled includes are checked for third-party libraries only; the module rules apply to
        // the quoted ones.
        if (inc.angled) {
          if (module != "physics" && IsThirdPartyRenderOrPhysics(inc.path, "bullet")) {
            problems.push_back(Where(file, inc.line) +
                               ": Bullet outside the physics module: " + inc.path);
          }
          // No module is exempt here, unlike Bullet, which the physics module may include.
          if (IsThirdPartyRenderOrPhysics(inc.path, "window")) {
            problems.push_back(Where(file, inc.line) +
                               ": the window's libraries belong to app/: " + inc.path);
          }
          continue;
        }
        bool isPublic = false;
        const std::string target = ModuleOf(inc.path, isPublic);
        if (isPublic) {
          problems.push_back(Where(file, inc.line) + ": module " + module +
                             " includes the public header " + inc.path +
                             " (public headers sit above every module)");
        } else if (!target.empty() && target != module && !allowed->second.count(target)) {
          problems.push_back(Where(file, inc.line) + ": module " + module + " includes " +
                             inc.path + ", of module " + target + ", which is not below it");
        }
      }
    }
  }
  // Breaches are gathered first and reported one by one, so a single run shows the whole list.
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST(Layering, GameAndAppIncludePublicHeadersOnly) {
  std::vector<std::string> problems;
  for (const char* folder : {"game", "app"}) {
    for (const fs::path& file : SourcesUnder(kRoot / folder)) {
      for (const Include& inc : IncludesOf(file)) {
        if (inc.angled) {
          if (IsThirdPartyRenderOrPhysics(inc.path, "bullet")) {
            problems.push_back(Where(file, inc.line) + ": Bullet outside the engine: " + inc.path);
          }
          // The window's libraries are barred from game/ alone, since app/ is where they belong.
          if (std::string(folder) == "game" && IsThirdPartyRenderOrPhysics(inc.path, "window")) {
            problems.push_back(Where(file, inc.line) + ": the game runs headless: " + inc.path);
          }
          continue;
        }
        bool isPublic = false;
        const std::string target = ModuleOf(inc.path, isPublic);
        // Public headers return an empty module name and pass; a named module means the include
        // reaches inside the engine.
        if (!target.empty()) {
          problems.push_back(Where(file, inc.line) + ": " + inc.path +
                             " is inside an engine module; include its public header instead");
        }
      }
    }
  }
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

TEST(Layering, OnlyTheShortcutLayerReachesTheRunningEngine) {
  std::vector<std::string> problems;
  for (const char* folder : {"platform", "game"}) {
    for (const fs::path& file : SourcesUnder(kRoot / folder)) {
      const std::string relative = fs::relative(file, kRoot).string();
      // The two folders allowed to name the running engine are recognised by the start of their
      // relative path. The app/ folder isn't scanned, so this rule puts no limit on it.
      if (relative.rfind("platform/shortcuts/", 0) == 0 ||
          relative.rfind("platform/engine/", 0) == 0) {
        continue;
      }
      std::ifstream in(file);
      std::string text;
      for (int n = 1; std::getline(in, text); ++n) {
        // A plain text search, so a mention in a comment or a string counts as a breach as well.
        if (text.find("Engine::Current") != std::string::npos) {
          problems.push_back(Where(file, n) + ": reaches the running engine; take the service " +
                             "from the scene (scene().Service<T>()) or a shortcut");
        }
      }
    }
  }
  for (const std::string& p : problems) ADD_FAILURE() << p;
}

}  // namespace
}  // namespace fw::test
