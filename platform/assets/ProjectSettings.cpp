/*
 * Turns project.json into a checked settings value and answers layer, tag and collision questions
 * from it. Load gives the built-in defaults when the file is missing; otherwise the parsed
 * document goes to FromJson, which writes over a fresh set of defaults and returns nothing once an
 * error was recorded, so a caller gets complete settings or none. Collision pairs are looked up by
 * name through the layers read before them, and SetLayersCollide keeps the matrix they edit
 * symmetric.
 */
#include "platform/assets/ProjectSettings.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/fields/JsonErrors.h"
#include "platform/fields/JsonFile.h"

namespace fw {
namespace {

// Expects a number, since get<double>() throws on other kinds. Converting a double such as 1e39 to
// float would be undefined, so this test comes before each get<float>().
bool FitsFloat(const nlohmann::json& v) {
  return std::fabs(v.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

bool FitsInt32(const nlohmann::json& v) {
  if (!v.is_number_integer()) return false;
  // Large positive integers are stored unsigned. Read as int64_t, 18446744073709551615 would
  // become -1 and pass the range test below.
  if (v.is_number_unsigned()) {
    return v.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int32_t>::max());
  }
  const int64_t n = v.get<int64_t>();
  return n >= std::numeric_limits<int32_t>::min() && n <= std::numeric_limits<int32_t>::max();
}

}  // namespace

// Layers without a name here, such as 3, stay empty strings, which NameToLayer never matches.
ProjectSettings ProjectSettings::Defaults() {
  ProjectSettings s;
  s.layers[0] = "Default";
  s.layers[1] = "Effects";
  s.layers[2] = "Ignore Raycast";
  s.layers[4] = "Water";
  s.layers[5] = "UI";
  s.layers[6] = "Ground";
  s.tags = {"Untagged", "MainCamera", "Player",       "Enemy",  "Obstacle",
            "Ground",   "Water",      "EnemyTerrain", "Target", "FX"};
  // Each row has all its bits set, so a layer starts out colliding with every layer, itself
  // included. FromJson only clears bits.
  s.collisionMatrix.fill(0xFFFFFFFFu);
  return s;
}

std::optional<ProjectSettings> ProjectSettings::FromJson(const nlohmann::json& json,
                                                         const std::string& file,
                                                         std::string* error) {
  // Keys absent from the file keep their default values.
  ProjectSettings s = Defaults();
  JsonErrors errors(file);
  if (!json.is_object()) {
    errors.Add("$", "an object of project settings");
    if (error) *error = errors.message();
    return std::nullopt;
  }
  // Layers are named before the collision pairs that name them, whatever the file's order.
  static constexpr const char* kKeys[] = {
      "layers", "tags", "ignoreCollisions", "time", "queriesHitTriggers", "gravity"};
  for (const auto& [key, value] : json.items()) {
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
      errors.Add("$." + key,
                 "one of layers, tags, ignoreCollisions, time, queriesHitTriggers, gravity");
    }
  }
  for (const char* name : kKeys) {
    if (!json.contains(name)) continue;
    const std::string key = name;
    const nlohmann::json& value = json[key];
    const std::string path = "$." + key;
    if (key == "layers") {
      if (!value.is_object()) {
        errors.Add(path, "an object from layer number to name");
        continue;
      }
      for (const auto& [number, name] : value.items()) {
        const std::string layerPath = path + "." + number;
        char* end = nullptr;
        const long layer = std::strtol(number.c_str(), &end, 10);
        // The empty key needs its own test: strtol returns 0 for it with end at the terminator,
        // which would pass as layer 0. A key such as "4x" leaves end on the 'x' and is refused.
        if (number.empty() || *end != '\0' || layer < 0 || layer >= kLayerCount) {
          errors.Add(layerPath, "a layer number 0..31");
        } else if (!name.is_string()) {
          errors.Add(layerPath, "a layer name");
        } else {
          s.layers[static_cast<size_t>(layer)] = name.get<std::string>();
        }
      }
    } else if (key == "tags") {
      if (!value.is_array()) {
        errors.Add(path, "an array of tag names");
        continue;
      }
      for (size_t i = 0; i < value.size(); ++i) {
        // Tags are added to the default ones rather than replacing them, and a tag already present
        // is skipped.
        if (!value[i].is_string()) {
          errors.Add(path + "[" + std::to_string(i) + "]", "a tag name");
        } else if (!s.HasTag(value[i].get<std::string>())) {
          s.tags.push_back(value[i].get<std::string>());
        }
      }
    } else if (key == "ignoreCollisions") {
      // Pairs of layer names that never collide.
      if (!value.is_array()) {
        errors.Add(path, "an array of [layer, layer] pairs");
        continue;
      }
      for (size_t i = 0; i < value.size(); ++i) {
        const std::string pairPath = path + "[" + std::to_string(i) + "]";
        const auto& pair = value[i];
        if (!pair.is_array() || pair.size() != 2 || !pair[0].is_string() || !pair[1].is_string()) {
          errors.Add(pairPath, "a pair of layer names");
          continue;
        }
        // Names are matched after the file's layers were applied: if the file renames layer 4 to
        // "Lava", a pair must say "Lava", because "Water" no longer resolves.
        const int a = s.NameToLayer(pair[0].get<std::string>());
        const int b = s.NameToLayer(pair[1].get<std::string>());
        if (a < 0 || b < 0) {
          errors.Add(pairPath, "names of defined layers");
          continue;
        }
        s.SetLayersCollide(a, b, false);
      }
    } else if (key == "time") {
      if (!value.is_object()) {
        errors.Add(path, "an object of time settings");
        continue;
      }
      for (const auto& [name, v] : value.items()) {
        const std::string timePath = path + "." + name;
        if (name == "targetFrameRate") {
          // Must be stored as a JSON integer, so 60 passes and 60.0 does not.
          if (!FitsInt32(v)) {
            errors.Add(timePath, "a whole number in the 32-bit range");
          } else {
            s.time.targetFrameRate = v.get<int>();
          }
          continue;
        }
        // Maps the file's names to the clock's fields; null marks an unknown name. The checks
        // below run in order, as is_number() must hold before get<double>(). A timeScale of 0 is
        // accepted, while both timesteps must be above 0.
        float* target = name == "fixedTimestep"     ? &s.time.fixedDeltaTime
                        : name == "maximumTimestep" ? &s.time.maximumDeltaTime
                        : name == "timeScale"       ? &s.time.timeScale
                                                    : nullptr;
        if (!target) {
          errors.Add(timePath, "one of fixedTimestep, maximumTimestep, timeScale, targetFrameRate");
        } else if (!v.is_number() || v.get<double>() < 0 ||
                   (name != "timeScale" && v.get<double>() <= 0)) {
          errors.Add(timePath, "a positive number of seconds");
        } else if (!FitsFloat(v)) {
          errors.Add(timePath, "a positive number of seconds within the float range");
        } else {
          *target = v.get<float>();
        }
      }
    } else if (key == "queriesHitTriggers") {
      if (!value.is_boolean()) {
        errors.Add(path, "true or false");
      } else {
        s.queriesHitTriggers = value.get<bool>();
      }
    } else if (key == "gravity") {
      if (!value.is_array() || value.size() != 3 ||
          !std::all_of(value.begin(), value.end(), [](const auto& c) { return c.is_number(); })) {
        errors.Add(path, "an array of three numbers");
        continue;
      }
      for (size_t i = 0; i < 3; ++i) {
        if (!FitsFloat(value[i])) {
          errors.Add(path + "[" + std::to_string(i) + "]", "a number within the float range");
        }
      }
      // Skipped after an error, so get<float>() does not run on a component that failed the range
      // test. Nothing is lost, as the whole result is dropped then.
      if (errors.empty()) {
        s.gravity = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
      }
    }
  }
  if (!errors.empty()) {
    if (error) *error = errors.message();
    return std::nullopt;
  }
  return s;
}

std::optional<ProjectSettings> ProjectSettings::Load(const std::string& assetsFolder,
                                                     std::string* error) {
  const std::string path = assetsFolder + "/project.json";
  // Only a failed existence test gives the defaults. A file that is there but does not parse is
  // reported as an error instead.
  if (access(path.c_str(), F_OK) != 0) return Defaults();
  auto document = ReadJsonFile(path, error);
  if (!document) return std::nullopt;
  return FromJson(*document, path, error);
}

// An empty name gives -1 at once; otherwise it would match the first unnamed layer. When two
// layers share a name, the lower number wins.
int ProjectSettings::NameToLayer(std::string_view name) const {
  if (name.empty()) return -1;
  for (int i = 0; i < kLayerCount; ++i) {
    if (layers[static_cast<size_t>(i)] == name) return i;
  }
  return -1;
}

// The view points into layers, so it is valid only while these settings live and that name is
// unchanged. An out-of-range number gives an empty view, just as an unnamed layer does.
std::string_view ProjectSettings::LayerToName(int layer) const {
  if (layer < 0 || layer >= kLayerCount) return {};
  return layers[static_cast<size_t>(layer)];
}

bool ProjectSettings::HasTag(std::string_view tag) const {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

// Does no range check: both numbers must be 0..31, or the index or the shift is invalid.
bool ProjectSettings::LayersCollide(int a, int b) const {
  return (collisionMatrix[static_cast<size_t>(a)] >> b & 1u) != 0;
}

// Writes both halves of the matrix, so LayersCollide gives the same answer in either order. For
// layers 4 and 5 it changes bit 5 of row 4 and bit 4 of row 5. Both numbers must be 0..31.
void ProjectSettings::SetLayersCollide(int a, int b, bool collide) {
  auto set = [collide](uint32_t& row, int bit) {
    if (collide) {
      row |= 1u << bit;
    } else {
      row &= ~(1u << bit);
    }
  };
  set(collisionMatrix[static_cast<size_t>(a)], b);
  set(collisionMatrix[static_cast<size_t>(b)], a);
}

}  // namespace fw
