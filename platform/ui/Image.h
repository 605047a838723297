#pragma once
// A coloured rectangle, optionally showing a sprite, optionally only partly filled.

#include <span>
#include <string>

#include "platform/ui/Graphic.h"

namespace fw {

/// How an image covers its rectangle.
enum class ImageType {
  kSimple,  ///< The whole rectangle.
  kFilled,  ///< The left fillAmount of it, for bars that fill from the left.
};
/// Scene-file names: SIMPLE, FILLED.
std::span<const EnumEntry> EnumEntries(ImageType);

/// A rectangle with a colour and a sprite.
class Image final : public Graphic {
 public:
  FW_COMPONENT(Image)

  /// The sprite asset's name; empty for a plain colour.
  std::string sprite;
  /// All of the rectangle, or a filled share of it.
  ImageType type = ImageType::kSimple;
  /// 0..1: the filled share of a kFilled image.
  float fillAmount = 1.0f;

  void Fields(FieldVisitor& v) override;

  /// The part of screenRect() that is drawn: all of it, or the left fillAmount (clamped to
  /// 0..1) of a kFilled image. Ray casts use the whole rectangle.
  Rect drawnScreenRect() const;
};

}  // namespace fw
