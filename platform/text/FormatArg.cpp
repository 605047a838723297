/*
 * Appends one stored argument as text, with kind_ deciding which union member may be read: bool
 * and char were both stored in integer_, while text is a view kept outside the union.
 */
#include "platform/text/FormatArg.h"

#include "platform/text/FloatText.h"

namespace fw::text {

void FormatArg::AppendTo(std::string& out) const {
  switch (kind_) {
    case Kind::Bool:
      out += integer_ != 0 ? "True" : "False";
      return;
    case Kind::Char:
      out += static_cast<char>(integer_);
      return;
    case Kind::Signed:
      out += std::to_string(integer_);
      return;
    case Kind::Unsigned:
      out += std::to_string(unsigned_);
      return;
    case Kind::Float:
      out += ShortestFloat(float_);
      return;
    case Kind::Double:
      out += ShortestDouble(double_);
      return;
    case Kind::Text:
      out += text_;
      return;
  }
}

}  // namespace fw::text
