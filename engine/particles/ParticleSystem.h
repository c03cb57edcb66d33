#pragma once

#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/particles/Particle.h"
#include "engine/random/Random.h"
#include "engine/scene/Component.h"

namespace sniper::engine {

enum class ParticlePlayState : std::uint8_t { Stopped = 0, Playing = 1, Paused = 2 };
const char* ToString(ParticlePlayState state);

enum class ParticleStopBehavior : std::uint8_t { StopEmitting = 0, StopEmittingAndClear = 1 };
const char* ToString(ParticleStopBehavior behavior);

enum class ParticleShapeKind : std::uint8_t { Point = 0, Sphere = 1, Cone = 2 };
const char* ToString(ParticleShapeKind kind);

struct ParticleMainSettings {
  float durationSeconds = 5.0f;
  bool loop = true;
  float startLifetimeMin = 5.0f;
  float startLifetimeMax = 5.0f;
  float startSpeedMin = 5.0f;
  float startSpeedMax = 5.0f;
  float startSizeMin = 1.0f;
  float startSizeMax = 1.0f;
  glm::vec4 startColor{1.0f};
  float gravityModifier = 0.0f;
  int maxParticles = 1000;
  // Real time instead of game time: keeps running in slow motion and at game speed 0.
  bool useUnscaledTime = false;
  // Plays whenever its object becomes active.
  bool playOnAwake = true;
  // Over each particle's life: its size goes linearly from its start size to endSizeScale times
  // it, its speed falls by drag (share lost per second, exponentially), and its alpha fades to 0
  // over the last fadeOutShare of its life (0: it vanishes at full alpha).
  float endSizeScale = 1.0f;
  float drag = 0.0f;
  float fadeOutShare = 0.0f;
};

struct ParticleBurst {
  float timeSeconds = 0.0f;
  int count = 10;
};

struct ParticleEmissionSettings {
  bool enabled = true;
  float rateOverTime = 10.0f;  // particles per second of playback
  std::vector<ParticleBurst> bursts;
};

// Where particles start and which way they fly: from the object's position (Point, any
// direction), from inside a sphere (outward), or in a cone around the object's forward axis.
struct ParticleShapeSettings {
  ParticleShapeKind kind = ParticleShapeKind::Cone;
  float radius = 1.0f;
  float angleDegrees = 25.0f;
};

// A particle emitter on a scene object. Particles are plain data in world space (Particles())
// for the renderer; the simulation is deterministic: every start from stopped reseeds the
// generator with the system's seed.
//
// Playback time runs 0..duration (wrapping when looped); Pause keeps it, Play after Pause goes
// on from it, Stop ends emission and rewinds to 0 (StopEmitting lets living particles finish).
// A system that does not loop stops by itself once its duration has passed and its particles
// have died. Deactivating the object stops and clears it; activating it plays it again when
// playOnAwake is set. The ParticleSystemUpdater steps live systems on their clock.
class ParticleSystem : public Component {
 public:
  ParticleMainSettings& GetMain() { return m_Main; }
  const ParticleMainSettings& GetMain() const { return m_Main; }
  ParticleEmissionSettings& GetEmission() { return m_Emission; }
  ParticleShapeSettings& GetShape() { return m_Shape; }
  std::uint64_t GetRandomSeed() const { return m_RandomSeed; }
  void SetRandomSeed(std::uint64_t seed) { m_RandomSeed = seed; }

  // withChildren: also every particle system on the objects below this one.
  void Play(bool withChildren = true);
  void Pause(bool withChildren = true);
  void Stop(bool withChildren = true, ParticleStopBehavior behavior = ParticleStopBehavior::StopEmitting);
  void Clear(bool withChildren = true);
  // Sets the unscaled-time switch of this system (and those below it).
  void SetUseUnscaledTime(bool unscaled, bool withChildren = true);

  ParticlePlayState GetPlayState() const { return m_State; }
  bool IsPlaying() const { return m_State == ParticlePlayState::Playing; }
  bool IsPaused() const { return m_State == ParticlePlayState::Paused; }
  bool IsStopped() const { return m_State == ParticlePlayState::Stopped; }
  // Playing, or particles still alive.
  bool IsAlive() const { return m_State != ParticlePlayState::Stopped || !m_Particles.empty(); }

  float GetTime() const { return m_TimeSeconds; }
  // Clamped to 0..duration.
  void SetTime(float seconds);
  float GetDuration() const { return m_Main.durationSeconds; }

  const std::vector<Particle>& Particles() const { return m_Particles; }
  int GetParticleCount() const { return static_cast<int>(m_Particles.size()); }
  std::int64_t GetEmittedCount() const { return m_EmittedCount; }

  // Advances this system alone by seconds of its clock.
  void Simulate(float deltaSeconds);

  void OnEnable() override;
  void OnDisable() override;

 private:
  std::vector<ParticleSystem*> Systems(bool withChildren);
  void Emit(int count);
  void EmitOver(float fromSeconds, float toSeconds);
  void AgeParticles(float deltaSeconds);

  ParticleMainSettings m_Main;
  ParticleEmissionSettings m_Emission;
  ParticleShapeSettings m_Shape;
  std::uint64_t m_RandomSeed = 1;
  Random m_Random{1};
  ParticlePlayState m_State = ParticlePlayState::Stopped;
  float m_TimeSeconds = 0.0f;
  float m_EmitAccumulator = 0.0f;
  bool m_DurationDone = false;
  std::vector<Particle> m_Particles;
  std::int64_t m_EmittedCount = 0;
};

}  // namespace sniper::engine
