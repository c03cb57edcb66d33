#pragma once

#include <cstdint>
#include <functional>

namespace sniper::engine::ui {

// A checked reference to a widget: it stops resolving the moment the widget is destroyed,
// also when its slot is reused by a later widget.
struct WidgetHandle {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;  // 0 never names a widget

  bool IsNull() const { return generation == 0; }
  explicit operator bool() const { return generation != 0; }
  friend bool operator==(const WidgetHandle&, const WidgetHandle&) = default;
};

}  // namespace sniper::engine::ui

template <>
struct std::hash<sniper::engine::ui::WidgetHandle> {
  std::size_t operator()(const sniper::engine::ui::WidgetHandle& h) const noexcept {
    return (static_cast<std::size_t>(h.generation) << 32) ^ h.index;
  }
};
