#pragma once

#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "core/events/types/PayloadRefs.h"
#include "framework/reference/ReferencePool.h"

namespace sniper::framework {
class Entity;
class EntityManager;
class EventBus;
class ShowEntitySuccessEventArgs;
class ShowEntityFailureEventArgs;
}  // namespace sniper::framework

namespace sniper::core {

class EntityShowData;

// Shows entities for one owner (the level controller, or an entity showing child entities) and
// remembers which of them are shown, so the owner can reach them by serial id and hide them all
// when it goes.
//
// Ownership: the tracker owns the show data of every show it requests and releases it to the
// reference pool when the entity is hidden through it, when the show fails or is refused, and
// when the tracker is emptied. A show still in flight when HideEntityById or HideAll names it is
// hidden as soon as it arrives (or cancelled before), never handed to its callback, so nothing
// stays shown after its owner has gone. Main thread only.
class EntityShowTracker final : public framework::IReference {
 public:
  // Takes a tracker from the reference pool and subscribes its two handlers. The first form uses
  // the game manager's entity manager and event bus.
  static EntityShowTracker* Create(const void* owner);
  static EntityShowTracker* Create(const void* owner, framework::EntityManager& entities, framework::EventBus& bus);

  // Returns the new serial id at once; the entity is not shown yet.
  int ShowEntity(int entityTypeId, const std::type_info& logicType, EntityShownCallback onShown,
                 EntityShowData* showData);
  template <typename TLogic>
  int ShowEntity(int entityTypeId, EntityShownCallback onShown, EntityShowData* showData) {
    return ShowEntity(entityTypeId, typeid(TLogic), std::move(onShown), showData);
  }

  // None while the show is pending, after a failure, or after it was hidden.
  framework::Entity* GetEntity(int serialId) const;
  // The shown entities, in the order they arrived.
  std::vector<framework::Entity*> GetEntities() const;
  bool IsTracking(int serialId) const;
  // Asked for and neither shown, failed nor hidden yet.
  bool IsPending(int serialId) const { return m_Pending.contains(serialId) && !IsTracking(serialId); }
  int ShownCount() const { return static_cast<int>(m_Shown.size()); }
  int PendingCount() const { return static_cast<int>(m_Pending.size()); }

  // None is ignored.
  void HideEntity(const framework::Entity* entity);
  // Tracked children go first (recursively), other children are detached and stay shown. An id
  // that this tracker neither shows nor is showing logs one error.
  void HideEntityById(int serialId);
  // Hides every entity of the tracker exactly once, in-flight shows included.
  void HideAll();

  const void* GetOwner() const { return m_Owner; }

  // Pool release: releases every show data still held, empties the maps and unsubscribes. It
  // hides nothing.
  void Clear() override;

  void OnShowEntitySuccess(const framework::ShowEntitySuccessEventArgs& e);
  void OnShowEntityFailure(const framework::ShowEntityFailureEventArgs& e);

 private:
  struct Pending {
    EntityShownCallback callback;
    EntityShowData* showData = nullptr;
  };

  // Cancels or hides an in-flight show and gives its data back.
  void DropInFlight(int serialId);
  void ReleaseData(EntityShowData*& showData);

  const void* m_Owner = nullptr;
  framework::EntityManager* m_Entities = nullptr;
  framework::EventBus* m_Bus = nullptr;
  // Every show requested and not yet hidden, failed or dropped.
  std::unordered_map<int, Pending> m_Pending;
  // Serial ids of the shown ones, in arrival order.
  std::vector<int> m_Shown;
  std::vector<int> m_WorkList;
  // Shows dropped while in flight that the entity manager may still complete.
  std::unordered_set<int> m_HideOnArrival;
};

}  // namespace sniper::core
