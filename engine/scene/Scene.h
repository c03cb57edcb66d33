#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/RenderSettings.h"
#include "engine/scene/GameObject.h"

namespace sniper::engine {

class FrameScheduler;
class PhysicsWorld;
struct FrameContext;

// Owns the scene objects of one loaded scene, its physics world and its render settings.
//
// Destruction: Destroy() takes the object (and its subtree) out of play at once: its components
// get OnDisable and OnDestroy, its colliders leave the physics world, it leaves its parent, and
// every handle to it reads null from then on. The memory is freed at the end of the next
// LateFrameStep (or CollectDestroyed), so raw pointers held during the current frame stay safe.
class Scene {
 public:
  explicit Scene(std::string name = "Scene");
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& GetName() const { return m_Name; }

  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  // Copies original and its subtree (objects, local transforms, components) under parent, keeping
  // the original's local values. The copy's root is named after the original with "(Clone)".
  // References between the copied objects are remapped to the copies (Component::RemapReferences).
  GameObject& Instantiate(const GameObject& original, Transform* parent = nullptr);
  void Destroy(GameObject& object);
  void DestroyComponent(Component& component);
  void CollectDestroyed();

  // The first object (roots first, depth first) with this name; a path "A/B/C" walks from a root.
  // Inactive objects are skipped unless includeInactive.
  GameObject* Find(std::string_view nameOrPath, bool includeInactive = false) const;
  std::vector<GameObject*> FindAll(std::string_view name, bool includeInactive = false) const;
  GameObject* FindWithTag(std::string_view tag) const;
  std::vector<GameObject*> FindAllWithTag(std::string_view tag) const;

  std::size_t GetRootCount() const { return m_Roots.size(); }
  Transform& GetRoot(std::size_t index) const { return *m_Roots[index]; }
  // Every live object, roots first then depth first in child order.
  void ForEachObject(const std::function<void(GameObject&)>& visit, bool includeInactive = true) const;
  std::size_t GetObjectCount() const;

  // Every component of type T (or derived from it), in depth-first tree order (roots first,
  // children in order), on objects active in the hierarchy unless includeInactive. The scene
  // keeps a list per type asked for, up to date as components come and go: a lookup is a read.
  template <typename T>
  std::vector<T*> FindComponents(bool includeInactive = false) const;
  // The same into out (cleared first), which keeps its capacity: no allocation once grown.
  template <typename T>
  void CollectComponents(std::vector<T*>& out, bool includeInactive = false) const;
  // Calls visit(T&) on each of them, reading the list in place: for lookups that add and destroy
  // no components (one added during the walk is visited too).
  template <typename T, typename Visit>
  void ForEachComponent(const Visit& visit, bool includeInactive = false) const;

  PhysicsWorld& GetPhysics() { return *m_Physics; }
  RenderSettings& GetRenderSettings() { return m_RenderSettings; }
  const RenderSettings& GetRenderSettings() const { return m_RenderSettings; }

  // Component frame steps; the frame order puts FrameStep in the Entities stage after the entity
  // manager, the physics steps in Physics and LateFrameStep in LateUpdate. Attach registers all
  // three with the scheduler (physics at the clock's fixed step); Detach removes them.
  void FrameStep(const FrameContext& frame);
  void LateFrameStep(const FrameContext& frame);
  void Attach(FrameScheduler& scheduler);
  void Detach(FrameScheduler& scheduler);

  // For scene loaders: between these calls added components run no hooks, so their serialized
  // fields can be set first. EndDeferredAwake then calls OnAwake on each in the order added and
  // enables the live ones; with run = false (a refused file) the hooks are skipped.
  void BeginDeferredAwake();
  void EndDeferredAwake(bool run = true);

 private:
  friend class Transform;
  friend class GameObject;
  struct TypedComponent {
    Component* component = nullptr;
    void* typed = nullptr;  // the component as the list's type
  };
  using CastFn = void* (*)(Component&);
  struct TypeList {
    const void* key = nullptr;
    CastFn cast = nullptr;
    std::vector<TypedComponent> items;
    // The order stamp the items were last in tree order at; anything else means sort first.
    std::uint64_t sortedAt = 0;
  };
  template <typename T>
  static const void* TypeKey() {
    static const char key = 0;
    return &key;
  }
  template <typename T>
  static void* CastTo(Component& component) {
    return dynamic_cast<T*>(&component);
  }
  const std::vector<TypedComponent>& ListOf(const void* key, CastFn cast) const;
  void AddToLists(Component& component);
  void AddToStepped(GameObject& object);
  void RefreshTreeIndex() const;
  // From Transform: an object was attached somewhere in the tree.
  void NoteAttached(GameObject& object, bool asLastLeaf);
  template <typename Visit>
  void WalkSteppedObjects(const Visit& visit);
  void DestroyRecursive(GameObject& object);
  void ForEachInTree(Transform& root, const std::function<void(GameObject&)>& visit, bool includeInactive) const;
  GameObject& CloneTree(const GameObject& original, Transform* parent, std::vector<std::pair<const GameObject*, GameObject*>>& pairs);

  std::string m_Name;
  std::unique_ptr<PhysicsWorld> m_Physics;
  RenderSettings m_RenderSettings;
  std::vector<std::unique_ptr<GameObject>> m_Objects;
  std::vector<Transform*> m_Roots;
  bool m_HasDestroyedComponents = false;
  bool m_HasDestroyedObjects = false;
  int m_DeferAwake = 0;
  std::vector<ComponentHandle<Component>> m_PendingAwake;
  std::vector<int> m_SchedulerTokens;
  mutable std::vector<std::unique_ptr<TypeList>> m_TypeLists;
  // Bumped whenever the tree's depth-first order changes (removals keep it).
  std::uint64_t m_OrderStamp = 1;
  mutable std::uint64_t m_TreeIndexStamp = 0;
  mutable std::int64_t m_NextTreeIndex = 0;
  mutable std::vector<Transform*> m_TreeWalkStack;
  bool m_ListsHoldDestroyed = false;
  // Objects with a component that takes frame steps, by instance id (creation order).
  std::vector<GameObject*> m_SteppedObjects;
  std::uint64_t m_SteppedVersion = 0;
};

template <typename T>
void Scene::CollectComponents(std::vector<T*>& out, bool includeInactive) const {
  out.clear();
  for (const TypedComponent& entry : ListOf(TypeKey<T>(), &CastTo<T>)) {
    const Component& component = *entry.component;
    if (!component.IsDestroyed() && (includeInactive || component.GetGameObject().IsActiveInHierarchy())) {
      out.push_back(static_cast<T*>(entry.typed));
    }
  }
}

template <typename T, typename Visit>
void Scene::ForEachComponent(const Visit& visit, bool includeInactive) const {
  const std::vector<TypedComponent>& items = ListOf(TypeKey<T>(), &CastTo<T>);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const TypedComponent entry = items[i];
    if (!entry.component->IsDestroyed() && (includeInactive || entry.component->GetGameObject().IsActiveInHierarchy())) {
      visit(*static_cast<T*>(entry.typed));
    }
  }
}

template <typename T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
  std::vector<T*> result;
  CollectComponents(result, includeInactive);
  return result;
}

}  // namespace sniper::engine
