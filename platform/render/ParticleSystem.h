#pragma once
// A particle effect that simulates its particles itself, once per frame in Update (game time,
// or real time with useUnscaledTime). Playing runs cycles of `duration` seconds: each cycle
// emits rateOverTime particles per second and its bursts; a looping system starts the next
// cycle, a one-shot system stops emitting after the first. Each particle starts with a speed,
// size, colour and lifetime drawn from the start settings, flies along its start direction under
// the project's gravity times gravityModifier, and disappears at the end of its lifetime.
// Random draws come from fw::Random, so runs repeat with the same seed.
//
// The system's children are the particle systems of its object and of its descendants that
// are active. "Alive" means that this system or a child still has live particles or is still
// emitting. Deactivating or disabling a system stops it and clears its particles; with
// playOnAwake it plays again when enabled.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/render/MinMaxColor.h"
#include "platform/render/MinMaxFloat.h"
#include "platform/render/Particle.h"
#include "platform/render/ParticleBurst.h"
#include "platform/render/ParticleShape.h"
#include "platform/scene/Component.h"

namespace fw {

/// Where particles live: relative to the emitter's node (they move with it) or in the world
/// (they stay where they were emitted). Scene files write "Local" or "World".
enum class ParticleSimulationSpace { kLocal, kWorld };
std::span<const EnumEntry> EnumEntries(ParticleSimulationSpace);

/// An emitter and its live particles.
class ParticleSystem : public Component {
 public:
  FW_COMPONENT(ParticleSystem)

  float duration = 5.0f;  ///< Seconds of one emission cycle.
  bool looping = true;    ///< Starts a new cycle after each one.
  bool playOnAwake = true;
  MinMaxFloat startLifetime = 5.0f;  ///< Seconds.
  MinMaxFloat startSpeed = 5.0f;     ///< Units per second along the start direction.
  MinMaxFloat startSize = 1.0f;      ///< Diameter in units.
  MinMaxColor startColor = Color::White();
  float gravityModifier = 0.0f;  ///< Multiplies the project's gravity.
  ParticleSimulationSpace simulationSpace = ParticleSimulationSpace::kLocal;
  int32_t maxParticles = 1000;  ///< Emission pauses while this many are alive.
  bool useUnscaledTime = false;
  float rateOverTime = 10.0f;  ///< Particles per second while emitting.
  std::vector<ParticleBurst> bursts;
  ParticleShape shape;

  void Fields(FieldVisitor& v) override;
  std::string ValidateFields() const override;

  /// Starts emitting from the beginning of a cycle; a system that is still emitting goes on
  /// as it is.
  void Play(bool withChildren = true);
  /// Stops emitting; the live particles fly on to the end of their lives unless `clear`.
  void Stop(bool withChildren = true, bool clear = false);
  /// Removes every live particle.
  void Clear(bool withChildren = true);
  /// Emits `count` particles now, playing or not (up to maxParticles).
  void Emit(int count);
  /// Advances this system alone by `seconds`: ages, moves and removes particles, then emits.
  /// Update calls it with the frame's step.
  void Simulate(float seconds);

  /// Played and neither stopped nor finished (a one-shot system finishes once its cycle is
  /// over and its last particle has died).
  bool isPlaying() const { return playing_; }
  /// Within a cycle: it will emit more while emission is on.
  bool isEmitting() const { return emitting_; }
  /// Whether it, or with `withChildren` any child system, has live particles or is emitting.
  bool IsAlive(bool withChildren = true) const;

  /// Whether the rate and bursts emit; switching it off keeps the cycle running.
  bool emissionEnabled() const { return emissionEnabled_; }
  void SetEmissionEnabled(bool enabled) { emissionEnabled_ = enabled; }

  /// Seconds into the current cycle.
  float time() const { return time_; }
  size_t particleCount() const { return particles_.size(); }
  /// The live particles, in the simulation space.
  std::span<const Particle> particles() const { return particles_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  /// The other systems on this object and the active ones on its descendants.
  std::vector<ParticleSystem*> ChildSystems() const;
  void AdvanceParticles(float seconds);
  void AdvanceCycle(float seconds);
  void EmitOne();

  std::vector<Particle> particles_;
  bool emissionEnabled_ = true;
  bool playing_ = false;
  bool emitting_ = false;
  float time_ = 0.0f;
  float rateCarry_ = 0.0f;  // the fraction of a particle owed by the rate
};

}  // namespace fw
