#pragma once
// A weak, non-owning reference that reads as none once its target is destroyed. Game code keeps
// handles, never raw pointers, across frames: a dead target can not dangle.

#include <cstddef>
#include <type_traits>

#include "platform/core/Assert.h"
#include "platform/core/HandleTable.h"

namespace fw {

/// A weak reference to a `T` (a scene object, a node or a component).
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  /// A handle to `target`; a null pointer gives the none handle.
  Handle(T* target) : id_(target ? target->handleId() : HandleId{}) {}
  Handle(T& target) : id_(target.handleId()) {}
  /// Upcast from a handle of a derived type.
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
  Handle(const Handle<U>& other) : id_(other.id()) {}

  /// Rebuilds a handle from an id that is known to name a `T` (or nothing).
  static Handle FromId(HandleId id) {
    Handle h;
    h.id_ = id;
    return h;
  }

  /// The target, or nullptr when it was destroyed or never set.
  T* Get() const {
    // Checked here, not in the class body, so a class can hold handles to its own type.
    static_assert(std::is_base_of_v<Referenceable, T>, "handles point to referenceables");
    return static_cast<T*>(HandleTable::Resolve(id_));
  }
  /// The target; the caller asserts it lives.
  T* operator->() const {
    T* target = Get();
    FW_ASSERT(target != nullptr, "handle used after its target was destroyed");
    return target;
  }
  T& operator*() const { return *operator->(); }
  /// Whether the target lives.
  explicit operator bool() const { return Get() != nullptr; }

  /// The raw id, for tables and serialisation.
  HandleId id() const { return id_; }
  /// The stored id itself, for the field visitors that load and remap references.
  HandleId& rawId() { return id_; }
  /// Forgets the target.
  void Reset() { id_ = {}; }

  friend bool operator==(const Handle& a, const Handle& b) { return a.Get() == b.Get(); }
  friend bool operator==(const Handle& a, std::nullptr_t) { return a.Get() == nullptr; }
  friend bool operator==(const Handle& a, const T* b) { return a.Get() == b; }

 private:
  HandleId id_;
};

/// A handle to the same target seen as `To`, or none when the target is not a `To`.
template <class To, class From>
Handle<To> HandleCast(const Handle<From>& from) {
  return Handle<To>(dynamic_cast<To*>(from.Get()));
}

}  // namespace fw
