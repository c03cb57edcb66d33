#pragma once

#include <memory>
#include <unordered_map>

#include "engine/loop/FrameScheduler.h"
#include "engine/ui/WidgetHandle.h"

namespace sniper::engine::ui {

class Graphic;
class Widget;
class WidgetTree;

// Maps the widgets of a cloned subtree to their copies, so references inside it follow the copy.
using HandleMap = std::unordered_map<WidgetHandle, WidgetHandle>;

// A behaviour or a piece of state carried by a widget. Components are owned by their widget and
// destroyed with it. Derive through ComponentOf<Derived, Base> so cloning comes for free.
class Component {
 public:
  virtual ~Component() = default;

  // The copy made for a cloned widget (without run-time listeners).
  virtual std::unique_ptr<Component> Clone() const = 0;
  virtual const char* TypeName() const = 0;
  // After a clone: references to widgets of the cloned subtree are moved to the copies.
  virtual void RemapReferences(const HandleMap& map) { (void)map; }

  Widget& GetWidget() const { return *m_Widget; }
  WidgetTree& GetTree() const;
  bool IsEnabled() const { return m_Enabled; }
  void SetEnabled(bool enabled);
  // Enabled and on a widget that is active in the hierarchy.
  bool IsActiveAndEnabled() const;

  // Called while active and enabled: once per frame (after the screens), on becoming active or
  // enabled, on becoming inactive or disabled, and when the application gains or loses focus.
  virtual void OnUpdate(const FrameContext& frame) { (void)frame; }
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnApplicationFocus(bool focused) { (void)focused; }

  // This component as a Graphic, or null: raycasts ask every component, a cast each would cost.
  virtual Graphic* AsGraphic() { return nullptr; }

 protected:
  Component() = default;
  Component(const Component&) = default;
  Component& operator=(const Component&) = default;

 private:
  friend class Widget;
  friend class WidgetTree;
  Widget* m_Widget = nullptr;
  bool m_Enabled = true;
  bool m_Removed = false;
};

template <typename Derived, typename Base = Component>
class ComponentOf : public Base {
 public:
  using Base::Base;
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Derived>(static_cast<const Derived&>(*this));
  }
};

// Resolves a widget reference of a cloned component: inside the clone it moves to the copy.
inline void Remap(WidgetHandle& handle, const HandleMap& map) {
  if (auto it = map.find(handle); it != map.end()) {
    handle = it->second;
  }
}

}  // namespace sniper::engine::ui
