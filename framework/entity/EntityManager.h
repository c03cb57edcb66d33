#pragma once

#include <any>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "framework/entity/Entity.h"
#include "framework/entity/EntityGroup.h"
#include "framework/entity/EntityLogic.h"
#include "framework/entity/EntityLogicFactory.h"
#include "framework/entity/IEntityAssetLoader.h"

namespace sniper::engine {
class Scene;
class Transform;
}  // namespace sniper::engine

namespace sniper::framework {

class EventBus;

// Shows and hides entities by serial id, in named groups, with parent and child entities.
//
// ShowEntity only queues the request; the next Update completes it (highest priority first,
// then in request order): the asset is made through the asset loader (or a hidden instance of the
// same asset is reused), the logic gets OnInit the first time and OnShow, and the show-success
// callback runs and a ShowEntitySuccessEventArgs is fired on the bus (queued). A show that cannot
// complete gets the failure callback and a ShowEntityFailureEventArgs. A request that is refused at
// once (unknown group, id in use, unknown logic type) logs one error and returns false; no event
// follows it.
//
// Hiding a parent hides its child entities first. Hiding an id that is still loading cancels the
// show: it never completes and no event follows. Main thread only.
class EntityManager {
 public:
  static constexpr int kDefaultInstanceCapacity = 16;

  using ShowSuccessCallback = std::function<void(Entity& entity)>;
  using ShowFailureCallback = std::function<void(int serialId, const std::string& error)>;

  // Instances are made in the scene, which must outlive the manager. The bus may be null (no
  // events); a null loader means the empty-object loader.
  explicit EntityManager(engine::Scene& scene, EventBus* bus = nullptr, IEntityAssetLoader* loader = nullptr);
  ~EntityManager();
  EntityManager(const EntityManager&) = delete;
  EntityManager& operator=(const EntityManager&) = delete;

  EntityLogicFactory& Factory() { return m_Factory; }
  const EntityLogicFactory& Factory() const { return m_Factory; }
  void SetAssetLoader(IEntityAssetLoader* loader);
  void SetShowSuccessCallback(ShowSuccessCallback callback) { m_OnShowSuccess = std::move(callback); }
  void SetShowFailureCallback(ShowFailureCallback callback) { m_OnShowFailure = std::move(callback); }

  // False, with one error line, for an empty name or one already present.
  bool AddEntityGroup(std::string name, int instanceCapacity = kDefaultInstanceCapacity);
  bool HasEntityGroup(std::string_view name) const;
  EntityGroup* GetEntityGroup(std::string_view name) const;
  std::vector<std::string> GetEntityGroupNames() const;

  bool ShowEntity(int serialId, const std::type_info& logicType, std::string assetPath, std::string_view groupName,
                  int priority, std::any userData = {});
  bool ShowEntity(int serialId, std::string_view logicTypeName, std::string assetPath, std::string_view groupName,
                  int priority, std::any userData = {});
  template <typename T>
  bool ShowEntity(int serialId, std::string assetPath, std::string_view groupName, int priority,
                  std::any userData = {}) {
    return ShowEntity(serialId, typeid(T), std::move(assetPath), groupName, priority, std::move(userData));
  }

  // False, with one error line, when the id is neither shown nor loading.
  bool HideEntity(int serialId, const std::any& userData = {});
  bool HideEntity(const Entity& entity, const std::any& userData = {});
  void HideAllLoadedEntities(const std::any& userData = {});
  void HideAllLoadingEntities();

  Entity* GetEntity(int serialId) const;
  bool HasEntity(int serialId) const { return GetEntity(serialId) != nullptr; }
  bool IsLoadingEntity(int serialId) const;
  // Shown entities in show order.
  std::vector<Entity*> GetAllLoadedEntities() const;
  int GetEntityCount() const { return static_cast<int>(m_Entities.size()); }
  int GetLoadingCount() const { return static_cast<int>(m_Loading.size()); }

  // Moves the child's object under the parent transform (null: the parent's own object), keeping
  // its world pose. A child attached elsewhere is detached first. False, with one error line, for
  // an id that is not shown, the same id twice, or a parent that is already below the child.
  bool AttachEntity(int childId, int parentId, engine::Transform* parentTransform = nullptr,
                    const std::any& userData = {});
  // False, with one error line, for an id that is not shown; true (nothing done) for one that has
  // no parent.
  bool DetachEntity(int childId, const std::any& userData = {});
  void DetachChildEntities(int parentId, const std::any& userData = {});
  Entity* GetParentEntity(int childId) const;
  // In attach order.
  std::vector<Entity*> GetChildEntities(int parentId) const;
  int GetChildEntityCount(int parentId) const;

  // The Entities stage: completes the queued shows, then updates every shown entity.
  void Update(float elapseSeconds, float realElapseSeconds);
  // Hides every entity (isShutdown = true), drops the queued shows and recycles every instance.
  void Shutdown();

 private:
  enum class Status : std::uint8_t { Shown = 0, Hiding = 1 };
  struct Record {
    std::unique_ptr<Entity> entity;
    Status status = Status::Shown;
    int parentId = 0;  // 0: none (serial ids are never 0 in this game, but any id but 0 works)
    bool hasParent = false;
    std::vector<int> children;
    std::uint64_t showOrder = 0;
  };
  struct Request {
    int serialId = 0;
    const EntityLogicFactory::Entry* logic = nullptr;
    std::string assetPath;
    std::string groupName;
    int priority = 0;
    std::uint64_t order = 0;
    std::any userData;
  };

  bool Enqueue(int serialId, const EntityLogicFactory::Entry* logic, std::string assetPath, std::string_view groupName,
               int priority, std::any userData, std::string_view logicName);
  void Complete(Request& request);
  void Fail(const Request& request, const std::string& error);
  std::unique_ptr<Entity> TakeHiddenInstance(EntityGroup& group, const std::string& assetPath,
                                             std::type_index requested);
  std::unique_ptr<Entity> MakeInstance(EntityGroup& group, const Request& request, std::string& error);
  void HideRecord(int serialId, const std::any& userData, bool isShutdown);
  void Recycle(std::unique_ptr<Entity> entity);
  Record* FindRecord(int serialId) const;
  bool IsBelow(int candidateId, int ancestorId) const;

  engine::Scene& m_Scene;
  EventBus* m_Bus;
  IEntityAssetLoader* m_Loader;
  EmptyEntityAssetLoader m_EmptyLoader;
  EntityLogicFactory m_Factory;
  std::map<std::string, std::unique_ptr<EntityGroup>, std::less<>> m_Groups;
  std::unordered_map<int, std::unique_ptr<Record>> m_Entities;
  std::vector<Request> m_Loading;
  // The update's order of entities, kept from frame to frame.
  std::vector<std::pair<std::uint64_t, int>> m_UpdateOrder;
  std::vector<int> m_UpdateIds;
  bool m_Updating = false;
  std::uint64_t m_NextOrder = 1;
  bool m_IsShutdown = false;
  ShowSuccessCallback m_OnShowSuccess;
  ShowFailureCallback m_OnShowFailure;
};

}  // namespace sniper::framework
