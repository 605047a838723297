/*
 * Streams a Vector4 as text, with the stream's current float format and precision.
 */
#include "platform/math/Vector4.h"

#include <ostream>

namespace fw {

std::ostream& operator<<(std::ostream& out, const Vector4& v) {
  return out << '(' << v.x << ", " << v.y << ", " << v.z << ", " << v.w << ')';
}

}  // namespace fw
