#pragma once

#include "engine/ui/WidgetHandle.h"
#include "framework/objectpool/ObjectBase.h"

namespace sniper::engine::ui {
class WidgetTree;
}

namespace sniper::core {

class TargetMarkerWidget;

// The object pool's wrapper of one marker widget. Releasing it destroys the marker's widget when
// that still exists (not at shut-down, when the widget tree takes its widgets down itself).
class WorldWidgetPoolObject final : public framework::ObjectBase {
 public:
  // A wrapper from the reference pool for the marker.
  static WorldWidgetPoolObject* Create(TargetMarkerWidget& marker);

  engine::ui::WidgetHandle GetWidgetHandle() const { return m_Widget; }
  // The marker, or null when its widget is gone.
  TargetMarkerWidget* GetMarker() const;

  void Release(bool isShutdown) override;
  void Clear() override;

 private:
  engine::ui::WidgetTree* m_Tree = nullptr;
  engine::ui::WidgetHandle m_Widget;
};

}  // namespace sniper::core
