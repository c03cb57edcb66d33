#pragma once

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

  template <typename T>
  std::vector<T*> FindComponents(bool includeInactive = false) const;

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
  void DestroyRecursive(GameObject& object);
  void ForEachInTree(Transform& root, const std::function<void(GameObject&)>& visit, bool includeInactive) const;
  GameObject& CloneTree(const GameObject& original, Transform* parent, std::vector<std::pair<const GameObject*, GameObject*>>& pairs);

  std::string m_Name;
  std::unique_ptr<PhysicsWorld> m_Physics;
  RenderSettings m_RenderSettings;
  std::vector<std::unique_ptr<GameObject>> m_Objects;
  std::vector<Transform*> m_Roots;
  bool m_HasDestroyedComponents = false;
  int m_DeferAwake = 0;
  std::vector<ComponentHandle<Component>> m_PendingAwake;
  std::vector<int> m_SchedulerTokens;
};

template <typename T>
std::vector<T*> Scene::FindComponents(bool includeInactive) const {
  std::vector<T*> result;
  ForEachObject(
      [&](GameObject& object) {
        for (T* c : object.GetComponents<T>()) {
          result.push_back(c);
        }
      },
      includeInactive);
  return result;
}

}  // namespace sniper::engine
