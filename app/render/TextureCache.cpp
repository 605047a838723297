#include "app/render/TextureCache.h"

#include <stb_image.h>

#include "app/render/DriverAllocations.h"
#include "platform/log.h"

namespace app {

TextureCache::~TextureCache() {
  for (auto& [name, texture] : textures_) {
    if (texture != 0) gl::DeleteTextures(1, &texture);
  }
}

GLuint TextureCache::Get(const std::string& name) {
  auto found = textures_.find(name);
  if (found != textures_.end()) return found->second;
  GLuint& texture = textures_[name];
  if (kind_.folder.empty()) return texture = 0;
  const std::string path = kind_.folder + "/" + name + kind_.suffix;
  int w = 0, h = 0, channels = 0;
  unsigned char* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  if (!pixels) {
    fw::Log("RENDER: no image \"" + name + "\" (" + path + "); drawn in its colour alone");
    return texture = 0;
  }
  const DriverAllocations unchecked;  // the driver's copy of the image and its mip levels
  gl::GenTextures(1, &texture);
  gl::BindTexture(GL_TEXTURE_2D, texture);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // Rows come top first: v = 0 is the top edge (the mesh programs turn mesh coordinates, whose
  // v = 0 is the bottom, the other way up).
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  stbi_image_free(pixels);
  gl::GenerateMipmap(GL_TEXTURE_2D);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  const GLint wrap = kind_.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  return texture;
}

}  // namespace app
