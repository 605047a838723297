/*
 * Supplies the behaviours of a benchmark scene and the helpers that fill, run and time it.
 * SoldierTemplates builds one soldier and one shot in a scene of its own; AddSoldiers clones the
 * soldier into a running scene, and ShotSpawner clones the shot it is pointed at. Turner reads the
 * circling target through a handle every frame, while firing and shot expiry wait in routines.
 * ShotSpawner holds a plain pointer, so its template must be set before it updates and outlive it.
 */
#include "bench/SoldierScene.h"

#include <time.h>

#include <cmath>

#include "platform/physics.h"
#include "platform/render.h"

namespace fw::bench {

void Turner::OnEnable() {
  StartRoutine(FireLoop());
}

void Turner::Update() {
  const Node* aim = target.Get();
  if (!aim) return;
  const Vector3 toTarget = aim->position() - node().position();
  // Height is dropped so that soldiers turn about the vertical axis only, although the target
  // circles 1 m up.
  const Quaternion wanted = Quaternion::LookRotation({toTarget.x, 0.0f, toTarget.z});
  // At 120 degrees per second a frame of 1/60 s turns a soldier by 2 degrees at most.
  node().SetRotation(
      Quaternion::RotateTowards(node().rotation(), wanted, degreesPerSecond * Time::deltaTime()));
}

Routine Turner::FireLoop() {
  for (;;) {
    // The wait comes first, so the first shot counts one interval after enabling, not at once.
    co_await Seconds(fireInterval);
    ++shotsFired;
  }
}

void Circler::Update() {
  angle_ += degreesPerSecond * Time::deltaTime();
  const float radians = angle_ * mathf::kDeg2Rad;
  node().SetPosition({radius * std::cos(radians), 1.0f, radius * std::sin(radians)});
}

void Shot::Start() {
  // Shots built without physics have no body: they stay where they were cloned but still expire.
  if (auto* body = object().GetComponent<PhysicsBody>())
    body->SetVelocity(node().forward() * speed);
  StartRoutine(Expire());
}

Routine Shot::Expire() {
  co_await Seconds(life);
  scene().Destroy(object());
}

void ShotSpawner::Update() {
  for (int i = 0; i < perFrame; ++i) {
    // 37 shares no factor with 360, so yaws run 0, 37, 74 and so on, and repeat only after 360
    // shots.
    const float yaw = static_cast<float>((fired_++ * 37) % 360);
    scene().Instantiate(*shot, Vector3(0, 1, 0), Quaternion::Euler(0, yaw, 0));
  }
}

SoldierTemplates::SoldierTemplates(bool physics) : scene_("templates") {
  soldier_ = &scene_.CreateObject("Soldier");
  soldier_->SetTag("Enemy");
  if (physics) {
    auto& capsule = soldier_->AddComponent<CapsuleCollider>();
    capsule.radius = 0.4f;
    capsule.height = 1.8f;
  }
  soldier_->AddComponent<Turner>();
  SceneObject& body = scene_.CreateObject("Body", &soldier_->node());
  body.node().SetLocalPosition({0.0f, 0.9f, 0.0f});
  body.AddComponent<MeshHolder>().primitive = "Capsule";
  body.AddComponent<MeshRenderer>();

  shot_ = &scene_.CreateObject("Shot");
  if (physics) {
    auto& sphere = shot_->AddComponent<SphereCollider>();
    sphere.radius = 0.2f;
    sphere.isTrigger = true;
    auto& body = shot_->AddComponent<PhysicsBody>();
    body.useGravity = false;
    body.mass = 0.05f;
  }
  shot_->AddComponent<Shot>();
}

void AddSoldiers(Scene& scene, const SoldierTemplates& templates, int count) {
  SceneObject& target = scene.CreateObject("Target");
  target.AddComponent<Circler>();
  // Rounded up to fit everyone: 10 soldiers get 4 columns and 3 rows, with x from -6 to 3. A count
  // of zero gives zero columns, but then the loop that divides by them never runs.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
  for (int i = 0; i < count; ++i) {
    const Vector3 at((i % columns) * 3.0f - columns * 1.5f, 0.0f, (i / columns) * 3.0f);
    SceneObject& soldier = scene.Instantiate(templates.soldier(), at, Quaternion::Euler(0, 180, 0));
    soldier.GetComponent<Turner>()->target = &target.node();
  }
}

void RunFrames(Engine& engine, int frames) {
  for (int i = 0; i < frames; ++i) engine.RunFrame(1.0 / 60.0);
}

double ThreadSeconds() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace fw::bench
