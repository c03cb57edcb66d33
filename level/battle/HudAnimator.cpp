/*
 * Records what a screen asks of an animation as a state name, a play time, flags and counters,
 * which the getters read back; nothing is drawn here.
 */
#include "level/battle/HudAnimator.h"

#include "engine/ui/Widget.h"
#include "level/battle/RelayRegistration.h"

namespace sniper::level {

// Playing the current state again starts it over and counts as another play; the layer is ignored.
void HudAnimator::Play(std::string_view stateName, int layer, float normalizedTime) {
  (void)layer;
  m_State = std::string(stateName);
  m_StateTime = normalizedTime;
  ++m_PlayCount;
}

void HudAnimator::Update(float deltaSeconds) {
  m_StateTime += deltaSeconds;
  ++m_UpdateCount;
}

void HudAnimator::SetBool(std::string_view name, bool value) { m_Bools.insert_or_assign(std::string(name), value); }

// A flag that was never set reads as false and is not added to the map.
bool HudAnimator::GetBool(std::string_view name) const {
  const auto it = m_Bools.find(name);
  return it != m_Bools.end() && it->second;
}

// Triggers are counted, not consumed: after two calls with one name, TriggerCount gives 2.
void HudAnimator::SetTrigger(std::string_view name) {
  auto it = m_Triggers.find(name);
  if (it == m_Triggers.end()) {
    m_Triggers.emplace(std::string(name), 1);
  } else {
    ++it->second;
  }
}

int HudAnimator::TriggerCount(std::string_view name) const {
  const auto it = m_Triggers.find(name);
  return it != m_Triggers.end() ? it->second : 0;
}

void HudAnimator::RegisterComponentType() { relay_detail::RegisterRelay<HudAnimator>(kTypeName); }

}  // namespace sniper::level
