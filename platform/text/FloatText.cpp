#include "platform/text/FloatText.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <type_traits>

namespace fw::text {

namespace {

// A positive decimal d1.d2d3... x 10^exponent, with no leading or trailing zero digits.
struct Decimal {
  std::string digits;
  int exponent = 0;
};

// Text strtof/strtod read the same in every locale: no decimal point, only digits and 'e'.
std::string LocaleFreeText(bool negative, const std::string& digits, long long exponent) {
  std::string text = negative ? "-" : "";
  text += digits;
  text += 'e';
  text += std::to_string(exponent);
  return text;
}

template <typename T>
T ReadLocaleFree(const std::string& text) {
  if constexpr (std::is_same_v<T, float>) {
    return std::strtof(text.c_str(), nullptr);
  } else {
    return std::strtod(text.c_str(), nullptr);
  }
}

// The correctly rounded `precision`-digit decimal of a positive finite value. printf is exact
// here; only its decimal point depends on the locale, so the digits are picked out around it.
Decimal RoundToDigits(double magnitude, int precision) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*e", precision - 1, magnitude);
  Decimal decimal;
  const char* c = buffer;
  for (; *c != '\0' && *c != 'e'; ++c) {
    if (*c >= '0' && *c <= '9') decimal.digits += *c;
  }
  if (*c == 'e') decimal.exponent = std::atoi(c + 1);
  while (decimal.digits.size() > 1 && decimal.digits.back() == '0') decimal.digits.pop_back();
  return decimal;
}

std::string Layout(const Decimal& decimal) {
  const std::string& digits = decimal.digits;
  const int count = static_cast<int>(digits.size());
  const int exponent = decimal.exponent;
  if (exponent >= -5 && exponent < 15) {
    if (exponent >= count - 1) return digits + std::string(exponent - (count - 1), '0');
    if (exponent >= 0) return digits.substr(0, exponent + 1) + "." + digits.substr(exponent + 1);
    return "0." + std::string(-exponent - 1, '0') + digits;
  }
  std::string text = digits.substr(0, 1);
  if (count > 1) text += "." + digits.substr(1);
  char suffix[16];
  std::snprintf(suffix, sizeof suffix, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  return text + suffix;
}

template <typename T>
std::string Shortest(T value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const std::string sign = std::signbit(value) ? "-" : "";
  if (value == 0) return sign + "0";
  const T magnitude = std::fabs(value);
  Decimal decimal;
  // max_digits10 digits always read back, so the loop ends with a match at the latest there.
  for (int precision = 1; precision <= std::numeric_limits<T>::max_digits10; ++precision) {
    decimal = RoundToDigits(static_cast<double>(magnitude), precision);
    const long long lastDigitExponent =
        decimal.exponent - static_cast<long long>(decimal.digits.size()) + 1;
    if (ReadLocaleFree<T>(LocaleFreeText(false, decimal.digits, lastDigitExponent)) == magnitude) {
      break;
    }
  }
  return sign + Layout(decimal);
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

template <typename T>
bool Parse(std::string_view text, T& out) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  std::string digits;
  long long fractionDigits = 0;
  for (; i < text.size() && IsDigit(text[i]); ++i) digits += text[i];
  if (i < text.size() && text[i] == '.') {
    for (++i; i < text.size() && IsDigit(text[i]); ++i, ++fractionDigits) digits += text[i];
  }
  if (digits.empty()) return false;
  long long exponent = 0;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    bool negativeExponent = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativeExponent = text[i++] == '-';
    if (i == text.size() || !IsDigit(text[i])) return false;
    // Past a billion the result is zero or infinite anyway; stop growing before overflow.
    for (; i < text.size() && IsDigit(text[i]); ++i) {
      if (exponent < 1000000000) exponent = exponent * 10 + (text[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (i != text.size()) return false;
  const T value = ReadLocaleFree<T>(LocaleFreeText(negative, digits, exponent - fractionDigits));
  if (std::isinf(value)) return false;
  out = value;
  return true;
}

}  // namespace

std::string ShortestFloat(float value) {
  return Shortest(value);
}

std::string ShortestDouble(double value) {
  return Shortest(value);
}

bool ParseFloat(std::string_view text, float& out) {
  return Parse(text, out);
}

bool ParseDouble(std::string_view text, double& out) {
  return Parse(text, out);
}

}  // namespace fw::text
