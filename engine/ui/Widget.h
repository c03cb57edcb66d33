#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/loop/FrameScheduler.h"
#include "engine/ui/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/WidgetHandle.h"

namespace sniper::engine::ui {

class WidgetTree;

// A node of the UI tree: a name, an active flag, a rectangle, ordered children and components.
// Widgets are created, cloned and destroyed through their WidgetTree; refer to them across
// frames by WidgetHandle.
class Widget {
 public:
  // A routine steps once per frame until it returns false; it runs its first step at once.
  using RoutineStep = std::function<bool(const FrameContext& frame)>;

  Widget(const Widget&) = delete;
  Widget& operator=(const Widget&) = delete;
  ~Widget();

  WidgetHandle Handle() const { return m_Handle; }
  WidgetTree& GetTree() const { return *m_Tree; }
  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  // "Root/Child/Leaf" from the tree's top.
  std::string Path() const;

  bool IsActiveSelf() const { return m_ActiveSelf; }
  bool IsActiveInHierarchy() const;
  // Components below see OnEnable/OnDisable; going inactive stops the routines of every widget
  // that leaves the active hierarchy.
  void SetActive(bool active);

  RectTransform& Rect() { return m_Rect; }
  const RectTransform& Rect() const { return m_Rect; }

  Widget* Parent() const { return m_Parent; }
  // worldPositionStays keeps the world position and size under the new parent.
  void SetParent(Widget* parent, bool worldPositionStays = false);
  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  Widget* GetChild(int index) const;
  const std::vector<Widget*>& Children() const { return m_Children; }
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsDescendantOf(const Widget& ancestor) const;

  // A path of child names ("Panel/Title"); null when a step is missing.
  Widget* Find(std::string_view path) const;
  // The first widget of that name in the subtree below (depth first, in child order).
  Widget* FindInDescendants(std::string_view name) const;

  template <typename T, typename... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }
  // Remembered per type until the components change: layout and drawing ask the same widgets
  // for the same types many times a frame.
  template <typename T>
  T* GetComponent() const {
    const void* key = TypeKey<T>();
    for (const CachedLookup& cached : m_Lookups) {
      if (cached.key == key) {
        return static_cast<T*>(cached.found);
      }
    }
    T* found = nullptr;
    for (const auto& c : m_Components) {
      if (!c->m_Removed) {
        if (auto* typed = dynamic_cast<T*>(c.get())) {
          found = typed;
          break;
        }
      }
    }
    m_Lookups.push_back(CachedLookup{key, found});
    return found;
  }
  template <typename T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : m_Components) {
      if (!c->m_Removed) {
        if (auto* typed = dynamic_cast<T*>(c.get())) {
          out.push_back(typed);
        }
      }
    }
    return out;
  }
  template <typename T>
  T& GetOrAddComponent() {
    if (T* existing = GetComponent<T>()) {
      return *existing;
    }
    return AddComponent<T>();
  }
  // This widget and its subtree, in pre-order.
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive) const {
    std::vector<T*> out;
    VisitSubtree(includeInactive, [&out](const Widget& w) {
      auto found = w.GetComponents<T>();
      out.insert(out.end(), found.begin(), found.end());
    });
    return out;
  }
  template <typename T>
  T* GetComponentInChildren(bool includeInactive) const {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  // This widget or the nearest ancestor carrying a T.
  template <typename T>
  T* GetComponentInParent() const {
    for (const Widget* w = this; w != nullptr; w = w->m_Parent) {
      if (T* c = w->GetComponent<T>()) {
        return c;
      }
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& AllComponents() const { return m_Components; }
  // The component is detached now and freed at the end of the frame.
  void RemoveComponent(Component& component);

  // Routines belong to the widget: they stop when it leaves the active hierarchy or is destroyed.
  // Returns 0 when the routine finished in its first step or the widget is inactive (logged).
  int StartRoutine(RoutineStep step);
  void StopRoutine(int routineId);
  void StopAllRoutines();
  int RunningRoutineCount() const;

  void VisitSubtree(bool includeInactive, const std::function<void(const Widget&)>& visit) const;
  void VisitSubtreeMutable(bool includeInactive, const std::function<void(Widget&)>& visit);

 private:
  friend class WidgetTree;
  friend class RectTransform;
  Widget(WidgetTree& tree, WidgetHandle handle, std::string name);

  void Attach(std::unique_ptr<Component> component);
  void NotifyActivation(bool becameActive);
  void DetachFromParent();
  void VisitFrom(bool includeInactive, const std::function<void(const Widget&)>& visit) const;
  void StepRoutines(const FrameContext& frame, std::int64_t tick);

  template <typename T>
  static const void* TypeKey() {
    static const char key = 0;
    return &key;
  }
  struct CachedLookup {
    const void* key = nullptr;
    void* found = nullptr;  // as the type asked for
  };

  struct Routine {
    int id = 0;
    RoutineStep step;
    std::int64_t startedTick = 0;
    bool stopped = false;
  };

  WidgetTree* m_Tree;
  WidgetHandle m_Handle;
  std::string m_Name;
  bool m_ActiveSelf = true;
  bool m_Destroyed = false;
  RectTransform m_Rect;
  Widget* m_Parent = nullptr;
  std::vector<Widget*> m_Children;
  std::vector<std::unique_ptr<Component>> m_Components;
  mutable std::vector<CachedLookup> m_Lookups;
  std::vector<Routine> m_Routines;
};

}  // namespace sniper::engine::ui
