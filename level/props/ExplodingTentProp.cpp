/*
 * Preparation in the tent's wave records and holds the parts, then arms the trip trigger. A blast
 * or a trip ends in Detonate, which frees the parts once. A reset puts them back but leaves both
 * flags alone, so the next preparation in the wave is what arms the tent again.
 */
#include "level/props/ExplodingTentProp.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"

namespace sniper::level {

namespace {

bool IsTripLayer(int layer) {
  for (const char* name : ExplodingTentProp::kTripLayers) {
    // A negative layer matches nothing, whatever the name lookup returns.
    if (layer >= 0 && engine::Layers::NameToLayer(name) == layer) {
      return true;
    }
  }
  return false;
}

}  // namespace

void ExplodingTentProp::SetTripOn(bool on) const {
  engine::GameObject* object = m_TripCollider.Get();
  for (engine::Collider* collider : object != nullptr ? object->GetComponents<engine::Collider>()
                                                       : std::vector<engine::Collider*>{}) {
    // Solid colliders on the same object keep their state.
    if (collider->IsTrigger()) {
      collider->SetEnabled(on);
    }
  }
}

void ExplodingTentProp::PrepareForArea(int areaIndex) {
  // Stored before the wave check, so a later trip is judged by the latest area even when this one
  // is skipped.
  m_AreaIndex = areaIndex;
  if (!IsInWave(areaIndex)) {
    return;
  }
  for (FloatingObjectItem& part : m_Parts) {
    part.RememberPose();
    part.Hold();
    part.SetCollidersOn(false);
  }
  m_Tripped = false;
  m_Collapsed = false;
  SetTripOn(true);
}

void ExplodingTentProp::ResetProp() {
  for (const FloatingObjectItem& part : m_Parts) {
    part.RestorePose();
    part.Hold();
    part.SetCollidersOn(false);
  }
}

void ExplodingTentProp::Detonate(int areaIndex) {
  m_AreaIndex = areaIndex;
  if (!IsInWave(areaIndex) || m_Collapsed) {
    return;
  }
  for (const FloatingObjectItem& part : m_Parts) {
    part.Free();
    part.SetCollidersOn(true);
  }
  m_Collapsed = true;
}

void ExplodingTentProp::OnTriggerEnter(engine::Collider& other) {
  if (m_Tripped || !IsTripLayer(other.GetLayer())) {
    return;
  }
  // Stays set even if Detonate then does nothing: one entry uses up the trip.
  m_Tripped = true;
  SetTripOn(false);
  Detonate(m_AreaIndex);
}

}  // namespace sniper::level
