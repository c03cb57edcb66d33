/*
 * Moves a marker along with the object named in its show data and turns it a little each frame,
 * using a speed read once at initialisation.
 */
#include "targets/effects/HitTipEntity.h"

#include "core/entity/TargetShowData.h"
#include "engine/scene/GameObject.h"
#include "targets/effects/HitTipSettings.h"

namespace sniper::targets {

void HitTipEntity::OnInit(const std::any& userData) {
  EntityLogicEx::OnInit(userData);
  if (const engine::GameObject* object = GetGameObject()) {
    if (const auto* settings = object->GetComponent<HitTipSettings>()) {
      m_RotateSpeed = settings->m_RotateSpeed;
    }
  }
}

void HitTipEntity::OnShow(const std::any& userData) {
  EntityLogicEx::OnShow(userData);
  // Null if the show data is of another type; the marker then keeps its scale and position and
  // only spins.
  m_EffectData = dynamic_cast<core::TargetShowData*>(GetEntityShowData());
  engine::GameObject* object = GetGameObject();
  if (m_EffectData != nullptr && object != nullptr) {
    object->GetTransform().SetLocalScale(m_EffectData->GetScale());
  }
}

void HitTipEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  EntityLogicEx::OnUpdate(elapseSeconds, realElapseSeconds);
  engine::GameObject* object = GetGameObject();
  if (object == nullptr) {
    return;
  }
  engine::Transform& transform = object->GetTransform();
  if (m_EffectData != nullptr) {
    // If the followed object is gone, the marker stays where it was last placed and goes on
    // spinning.
    if (const engine::GameObject* attach = m_EffectData->GetFollowTransform().Get()) {
      transform.SetPosition(attach->GetTransform().GetPosition() + m_EffectData->GetOffset());
    }
  }
  // The yaw builds on the transform's current angle: at 100 degrees per second, a frame of 0.02
  // seconds adds 2 degrees.
  const float yaw = transform.GetEulerAngles().y + m_RotateSpeed * elapseSeconds;
  transform.SetEulerAngles(glm::vec3(0.0f, yaw, 0.0f));
}

void HitTipEntity::OnHide(bool isShutdown, const std::any& userData) {
  EntityLogicEx::OnHide(isShutdown, userData);
  // Cleared so that nothing reads the data of a show that has ended.
  m_EffectData = nullptr;
}

}  // namespace sniper::targets
