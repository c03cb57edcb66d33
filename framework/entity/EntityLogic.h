#pragma once

#include <any>

namespace sniper::engine {
class GameObject;
class Transform;
}  // namespace sniper::engine

namespace sniper::framework {

class Entity;

// The behaviour of a shown entity. Game entities derive from it; the entity manager makes one per
// instance through the logic factory and calls the notifications below on the main thread.
//
//   OnInit        once per instance, before its first OnShow
//   OnShow        every time the instance is shown (a hidden instance may be shown again under a
//                 new id: every show starts a new life of the same object)
//   OnHide        when it is hidden (isShutdown: the entity manager is shutting down)
//   OnAttached / OnDetached     on a parent, when a child entity is attached to it / detached
//   OnAttachTo / OnDetachFrom   on a child, when it is attached to a parent / detached
//   OnUpdate      each frame while shown, in the Entities stage (game and real seconds)
//   OnRecycle     once, when the hidden instance is dropped for good
// The manager moves the scene object under the parent transform before OnAttachTo and back under
// its group before OnDetachFrom, so the hooks only add the entity's own work.
class EntityLogic {
 public:
  EntityLogic() = default;
  virtual ~EntityLogic() = default;
  EntityLogic(const EntityLogic&) = delete;
  EntityLogic& operator=(const EntityLogic&) = delete;

  Entity& GetEntity() const { return *m_Entity; }
  // The serial id of the current show.
  int GetEntityId() const;
  // Null only if something destroyed the object behind the manager's back.
  engine::GameObject* GetGameObject() const;
  // Shown and not yet hidden.
  bool IsAvailable() const { return m_Available; }

 protected:
  friend class EntityManager;

  virtual void OnInit(const std::any& /*userData*/) {}
  virtual void OnShow(const std::any& /*userData*/) {}
  virtual void OnHide(bool /*isShutdown*/, const std::any& /*userData*/) {}
  virtual void OnAttached(EntityLogic& /*child*/, engine::Transform& /*parentTransform*/, const std::any& /*userData*/) {}
  virtual void OnDetached(EntityLogic& /*child*/, const std::any& /*userData*/) {}
  virtual void OnAttachTo(EntityLogic& /*parent*/, engine::Transform& /*parentTransform*/, const std::any& /*userData*/) {}
  virtual void OnDetachFrom(EntityLogic& /*parent*/, const std::any& /*userData*/) {}
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnRecycle() {}

 private:
  Entity* m_Entity = nullptr;
  bool m_Available = false;
};

}  // namespace sniper::framework
