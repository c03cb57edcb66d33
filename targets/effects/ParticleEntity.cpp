/*
 * Runs one particle effect through show, update and hide. OnInit finds the leading system once;
 * OnShow takes the show data, sets size, sound, scale and clock, then plays; OnUpdate moves the
 * object after its attach point; OnHide undoes the scale and clock that the show changed.
 * m_EffectData is set only between show and hide, and without it the show and the update stop
 * early.
 */
#include "targets/effects/ParticleEntity.h"

#include "core/GameManager.h"
#include "core/entity/EntityShowData.h"
#include "core/entity/TargetShowData.h"
#include "core/ids/EntityTypeId.h"
#include "core/sound/SoundHelper.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "targets/effects/ViewSizedEffect.h"

namespace sniper::targets {

engine::ParticleSystem* ParticleEntity::GetParticleSystem() const { return m_ParticleSystem.Get(); }

void ParticleEntity::Pause() {
  m_Paused = true;
  if (engine::ParticleSystem* system = m_ParticleSystem.Get()) {
    system->Pause(true);
    m_PausedTime = system->GetTime();
  }
}

void ParticleEntity::Resume() {
  m_Paused = false;
  engine::ParticleSystem* system = m_ParticleSystem.Get();
  if (system == nullptr) {
    return;
  }
  // Pause only holds systems that were playing; a stopped one would start over if played.
  for (engine::ParticleSystem* each : system->GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
    // Each held system is played on its own, so finished siblings are not started along with it.
    if (each->IsPaused()) {
      each->Play(false);
    }
  }
  // False when the leading system had already finished before the pause, and its time is then left
  // alone.
  if (system->IsPlaying()) {
    system->SetTime(m_PausedTime);
  }
}

void ParticleEntity::OnInit(const std::any& userData) {
  EntityLogicEx::OnInit(userData);
  if (engine::GameObject* object = GetGameObject()) {
    m_ParticleSystem = object->GetComponentInChildren<engine::ParticleSystem>(true);
  }
}

void ParticleEntity::OnShow(const std::any& userData) {
  EntityLogicEx::OnShow(userData);
  m_Paused = false;
  // Null for plain show data; the rest of the show and the following in OnUpdate hang on it.
  m_EffectData = dynamic_cast<core::TargetShowData*>(GetEntityShowData());
  m_IsExplosion = false;
  // Before the first emission: the show has put the object at its point.
  if (engine::GameObject* object = GetGameObject()) {
    // Done ahead of the return below, so plain shows are sized too.
    if (auto* sizing = object->GetComponent<ViewSizedEffect>()) {
      sizing->Apply();
    }
  }
  if (m_EffectData == nullptr) {
    return;
  }
  if (m_EffectData->GetSound() != core::SoundId::None) {
    core::SoundHelper::PlaySoundOnEntity(core::GameManager::Sound(), m_EffectData->GetSound(), GetEntityId());
  }
  engine::GameObject* object = GetGameObject();
  if (object == nullptr) {
    return;
  }
  object->GetTransform().SetLocalScale(m_EffectData->GetScale());
  if (m_EffectData->GetEffectType() == core::EntityTypeId::Explosion) {
    m_IsExplosion = true;
    SetObjectUnscaledTime(false);
  }
  if (engine::ParticleSystem* system = m_ParticleSystem.Get()) {
    system->Play(true);
  }
}

void ParticleEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
  if (m_Paused || m_EffectData == nullptr) {
    return;
  }
  // Looked up on every update, since the followed object may go away; the effect then stays at its
  // last position.
  const engine::GameObject* attach = m_EffectData->GetFollowTransform().Get();
  engine::GameObject* object = GetGameObject();
  if (attach != nullptr && object != nullptr) {
    object->GetTransform().SetPosition(attach->GetTransform().GetPosition() + m_EffectData->GetOffset());
  }
}

void ParticleEntity::OnHide(bool isShutdown, const std::any& userData) {
  EntityLogicEx::OnHide(isShutdown, userData);
  // Only an explosion changed its clock, so only then are the systems put back on real time.
  if (m_IsExplosion) {
    SetObjectUnscaledTime(true);
    m_IsExplosion = false;
  }
  m_EffectData = nullptr;
  if (engine::GameObject* object = GetGameObject()) {
    // A plain show sets no scale, so the next one would otherwise inherit this effect's.
    object->GetTransform().SetLocalScale(glm::vec3(1.0f));
  }
  m_PausedTime = 0.0f;
  if (engine::ParticleSystem* system = m_ParticleSystem.Get()) {
    system->Stop(true);
  }
  m_Paused = false;
}

void ParticleEntity::SetObjectUnscaledTime(bool unscaled) const {
  if (engine::GameObject* object = GetGameObject()) {
    for (engine::ParticleSystem* system : object->GetComponentsInChildren<engine::ParticleSystem>(true)) {
      system->SetUseUnscaledTime(unscaled, false);
    }
  }
}

}  // namespace sniper::targets
