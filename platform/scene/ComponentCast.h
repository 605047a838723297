#pragma once
// Whether a component is a `T`, without a dynamic_cast per component and call. The answer
// depends only on the component's class, so each `T` remembers it for the first classes it
// meets; GetComponent<T>() runs every frame over objects with several components each, and a
// failed dynamic_cast walks the component's class hierarchy comparing type names.

#include <array>
#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace fw {

class Component;

namespace detail {

/// `component` as a `T`, or nullptr when it is not one; the same answer as dynamic_cast.
template <class T>
T* ComponentCast(Component* component) {
  if constexpr (requires { static_cast<T*>(component); }) {
    struct Known {
      const std::type_info* type;
      bool isT;
    };
    // Past this many classes the rest are cast each time.
    constexpr size_t kRemembered = 16;
    thread_local std::array<Known, kRemembered> known{};
    thread_local size_t count = 0;
    const std::type_info* type = &typeid(*component);
    for (size_t i = 0; i < count; ++i) {
      if (known[i].type == type) return known[i].isT ? static_cast<T*>(component) : nullptr;
    }
    T* typed = dynamic_cast<T*>(component);
    if (count < kRemembered) known[count++] = {type, typed != nullptr};
    return typed;
  } else {
    return dynamic_cast<T*>(component);  // not below Component, or only through a virtual base
  }
}

}  // namespace detail
}  // namespace fw
