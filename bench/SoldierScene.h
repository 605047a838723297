#pragma once
// The scenes the engine benchmarks run: soldiers built in code, as a level holds them. A soldier
// is an object with a capsule collider and a component that turns it toward a moving target
// each frame and runs one fire routine, with a child that draws a mesh. Shots are clones of a
// template, a trigger sphere on a body flying forward, that remove themselves in a routine
// after a short life.

#include <memory>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/time.h"

namespace fw::bench {

/// Turns its object toward `target` at a limited rate each frame, and fires (waits out its
/// interval) in a routine for as long as it lives.
class Turner : public Component {
 public:
  FW_COMPONENT(Turner)
  Handle<Node> target;
  float degreesPerSecond = 120.0f;
  float fireInterval = 0.7f;
  int shotsFired = 0;

 protected:
  void OnEnable() override;
  void Update() override;

 private:
  Routine FireLoop();
};

/// Moves its object around a circle, so the soldiers keep turning.
class Circler : public Component {
 public:
  FW_COMPONENT(Circler)
  float radius = 30.0f;
  float degreesPerSecond = 45.0f;

 protected:
  void Update() override;

 private:
  float angle_ = 0.0f;
};

/// Sends its body forward and removes its object `life` seconds after it started.
class Shot : public Component {
 public:
  FW_COMPONENT(Shot)
  float speed = 40.0f;
  float life = 0.5f;

 protected:
  void Start() override;

 private:
  Routine Expire();
};

/// Clones `perFrame` shots of `shot` each frame at the origin, in a fan.
class ShotSpawner : public Component {
 public:
  FW_COMPONENT(ShotSpawner)
  const SceneObject* shot = nullptr;
  int perFrame = 10;

 protected:
  void Update() override;

 private:
  int fired_ = 0;
};

/// Templates of a soldier and a shot, in a dormant scene of their own.
class SoldierTemplates {
 public:
  /// With `physics` false soldiers and shots have no collider or body: the same frame without
  /// its physics.
  explicit SoldierTemplates(bool physics = true);
  const SceneObject& soldier() const { return *soldier_; }
  const SceneObject& shot() const { return *shot_; }

 private:
  Scene scene_;
  SceneObject* soldier_;
  SceneObject* shot_;
};

/// Fills `scene` with a circling target and `count` soldiers on a grid, facing away from it.
void AddSoldiers(Scene& scene, const SoldierTemplates& templates, int count);

/// Runs `frames` frames of 1/60 s.
void RunFrames(Engine& engine, int frames);

/// CPU seconds this thread has used: timings that a busy shared machine does not stretch.
double ThreadSeconds();

}  // namespace fw::bench
