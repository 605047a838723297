/*
 * Destroys an object from inside one of its own callbacks and checks that it counts as destroyed
 * at once, yet stays in memory until the callback has returned. The same test body runs for a
 * collision, a trigger, a routine, a tween completion and a delayed call. Each of them ends in
 * Die(), which records what it sees in static members, since the component itself is gone by the
 * time the test looks.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/physics.h"
#include "platform/time.h"
#include "platform/tween.h"
#include "tests/platform/physics/PhysicsKit.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

enum class Callback { kCollision, kTrigger, kRoutine, kTweenCompletion, kDelayedCall };

// Destroys its own object at once from inside one kind of callback, then goes on using its own
// members, as game code does after a kill.
class SelfDestroyer : public Component {
 public:
  FW_COMPONENT(SelfDestroyer)
  Callback callback = Callback::kRoutine;

  static inline int calls = 0;
  static inline bool readAsDestroyed = false;
  static inline bool freedDuringCallback = false;
  static inline bool freed = false;

  ~SelfDestroyer() override { freed = true; }

  // Only the routine, tween and delayed call have to be started here; the two physics callbacks
  // come from contact with the floor or the zone. Must be called after callback is set.
  void Arm() {
    const Handle<SelfDestroyer> self(this);
    switch (callback) {
      case Callback::kRoutine:
        StartRoutine(WaitThenDie());
        break;
      case Callback::kTweenCompletion:
        tween::Move(node(), Vector3(0, 1, 0), 0.05f).OnComplete([self] { self->Die(); });
        break;
      case Callback::kDelayedCall:
        Invoke([self] { self->Die(); }, 0.05f);
        break;
      default:
        break;
    }
  }

 protected:
  void OnCollisionEnter(const Collision&) override {
    if (callback == Callback::kCollision) Die();
  }
  void OnTriggerEnter(Collider&) override {
    if (callback == Callback::kTrigger) Die();
  }

 private:
  Routine WaitThenDie() {
    co_await NextFrame();
    Die();
    // Writes to a member after the object was destroyed, so the component must outlive the resumed
    // part of the routine.
    note_ += " and on";
  }

  void Die() {
    const Handle<SceneObject> own(&object());
    scene().DestroyImmediate(object());
    ++calls;
    // Both halves are needed: the handle must already read as empty, while the object behind it
    // must still be there to answer destroyed().
    readAsDestroyed = !own && object().destroyed();
    freedDuringCallback = freed;
    if (!freed) note_.assign(64, 'x');
  }

  std::string note_;
};

TEST(DestroyInsideCallback, TheObjectReadsAsDestroyedAtOnceAndIsFreedAfterTheCallback) {
  for (const Callback callback : {Callback::kCollision, Callback::kTrigger, Callback::kRoutine,
                                  Callback::kTweenCompletion, Callback::kDelayedCall}) {
    SCOPED_TRACE(static_cast<int>(callback));
    // The statics keep their values from the previous round, whose teardown also set freed, so
    // they are reset before the new component exists.
    SelfDestroyer::calls = 0;
    SelfDestroyer::readAsDestroyed = false;
    SelfDestroyer::freedDuringCallback = false;
    SelfDestroyer::freed = false;
    TestEngine engine;
    Scene& scene = engine.scene();
    SphereCollider& ball = AddSphere(scene, "ball", {0, 0.6f, 0});
    AddBody(ball.object());
    if (callback == Callback::kCollision) AddFloor(scene);
    if (callback == Callback::kTrigger)
      AddBox(scene, "zone", {0, 0, 0}, {4, 4, 4}).isTrigger = true;
    SelfDestroyer& destroyer = ball.object().AddComponent<SelfDestroyer>();
    destroyer.callback = callback;
    destroyer.Arm();

    // The limit of 60 frames turns a callback that never comes into a failed count below instead
    // of an endless loop.
    for (int frame = 0; frame < 60 && SelfDestroyer::calls == 0; ++frame) engine.Step(1);
    EXPECT_EQ(SelfDestroyer::calls, 1);
    EXPECT_TRUE(SelfDestroyer::readAsDestroyed);
    EXPECT_FALSE(SelfDestroyer::freedDuringCallback) << "freed while its callback still ran";
    engine.Step(1);
    EXPECT_TRUE(SelfDestroyer::freed);
    EXPECT_EQ(scene.Find("ball"), nullptr);
  }
}

}  // namespace
}  // namespace fw::test
