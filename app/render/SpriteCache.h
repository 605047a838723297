#pragma once
// Sprite images by name, read once from `<assets>/sprites/<name>.png` (stb_image). A sprite that
// has no file is drawn by the canvas as a plain disc of its colour; its name is logged once.

#include <string>
#include <unordered_map>

#include "app/render/GlApi.h"

namespace app {

/// Textures of the UI's sprites.
class SpriteCache {
 public:
  explicit SpriteCache(std::string folder = {}) : folder_(std::move(folder)) {}
  ~SpriteCache();
  SpriteCache(const SpriteCache&) = delete;
  SpriteCache& operator=(const SpriteCache&) = delete;

  /// The texture of sprite `name`, or 0 when there is no such image.
  GLuint Get(const std::string& name);

 private:
  std::string folder_;
  std::unordered_map<std::string, GLuint> textures_;
};

}  // namespace app
