#pragma once
// One linked GLSL program. Sources are written without a version line; the GL flavour's header
// goes in front of them, so the same text runs on desktop GL 3.3 and on GL ES 3.0.

#include <string>
#include <string_view>

#include "app/render/GlApi.h"
#include "platform/math.h"

namespace app {

/// A vertex and fragment shader pair, linked; owns the GL program.
class ShaderProgram {
 public:
  ShaderProgram() = default;
  ~ShaderProgram();
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  /// Compiles and links; false and the compiler's log (naming `name`) on failure.
  bool Build(std::string_view name, std::string_view vertexSource, std::string_view fragmentSource,
             std::string* error);

  /// Makes it the current program.
  void Use() const;
  /// A uniform's location, -1 when the program has none of that name.
  GLint Location(const char* uniform) const;

  void Set(GLint location, int value) const;
  void Set(GLint location, float value) const;
  void Set(GLint location, fw::Vector2 value) const;
  void Set(GLint location, fw::Vector3 value) const;
  void Set(GLint location, fw::Color value) const;
  void Set(GLint location, const fw::Matrix4x4& value) const;

 private:
  GLuint program_ = 0;
};

}  // namespace app
