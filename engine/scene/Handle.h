#pragma once

#include <cstdint>

namespace sniper::engine {

class GameObject;
class Component;

namespace detail {
// The process-wide slot tables behind the checked handles (main thread only). A slot's generation
// moves on when its object or component is destroyed, so every old handle then reads as null.
struct SlotRef {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0: never valid
};
SlotRef RegisterObject(GameObject* object);
void ReleaseObject(SlotRef ref);
GameObject* ResolveObject(SlotRef ref);
SlotRef RegisterComponent(Component* component);
void ReleaseComponent(SlotRef ref);
Component* ResolveComponent(SlotRef ref);
// The slot of a live component; an empty slot for null or a destroyed one.
SlotRef SlotOf(const Component* component);
}  // namespace detail

// A reference to a scene object that survives its destruction: Get() is null once the object has
// been destroyed. Keep these, not raw pointers, across frames.
class ObjectHandle {
 public:
  ObjectHandle() = default;
  explicit ObjectHandle(const GameObject* object);

  GameObject* Get() const { return detail::ResolveObject(m_Ref); }
  GameObject* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  // True when the handle once referred to an object (alive or destroyed).
  bool WasSet() const { return m_Ref.generation != 0; }

  friend bool operator==(const ObjectHandle& a, const ObjectHandle& b) {
    return a.m_Ref.index == b.m_Ref.index && a.m_Ref.generation == b.m_Ref.generation;
  }

 private:
  detail::SlotRef m_Ref;
};

// The same for a component; T is the component's type (or a base of it).
template <typename T>
class ComponentHandle {
 public:
  ComponentHandle() = default;
  ComponentHandle(const T* component);  // NOLINT(google-explicit-constructor): a handle stands for the pointer

  T* Get() const { return static_cast<T*>(detail::ResolveComponent(m_Ref)); }
  T* operator->() const { return Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool IsAlive() const { return Get() != nullptr; }
  bool WasSet() const { return m_Ref.generation != 0; }

  friend bool operator==(const ComponentHandle& a, const ComponentHandle& b) {
    return a.m_Ref.index == b.m_Ref.index && a.m_Ref.generation == b.m_Ref.generation;
  }

 private:
  detail::SlotRef m_Ref;
};

template <typename T>
ComponentHandle<T>::ComponentHandle(const T* component) : m_Ref(detail::SlotOf(component)) {}

}  // namespace sniper::engine
