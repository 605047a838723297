/*
 * Loads a sprite's PNG on its first request and afterwards answers from the map, owning the
 * textures until destruction, which needs a current GL context.
 */
#include "app/render/SpriteCache.h"

#include <stb_image.h>

#include "platform/log.h"

namespace app {

SpriteCache::~SpriteCache() {
  for (auto& [name, texture] : textures_) {
    if (texture != 0) gl::DeleteTextures(1, &texture);
  }
}

GLuint SpriteCache::Get(const std::string& name) {
  auto found = textures_.find(name);
  if (found != textures_.end()) return found->second;
  // The entry is created before loading, so a failure is remembered as 0 and later calls neither
  // read the file nor log again.
  GLuint& texture = textures_[name];
  if (folder_.empty()) return texture = 0;
  const std::string path = folder_ + "/" + name + ".png";
  int w = 0, h = 0, channels = 0;
  // The last argument asks for four channels whatever the file holds, matching the GL_RGBA upload.
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    fw::Log("RENDER: no image for sprite \"" + name + "\" (" + path + "); drawn as a disc");
    return texture = 0;
  }
  gl::GenTextures(1, &texture);
  gl::BindTexture(GL_TEXTURE_2D, texture);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows come top first; the canvas maps v = 0 to the top edge, so they stay as they are.
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  stbi_image_free(pixels);
  gl::GenerateMipmap(GL_TEXTURE_2D);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return texture;
}

}  // namespace app
