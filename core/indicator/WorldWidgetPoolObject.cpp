/*
 * Ties a marker widget's lifetime to its pool wrapper, keeping the tree and a handle so that each
 * access looks the widget up afresh.
 */
#include "core/indicator/WorldWidgetPoolObject.h"

#include "core/indicator/TargetMarkerWidget.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/reference/ReferencePool.h"

namespace sniper::core {

WorldWidgetPoolObject* WorldWidgetPoolObject::Create(TargetMarkerWidget& marker) {
  auto* wrapper = framework::ReferencePool::Acquire<WorldWidgetPoolObject>();
  wrapper->Initialize(&marker);
  wrapper->m_Tree = &marker.GetTree();
  wrapper->m_Widget = marker.GetWidget().Handle();
  return wrapper;
}

// Callers must expect null at any time, since the widget can be destroyed while the wrapper is
// still pooled or in use.
TargetMarkerWidget* WorldWidgetPoolObject::GetMarker() const {
  engine::ui::Widget* widget = m_Tree != nullptr ? m_Tree->Get(m_Widget) : nullptr;
  return widget != nullptr ? widget->GetComponent<TargetMarkerWidget>() : nullptr;
}

void WorldWidgetPoolObject::Release(bool isShutdown) {
  if (!isShutdown && m_Tree != nullptr && m_Tree->IsAlive(m_Widget)) {
    m_Tree->Destroy(m_Widget);
  }
}

void WorldWidgetPoolObject::Clear() {
  // Both the base state and the fields here are reset, so a cleared wrapper yields no marker until
  // Create fills it again.
  ObjectBase::Clear();
  m_Tree = nullptr;
  m_Widget = {};
}

}  // namespace sniper::core
