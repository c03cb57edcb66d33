/*
 * Pairs targets with pooled marker widgets and drives those markers each frame. ShowIndicator
 * finds the target's entry, or takes a free wrapper from the pool, or clones the template, and
 * then sets the marker up. LateUpdate passes the canvas and view to every entry's marker, and
 * HideIndicator drops the entry and returns its wrapper to the pool. Start has to come before
 * ShowIndicator, because a non-null m_Pool is what counts as started.
 */
#include "core/indicator/TargetIndicatorComponent.h"

#include <algorithm>

#include "core/indicator/TargetMarkerWidget.h"
#include "core/indicator/WorldWidgetPoolObject.h"
#include "core/ports/ITargetMarkerView.h"
#include "core/utility/GameLog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"
#include "framework/objectpool/ObjectPoolManager.h"

namespace sniper::core {

TargetIndicatorComponent::TargetIndicatorComponent(framework::ObjectPoolManager& pools,
                                                   engine::ui::WidgetTree& tree)
    : m_Pools(pools), m_Tree(tree) {}

void TargetIndicatorComponent::Start(engine::ui::WidgetHandle markerRoot,
                                     engine::ui::WidgetHandle screenCanvas) {
  if (IsStarted()) {
    return;
  }
  m_MarkerRoot = markerRoot;
  m_ScreenCanvas = screenCanvas;
  // The capacity is read only here, so SetMarkerPoolCapacity has no effect on the pool once it is
  // created.
  m_Pool = m_Pools.CreateSingleSpawnObjectPool<WorldWidgetPoolObject>(kMarkerPoolName, m_MarkerPoolCapacity);
}

int TargetIndicatorComponent::FreeMarkerCount() const {
  return m_Pool != nullptr ? m_Pool->FreeCount() : 0;
}

TargetMarkerWidget* TargetIndicatorComponent::FindMarker(engine::ObjectHandle target) const {
  const auto it =
      std::find_if(m_Markers.begin(), m_Markers.end(), [&](const Entry& e) { return e.target == target; });
  return it != m_Markers.end() ? it->wrapper->GetMarker() : nullptr;
}

WorldWidgetPoolObject* TargetIndicatorComponent::MakeMarker() {
  const engine::ui::Widget* source = m_Tree.Get(m_MarkerTemplate);
  engine::ui::Widget* root = m_Tree.Get(m_MarkerRoot);
  // The component check on the template also covers the copy, whose TargetMarkerWidget is
  // dereferenced below without a test.
  if (source == nullptr || root == nullptr || source->GetComponent<TargetMarkerWidget>() == nullptr) {
    GameLog::Error(
        "TargetIndicatorComponent: no marker template with a TargetMarkerWidget, or no marker root");
    return nullptr;
  }
  // Read from the template and written back after cloning, since the copy hangs under the marker
  // root and may have a different parent from the template.
  const glm::vec3 worldPosition = source->Rect().GetWorldPosition();
  engine::ui::Widget& copy = m_Tree.Clone(*source, root);
  copy.Rect().SetWorldPosition(worldPosition);
  copy.Rect().SetLocalScale(glm::vec3(1.0f));
  copy.SetActive(true);
  WorldWidgetPoolObject* wrapper = WorldWidgetPoolObject::Create(*copy.GetComponent<TargetMarkerWidget>());
  m_Pool->Register(wrapper, true);
  return wrapper;
}

WorldWidgetPoolObject* TargetIndicatorComponent::EnsureMarker(engine::ObjectHandle target) {
  const auto it =
      std::find_if(m_Markers.begin(), m_Markers.end(), [&](const Entry& e) { return e.target == target; });
  if (it != m_Markers.end()) {
    return it->wrapper;
  }
  // Reuse comes before cloning. An entry is added only when a wrapper was obtained, so m_Markers
  // holds no null wrapper and its users need not test for one.
  WorldWidgetPoolObject* wrapper = m_Pool->Spawn();
  if (wrapper == nullptr) {
    wrapper = MakeMarker();
  }
  if (wrapper != nullptr) {
    m_Markers.push_back(Entry{target, wrapper});
  }
  return wrapper;
}

void TargetIndicatorComponent::ShowIndicator(engine::ObjectHandle target, bool human) {
  if (!IsStarted()) {
    GameLog::Error("TargetIndicatorComponent: ShowIndicator before the component started");
    return;
  }
  const engine::GameObject* object = target.Get();
  if (object == nullptr) {
    GameLog::Error("TargetIndicatorComponent: ShowIndicator for a target that does not exist");
    return;
  }
  WorldWidgetPoolObject* wrapper = EnsureMarker(target);
  TargetMarkerWidget* marker = wrapper != nullptr ? wrapper->GetMarker() : nullptr;
  if (marker == nullptr) {
    return;
  }
  marker->SetTarget(target);
  // A reused marker, or one that hid itself, still has its shown flag cleared. Without this the
  // next UpdatePosition would hide it again.
  marker->SetShown(true);
  marker->Setup(object->GetTransform(), human);
}

void TargetIndicatorComponent::HideIndicator(engine::ObjectHandle target) {
  const auto it =
      std::find_if(m_Markers.begin(), m_Markers.end(), [&](const Entry& e) { return e.target == target; });
  if (it == m_Markers.end()) {
    return;
  }
  // Copied out first, because erase invalidates the iterator. The wrapper goes back to the pool
  // even when its widget is gone and there is no marker to hide.
  WorldWidgetPoolObject* wrapper = it->wrapper;
  m_Markers.erase(it);
  if (TargetMarkerWidget* marker = wrapper->GetMarker()) {
    marker->Hide();
  }
  m_Pool->Unspawn(wrapper);
}

void TargetIndicatorComponent::LateUpdate() {
  if (m_View == nullptr || !m_View->IsLevelRunning()) {
    return;
  }
  const engine::ui::Widget* canvas = m_Tree.Get(m_ScreenCanvas);
  if (canvas == nullptr) {
    return;
  }
  // A marker may hide itself during this pass, but its entry stays, so the vector does not change
  // while it is iterated.
  for (const Entry& entry : m_Markers) {
    if (TargetMarkerWidget* marker = entry.wrapper->GetMarker()) {
      marker->UpdatePosition(*canvas, *m_View);
    }
  }
}

}  // namespace sniper::core
