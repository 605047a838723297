#pragma once
// The base of everything that draws: mesh, trail and line renderers. A renderer draws while the
// component is enabled on an active object. It names a shared material; the first call to
// material() gives the renderer a copy of its own, so recolouring one soldier leaves every other
// soldier and the shared material as they were.

#include <string_view>

#include "platform/fields/DataAsset.h"
#include "platform/render/Material.h"
#include "platform/scene/Component.h"

namespace fw {

/// A component that draws its object with a material.
class Renderer : public Component {
 public:
  /// The name scene-file references to any renderer use in their messages.
  static constexpr std::string_view kTypeName = "Renderer";

  /// Declares "material", the shared material's asset name.
  void Fields(FieldVisitor& v) override;

  /// The material shared with other renderers; may be none.
  const AssetRef<Material>& sharedMaterial() const { return sharedMaterial_; }
  /// Names a new shared material and drops this renderer's own copy.
  void SetSharedMaterial(AssetRef<Material> material);
  /// This renderer's own material, copied from the shared one on first use (a default white
  /// material when there is none). Changes to it touch this renderer only.
  Material& material();
  /// Whether material() has made this renderer's own copy.
  bool hasOwnMaterial() const { return static_cast<bool>(ownMaterial_); }
  /// What is drawn: the own copy if there is one, else the shared material, else nullptr.
  const Material* renderedMaterial() const;

  /// The drawn main colour (white without any material).
  Color color() const;
  /// Sets the main colour of this renderer's own material.
  void SetColor(const Color& color) { material().color = color; }

  /// Whether it draws this frame: enabled on an active object.
  bool isVisible() const { return isActiveAndEnabled(); }

 protected:
  /// Lists the renderer for drawing while enabled; a subclass that overrides these calls them.
  void OnEnable() override;
  void OnDisable() override;

 private:
  AssetRef<Material> sharedMaterial_;
  AssetRef<Material> ownMaterial_;  // not a field: clones start from the shared material
};

}  // namespace fw
