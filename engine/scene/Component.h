#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/scene/Handle.h"

namespace sniper::engine {

class GameObject;
class Transform;
class Scene;
class Collider;
class Camera;
struct Collision;
struct FrameContext;

// Maps originals to their copies while a subtree is cloned (Scene::Instantiate). References that
// point outside the cloned subtree map to themselves.
class CloneMap {
 public:
  virtual ~CloneMap() = default;
  virtual ObjectHandle Map(ObjectHandle original) const = 0;
  virtual Component* Map(const Component* original) const = 0;
};

// Base of everything attached to a scene object. Components are created by
// GameObject::AddComponent<T>(...), owned by their object and destroyed with it or by
// Scene::DestroyComponent. Refer to them across frames through ComponentHandle<T>.
//
// Hooks, all on the main thread:
//   OnAwake          right after the component is added (also on an inactive object)
//   OnEnable/OnDisable when it starts/stops taking part: enabled and its object active in the
//                    hierarchy; OnEnable follows OnAwake when both hold at once
//   OnStart          once, before its first frame step
//   OnFrameStep      each frame, Scene::FrameStep (after the entities' updates)
//   OnLateFrameStep  each frame, Scene::LateFrameStep (after animation)
//   OnTrigger*/OnCollision*  physics contacts of a collider on the same object (see PhysicsWorld)
//   OnCameraPreRender/PostRender  around the drawing of a camera on the same object
//   OnDestroy        when the component or its object is destroyed
// A component added to a copy by Scene::Instantiate is copy-constructed from the original (types
// that cannot be copied are left out with one error), then RemapReferences is called.
class Component {
 public:
  Component() = default;
  Component(const Component& other) : m_Enabled(other.m_Enabled) {}
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  GameObject& GetGameObject() const { return *m_GameObject; }
  Transform& GetTransform() const;
  Scene& GetScene() const;

  // Whether this component is switched on (true for a new one). A component takes part only when
  // it is enabled and its object is active in the hierarchy.
  bool IsEnabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const { return m_Live; }
  bool IsDestroyed() const { return m_Destroyed; }

  // Convenience forwarding to the owning object.
  template <typename T>
  T* GetComponent() const;

  virtual void OnAwake() {}
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnStart() {}
  virtual void OnFrameStep(const FrameContext& /*frame*/) {}
  virtual void OnLateFrameStep(const FrameContext& /*frame*/) {}
  virtual void OnDestroy() {}
  virtual void OnTriggerEnter(Collider& /*other*/) {}
  virtual void OnTriggerExit(Collider& /*other*/) {}
  virtual void OnCollisionEnter(const Collision& /*collision*/) {}
  virtual void OnCollisionExit(const Collision& /*collision*/) {}
  virtual void OnCameraPreRender(Camera& /*camera*/) {}
  virtual void OnCameraPostRender(Camera& /*camera*/) {}
  virtual void RemapReferences(const CloneMap& /*map*/) {}

 private:
  friend class GameObject;
  friend class Scene;
  friend detail::SlotRef detail::SlotOf(const Component* component);
  template <typename T>
  friend class ComponentHandle;
  // Brings m_Live in line with enabled and active-in-hierarchy, calling OnEnable/OnDisable.
  void RefreshLive();

  GameObject* m_GameObject = nullptr;
  detail::SlotRef m_Slot;
  std::function<std::unique_ptr<Component>(const Component&)> m_Cloner;
  // Whether its type overrides OnStart, OnFrameStep or OnLateFrameStep: only objects with such a
  // component are walked by the scene's frame steps.
  bool m_TakesFrameSteps = false;
  bool m_Enabled = true;
  bool m_Live = false;
  bool m_Started = false;
  bool m_Awake = false;
  bool m_Destroyed = false;
};

}  // namespace sniper::engine
