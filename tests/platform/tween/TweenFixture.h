#pragma once
// A live engine with a few helpers for driving tweens frame by frame at 60 frames a second.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/scene.h"
#include "platform/tween.h"
#include "tests/support/TestEngine.h"

namespace fw::test {

inline constexpr double kFrame = 1.0 / 60.0;

/// Runs a function in Update or LateUpdate, to start tweens at a chosen point of a frame.
class FrameHook : public Component {
 public:
  FW_COMPONENT(FrameHook)

  std::function<void()> onUpdate;
  std::function<void()> onLateUpdate;

 protected:
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void LateUpdate() override {
    if (onLateUpdate) onLateUpdate();
  }
};

/// A float that belongs to a scene object, the way a UI value does.
class FloatHolder : public Component {
 public:
  FW_COMPONENT(FloatHolder)
  float value = 0.0f;
};

class TweenTest : public ::testing::Test {
 protected:
  /// A new root node at the origin.
  Node& NewNode(const std::string& name = "node") {
    return engine.scene().CreateObject(name).node();
  }
  /// A new object holding a float.
  FloatHolder& NewHolder(float value = 0.0f) {
    FloatHolder& holder = engine.scene().CreateObject("holder").AddComponent<FloatHolder>();
    holder.value = value;
    return holder;
  }
  /// A float tween on `holder.value`.
  TweenHandle TweenValue(FloatHolder& holder, float to, float duration) {
    FloatHolder* h = &holder;
    return tween::Float(
        holder, [h] { return h->value; }, [h](float v) { h->value = v; }, to, duration);
  }
  /// The object that owns the sequences of a test.
  SceneObject& Owner() {
    if (!owner_) owner_ = &engine.scene().CreateObject("owner");
    return *owner_;
  }
  void Frames(int count) { engine->RunFrames(count, kFrame); }
  uint64_t frame() { return engine->clock().frameCount(); }

  TestEngine engine;

 private:
  SceneObject* owner_ = nullptr;
};

}  // namespace fw::test
