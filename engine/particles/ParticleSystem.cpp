/*
 * Emits and ages billboard particles and tracks their playback state. Simulate drives it: it ages
 * the live particles, then, while playing, moves the clock and calls EmitOver for the span
 * covered, which turns rate and bursts into Emit calls. Play, Pause and Stop change the state that
 * Simulate reads; a stopped system emits nothing there, but its remaining particles still age.
 * Randomness comes from one seeded generator per system, so the order of draws in Emit decides
 * what a seed produces.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace sniper::engine {

namespace {

constexpr glm::vec3 kGravity{0.0f, -9.81f, 0.0f};
constexpr float kPi = 3.14159265358979f;
// One step never emits more than this many loops of bursts.
constexpr int kMaxLoopsPerStep = 100;

}  // namespace

const char* ToString(ParticlePlayState state) {
  switch (state) {
    case ParticlePlayState::Stopped: return "Stopped";
    case ParticlePlayState::Playing: return "Playing";
    case ParticlePlayState::Paused: return "Paused";
  }
  return "Unknown";
}

const char* ToString(ParticleStopBehavior behavior) {
  switch (behavior) {
    case ParticleStopBehavior::StopEmitting: return "StopEmitting";
    case ParticleStopBehavior::StopEmittingAndClear: return "StopEmittingAndClear";
  }
  return "Unknown";
}

const char* ToString(ParticleShapeKind kind) {
  switch (kind) {
    case ParticleShapeKind::Point: return "Point";
    case ParticleShapeKind::Sphere: return "Sphere";
    case ParticleShapeKind::Cone: return "Cone";
  }
  return "Unknown";
}

std::vector<ParticleSystem*> ParticleSystem::Systems(bool withChildren) {
  if (!withChildren) {
    return {this};
  }
  return GetGameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) {
    // Only a stopped system starts over, with its generator seeded again so that the run repeats
    // the same random sequence. A paused one continues where it was, and a playing one is
    // unaffected.
    if (system->m_State == ParticlePlayState::Stopped) {
      system->m_TimeSeconds = 0.0f;
      system->m_EmitAccumulator = 0.0f;
      system->m_DurationDone = false;
      system->m_Random.Seed(system->m_RandomSeed);
    }
    system->m_State = ParticlePlayState::Playing;
  }
}

void ParticleSystem::Pause(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) {
    if (system->m_State == ParticlePlayState::Playing) {
      system->m_State = ParticlePlayState::Paused;
    }
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  for (ParticleSystem* system : Systems(withChildren)) {
    system->m_State = ParticlePlayState::Stopped;
    system->m_TimeSeconds = 0.0f;
    system->m_EmitAccumulator = 0.0f;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) {
      system->m_Particles.clear();
    }
  }
}

void ParticleSystem::Clear(bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) {
    system->m_Particles.clear();
  }
}

void ParticleSystem::SetUseUnscaledTime(bool unscaled, bool withChildren) {
  for (ParticleSystem* system : Systems(withChildren)) {
    system->m_Main.useUnscaledTime = unscaled;
  }
}

void ParticleSystem::SetTime(float seconds) {
  // NaN and infinity become 0. The inner max keeps the upper bound at or above the lower one,
  // which std::clamp requires. Particles for a skipped span are not emitted.
  m_TimeSeconds = std::clamp(std::isfinite(seconds) ? seconds : 0.0f, 0.0f, std::max(0.0f, m_Main.durationSeconds));
}

void ParticleSystem::OnEnable() {
  if (m_Main.playOnAwake) {
    Play(false);
  }
}

void ParticleSystem::OnDisable() {
  Stop(false, ParticleStopBehavior::StopEmittingAndClear);
}

void ParticleSystem::Emit(int count) {
  const Transform& transform = GetTransform();
  const glm::vec3 origin = transform.GetPosition();
  const glm::quat rotation = transform.GetRotation();
  // Past maxParticles the rest of the request is dropped, not queued.
  for (int i = 0; i < count && static_cast<int>(m_Particles.size()) < m_Main.maxParticles; ++i) {
    // A direction on the unit sphere from two uniform draws.
    const float z = m_Random.Range(-1.0f, 1.0f);
    const float azimuth = m_Random.Range(0.0f, 2.0f * kPi);
    // Uniform z and azimuth spread points evenly over the sphere's surface; the max keeps rounding
    // from giving the root a negative input.
    const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
    const glm::vec3 sphere(ring * std::cos(azimuth), ring * std::sin(azimuth), z);
    Particle p;
    glm::vec3 direction = sphere;
    glm::vec3 offset(0.0f);
    switch (m_Shape.kind) {
      case ParticleShapeKind::Point:
        break;
      case ParticleShapeKind::Sphere:
        // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, which
        // encloses an eighth of the volume.
        offset = sphere * (m_Shape.radius * std::cbrt(m_Random.Value()));
        break;
      case ParticleShapeKind::Cone: {
        const float maxAngle = glm::radians(std::clamp(m_Shape.angleDegrees, 0.0f, 90.0f));
        const float angle = maxAngle * std::sqrt(m_Random.Value());
        const float around = m_Random.Range(0.0f, 2.0f * kPi);
        direction = rotation * glm::vec3(std::sin(angle) * std::cos(around), std::sin(angle) * std::sin(around),
                                         std::cos(angle));
        offset = rotation * glm::vec3(std::cos(around), std::sin(around), 0.0f) *
                 (m_Shape.radius * std::sqrt(m_Random.Value()));
        break;
      }
    }
    p.position = origin + offset;
    p.velocity = direction * m_Random.Range(m_Main.startSpeedMin, m_Main.startSpeedMax);
    p.size = m_Random.Range(m_Main.startSizeMin, m_Main.startSizeMax);
    p.lifetimeSeconds = m_Random.Range(m_Main.startLifetimeMin, m_Main.startLifetimeMax);
    p.color = m_Main.startColor;
    p.startSize = p.size;
    p.startAlpha = p.color.a;
    m_Particles.push_back(p);
    ++m_EmittedCount;
  }
}

void ParticleSystem::EmitOver(float fromSeconds, float toSeconds) {
  if (!m_Emission.enabled || !(toSeconds > fromSeconds)) {
    return;
  }
  m_EmitAccumulator += m_Emission.rateOverTime * (toSeconds - fromSeconds);
  // Whole particles are emitted and the fraction is carried over. At 10 per second and 0.016 s
  // steps, each step adds 0.16: the seventh reaches 1.12, emits one and keeps 0.12.
  const int count = static_cast<int>(std::floor(m_EmitAccumulator));
  m_EmitAccumulator -= static_cast<float>(count);
  Emit(count);
  for (const ParticleBurst& burst : m_Emission.bursts) {
    // Half-open window: a burst at the time where two steps meet fires in the later one and not in
    // both.
    if (burst.timeSeconds >= fromSeconds && burst.timeSeconds < toSeconds) {
      Emit(burst.count);
    }
  }
}

void ParticleSystem::AgeParticles(float deltaSeconds) {
  const glm::vec3 gravity = kGravity * m_Main.gravityModifier;
  // Exponential decay makes the drag factor independent of step size: two half steps multiply to
  // the same factor as one whole step.
  const float damping = m_Main.drag > 0.0f ? std::exp(-m_Main.drag * deltaSeconds) : 1.0f;
  const float fadeShare = std::clamp(m_Main.fadeOutShare, 0.0f, 1.0f);
  for (Particle& p : m_Particles) {
    p.ageSeconds += deltaSeconds;
    p.velocity = (p.velocity + gravity * deltaSeconds) * damping;
    p.position += p.velocity * deltaSeconds;
    const float life = p.lifetimeSeconds > 0.0f ? std::clamp(p.ageSeconds / p.lifetimeSeconds, 0.0f, 1.0f) : 1.0f;
    // Computed from the starting size so the scaling does not compound. An end scale of 0.5 at
    // half life gives 0.75 of the start size.
    p.size = p.startSize * (1.0f + (m_Main.endSizeScale - 1.0f) * life);
    if (fadeShare > 0.0f) {
      // With a share of 0.25, alpha holds until 75% of life; at 90% it is 0.1 / 0.25 = 0.4 of its
      // start.
      p.color.a = p.startAlpha * std::clamp((1.0f - life) / fadeShare, 0.0f, 1.0f);
    }
  }
  m_Particles.erase(std::remove_if(m_Particles.begin(), m_Particles.end(),
                                   [](const Particle& p) { return p.ageSeconds >= p.lifetimeSeconds; }),
                    m_Particles.end());
}

void ParticleSystem::Simulate(float deltaSeconds) {
  if (m_State == ParticlePlayState::Paused || !(deltaSeconds > 0.0f)) {
    return;
  }
  // Ageing comes first so that particles emitted in this step start at age zero where they were
  // spawned.
  AgeParticles(deltaSeconds);
  if (m_State != ParticlePlayState::Playing) {
    return;
  }
  const float duration = m_Main.durationSeconds;
  if (duration <= 0.0f) {
    m_DurationDone = true;
  } else if (m_Main.loop) {
    float from = m_TimeSeconds;
    float remaining = deltaSeconds;
    // A step may cross the end: duration 2, time 1.5 and delta 1 emit for 1.5 to 2, then 0 to 0.5.
    // The cap bounds the passes when the duration is tiny against the delta; time beyond it is
    // dropped.
    for (int loop = 0; loop < kMaxLoopsPerStep && remaining > 0.0f; ++loop) {
      const float to = std::min(duration, from + remaining);
      EmitOver(from, to);
      remaining -= to - from;
      from = to >= duration ? 0.0f : to;
    }
    m_TimeSeconds = from;
  } else if (!m_DurationDone) {
    const float to = std::min(duration, m_TimeSeconds + deltaSeconds);
    EmitOver(m_TimeSeconds, to);
    m_TimeSeconds = to;
    m_DurationDone = to >= duration;
  }
  // Emission may be over while particles live; the state stays Playing until the last one is gone.
  if (m_DurationDone && m_Particles.empty()) {
    m_State = ParticlePlayState::Stopped;
  }
}

}  // namespace sniper::engine
