#pragma once
// One argument of Format(), reduced to what its text needs. Holds a view of string arguments,
// so it lives only for the duration of the Format() call that makes it.

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace fw::text {

/// A type-erased Format() argument: a bool, an integer, a float, a double, a character or text.
class FormatArg {
 public:
  /// "True" or "False".
  FormatArg(bool value) : kind_(Kind::Bool), integer_(value ? 1 : 0) {}
  /// The character itself.
  FormatArg(char value) : kind_(Kind::Char), integer_(value) {}
  /// Any other integer, in decimal.
  template <std::integral T>
  requires(!std::same_as<T, bool> && !std::same_as<T, char>) FormatArg(T value)
      : kind_(std::is_signed_v<T> ? Kind::Signed : Kind::Unsigned) {
    if constexpr (std::is_signed_v<T>) {
      integer_ = value;
    } else {
      unsigned_ = value;
    }
  }
  /// The shortest text that reads back as the same float (12.5f -> "12.5").
  FormatArg(float value) : kind_(Kind::Float), float_(value) {}
  /// The shortest text that reads back as the same double.
  FormatArg(double value) : kind_(Kind::Double), double_(value) {}
  /// Text as is.
  FormatArg(std::string_view value) : kind_(Kind::Text), text_(value) {}
  /// Text as is.
  FormatArg(const std::string& value) : kind_(Kind::Text), text_(value) {}
  /// Text as is; a null pointer gives no text.
  FormatArg(const char* value) : kind_(Kind::Text), text_(value ? value : "") {}

  /// Appends the argument's text to `out`.
  void AppendTo(std::string& out) const;

 private:
  enum class Kind { Bool, Char, Signed, Unsigned, Float, Double, Text };

  Kind kind_;
  union {
    int64_t integer_;
    uint64_t unsigned_;
    float float_;
    double double_;
  };
  std::string_view text_;
};

}  // namespace fw::text
