#pragma once
// Project-wide settings: the names of the 32 layers, the tags, which layers collide, the time
// settings and the physics defaults. Read from assets/project.json; the built-in defaults
// below serve tests and a project without the file.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "platform/fields/LayerMask.h"
#include "platform/math/Vector3.h"
#include "platform/time/Clock.h"

namespace fw {

/// The settings every scene of the project shares.
struct ProjectSettings {
  std::array<std::string, kLayerCount> layers;
  std::vector<std::string> tags;
  /// Bit j of entry i is set when layers i and j collide.
  std::array<uint32_t, kLayerCount> collisionMatrix;
  TimeSettings time;
  /// Whether ray casts and overlaps hit trigger colliders unless a query says otherwise.
  bool queriesHitTriggers = true;
  Vector3 gravity{0.0f, -9.81f, 0.0f};

  /// Default layers ("Default", "Ignore Raycast" on 2, "Water", "UI", "Ground" on 6, ...),
  /// the tags the game names, every layer colliding with every other.
  static ProjectSettings Defaults();
  /// Reads settings over the defaults; on bad input returns nullopt and an error naming `file`,
  /// the JSON path and what was expected.
  static std::optional<ProjectSettings> FromJson(const nlohmann::json& json,
                                                 const std::string& file, std::string* error);

  /// Reads <assetsFolder>/project.json; the defaults when the file does not exist.
  static std::optional<ProjectSettings> Load(const std::string& assetsFolder, std::string* error);

  /// The layer with that name, or -1.
  int NameToLayer(std::string_view name) const;
  std::string_view LayerToName(int layer) const;
  bool HasTag(std::string_view tag) const;
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);
  /// The layers that `layer` collides with.
  LayerMask CollisionMaskOf(int layer) const {
    return {collisionMatrix[static_cast<size_t>(layer)]};
  }
};

}  // namespace fw
