/*
 * Fills the GL function pointers by name and supplies the opening lines for shader sources.
 */
#include "app/render/GlApi.h"

namespace app::gl {

bool Load(ProcLoader loader, std::string* missing) {
// Stops at the first missing function, leaving the pointers after it unset.
#define FW_GL_LOAD(Name, TYPE)                                    \
  Name = reinterpret_cast<PFNGL##TYPE##PROC>(loader("gl" #Name)); \
  if (Name == nullptr) {                                          \
    if (missing) *missing = "gl" #Name;                           \
    return false;                                                 \
  }
  FW_GL_FUNCTIONS(FW_GL_LOAD)
#undef FW_GL_LOAD
  return true;
}

const char* ShaderHeader() {
#ifdef __EMSCRIPTEN__
  // ES fragment shaders have no default precision for these two types.
  return "#version 300 es\nprecision highp float;\nprecision highp sampler2DShadow;\n";
#else
  return "#version 330 core\n";
#endif
}

}  // namespace app::gl
