#pragma once
// Images by name, read once from a folder of the assets (stb_image) into GL textures: the UI's
// sprites (`sprites/<name>.png`) and the materials' textures (`textures/<name>`, the name with
// its extension). A name without a file reads as no texture and is logged once; the canvas then
// draws a sprite as a plain disc of its colour, a mesh as its colour alone.

#include <string>
#include <unordered_map>

#include "app/render/GlApi.h"

namespace app {

/// Textures of one kind of image.
class TextureCache {
 public:
  /// How the images are found and sampled.
  struct Kind {
    std::string folder;   ///< Empty: there are no images.
    std::string suffix;   ///< Put after the name to make the file name (".png" for sprites).
    bool repeat = false;  ///< Tiles beyond 0..1 (surfaces), else clamps to the edge (sprites).
  };

  explicit TextureCache(Kind kind) : kind_(std::move(kind)) {}
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  /// The texture of image `name`, or 0 when there is no such image.
  GLuint Get(const std::string& name);

 private:
  Kind kind_;
  std::unordered_map<std::string, GLuint> textures_;
};

}  // namespace app
