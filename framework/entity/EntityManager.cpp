/*
 * Turns queued show requests into live entities and hidden ones back into reusable instances. A
 * request waits in m_Loading until Update hands it to Complete, which files a Record in
 * m_Entities; HideRecord later takes the instance out and passes it to its group's hidden list or
 * to Recycle. Logic hooks, callbacks and the update itself may call back into the manager, so the
 * code works with ids and copied lists and looks records up again after a hook. Requests and shows
 * draw their numbers from one counter, m_NextOrder. Groups and logic classes must be registered
 * before a show names them.
 */
#include "framework/entity/EntityManager.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/entity/EntityEvents.h"
#include "framework/event/EventBus.h"

namespace sniper::framework {

// m_EmptyLoader is constructed after m_Loader, so nothing but its address may be used here.
EntityManager::EntityManager(engine::Scene& scene, EventBus* bus, IEntityAssetLoader* loader)
    : m_Scene(scene), m_Bus(bus), m_Loader(loader != nullptr ? loader : &m_EmptyLoader) {}

// Runs the hide and recycle hooks while all members still exist. Recycling also destroys scene
// objects, which is why the scene has to be alive at this point.
EntityManager::~EntityManager() { Shutdown(); }

void EntityManager::SetAssetLoader(IEntityAssetLoader* loader) {
  m_Loader = loader != nullptr ? loader : &m_EmptyLoader;
}

bool EntityManager::AddEntityGroup(std::string name, int instanceCapacity) {
  if (name.empty()) {
    engine::log::Error("EntityManager: an entity group needs a name");
    return false;
  }
  if (m_Groups.contains(name)) {
    engine::log::Error("EntityManager: entity group '{}' already exists", name);
    return false;
  }
  engine::GameObject& root = m_Scene.CreateObject("Entity Group - " + name);
  // A negative capacity becomes 0, which HideRecord takes to mean that no hidden instance is kept.
  // The group holds a handle to its root, not a pointer, so users must check what Get returns.
  m_Groups.emplace(name, std::make_unique<EntityGroup>(name, std::max(0, instanceCapacity), root.GetHandle()));
  return true;
}

bool EntityManager::HasEntityGroup(std::string_view name) const { return m_Groups.find(name) != m_Groups.end(); }

EntityGroup* EntityManager::GetEntityGroup(std::string_view name) const {
  const auto it = m_Groups.find(name);
  return it == m_Groups.end() ? nullptr : it->second.get();
}

std::vector<std::string> EntityManager::GetEntityGroupNames() const {
  std::vector<std::string> names;
  for (const auto& [name, group] : m_Groups) {
    names.push_back(name);
  }
  return names;
}

bool EntityManager::ShowEntity(int serialId, const std::type_info& logicType, std::string assetPath,
                               std::string_view groupName, int priority, std::any userData) {
  const EntityLogicFactory::Entry* logic = m_Factory.Find(std::type_index(logicType));
  // A failed lookup is passed on as null, and Enqueue reports it; the last argument serves only
  // that message.
  return Enqueue(serialId, logic, std::move(assetPath), groupName, priority, std::move(userData), logicType.name());
}

bool EntityManager::ShowEntity(int serialId, std::string_view logicTypeName, std::string assetPath,
                               std::string_view groupName, int priority, std::any userData) {
  const EntityLogicFactory::Entry* logic = m_Factory.Find(logicTypeName);
  return Enqueue(serialId, logic, std::move(assetPath), groupName, priority, std::move(userData), logicTypeName);
}

bool EntityManager::Enqueue(int serialId, const EntityLogicFactory::Entry* logic, std::string assetPath,
                            std::string_view groupName, int priority, std::any userData, std::string_view logicName) {
  if (m_IsShutdown) {
    engine::log::Error("EntityManager: ShowEntity {} after shut-down", serialId);
    return false;
  }
  if (logic == nullptr) {
    engine::log::Error("EntityManager: ShowEntity {}: logic type '{}' is not registered", serialId, logicName);
    return false;
  }
  if (!HasEntityGroup(groupName)) {
    engine::log::Error("EntityManager: ShowEntity {}: entity group '{}' does not exist", serialId, groupName);
    return false;
  }
  if (assetPath.empty()) {
    engine::log::Error("EntityManager: ShowEntity {}: empty asset path", serialId);
    return false;
  }
  // An entity that is still being hidden keeps its record until OnHide has returned, so its id
  // counts as in use there and a show under the same id from that hook is refused.
  if (HasEntity(serialId) || IsLoadingEntity(serialId)) {
    engine::log::Error("EntityManager: ShowEntity {}: the id is already in use", serialId);
    return false;
  }
  Request request;
  request.serialId = serialId;
  // The entry is kept by pointer until the request completes. Later registrations do not move it,
  // because an unordered_map keeps its elements in place when it grows.
  request.logic = logic;
  request.assetPath = std::move(assetPath);
  request.groupName = std::string(groupName);
  request.priority = priority;
  request.order = m_NextOrder++;
  request.userData = std::move(userData);
  m_Loading.push_back(std::move(request));
  return true;
}

bool EntityManager::IsLoadingEntity(int serialId) const {
  return std::any_of(m_Loading.begin(), m_Loading.end(),
                     [serialId](const Request& r) { return r.serialId == serialId; });
}

void EntityManager::Update(float elapseSeconds, float realElapseSeconds) {
  // Shows requested while this batch completes (from OnInit or OnShow) wait for the next update.
  const std::uint64_t batchEnd = m_NextOrder;
  while (true) {
    auto best = m_Loading.end();
    // The list is scanned afresh for every completion, since a hook may have added or cancelled
    // requests. With orders 5, 6, 7 and priorities 0, 10, 10, they complete as 6, 7, 5. If
    // batchEnd was 8, the first show takes 8 as its show order and a request made in its OnShow
    // gets 9, so it is skipped here.
    for (auto it = m_Loading.begin(); it != m_Loading.end(); ++it) {
      if (it->order >= batchEnd) {
        continue;
      }
      if (best == m_Loading.end() || it->priority > best->priority ||
          (it->priority == best->priority && it->order < best->order)) {
        best = it;
      }
    }
    if (best == m_Loading.end()) {
      break;
    }
    // The request leaves the queue before Complete runs. Hooks may change m_Loading, which would
    // invalidate the iterator, and a HideEntity call from OnShow must find the record, not a
    // queued request.
    Request request = std::move(*best);
    m_Loading.erase(best);
    Complete(request);
  }

  // By show order; the buffers are reused unless an entity's update runs an update itself.
  std::vector<std::pair<std::uint64_t, int>> nestedOrder;
  std::vector<int> nestedIds;
  std::vector<std::pair<std::uint64_t, int>>& ordered = m_Updating ? nestedOrder : m_UpdateOrder;
  std::vector<int>& ids = m_Updating ? nestedIds : m_UpdateIds;
  ordered.clear();
  for (const auto& [id, record] : m_Entities) {
    // The map has no useful order of its own. Show orders are unique, so sorting the pairs never
    // has to fall back on the id.
    ordered.emplace_back(record->showOrder, id);
  }
  std::sort(ordered.begin(), ordered.end());
  ids.clear();
  for (const auto& entry : ordered) {
    ids.push_back(entry.second);
  }
  const bool outer = !m_Updating;
  m_Updating = true;
  for (int id : ids) {
    // The ids were collected before the loop because OnUpdate may show or hide entities. One that
    // was hidden by an earlier entity in this pass is no longer found and is skipped.
    Record* record = FindRecord(id);
    if (record != nullptr && record->status == Status::Shown) {
      record->entity->GetLogic().OnUpdate(elapseSeconds, realElapseSeconds);
    }
  }
  // Only the outermost update clears the flag; a nested one must leave it set, as the outer loop
  // is still walking the shared buffers.
  if (outer) {
    m_Updating = false;
  }
}

// Searches from the most recently hidden instance back to the oldest. An instance whose scene
// object is gone is passed over, and its logic may be of a class derived from the requested one.
std::unique_ptr<Entity> EntityManager::TakeHiddenInstance(EntityGroup& group, const std::string& assetPath,
                                                          std::type_index requested) {
  for (auto it = group.m_Hidden.rbegin(); it != group.m_Hidden.rend(); ++it) {
    Entity& candidate = **it;
    if (candidate.m_AssetPath == assetPath && candidate.GetGameObject() != nullptr &&
        m_Factory.IsSameOrDerived(candidate.m_LogicType, requested)) {
      std::unique_ptr<Entity> taken = std::move(*it);
      // A reverse iterator's base is one place after the element it refers to. In a list of three,
      // rbegin stands for index 2 but its base is the end; stepping on once more gives a base at
      // index 2, the element to erase.
      group.m_Hidden.erase(std::next(it).base());
      return taken;
    }
  }
  return nullptr;
}

// Loads the asset under the group's root and picks the logic class to create. The caller passes an
// empty error string, because the checks below take any text in it as failure. The new entity gets
// its id in Complete.
std::unique_ptr<Entity> EntityManager::MakeInstance(EntityGroup& group, const Request& request, std::string& error) {
  engine::GameObject* groupRoot = group.GetRoot().Get();
  EntityAssetLoadResult loaded =
      m_Loader->Load(request.assetPath, m_Scene, groupRoot != nullptr ? &groupRoot->GetTransform() : nullptr);
  if (loaded.root == nullptr) {
    error = "asset '" + request.assetPath + "' did not load" + (loaded.error.empty() ? "" : ": " + loaded.error);
    return nullptr;
  }
  // The requested class is the default, and a logic named by the asset replaces it if it is the
  // same or derived. Asking for a base class can thus yield the asset's more specific one, which
  // is also how an abstract request can succeed.
  const EntityLogicFactory::Entry* entry = request.logic;
  if (!loaded.logicTypeName.empty()) {
    const EntityLogicFactory::Entry* declared = m_Factory.Find(loaded.logicTypeName);
    if (declared == nullptr) {
      error = "asset '" + request.assetPath + "' names logic '" + loaded.logicTypeName + "', which is not registered";
    } else if (!m_Factory.IsSameOrDerived(declared->type, request.logic->type)) {
      error = "asset '" + request.assetPath + "' carries logic '" + loaded.logicTypeName + "', which is no '" +
              request.logic->name + "'";
    } else {
      entry = declared;
    }
  }
  if (error.empty() && !entry->create) {
    error = "logic '" + entry->name + "' is abstract and asset '" + request.assetPath + "' names no logic of its own";
  }
  if (!error.empty()) {
    // The asset has already put its object into the scene, so a refused logic must take that
    // object away again.
    m_Scene.Destroy(*loaded.root);
    return nullptr;
  }
  return std::unique_ptr<Entity>(
      new Entity(request.assetPath, group, entry->create(), entry->type, loaded.root->GetHandle()));
}

void EntityManager::Complete(Request& request) {
  EntityGroup* group = GetEntityGroup(request.groupName);
  if (group == nullptr) {
    Fail(request, "entity group '" + request.groupName + "' does not exist");
    return;
  }
  std::unique_ptr<Entity> entity = TakeHiddenInstance(*group, request.assetPath, request.logic->type);
  if (entity == nullptr) {
    std::string error;
    entity = MakeInstance(*group, request, error);
    if (entity == nullptr) {
      Fail(request, error);
      return;
    }
  }
  // A reused instance still carries the id of its previous show, so it is replaced before any hook
  // can read it.
  entity->m_Id = request.serialId;
  EntityLogic& logic = entity->GetLogic();
  logic.m_Entity = entity.get();
  // HideRecord switched a reused object off; it has to be active again before OnShow.
  if (engine::GameObject* object = entity->GetGameObject()) {
    object->SetActive(true);
  }

  auto record = std::make_unique<Record>();
  record->entity = std::move(entity);
  record->showOrder = m_NextOrder++;
  Entity& shown = *record->entity;
  // The record and the group's id are filed before the hooks run, so OnInit and OnShow can already
  // find, attach or hide this entity by id. Moving the owning pointers does not move the entity,
  // so the references to it and its logic stay valid.
  m_Entities.emplace(request.serialId, std::move(record));
  group->m_ShownIds.push_back(request.serialId);

  // The flag belongs to the instance and not to the show, so a reused instance goes straight to
  // OnShow.
  if (!shown.m_Initialized) {
    shown.m_Initialized = true;
    logic.OnInit(request.userData);
  }
  logic.m_Available = true;
  logic.OnShow(request.userData);

  // OnShow may have hidden the entity again; then nobody is told of a show that is already over.
  if (GetEntity(request.serialId) != &shown) {
    return;
  }
  if (m_OnShowSuccess) {
    m_OnShowSuccess(shown);
  }
  if (m_Bus != nullptr) {
    m_Bus->Fire(this, ShowEntitySuccessEventArgs::Create(*this, request.serialId, request.userData));
  }
}

// The request has left the queue and no record was made, so the id is free again: the callback may
// ask for the same id at once, and that show waits for the next update.
void EntityManager::Fail(const Request& request, const std::string& error) {
  engine::log::Warn("EntityManager: show of entity {} failed: {}", request.serialId, error);
  if (m_OnShowFailure) {
    m_OnShowFailure(request.serialId, error);
  }
  if (m_Bus != nullptr) {
    m_Bus->Fire(this, ShowEntityFailureEventArgs::Create(request.serialId, request.assetPath, request.groupName,
                                                         error, request.userData));
  }
}

// The pointer survives changes to other records, since each one is allocated separately, but it
// dies when this id finishes hiding. Entities in the middle of hiding are found too, so callers
// that need a shown one check the status.
EntityManager::Record* EntityManager::FindRecord(int serialId) const {
  const auto it = m_Entities.find(serialId);
  return it == m_Entities.end() ? nullptr : it->second.get();
}

Entity* EntityManager::GetEntity(int serialId) const {
  Record* record = FindRecord(serialId);
  return record != nullptr ? record->entity.get() : nullptr;
}

std::vector<Entity*> EntityManager::GetAllLoadedEntities() const {
  std::vector<std::pair<std::uint64_t, Entity*>> ordered;
  for (const auto& [id, record] : m_Entities) {
    ordered.emplace_back(record->showOrder, record->entity.get());
  }
  // Compares show orders alone, so the entity pointers never influence the result.
  std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<Entity*> result;
  for (const auto& entry : ordered) {
    result.push_back(entry.second);
  }
  return result;
}

bool EntityManager::HideEntity(int serialId, const std::any& userData) {
  const auto loading = std::find_if(m_Loading.begin(), m_Loading.end(),
                                    [serialId](const Request& r) { return r.serialId == serialId; });
  if (loading != m_Loading.end()) {
    // No instance exists yet for a queued request, so cancelling it runs no hook.
    m_Loading.erase(loading);
    return true;
  }
  if (FindRecord(serialId) == nullptr) {
    engine::log::Error("EntityManager: HideEntity: no entity {} is shown or loading", serialId);
    return false;
  }
  HideRecord(serialId, userData, m_IsShutdown);
  return true;
}

bool EntityManager::HideEntity(const Entity& entity, const std::any& userData) {
  return HideEntity(entity.GetId(), userData);
}

void EntityManager::HideAllLoadedEntities(const std::any& userData) {
  // Hiding one entity can remove others, so the ids are copied first. If 2 is a child of 1, hiding
  // 1 hides 2 as well, and the lookup below then skips 2.
  std::vector<int> ids;
  for (Entity* entity : GetAllLoadedEntities()) {
    ids.push_back(entity->GetId());
  }
  for (int id : ids) {
    if (FindRecord(id) != nullptr) {
      HideRecord(id, userData, m_IsShutdown);
    }
  }
}

void EntityManager::HideAllLoadingEntities() { m_Loading.clear(); }

// Hides one entity together with its children, depth first. For parent 1 with child 2, both are
// marked as hiding, 2 is detached, gets OnHide and is put away, and only then does 1 get OnHide.
void EntityManager::HideRecord(int serialId, const std::any& userData, bool isShutdown) {
  Record* record = FindRecord(serialId);
  if (record == nullptr || record->status == Status::Hiding) {
    return;
  }
  // Set before any hook runs: a second hide of the same id then returns at once, and AttachEntity
  // refuses the entity as parent or child.
  record->status = Status::Hiding;
  // Each child detaches itself while it is hidden, which erases it from the parent's list, so the
  // loop needs a copy.
  const std::vector<int> children = record->children;
  for (int child : children) {
    HideRecord(child, userData, isShutdown);
  }
  record = FindRecord(serialId);
  if (record == nullptr) {
    return;
  }
  // Detaching comes before OnHide, so the detach hooks run while the logic still counts as
  // available.
  if (record->hasParent) {
    DetachEntity(serialId, userData);
    record = FindRecord(serialId);
    if (record == nullptr) {
      return;
    }
  }
  Entity& entity = *record->entity;
  EntityLogic& logic = entity.GetLogic();
  logic.m_Available = false;
  logic.OnHide(isShutdown, userData);

  record = FindRecord(serialId);
  if (record == nullptr) {
    return;
  }
  // From here on the id is free, so an OnRecycle hook run further down finds no trace of it among
  // the shown entities.
  std::unique_ptr<Entity> hidden = std::move(record->entity);
  m_Entities.erase(serialId);
  EntityGroup& group = hidden->GetEntityGroup();
  std::erase(group.m_ShownIds, serialId);
  if (engine::GameObject* object = hidden->GetGameObject()) {
    object->SetActive(false);
    engine::GameObject* groupRoot = group.GetRoot().Get();
    // The object returns to the group's root, away from any transform it was attached to. Unlike
    // in DetachEntity, its world pose is not kept.
    object->GetTransform().SetParent(groupRoot != nullptr ? &groupRoot->GetTransform() : nullptr, false);
  }
  // Copied now because the instance may be destroyed before the event below is made.
  const std::string assetPath = hidden->GetEntityAssetName();
  if (isShutdown || group.m_InstanceCapacity == 0) {
    Recycle(std::move(hidden));
  } else {
    group.m_Hidden.push_back(std::move(hidden));
    // With capacity 2 and A, B already hidden, adding C makes three, so A at the front is
    // recycled. It is taken off the list before its hook runs.
    while (static_cast<int>(group.m_Hidden.size()) > group.m_InstanceCapacity) {
      std::unique_ptr<Entity> oldest = std::move(group.m_Hidden.front());
      group.m_Hidden.pop_front();
      Recycle(std::move(oldest));
    }
  }
  if (m_Bus != nullptr && !m_IsShutdown) {
    m_Bus->Fire(this, HideEntityCompleteEventArgs::Create(serialId, assetPath, group.GetName()));
  }
}

void EntityManager::Recycle(std::unique_ptr<Entity> entity) {
  // The hook comes first so that the logic can still reach its scene object. The entity itself is
  // freed when this function's parameter goes out of scope.
  entity->GetLogic().OnRecycle();
  if (engine::GameObject* object = entity->GetGameObject()) {
    m_Scene.Destroy(*object);
  }
}

// Climbs the parent links from the candidate. With 3 under 2 under 1, IsBelow(3, 1) meets parent
// 2, then parent 1, and returns true. An entity is not below itself, so AttachEntity tests equal
// ids separately. The guard limits the climb to the number of records.
bool EntityManager::IsBelow(int candidateId, int ancestorId) const {
  const Record* record = FindRecord(candidateId);
  for (std::size_t guard = 0; record != nullptr && record->hasParent && guard <= m_Entities.size(); ++guard) {
    if (record->parentId == ancestorId) {
      return true;
    }
    record = FindRecord(record->parentId);
  }
  return false;
}

bool EntityManager::AttachEntity(int childId, int parentId, engine::Transform* parentTransform,
                                 const std::any& userData) {
  Record* child = FindRecord(childId);
  Record* parent = FindRecord(parentId);
  if (child == nullptr || child->status != Status::Shown) {
    engine::log::Error("EntityManager: AttachEntity: child entity {} is not shown", childId);
    return false;
  }
  if (parent == nullptr || parent->status != Status::Shown) {
    engine::log::Error("EntityManager: AttachEntity: parent entity {} is not shown", parentId);
    return false;
  }
  if (childId == parentId) {
    engine::log::Error("EntityManager: AttachEntity: entity {} cannot be its own parent", childId);
    return false;
  }
  // Attaching 1 under its own grandchild 3 would close a loop of parents, so it is refused before
  // anything changes.
  if (IsBelow(parentId, childId)) {
    engine::log::Error("EntityManager: AttachEntity: entity {} is below entity {} already", parentId, childId);
    return false;
  }
  // This also happens when the new parent is the current one: the detach hooks run and the child
  // moves to the end of the parent's list.
  if (child->hasParent) {
    DetachEntity(childId, userData);
  }
  // The detach hooks may have hidden either entity, which would leave the earlier pointers
  // dangling.
  child = FindRecord(childId);
  parent = FindRecord(parentId);
  if (child == nullptr || parent == nullptr) {
    return false;
  }
  engine::Transform* target = parentTransform;
  if (target == nullptr) {
    engine::GameObject* parentObject = parent->entity->GetGameObject();
    if (parentObject == nullptr) {
      engine::log::Error("EntityManager: AttachEntity: parent entity {} has no scene object", parentId);
      return false;
    }
    target = &parentObject->GetTransform();
  }
  if (engine::GameObject* childObject = child->entity->GetGameObject()) {
    childObject->GetTransform().SetParent(target, true);
  }
  // Both sides of the link are set before the hooks, so these already see the new parent and
  // child. The child is told first, then the parent.
  child->hasParent = true;
  child->parentId = parentId;
  parent->children.push_back(childId);
  EntityLogic& childLogic = child->entity->GetLogic();
  EntityLogic& parentLogic = parent->entity->GetLogic();
  childLogic.OnAttachTo(parentLogic, *target, userData);
  parentLogic.OnAttached(childLogic, *target, userData);
  return true;
}

bool EntityManager::DetachEntity(int childId, const std::any& userData) {
  Record* child = FindRecord(childId);
  if (child == nullptr) {
    engine::log::Error("EntityManager: DetachEntity: entity {} is not shown", childId);
    return false;
  }
  if (!child->hasParent) {
    return true;
  }
  const int parentId = child->parentId;
  // The link is cleared on both sides before any hook runs, so a nested detach of the same child
  // finds no parent and simply returns true.
  child->hasParent = false;
  child->parentId = 0;
  Record* parent = FindRecord(parentId);
  if (parent != nullptr) {
    std::erase(parent->children, childId);
  }
  Entity& entity = *child->entity;
  if (engine::GameObject* object = entity.GetGameObject()) {
    engine::GameObject* groupRoot = entity.GetEntityGroup().GetRoot().Get();
    object->GetTransform().SetParent(groupRoot != nullptr ? &groupRoot->GetTransform() : nullptr, true);
  }
  // Without a parent record there is no logic to hand to the hooks, so neither is called; the
  // child has still been moved back under its group.
  if (parent != nullptr) {
    EntityLogic& childLogic = entity.GetLogic();
    EntityLogic& parentLogic = parent->entity->GetLogic();
    childLogic.OnDetachFrom(parentLogic, userData);
    parentLogic.OnDetached(childLogic, userData);
  }
  return true;
}

void EntityManager::DetachChildEntities(int parentId, const std::any& userData) {
  Record* parent = FindRecord(parentId);
  if (parent == nullptr) {
    engine::log::Error("EntityManager: DetachChildEntities: entity {} is not shown", parentId);
    return;
  }
  // DetachEntity erases from this very list, so the loop walks a copy.
  const std::vector<int> children = parent->children;
  for (int child : children) {
    DetachEntity(child, userData);
  }
}

Entity* EntityManager::GetParentEntity(int childId) const {
  const Record* child = FindRecord(childId);
  // hasParent decides here and not parentId, since 0 could itself be a valid id.
  return child != nullptr && child->hasParent ? GetEntity(child->parentId) : nullptr;
}

std::vector<Entity*> EntityManager::GetChildEntities(int parentId) const {
  std::vector<Entity*> result;
  if (const Record* parent = FindRecord(parentId)) {
    for (int child : parent->children) {
      if (Entity* entity = GetEntity(child)) {
        result.push_back(entity);
      }
    }
  }
  return result;
}

int EntityManager::GetChildEntityCount(int parentId) const {
  const Record* parent = FindRecord(parentId);
  return parent != nullptr ? static_cast<int>(parent->children.size()) : 0;
}

void EntityManager::Shutdown() {
  if (m_IsShutdown) {
    return;
  }
  // Set before any hook runs: ShowEntity then refuses new requests, HideRecord fires no more
  // events, and a repeated call returns above.
  m_IsShutdown = true;
  m_Loading.clear();
  std::vector<int> roots;
  for (Entity* entity : GetAllLoadedEntities()) {
    // Only entities without a parent are collected, because HideRecord reaches the children
    // through them and keeps the order of children before parents.
    if (GetParentEntity(entity->GetId()) == nullptr) {
      roots.push_back(entity->GetId());
    }
  }
  for (int id : roots) {
    HideRecord(id, {}, true);
  }
  // Anything left (attached under a parent that a hook detached meanwhile) goes too.
  std::vector<int> rest;
  for (Entity* entity : GetAllLoadedEntities()) {
    rest.push_back(entity->GetId());
  }
  for (int id : rest) {
    HideRecord(id, {}, true);
  }
  for (auto& [name, group] : m_Groups) {
    // The entities hidden above with the shutdown flag were recycled directly, so this drains
    // instances put aside earlier for reuse, oldest first.
    while (!group->m_Hidden.empty()) {
      std::unique_ptr<Entity> oldest = std::move(group->m_Hidden.front());
      group->m_Hidden.pop_front();
      Recycle(std::move(oldest));
    }
  }
}

}  // namespace sniper::framework
