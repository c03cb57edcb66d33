/*
 * Builds and resets the events that report how showing and hiding entities went. Each Create takes
 * an object from ReferencePool and sets all its fields, and each Clear puts them back to their
 * empty state, so a field added to an event belongs in both. The events carry ids, names and user
 * data by value; the success event also points to the manager.
 */
#include "framework/entity/EntityEvents.h"

#include "framework/entity/EntityManager.h"

namespace sniper::framework {

ShowEntitySuccessEventArgs* ShowEntitySuccessEventArgs::Create(const EntityManager& manager, int serialId,
                                                               std::any userData) {
  auto* e = ReferencePool::Acquire<ShowEntitySuccessEventArgs>();
  // Kept as a plain pointer, so the manager must outlive the event's use.
  e->m_Manager = &manager;
  e->m_SerialId = serialId;
  e->m_UserData = std::move(userData);
  return e;
}

// Looks the id up on every call instead of storing an Entity pointer, which could go stale before
// the event is handled. After Clear the manager is null, and so is the result.
Entity* ShowEntitySuccessEventArgs::GetEntity() const {
  return m_Manager != nullptr ? m_Manager->GetEntity(m_SerialId) : nullptr;
}

void ShowEntitySuccessEventArgs::Clear() {
  m_Manager = nullptr;
  m_SerialId = 0;
  // Drops the caller's object now, so that a cleared event does not keep it alive.
  m_UserData.reset();
}

ShowEntityFailureEventArgs* ShowEntityFailureEventArgs::Create(int serialId, std::string assetPath,
                                                               std::string groupName, std::string errorMessage,
                                                               std::any userData) {
  auto* e = ReferencePool::Acquire<ShowEntityFailureEventArgs>();
  e->m_SerialId = serialId;
  e->m_AssetPath = std::move(assetPath);
  e->m_GroupName = std::move(groupName);
  e->m_ErrorMessage = std::move(errorMessage);
  e->m_UserData = std::move(userData);
  return e;
}

void ShowEntityFailureEventArgs::Clear() {
  m_SerialId = 0;
  m_AssetPath.clear();
  m_GroupName.clear();
  m_ErrorMessage.clear();
  m_UserData.reset();
}

HideEntityCompleteEventArgs* HideEntityCompleteEventArgs::Create(int serialId, std::string assetPath,
                                                                 std::string groupName) {
  auto* e = ReferencePool::Acquire<HideEntityCompleteEventArgs>();
  e->m_SerialId = serialId;
  e->m_AssetPath = std::move(assetPath);
  e->m_GroupName = std::move(groupName);
  return e;
}

void HideEntityCompleteEventArgs::Clear() {
  m_SerialId = 0;
  m_AssetPath.clear();
  m_GroupName.clear();
}

}  // namespace sniper::framework
