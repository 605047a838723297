/*
 * Compiles and links a vertex and fragment shader pair into a program object, and sets its
 * uniforms. Build has to succeed before the other methods are of use, and Use has to precede Set,
 * because GL writes uniforms to the program currently in use.
 */
#include "app/render/ShaderProgram.h"

#include <vector>

#include "app/render/DriverAllocations.h"

namespace app {
namespace {

// Returns a shader the caller must delete, or 0 with the compiler's message in `log`.
GLuint Compile(GLenum kind, std::string_view source, std::string* log) {
  const GLuint shader = gl::CreateShader(kind);
  const char* parts[] = {gl::ShaderHeader(), source.data()};
  // A length of -1 marks the header as null-terminated; the source is a view, so its size is
  // passed and it needs no terminator.
  const GLint lengths[] = {-1, static_cast<GLint>(source.size())};
  gl::ShaderSource(shader, 2, parts, lengths);
  gl::CompileShader(shader);
  GLint ok = GL_FALSE;
  gl::GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok == GL_TRUE) return shader;
  GLint length = 0;
  gl::GetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
  // At least one zeroed character keeps the text a valid string even when the driver reports no
  // log.
  std::vector<char> text(static_cast<size_t>(length > 0 ? length : 1), '\0');
  gl::GetShaderInfoLog(shader, static_cast<GLsizei>(text.size()), nullptr, text.data());
  *log = text.data();
  gl::DeleteShader(shader);
  return 0;
}

}  // namespace

ShaderProgram::~ShaderProgram() {
  if (program_ != 0) gl::DeleteProgram(program_);
}

bool ShaderProgram::Build(std::string_view name, std::string_view vertexSource,
                          std::string_view fragmentSource, std::string* error) {
  const DriverAllocations unchecked;  // the driver's compiler keeps some of its own
  std::string log;
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, &log);
  if (vertex == 0) {
    *error = std::string(name) + " vertex shader: " + log;
    return false;
  }
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, &log);
  if (fragment == 0) {
    gl::DeleteShader(vertex);
    *error = std::string(name) + " fragment shader: " + log;
    return false;
  }
  const GLuint program = gl::CreateProgram();
  gl::AttachShader(program, vertex);
  gl::AttachShader(program, fragment);
  gl::LinkProgram(program);
  // GL only marks an attached shader for deletion, so both live on until the program itself goes.
  gl::DeleteShader(vertex);
  gl::DeleteShader(fragment);
  GLint ok = GL_FALSE;
  gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
  if (ok != GL_TRUE) {
    char text[2048] = {};
    gl::GetProgramInfoLog(program, sizeof(text), nullptr, text);
    gl::DeleteProgram(program);
    *error = std::string(name) + " program: " + text;
    return false;
  }
  // The old program is replaced only after the new one has linked, so a failed rebuild leaves the
  // previous one usable.
  if (program_ != 0) gl::DeleteProgram(program_);
  program_ = program;
  return true;
}

void ShaderProgram::Use() const {
  gl::UseProgram(program_);
}

// Gives -1 for a name the linked program does not use, and GL ignores a Set to -1; one list of
// names can thus serve several programs.
GLint ShaderProgram::Location(const char* uniform) const {
  return gl::GetUniformLocation(program_, uniform);
}

void ShaderProgram::Set(GLint location, int value) const {
  gl::Uniform1i(location, value);
}
void ShaderProgram::Set(GLint location, float value) const {
  gl::Uniform1f(location, value);
}
void ShaderProgram::Set(GLint location, fw::Vector2 value) const {
  gl::Uniform2f(location, value.x, value.y);
}
void ShaderProgram::Set(GLint location, fw::Vector3 value) const {
  gl::Uniform3f(location, value.x, value.y, value.z);
}
void ShaderProgram::Set(GLint location, fw::Color value) const {
  gl::Uniform4f(location, value.r, value.g, value.b, value.a);
}
void ShaderProgram::Set(GLint location, const fw::Matrix4x4& value) const {
  // GL_FALSE means no transposing: the sixteen floats are read column by column.
  gl::UniformMatrix4fv(location, 1, GL_FALSE, value.Data());
}

}  // namespace app
