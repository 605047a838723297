/*
 * Lists a material's fields and clones it; copying a copy adds the name suffix a second time.
 */
#include "platform/render/Material.h"

namespace fw {

void Material::Fields(FieldVisitor& v) {
  v("color", color);
  v("shader", shader);
  v("texture", texture);
}

std::shared_ptr<Material> Material::Copy() const {
  auto copy = std::make_shared<Material>(*this);
  copy->SetAssetName(assetName() + " (Instance)");
  return copy;
}

}  // namespace fw
