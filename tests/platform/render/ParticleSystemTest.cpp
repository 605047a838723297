/*
 * Checks the life of a particle system: when it emits, when it counts as alive, how its controls
 * reach child systems, and where its particles go. Some tests let the engine advance the systems,
 * while others call Simulate or Emit directly to control the exact times and counts. A new system
 * starts playing by itself, so tests that need a clean start call Stop with clearing first. Long
 * lifetimes are used where the particle count has to equal the number emitted.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/random/Random.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderModel.h"
#include "tests/support/TestEngine.h"

namespace fw::test {
namespace {

/// A one-shot effect: a burst of `count` at the start of a short cycle, no steady rate.
ParticleSystem& AddOneShot(SceneObject& object, int count, float lifetime) {
  // Sets the fields after the component is added but before any engine step, so the first step
  // already runs with them.
  auto& ps = object.AddComponent<ParticleSystem>();
  ps.looping = false;
  ps.duration = 0.1f;
  ps.rateOverTime = 0;
  ps.bursts = {{0.0f, count}};
  ps.startLifetime = lifetime;
  // Starts this system alone. Child systems are set up and started by their own calls.
  ps.Play(false);
  return ps;
}

TEST(ParticleSystem, OneShotIsAliveWhileItsParticlesLiveAndNotAfter) {
  TestEngine engine;
  ParticleSystem& ps = AddOneShot(engine.scene().CreateObject("Smoke"), 5, 0.5f);
  // The burst is due at time 0, so a single step releases all five particles.
  engine.Step();
  EXPECT_EQ(ps.particleCount(), 5u);
  EXPECT_TRUE(ps.IsAlive());
  // About 0.32 s in: past the 0.1 s cycle, but short of the 0.5 s lifetime.
  engine.Advance(0.3);
  EXPECT_FALSE(ps.isEmitting()) << "its 0.1 s cycle is over";
  EXPECT_TRUE(ps.IsAlive()) << "but its particles still live";
  EXPECT_TRUE(ps.isPlaying());
  engine.Advance(0.3);
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_FALSE(ps.IsAlive());
  EXPECT_FALSE(ps.isPlaying());
  engine.Advance(1.0);
  EXPECT_EQ(ps.particleCount(), 0u) << "a finished one-shot emits no more";
}

TEST(ParticleSystem, ChildSystemKeepsItsParentAlive) {
  TestEngine engine;
  SceneObject& root = engine.scene().CreateObject("Explosion");
  SceneObject& sparks = engine.scene().CreateObject("Sparks", &root.node());
  // Nested two levels deep, so the check covers descendants and not just direct children.
  SceneObject& embers = engine.scene().CreateObject("Embers", &sparks.node());
  ParticleSystem& parent = AddOneShot(root, 3, 0.2f);
  AddOneShot(sparks, 3, 0.2f);
  ParticleSystem& grandchild = AddOneShot(embers, 3, 1.0f);
  // The two upper systems, with 0.2 s lifetimes, are finished by now. Only the embers, which live
  // for 1 s, remain.
  engine.Advance(0.5);
  // Passing false asks about this system alone.
  EXPECT_FALSE(parent.IsAlive(false));
  EXPECT_TRUE(parent.IsAlive()) << "a descendant still has particles";
  engine.Advance(0.7);
  EXPECT_FALSE(grandchild.IsAlive());
  EXPECT_FALSE(parent.IsAlive());
}

TEST(ParticleSystem, PlayStopAndClearReachChildSystems) {
  TestEngine engine;
  SceneObject& root = engine.scene().CreateObject("Root");
  SceneObject& child = engine.scene().CreateObject("Child", &root.node());
  auto& parent = root.AddComponent<ParticleSystem>();
  auto& sub = child.AddComponent<ParticleSystem>();
  // The first argument includes the children and the second also removes live particles.
  parent.Stop(true, true);
  EXPECT_FALSE(sub.isPlaying()) << "playOnAwake started both; Stop reached the child";
  parent.Play();
  EXPECT_TRUE(sub.isPlaying());
  engine.Advance(0.5);
  ASSERT_GT(sub.particleCount(), 0u);
  // By default Stop reaches the children but leaves existing particles in place, unlike the
  // clearing call above.
  parent.Stop();
  EXPECT_FALSE(sub.isPlaying());
  EXPECT_GT(sub.particleCount(), 0u) << "stopping lets live particles fly on";
  EXPECT_TRUE(parent.IsAlive());
  parent.Clear();
  EXPECT_EQ(sub.particleCount(), 0u);
  EXPECT_FALSE(parent.IsAlive());
  parent.Play(false);
  EXPECT_TRUE(parent.isPlaying());
  EXPECT_FALSE(sub.isPlaying()) << "withChildren = false";
}

TEST(ParticleSystem, EmissionOffStopsNewParticlesButKeepsPlaying) {
  TestEngine engine;
  auto& ps = engine.scene().CreateObject("Spray").AddComponent<ParticleSystem>();
  ps.rateOverTime = 50;
  // Far longer than the test, so no particle dies and the count only changes through emission.
  ps.startLifetime = 100.0f;
  engine.Advance(1.0);
  const size_t emitted = ps.particleCount();
  EXPECT_NEAR(static_cast<double>(emitted), 50.0, 1.0);
  ps.SetEmissionEnabled(false);
  engine.Advance(1.0);
  EXPECT_EQ(ps.particleCount(), emitted);
  EXPECT_TRUE(ps.isPlaying());
  EXPECT_TRUE(ps.IsAlive());
  ps.SetEmissionEnabled(true);
  // 0.2 s at 50 per second adds about ten particles, which shows that emission resumes without
  // another Play.
  engine.Advance(0.2);
  EXPECT_GT(ps.particleCount(), emitted);
}

TEST(ParticleSystem, RandomStartColourStaysBetweenTheTwoColours) {
  TestEngine engine;
  auto& ps = engine.scene().CreateObject("Puff").AddComponent<ParticleSystem>();
  const Color from(1.0f, 0.2f, 0.0f, 1.0f);
  const Color to(0.0f, 0.2f, 1.0f, 0.5f);
  ps.startColor = MinMaxColor(from, to);
  // Emit creates the particles at once, without a step.
  ps.Emit(200);
  float lowestRed = 1;
  float highestRed = 0;
  for (const Particle& p : ps.particles()) {
    EXPECT_GE(p.color.r, 0.0f);
    EXPECT_LE(p.color.r, 1.0f);
    EXPECT_NEAR(p.color.g, 0.2f, 1e-6f);
    // Red falls from 1 to 0 while blue rises from 0 to 1, so one shared blend factor keeps their
    // sum at 1. A factor of 0.25 gives red 0.75, blue 0.25 and alpha 0.875.
    EXPECT_NEAR(p.color.r + p.color.b, 1.0f, 1e-5f)
        << "a blend of the two, not independent channels";
    EXPECT_GE(p.color.a, 0.5f);
    EXPECT_LE(p.color.a, 1.0f);
    lowestRed = std::min(lowestRed, p.color.r);
    highestRed = std::max(highestRed, p.color.r);
  }
  // Guards against a blend that hardly varies. With 200 evenly spread draws, missing the outer
  // tenth has a chance of less than one in a billion.
  EXPECT_LT(lowestRed, 0.1f);
  EXPECT_GT(highestRed, 0.9f);

  ps.Clear();
  ps.startColor = Color::Cyan();
  ps.Emit(3);
  for (const Particle& p : ps.particles()) EXPECT_EQ(p.color, Color::Cyan());
}

TEST(ParticleSystem, BurstsFireOncePerCycle) {
  TestEngine engine;
  auto& ps = engine.scene().CreateObject("Fountain").AddComponent<ParticleSystem>();
  ps.duration = 1.0f;
  ps.rateOverTime = 0;
  ps.bursts = {{0.0f, 3}, {0.5f, 2}};
  ps.startLifetime = 100.0f;
  // Ends the automatic start and begins a fresh cycle, so that the times below count from 0.
  ps.Stop(false, true);
  ps.Play(false);
  // A burst fires in the step that starts at or before its time and ends after it. The step ending
  // at 0.5 s therefore still shows 3, and the next one brings 5. The step after 1.0 s opens a new
  // cycle and adds 3 more.
  const struct {
    float step;
    size_t total;
  } steps[] = {{0.25f, 3}, {0.25f, 3}, {0.25f, 5}, {0.25f, 5}, {0.25f, 8}, {0.5f, 10}};
  for (const auto& s : steps) {
    ps.Simulate(s.step);
    EXPECT_EQ(ps.particleCount(), s.total) << "at cycle time " << ps.time();
  }
  ps.Clear();
  // The system stands at 0.75 s of its cycle after 1.75 s in total. The remaining quarter holds no
  // burst, each whole cycle gives 3 + 2, and the last quarter gives the opening 3.
  ps.Simulate(2.5f);  // the last quarter of this cycle, two whole cycles, a quarter of the next
  EXPECT_EQ(ps.particleCount(), 5u + 5u + 3u)
      << "a long step still fires each burst once per cycle";
}

TEST(ParticleSystem, RateEmitsSteadilyUpToMaxParticles) {
  TestEngine engine;
  auto& ps = engine.scene().CreateObject("Stream").AddComponent<ParticleSystem>();
  ps.Stop(false, true);
  ps.rateOverTime = 10;
  ps.startLifetime = 100.0f;
  ps.maxParticles = 25;
  ps.Play(false);
  // Each step earns 10 * 0.05 = 0.5 of a particle, so the fraction must carry over between steps
  // or none would ever appear.
  for (int i = 0; i < 20; ++i) ps.Simulate(0.05f);  // 1 s: a particle every other step
  EXPECT_EQ(ps.particleCount(), 10u);
  // Three more seconds would bring the total to 40, but the limit holds it at 25.
  for (int i = 0; i < 60; ++i) ps.Simulate(0.05f);
  EXPECT_EQ(ps.particleCount(), 25u);
}

TEST(ParticleSystem, ParticlesFlyAtTheirStartSpeedUnderScaledGravity) {
  TestEngine engine;
  SceneObject& object = engine.scene().CreateObject("Jet");
  object.node().SetPosition({0, 10, 0});
  object.node().SetEulerAngles({0, 90, 0});  // facing +X
  auto& ps = object.AddComponent<ParticleSystem>();
  // Without this, the automatic start could add particles beside the single one emitted below.
  ps.Stop(false, true);
  ps.shape.type = ParticleShapeType::kPoint;
  ps.startSpeed = 4.0f;
  ps.startSize = MinMaxFloat(0.5f, 0.75f);
  ps.startLifetime = 10.0f;
  ps.gravityModifier = 0.5f;
  ps.simulationSpace = ParticleSimulationSpace::kWorld;
  ps.Emit(1);
  const Particle& p = ps.particles()[0];
  EXPECT_EQ(p.position, Vector3(0, 10, 0));
  EXPECT_EQ(p.velocity, Vector3(4, 0, 0)) << "along the emitter's forward";
  EXPECT_GE(p.size, 0.5f);
  EXPECT_LE(p.size, 0.75f);
  for (int i = 0; i < 10; ++i) ps.Simulate(0.1f);
  // After 1 s at half gravity the fall speed is 4.905. Sideways motion is unaffected, so x reaches
  // 4.
  EXPECT_NEAR(ps.particles()[0].velocity.y, -9.81f * 0.5f, 1e-4f);
  EXPECT_NEAR(ps.particles()[0].position.x, 4.0f, 1e-4f);
  EXPECT_NEAR(ps.particles()[0].age, 1.0f, 1e-5f);
}

TEST(ParticleSystem, WorldParticlesStayBehindAMovingEmitterLocalOnesFollowIt) {
  TestEngine engine;
  SceneObject& emitter = engine.scene().CreateObject("Emitter");
  SceneObject& child = engine.scene().CreateObject("Second", &emitter.node());
  auto& world = emitter.AddComponent<ParticleSystem>();
  auto& local = child.AddComponent<ParticleSystem>();
  for (ParticleSystem* ps : {&world, &local}) {
    ps->Stop(false, true);
    ps->startSpeed = 0.0f;
    ps->shape.type = ParticleShapeType::kPoint;
    ps->Emit(1);
  }
  // The particle already emitted was created under the previous setting, so it is cleared and
  // emitted again in world space.
  world.simulationSpace = ParticleSimulationSpace::kWorld;
  // Passing false spares the child's particle, which is still needed for the comparison.
  world.Clear(false);
  world.Emit(1);
  // Moving and scaling the parent also moves and scales the child, whose local particle goes from
  // the origin to x = 10 and doubles in size.
  emitter.node().SetPosition({10, 0, 0});
  emitter.node().SetLocalScale({2, 2, 2});
  const RenderFrame frame = RenderModel::Collect(engine.scene());
  ASSERT_EQ(frame.particles.size(), 2u);
  EXPECT_EQ(frame.particles[0].sprites[0].position, Vector3(0, 0, 0));
  EXPECT_FLOAT_EQ(frame.particles[0].sprites[0].size, 1.0f);
  EXPECT_EQ(frame.particles[1].sprites[0].position, Vector3(10, 0, 0));
  EXPECT_FLOAT_EQ(frame.particles[1].sprites[0].size, 2.0f)
      << "local particles scale with the emitter";
}

TEST(ParticleSystem, SameSeedGivesTheSameParticles) {
  TestEngine engine;
  // The generator is shared by the whole process, so its state is saved here and put back at the
  // end.
  const RandomState before = Random::GetState();
  auto run = [&] {
    // Seeding inside the lambda gives both runs the same sequence of draws.
    Random::SetSeed(42);
    auto& ps = engine.scene().CreateObject("Burst").AddComponent<ParticleSystem>();
    ps.shape.type = ParticleShapeType::kSphere;
    ps.startSpeed = MinMaxFloat(1.0f, 5.0f);
    ps.Emit(20);
    ps.Simulate(0.3f);
    std::vector<Vector3> positions;
    for (const Particle& p : ps.particles()) positions.push_back(p.position);
    return positions;
  };
  const std::vector<Vector3> first = run();
  EXPECT_EQ(run(), first);
  // Rules out a match that comes merely from all particles being placed alike.
  EXPECT_NE(first[0], first[1]);
  Random::SetState(before);
}

TEST(ParticleSystem, DeactivatingClearsItAndPlayOnAwakeReplaysIt) {
  TestEngine engine;
  SceneObject& object = engine.scene().CreateObject("Pooled");
  ParticleSystem& ps = AddOneShot(object, 4, 5.0f);
  engine.Step();
  // Particles would have lived for 5 s, so an empty system here is the work of the deactivation.
  object.SetActive(false);
  EXPECT_EQ(ps.particleCount(), 0u);
  EXPECT_FALSE(ps.IsAlive());
  // Reactivating starts the cycle from the beginning, which makes the burst at time 0 due again.
  object.SetActive(true);
  EXPECT_TRUE(ps.isPlaying());
  engine.Step();
  EXPECT_EQ(ps.particleCount(), 4u) << "the burst fires again";
}

}  // namespace
}  // namespace fw::test
