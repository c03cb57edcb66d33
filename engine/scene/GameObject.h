#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/base/Assert.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Transform.h"

namespace sniper::engine {

class Scene;

namespace detail {
// Whether T (or a base between it and Component) overrides one of the frame-step hooks.
template <typename T>
constexpr bool TakesFrameSteps() {
  return !std::is_same_v<decltype(&T::OnStart), void (Component::*)()> ||
         !std::is_same_v<decltype(&T::OnFrameStep), void (Component::*)(const FrameContext&)> ||
         !std::is_same_v<decltype(&T::OnLateFrameStep), void (Component::*)(const FrameContext&)>;
}
}  // namespace detail

// A scene object: a name, an active flag, a layer (0..31), a tag, a unique instance id, a
// Transform (which holds the parent and the ordered children) and its components.
// Objects are created and destroyed by their Scene; hold an ObjectHandle across frames.
class GameObject {
 public:
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;
  ~GameObject();

  const std::string& GetName() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }

  // Positive, unique in the process, never reused.
  std::int32_t GetInstanceId() const { return m_InstanceId; }
  ObjectHandle GetHandle() const { return ObjectHandle(this); }

  bool IsActiveSelf() const { return m_ActiveSelf; }
  // Active itself and every parent active.
  bool IsActiveInHierarchy() const { return m_ActiveInHierarchy; }
  void SetActive(bool active);

  int GetLayer() const { return m_Layer; }
  // 0..31; anything else is refused with one error.
  void SetLayer(int layer);
  // Sets the layer of this object and of every object below it.
  void SetLayerRecursively(int layer);

  const std::string& GetTag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return m_Tag == tag; }

  Transform& GetTransform() { return m_Transform; }
  const Transform& GetTransform() const { return m_Transform; }
  Scene& GetScene() const { return *m_Scene; }
  // The parent object, or null for a root.
  GameObject* GetParent() const;

  bool IsDestroyed() const { return m_Destroyed; }

  // The id the object had in its scene file ("" for objects made at run time).
  const std::string& GetFileId() const { return m_FileId; }
  void SetFileId(std::string id) { m_FileId = std::move(id); }

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args);

  // The first component of type T (or derived from it), live or not; null when none. The answer
  // is remembered per type until a component is added or destroyed here.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // Depth first through this object and its descendants, in child order. Objects inactive in the
  // hierarchy are skipped unless includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object, then its parent, up to the root.
  template <typename T>
  T* GetComponentInParent() const;

  std::size_t GetComponentCount() const { return m_Components.size(); }
  Component& GetComponentAt(std::size_t index) const { return *m_Components[index]; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Component;
  friend class ObjectHandle;
  GameObject(Scene& scene, std::string name);

  Component& Attach(std::unique_ptr<Component> component);
  // Re-derives active-in-hierarchy for this subtree and updates the components' live state.
  void RefreshActiveInHierarchy();

  template <typename T>
  static const void* TypeKey() {
    static const char key = 0;
    return &key;
  }
  struct CachedLookup {
    const void* key = nullptr;
    void* found = nullptr;  // as the type asked for
  };
  void ForgetLookups() const { m_LookupCount = 0; }

  Scene* m_Scene;
  std::string m_Name;
  std::string m_Tag = "Untagged";
  std::string m_FileId;
  std::int32_t m_InstanceId;
  int m_Layer = 0;
  bool m_ActiveSelf = true;
  bool m_ActiveInHierarchy = true;
  bool m_Destroyed = false;
  // In the scene's list of objects its frame steps walk.
  bool m_Stepped = false;
  // Place in the scene's depth-first order, valid while the scene's order stamp says so.
  mutable std::int64_t m_TreeIndex = 0;
  detail::SlotRef m_Slot;
  Transform m_Transform;
  std::vector<std::unique_ptr<Component>> m_Components;
  // Held inline so a first lookup never allocates (the aim looks up parts of whatever it meets,
  // every frame); past the last slot the oldest answer gives way.
  static constexpr std::size_t kCachedLookups = 8;
  mutable std::array<CachedLookup, kCachedLookups> m_Lookups{};
  mutable std::size_t m_LookupCount = 0;
  mutable std::size_t m_NextLookupSlot = 0;
};

inline ObjectHandle::ObjectHandle(const GameObject* object) {
  if (object != nullptr && !object->IsDestroyed()) {
    m_Ref = object->m_Slot;
  }
}

template <typename T, typename... Args>
T& GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from Component");
  SNIPER_ASSERT(!m_Destroyed, "AddComponent on a destroyed object");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  component->m_TakesFrameSteps = detail::TakesFrameSteps<T>();
  if constexpr (std::is_copy_constructible_v<T>) {
    component->m_Cloner = [](const Component& original) -> std::unique_ptr<Component> {
      return std::make_unique<T>(static_cast<const T&>(original));
    };
  }
  return static_cast<T&>(Attach(std::move(component)));
}

template <typename T>
T* GameObject::GetComponent() const {
  const void* key = TypeKey<T>();
  for (std::size_t i = 0; i < m_LookupCount; ++i) {
    if (m_Lookups[i].key == key) {
      return static_cast<T*>(m_Lookups[i].found);
    }
  }
  T* found = nullptr;
  for (const auto& c : m_Components) {
    if (c->IsDestroyed()) {
      continue;
    }
    if (auto* typed = dynamic_cast<T*>(c.get())) {
      found = typed;
      break;
    }
  }
  if (m_LookupCount < kCachedLookups) {
    m_Lookups[m_LookupCount++] = CachedLookup{key, found};
  } else {
    m_Lookups[m_NextLookupSlot] = CachedLookup{key, found};
    m_NextLookupSlot = (m_NextLookupSlot + 1) % kCachedLookups;
  }
  return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> result;
  for (const auto& c : m_Components) {
    if (c->IsDestroyed()) {
      continue;
    }
    if (auto* typed = dynamic_cast<T*>(c.get())) {
      result.push_back(typed);
    }
  }
  return result;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !m_ActiveInHierarchy) {
    return nullptr;
  }
  if (T* own = GetComponent<T>()) {
    return own;
  }
  for (std::size_t i = 0; i < m_Transform.GetChildCount(); ++i) {
    if (T* found = m_Transform.GetChild(i).GetGameObject().GetComponentInChildren<T>(includeInactive)) {
      return found;
    }
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> result;
  if (!includeInactive && !m_ActiveInHierarchy) {
    return result;
  }
  for (T* own : GetComponents<T>()) {
    result.push_back(own);
  }
  for (std::size_t i = 0; i < m_Transform.GetChildCount(); ++i) {
    for (T* found : m_Transform.GetChild(i).GetGameObject().GetComponentsInChildren<T>(includeInactive)) {
      result.push_back(found);
    }
  }
  return result;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* object = this; object != nullptr; object = object->GetParent()) {
    if (T* found = object->GetComponent<T>()) {
      return found;
    }
  }
  return nullptr;
}

template <typename T>
T* Component::GetComponent() const {
  return m_GameObject->GetComponent<T>();
}

}  // namespace sniper::engine
