/*
 * Picks one virtual camera per update and writes its state to this object's transform and the
 * optional sink. When the choice changes, ManualUpdate either cuts or blends over time from the
 * outgoing camera to the new one. The last written state is kept as the starting point for a blend
 * that interrupts another.
 */
#include "engine/vcam/CameraBrain.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/vcam/VirtualCamera.h"

namespace sniper::engine {

const char* ToString(CameraBlendStyle style) {
  switch (style) {
    case CameraBlendStyle::Cut: return "Cut";
    case CameraBlendStyle::EaseInOut: return "EaseInOut";
    case CameraBlendStyle::Linear: return "Linear";
  }
  return "Unknown";
}

VirtualCamera* CameraBrain::GetActiveVirtualCamera() const { return m_Active.Get(); }

// Linear progress before easing: 0.5 s into a 2 s blend gives 0.25. Without a blend it is 1.
float CameraBrain::GetBlendProgress() const {
  if (!m_Blending || m_BlendDuration <= 0.0f) {
    return 1.0f;
  }
  return std::clamp(m_BlendElapsed / m_BlendDuration, 0.0f, 1.0f);
}

// Forgets the previous camera, so the first choice after enabling cuts.
void CameraBrain::OnEnable() {
  m_Active = ComponentHandle<VirtualCamera>();
  m_BlendFrom = ComponentHandle<VirtualCamera>();
  m_Blending = false;
}

VirtualCamera* CameraBrain::ChooseCamera() const {
  VirtualCamera* best = nullptr;
  GetScene().ForEachComponent<VirtualCamera>([&](VirtualCamera& each) {
    VirtualCamera* camera = &each;
    if (!camera->IsActiveAndEnabled()) {
      return;
    }
    const int layer = camera->GetGameObject().GetLayer();
    // The range check comes before the shift, which is undefined for 32 or more. A mask of 5
    // admits layers 0 and 2.
    if (layer < 0 || layer >= 32 || (m_ChannelMask & (1u << layer)) == 0u) {
      return;
    }
    // On equal priority the larger activation stamp wins: 10 with stamp 7 beats 10 with stamp 4
    // and 5 with stamp 9.
    if (best == nullptr || camera->GetPriority() > best->GetPriority() ||
        (camera->GetPriority() == best->GetPriority() && camera->GetActivationStamp() > best->GetActivationStamp())) {
      best = camera;
    }
  });
  return best;
}

void CameraBrain::Write(const CameraState& state) {
  m_Output = state;
  m_HasOutput = true;
  GetTransform().SetPositionAndRotation(state.position, state.rotation);
  if (m_Sink) {
    m_Sink(state);
  }
}

void CameraBrain::ManualUpdate(float deltaSeconds) {
  VirtualCamera* chosen = ChooseCamera();
  VirtualCamera* previous = m_Active.Get();
  if (chosen != previous) {
    const bool canBlend = m_HasOutput && previous != nullptr && chosen != nullptr &&
                          m_DefaultBlend.style != CameraBlendStyle::Cut && m_DefaultBlend.durationSeconds > 0.0f;
    if (canBlend) {
      // Interrupting a blend starts the new one from what is on screen now.
      m_BlendFrom = m_Blending ? ComponentHandle<VirtualCamera>() : ComponentHandle<VirtualCamera>(previous);
      m_BlendFromSnapshot = m_Output;
      m_Blending = true;
      m_BlendElapsed = 0.0f;
      m_BlendDuration = m_DefaultBlend.durationSeconds;
      m_BlendStyle = m_DefaultBlend.style;
    } else {
      m_Blending = false;
    }
    m_Active = chosen;
  }
  // Writes nothing, so the transform keeps its last pose.
  if (chosen == nullptr) {
    m_Blending = false;
    return;
  }
  CameraState target = chosen->Evaluate();
  if (m_Blending) {
    m_BlendElapsed += std::max(0.0f, deltaSeconds);
    float t = GetBlendProgress();
    if (m_BlendElapsed >= m_BlendDuration) {
      m_Blending = false;
    } else {
      if (m_BlendStyle == CameraBlendStyle::EaseInOut) {
        // Smoothstep: 0.25 becomes 0.15625, while 0.5 stays 0.5.
        t = t * t * (3.0f - 2.0f * t);
      }
      VirtualCamera* from = m_BlendFrom.Get();
      // A live outgoing camera is evaluated again each update, so its motion continues during the
      // blend; the snapshot stands in when the handle is empty.
      const CameraState fromState = from != nullptr ? from->Evaluate() : m_BlendFromSnapshot;
      target = BlendCameraStates(fromState, target, t);
    }
  }
  Write(target);
}

}  // namespace sniper::engine
