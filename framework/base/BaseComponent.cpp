#include "framework/base/BaseComponent.h"

#include <cmath>

#include "engine/time/Time.h"

namespace sniper::framework {

void BaseComponent::Start() {
  if (m_Started) {
    return;
  }
  m_Started = true;
  m_DefaultFixdeltaTime = m_Time.GetFixedDeltaTime();
  m_GameSpeed = m_Time.GetTimeScale();
}

void BaseComponent::SetGameSpeed(float speed) {
  Start();
  m_Time.SetTimeScale(speed);
  m_GameSpeed = m_Time.GetTimeScale();
}

void BaseComponent::SetGameFixPhysicsSpeed(float speed) {
  // A speed set before the base started still scales the engine's own default step.
  Start();
  m_GameSpeed = (speed < 0.0f || std::isnan(speed)) ? 0.0f : speed;
  m_Time.SetTimeScale(m_GameSpeed);
  m_Time.SetFixedDeltaTime(m_DefaultFixdeltaTime * m_Time.GetTimeScale());
}

}  // namespace sniper::framework
