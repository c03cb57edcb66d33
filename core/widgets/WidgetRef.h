#pragma once

#include <string>
#include <utility>

#include "engine/ui/Component.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetHandle.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::core {

// A widget reference of a widget component, authored as a path below the component's own
// widget ("." is the widget itself). Paths below the owner keep a cell's references inside the
// cell, so a cell copied from a template refers to its own parts. Resolved on first use; the
// resolved handle follows a clone.
class WidgetRef {
 public:
  WidgetRef() = default;
  explicit WidgetRef(std::string path) : m_Path(std::move(path)) {}

  const std::string& Path() const { return m_Path; }
  void SetPath(std::string path) {
    m_Path = std::move(path);
    m_Handle = {};
    m_Resolved = false;
  }
  void Set(const engine::ui::Widget* widget) {
    m_Handle = widget != nullptr ? widget->Handle() : engine::ui::WidgetHandle{};
    m_Resolved = true;
  }
  bool IsSet() const { return m_Resolved ? !m_Handle.IsNull() : !m_Path.empty(); }

  // The widget, or null when the path is empty, names nothing, or the widget is gone.
  engine::ui::Widget* Get(const engine::ui::Widget& owner) const {
    if (!m_Resolved) {
      m_Resolved = true;
      const engine::ui::Widget* found = m_Path.empty() ? nullptr : m_Path == "." ? &owner : owner.Find(m_Path);
      m_Handle = found != nullptr ? found->Handle() : engine::ui::WidgetHandle{};
    }
    return m_Handle.IsNull() ? nullptr : owner.GetTree().Get(m_Handle);
  }
  template <typename T>
  T* GetComponent(const engine::ui::Widget& owner) const {
    engine::ui::Widget* widget = Get(owner);
    return widget != nullptr ? widget->GetComponent<T>() : nullptr;
  }
  void Remap(const engine::ui::HandleMap& map) { engine::ui::Remap(m_Handle, map); }

 private:
  std::string m_Path;
  mutable engine::ui::WidgetHandle m_Handle;
  mutable bool m_Resolved = false;
};

}  // namespace sniper::core
