#pragma once
// A text label. It holds what to show and how; glyphs are laid out and drawn by the renderer.

#include <span>
#include <string>

#include "platform/ui/Graphic.h"

namespace fw {

/// Where a label's text sits inside its rectangle.
enum class TextAlignment {
  kUpperLeft,
  kUpperCenter,
  kUpperRight,
  kMiddleLeft,
  kMiddleCenter,
  kMiddleRight,
  kLowerLeft,
  kLowerCenter,
  kLowerRight,
};
/// Scene-file names: UPPER_LEFT .. LOWER_RIGHT.
std::span<const EnumEntry> EnumEntries(TextAlignment);

/// A label.
class Text final : public Graphic {
 public:
  FW_COMPONENT(Text)

  /// What the label shows.
  std::string text;
  /// Height of a line in the canvas's units.
  int32_t fontSize = 14;
  /// Where the text sits in the rectangle.
  TextAlignment alignment = TextAlignment::kUpperLeft;
  /// The font asset's name; empty for the renderer's default font.
  std::string font;

  void Fields(FieldVisitor& v) override;
};

}  // namespace fw
