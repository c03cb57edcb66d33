/*
 * Follows each show from request to hide. ShowEntity files an entry in m_Pending, the success
 * handler adds the id to m_Shown, and hiding removes both. The entry stays in m_Pending while the
 * entity is shown because it holds the show data, so a show is in flight when its id is in
 * m_Pending but not in m_Shown. Create must come first, and HideAll must run before the tracker is
 * released if its entities are to go too.
 */
#include "core/entity/EntityShowTracker.h"

#include <algorithm>

#include "core/GameManager.h"
#include "core/entity/EntityShowData.h"
#include "core/entity/EntityShowHelper.h"
#include "core/utility/GameLog.h"
#include "engine/base/Assert.h"
#include "framework/entity/EntityEvents.h"
#include "framework/entity/EntityManager.h"
#include "framework/event/EventBus.h"

namespace sniper::core {

namespace {
// Both handlers are keyed by the same tracker pointer; the slot tells them apart, and Clear needs
// the same pairs to unsubscribe.
constexpr std::intptr_t kSuccessSlot = 1;
constexpr std::intptr_t kFailureSlot = 2;
}  // namespace

EntityShowTracker* EntityShowTracker::Create(const void* owner) {
  framework::EntityManager* entities = GameManager::Entity();
  framework::EventBus* bus = GameManager::Event();
  SNIPER_ASSERT(entities != nullptr && bus != nullptr, "EntityShowTracker needs the entity manager and the event bus");
  return Create(owner, *entities, *bus);
}

EntityShowTracker* EntityShowTracker::Create(const void* owner, framework::EntityManager& entities,
                                             framework::EventBus& bus) {
  auto* tracker = framework::ReferencePool::Acquire<EntityShowTracker>();
  tracker->m_Owner = owner;
  tracker->m_Entities = &entities;
  tracker->m_Bus = &bus;
  // The handlers capture the raw tracker pointer, so they must be unsubscribed before the pool
  // hands this object to another owner.
  bus.Subscribe(framework::ShowEntitySuccessEventArgs::EventId(), framework::HandlerKey{tracker, kSuccessSlot},
                [tracker](const void*, const framework::GameEventArgs& e) {
                  tracker->OnShowEntitySuccess(static_cast<const framework::ShowEntitySuccessEventArgs&>(e));
                });
  bus.Subscribe(framework::ShowEntityFailureEventArgs::EventId(), framework::HandlerKey{tracker, kFailureSlot},
                [tracker](const void*, const framework::GameEventArgs& e) {
                  tracker->OnShowEntityFailure(static_cast<const framework::ShowEntityFailureEventArgs&>(e));
                });
  return tracker;
}

int EntityShowTracker::ShowEntity(int entityTypeId, const std::type_info& logicType, EntityShownCallback onShown,
                                  EntityShowData* showData) {
  SNIPER_ASSERT(m_Entities != nullptr, "EntityShowTracker used before Create");
  const int serialId = EntityShowHelper::NextSerialId();
  // Filed before the request, so an event raised during the call already finds its entry.
  m_Pending[serialId] = Pending{std::move(onShown), showData};
  if (!EntityShowHelper::ShowEntityById(*m_Entities, serialId, entityTypeId, logicType, showData)) {
    // Refused: no event will ever come for this id, so its entry and data go now.
    auto it = m_Pending.find(serialId);
    ReleaseData(it->second.showData);
    m_Pending.erase(it);
  }
  // A refused show returns its id as well; IsPending and IsTracking are then both false for it.
  return serialId;
}

bool EntityShowTracker::IsTracking(int serialId) const {
  return std::find(m_Shown.begin(), m_Shown.end(), serialId) != m_Shown.end();
}

framework::Entity* EntityShowTracker::GetEntity(int serialId) const {
  return IsTracking(serialId) ? m_Entities->GetEntity(serialId) : nullptr;
}

std::vector<framework::Entity*> EntityShowTracker::GetEntities() const {
  std::vector<framework::Entity*> result;
  result.reserve(m_Shown.size());
  for (int id : m_Shown) {
    // An entity hidden by someone else can still have its id in m_Shown, so the result may be
    // shorter than ShownCount.
    if (framework::Entity* entity = m_Entities->GetEntity(id)) {
      result.push_back(entity);
    }
  }
  return result;
}

void EntityShowTracker::HideEntity(const framework::Entity* entity) {
  if (entity != nullptr) {
    HideEntityById(entity->GetId());
  }
}

// Takes the pointer by reference and nulls it, so a second call on the same entry cannot give the
// data to the pool twice.
void EntityShowTracker::ReleaseData(EntityShowData*& showData) {
  if (showData != nullptr) {
    framework::ReferencePool::Release(showData);
  }
  showData = nullptr;
}

void EntityShowTracker::DropInFlight(int serialId) {
  auto it = m_Pending.find(serialId);
  if (it != m_Pending.end()) {
    ReleaseData(it->second.showData);
    m_Pending.erase(it);
  }
  if (m_Entities->IsLoadingEntity(serialId) || m_Entities->HasEntity(serialId)) {
    // Loading: the show is cancelled. Shown but not yet announced: hidden now, and the late
    // event finds nothing pending.
    m_Entities->HideEntity(serialId);
  } else {
    m_HideOnArrival.insert(serialId);
  }
}

void EntityShowTracker::HideEntityById(int serialId) {
  const auto shown = std::find(m_Shown.begin(), m_Shown.end(), serialId);
  if (shown == m_Shown.end()) {
    if (m_Pending.contains(serialId)) {
      DropInFlight(serialId);
      return;
    }
    GameLog::Error("EntityShowTracker: entity {} is not shown by this tracker", serialId);
    return;
  }
  // Removed before the children are walked, so a nested hide of the same id no longer finds it
  // tracked and cannot start the walk again.
  m_Shown.erase(shown);
  // The data outlives its map entry and is released last, because the entity keeps it while it is
  // shown.
  EntityShowData* showData = nullptr;
  if (auto it = m_Pending.find(serialId); it != m_Pending.end()) {
    showData = it->second.showData;
    m_Pending.erase(it);
  }
  if (m_Entities->HasEntity(serialId)) {
    for (framework::Entity* child : m_Entities->GetChildEntities(serialId)) {
      const int childId = child->GetId();
      if (IsTracking(childId)) {
        HideEntityById(childId);
      } else {
        m_Entities->DetachEntity(childId);
      }
    }
    // Something hidden above may have taken this entity down with it.
    if (m_Entities->HasEntity(serialId)) {
      m_Entities->HideEntity(serialId);
    }
  }
  ReleaseData(showData);
}

// Hides from the top down. With -1 the parent of -2, and -3 under an untracked parent, -3 is
// detached, the work list becomes -1 and -3, and hiding -1 takes -2 along through the recursion.
// The list is separate because HideEntityById erases from m_Shown.
void EntityShowTracker::HideAll() {
  m_WorkList.clear();
  for (int id : m_Shown) {
    framework::Entity* parent = m_Entities->GetParentEntity(id);
    if (parent != nullptr && !IsTracking(parent->GetId())) {
      m_Entities->DetachEntity(id);
    }
  }
  for (int id : m_Shown) {
    framework::Entity* parent = m_Entities->GetParentEntity(id);
    if (parent == nullptr || !IsTracking(parent->GetId())) {
      m_WorkList.push_back(id);
    }
  }
  for (int id : m_WorkList) {
    // An earlier hide may already have removed this id, and hiding it again would log an error.
    if (IsTracking(id)) {
      HideEntityById(id);
    }
  }
  // Entities that were hidden elsewhere meanwhile, and shows still in flight.
  m_Shown.clear();
  // The ids are copied first because DropInFlight erases from m_Pending, which would invalidate
  // the loop's iterator.
  std::vector<int> inFlight;
  for (const auto& [id, pending] : m_Pending) {
    inFlight.push_back(id);
  }
  // Ids count down, so descending order is request order: -4 before -5, whatever order the map
  // gives.
  std::sort(inFlight.begin(), inFlight.end(), std::greater<>());
  for (int id : inFlight) {
    DropInFlight(id);
  }
  m_Pending.clear();
}

void EntityShowTracker::OnShowEntitySuccess(const framework::ShowEntitySuccessEventArgs& e) {
  const int serialId = e.GetSerialId();
  // Checked first, since a dropped show has no entry in m_Pending any more and would otherwise be
  // ignored below and stay on screen.
  if (m_HideOnArrival.erase(serialId) > 0) {
    if (m_Entities->HasEntity(serialId)) {
      m_Entities->HideEntity(serialId);
    }
    return;
  }
  auto it = m_Pending.find(serialId);
  // Shows requested elsewhere raise this event too; their ids have no entry here. A repeated event
  // for a shown id is ignored as well, so no id enters m_Shown twice.
  if (it == m_Pending.end() || IsTracking(serialId)) {
    return;
  }
  if (e.GetEntity() == nullptr) {
    // Hidden by someone else before this event came: there is nothing to track.
    ReleaseData(it->second.showData);
    m_Pending.erase(it);
    return;
  }
  // Added before the callback runs, so the callback can already reach or hide the entity by its
  // id.
  m_Shown.push_back(serialId);
  // The callback may hide or empty this tracker: call a copy.
  const EntityShownCallback callback = it->second.callback;
  if (callback) {
    callback(*e.GetEntity());
  }
}

void EntityShowTracker::OnShowEntityFailure(const framework::ShowEntityFailureEventArgs& e) {
  // A failed show will not arrive, so its mark is dropped too.
  m_HideOnArrival.erase(e.GetSerialId());
  auto it = m_Pending.find(e.GetSerialId());
  if (it != m_Pending.end()) {
    ReleaseData(it->second.showData);
    m_Pending.erase(it);
  }
}

void EntityShowTracker::Clear() {
  for (auto& [id, pending] : m_Pending) {
    ReleaseData(pending.showData);
  }
  m_Pending.clear();
  m_Shown.clear();
  m_HideOnArrival.clear();
  // The bus is null when Create has not run since the last Clear, and then there is nothing to
  // unsubscribe.
  if (m_Bus != nullptr) {
    m_Bus->Unsubscribe(framework::ShowEntitySuccessEventArgs::EventId(), framework::HandlerKey{this, kSuccessSlot});
    m_Bus->Unsubscribe(framework::ShowEntityFailureEventArgs::EventId(), framework::HandlerKey{this, kFailureSlot});
  }
  m_Bus = nullptr;
  m_Entities = nullptr;
  m_Owner = nullptr;
}

}  // namespace sniper::core
