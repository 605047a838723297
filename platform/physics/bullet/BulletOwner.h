#pragma once
// What the user pointer of each Bullet collision object names.

#include <cstdint>

namespace fw::detail {

/// The engine-side record behind a Bullet collision object: a collider's own object (static
/// colliders, triggers riding on a body) or a body's rigid body.
struct BulletOwner {
  enum class Kind : uint8_t { kCollider, kBody };
  explicit BulletOwner(Kind ownerKind) : kind(ownerKind) {}
  /// The node-watcher tag of each kind of record (the address of its kind's entry).
  static const void* TagOf(Kind kind) { return &kTags[static_cast<int>(kind)]; }
  Kind kind;
  /// Broadphase pairs of the object with bodies: while none, nothing can rest on it, so moving
  /// or removing it wakes nobody.
  int bodyPairs = 0;

 private:
  static constexpr char kTags[2] = {};
};

}  // namespace fw::detail
