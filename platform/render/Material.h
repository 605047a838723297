#pragma once
// How a surface looks: its main colour, the shader that draws it and its texture. Materials are
// data assets, shared by every renderer that names them; a renderer that changes its colour
// works on its own copy (see Renderer::material()).

#include <memory>
#include <string>

#include "platform/fields/DataAsset.h"
#include "platform/math/Color.h"

namespace fw {

/// A surface description shared between renderers.
class Material : public DataAsset {
 public:
  FW_DATA_ASSET(Material)

  Color color = Color::White();  ///< The main colour, multiplied into the texture.
  std::string shader = "Lit";    ///< The name of the shader program that draws it.
  std::string texture;           ///< The name of the texture image; empty for none.

  void Fields(FieldVisitor& v) override;

  /// An independent copy with the same values, named after this one plus " (Instance)".
  std::shared_ptr<Material> Copy() const;
};

}  // namespace fw
