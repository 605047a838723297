/*
 * Resolves which material a renderer draws with, its own copy before the shared one, and keeps the
 * renderer in the scene's RenderModel registry between OnEnable and OnDisable.
 */
#include "platform/render/Renderer.h"

#include "platform/render/RenderModel.h"
#include "platform/scene/Scene.h"

namespace fw {

void Renderer::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("material", sharedMaterial_);
}

void Renderer::SetSharedMaterial(AssetRef<Material> material) {
  sharedMaterial_ = std::move(material);
  // Without this, an earlier own copy would still win in renderedMaterial() and hide the new
  // material.
  ownMaterial_ = {};
}

Material& Renderer::material() {
  if (!ownMaterial_) {
    ownMaterial_ =
        sharedMaterial_ ? AssetRef<Material>(sharedMaterial_->Copy()) : AssetRef<Material>::Make();
  }
  return *ownMaterial_;
}

const Material* Renderer::renderedMaterial() const {
  if (ownMaterial_) return ownMaterial_.get();
  return sharedMaterial_.get();
}

void Renderer::OnEnable() {
  scene().Registry<RenderModel>().Add(*this);
}

void Renderer::OnDisable() {
  scene().Registry<RenderModel>().Remove(*this);
}

Color Renderer::color() const {
  const Material* m = renderedMaterial();
  return m ? m->color : Color::White();
}

}  // namespace fw
