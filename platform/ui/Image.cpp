/*
 * Adds a sprite name and a horizontal fill to a graphic, narrowing only the drawn rectangle.
 */
#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"

namespace fw {
namespace {

constexpr EnumEntry kImageTypes[] = {{"SIMPLE", 0}, {"FILLED", 1}};

}  // namespace

std::span<const EnumEntry> EnumEntries(ImageType) {
  return kImageTypes;
}

void Image::Fields(FieldVisitor& v) {
  Graphic::Fields(v);
  v("sprite", sprite);
  v("type", type);
  v("fillAmount", fillAmount);
}

Rect Image::drawnScreenRect() const {
  Rect r = screenRect();
  // A 200 pixel wide image at fillAmount 0.25 is drawn 50 pixels wide.
  if (type == ImageType::kFilled) r.width *= mathf::Clamp01(fillAmount);
  return r;
}

}  // namespace fw
