/*
 * Steps a particle effect on the CPU. Each Update hands the frame's time to Simulate, which first
 * moves and expires the live particles and then walks the emission cycle, so a new particle starts
 * at age 0 and first moves in the next step. emitting_ is true within a cycle; after a one-shot
 * cycle ends, playing_ outlasts it until the last particle has died. Calls that include children
 * act on one flat list and pass false on, so no child gathers its own children again.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/render/RenderModel.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/ProjectSettings.h"
#include "platform/core/Assert.h"
#include "platform/scene/Scene.h"
#include "platform/time/Clock.h"

namespace fw {

namespace {
constexpr EnumEntry kSpaces[] = {{"Local", 0}, {"World", 1}};

// The project's gravity, or the default one for a system outside a running scene.
Vector3 GravityOf(const Scene& scene) {
  const ProjectSettings* settings = scene.FindService<ProjectSettings>();
  return settings ? settings->gravity : ProjectSettings::Defaults().gravity;
}
}  // namespace

std::span<const EnumEntry> EnumEntries(ParticleSimulationSpace) {
  return kSpaces;
}

void ParticleSystem::Fields(FieldVisitor& v) {
  Component::Fields(v);
  v("duration", duration);
  v("looping", looping);
  v("playOnAwake", playOnAwake);
  v("startLifetime", startLifetime);
  v("startSpeed", startSpeed);
  v("startSize", startSize);
  v("startColor", startColor);
  v("gravityModifier", gravityModifier);
  v("simulationSpace", simulationSpace);
  v("maxParticles", maxParticles);
  v("useUnscaledTime", useUnscaledTime);
  v("emissionEnabled", emissionEnabled_);
  v("rateOverTime", rateOverTime);
  v("bursts", bursts);
  v("shape", shape);
}

std::string ParticleSystem::ValidateFields() const {
  // Written as a negation so that NaN is rejected too. With a looping system, a duration of 0
  // would keep AdvanceCycle turning without using up any time.
  if (!(duration > 0)) return "duration: expected more than 0 seconds";
  if (maxParticles < 0) return "maxParticles: expected 0 or more";
  if (rateOverTime < 0) return "rateOverTime: expected 0 or more";
  for (const ParticleBurst& burst : bursts) {
    if (burst.count < 0) return "bursts: expected counts of 0 or more";
  }
  return {};
}

void ParticleSystem::Play(bool withChildren) {
  FW_ASSERT(duration > 0, "ParticleSystem::Play: duration must be more than 0");
  if (!emitting_) {
    time_ = 0;
    rateCarry_ = 0;
    emitting_ = true;
  }
  playing_ = true;
  if (withChildren) {
    for (ParticleSystem* child : ChildSystems()) child->Play(false);
  }
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
  emitting_ = false;
  playing_ = false;
  if (clear) particles_.clear();
  if (withChildren) {
    for (ParticleSystem* child : ChildSystems()) child->Stop(false, clear);
  }
}

void ParticleSystem::Clear(bool withChildren) {
  particles_.clear();
  // A running cycle will emit again, so only a system that has stopped emitting is finished by
  // losing its particles.
  if (!emitting_) playing_ = false;
  if (withChildren) {
    for (ParticleSystem* child : ChildSystems()) child->Clear(false);
  }
}

void ParticleSystem::Emit(int count) {
  for (int i = 0; i < count; ++i) EmitOne();
}

void ParticleSystem::Simulate(float seconds) {
  if (!(seconds > 0)) return;
  AdvanceParticles(seconds);
  if (emitting_) AdvanceCycle(seconds);
  // Tested after emission, so a one-shot system whose final step still emitted particles keeps
  // playing until those expire.
  if (!emitting_ && particles_.empty()) playing_ = false;
}

bool ParticleSystem::IsAlive(bool withChildren) const {
  if (emitting_ || !particles_.empty()) return true;
  if (!withChildren) return false;
  for (const ParticleSystem* child : ChildSystems()) {
    if (child->IsAlive(false)) return true;
  }
  return false;
}

void ParticleSystem::OnEnable() {
  scene().Registry<RenderModel>().Add(*this);
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  scene().Registry<RenderModel>().Remove(*this);
  Stop(false, true);
}

void ParticleSystem::Update() {
  Simulate(useUnscaledTime ? scene().clock().unscaledDeltaTime() : scene().clock().deltaTime());
}

std::vector<ParticleSystem*> ParticleSystem::ChildSystems() const {
  std::vector<ParticleSystem*> children;
  for (ParticleSystem* sibling : object().GetComponents<ParticleSystem>()) {
    if (sibling != this) children.push_back(sibling);
  }
  for (const Node* child : node().children()) {
    for (ParticleSystem* system : child->object().GetComponentsInChildren<ParticleSystem>()) {
      children.push_back(system);
    }
  }
  return children;
}

void ParticleSystem::AdvanceParticles(float seconds) {
  if (particles_.empty()) return;
  Vector3 gravity;
  if (gravityModifier != 0) {
    gravity = GravityOf(scene()) * gravityModifier;
    if (simulationSpace == ParticleSimulationSpace::kLocal) {
      // Local particles are stored in the node's space, so world gravity is converted into it; a
      // tilted emitter still drops them along the world's gravity.
      gravity = node().worldToLocalMatrix().MultiplyVector(gravity);
    }
  }
  for (Particle& p : particles_) {
    p.age += seconds;
    // Velocity changes before position, so the move uses the new speed: from rest, gravity -10 and
    // a 0.1 s step give velocity -1 and a move of -0.1.
    p.velocity += gravity * seconds;
    p.position += p.velocity * seconds;
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::AdvanceCycle(float seconds) {
  // Walk the step cycle by cycle so that bursts fire once per cycle even on long steps.
  float remaining = seconds;
  while (remaining > 0 && emitting_) {
    const float from = time_;
    // Stops at the end of the cycle or of the time left. With duration 5, time_ 4.9 and 0.3 s
    // left, 0.1 s finishes this cycle and 0.2 s goes to the next.
    const float step = std::clamp(duration - from, 0.0f, remaining);
    const float to = from + step;
    const bool cycleEnds = step < remaining || to >= duration;
    if (emissionEnabled_) {
      rateCarry_ += rateOverTime * step;
      // Only whole particles can be emitted, so the fraction is carried over: 10 per second at
      // 0.016 s owes 0.16 a step, and the seventh step emits the first particle.
      const float whole = std::floor(rateCarry_);
      rateCarry_ -= whole;
      Emit(static_cast<int>(whole));
      // A burst at 1.0 is left alone by a mid-cycle step from 0.9 to 1.0 and fires in the next
      // one, which starts at 1.0. One at exactly duration fires in the step that ends the cycle;
      // one beyond it does not fire.
      for (const ParticleBurst& burst : bursts) {
        // Each moment of the cycle belongs to one step: [from, to), and the end itself.
        const bool due =
            burst.time >= from && (burst.time < to || (cycleEnds && burst.time <= duration));
        if (due) Emit(burst.count);
      }
    }
    remaining -= step;
    time_ = to;
    if (cycleEnds) {
      if (looping) {
        time_ = 0;
      } else {
        time_ = duration;
        // Also ends the loop, dropping whatever time is left of the step.
        emitting_ = false;
      }
    }
  }
}

void ParticleSystem::EmitOne() {
  // Particles over the limit are dropped, not queued, and use no random draws. The max keeps a
  // negative limit from turning into a huge size_t.
  if (particles_.size() >= static_cast<size_t>(std::max(maxParticles, 0))) return;
  Vector3 position;
  Vector3 direction;
  shape.Sample(position, direction);
  Particle p;
  p.lifetime = startLifetime.Sample();
  const float speed = startSpeed.Sample();
  p.size = startSize.Sample();
  p.color = startColor.Sample();
  if (simulationSpace == ParticleSimulationSpace::kWorld) {
    p.position = node().TransformPoint(position);
    p.velocity = node().TransformDirection(direction) * speed;
  } else {
    p.position = position;
    p.velocity = direction * speed;
  }
  particles_.push_back(p);
}

}  // namespace fw
