#pragma once

#include <functional>

namespace sniper::engine::ui {
class Component;
class Widget;
}  // namespace sniper::engine::ui

namespace sniper::level::relay_detail {

template <typename Callback, typename... Args>
void SafeInvoke(const Callback& callback, Args&... args) {
  if (callback) {
    callback(args...);
  }
}

// A relay's file entry carries no fields besides the common ones; add puts the relay on the widget.
void RegisterRelayType(const char* typeName, std::function<engine::ui::Component&(engine::ui::Widget&)> add);

// The including file includes the widget header.
template <typename Relay, typename WidgetType = engine::ui::Widget>
void RegisterRelay(const char* typeName) {
  RegisterRelayType(typeName, [](WidgetType& widget) -> engine::ui::Component& {
    return widget.template AddComponent<Relay>();
  });
}

}  // namespace sniper::level::relay_detail
