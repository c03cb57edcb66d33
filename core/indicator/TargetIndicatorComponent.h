#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Handle.h"
#include "engine/ui/WidgetHandle.h"

namespace sniper::engine::ui {
class Widget;
class WidgetTree;
}  // namespace sniper::engine::ui
namespace sniper::framework {
class ObjectPoolManager;
template <typename T>
class ObjectPool;
}  // namespace sniper::framework

namespace sniper::core {

class TargetMarkerWidget;
class WorldWidgetPoolObject;
namespace ports {
class ITargetMarkerView;
}

// Keeps one on-screen marker per target point and moves the markers to their targets' points in
// the scope view after everything else has moved in a frame, only while the level procedure runs.
// Markers come from a pool of at most m_MarkerPoolCapacity free ones; new ones are copies of the
// template under the marker root. A marker that hid itself (target gone, no scope camera) keeps
// its place until HideIndicator; targets hide their markers when they leave play, and nothing
// else empties the map. Main thread only.
class TargetIndicatorComponent {
 public:
  static constexpr int kDefaultMarkerPoolCapacity = 16;
  static constexpr const char* kMarkerPoolName = "TargetMarkers";

  TargetIndicatorComponent(framework::ObjectPoolManager& pools, engine::ui::WidgetTree& tree);
  TargetIndicatorComponent(const TargetIndicatorComponent&) = delete;
  TargetIndicatorComponent& operator=(const TargetIndicatorComponent&) = delete;

  // Scene data, before Start.
  void SetMarkerTemplate(engine::ui::WidgetHandle markerTemplate) { m_MarkerTemplate = markerTemplate; }
  void SetMarkerPoolCapacity(int capacity) { m_MarkerPoolCapacity = capacity; }
  // Null: no level runs, the markers stay where they are.
  void SetView(const ports::ITargetMarkerView* view) { m_View = view; }
  const ports::ITargetMarkerView* GetView() const { return m_View; }

  // The marker root and the screen canvas (the screen manager's), then the pool. Once; later calls
  // change nothing.
  void Start(engine::ui::WidgetHandle markerRoot, engine::ui::WidgetHandle screenCanvas);
  bool IsStarted() const { return m_Pool != nullptr; }

  // A marker for the target (the one it has, else a free or a new one), shown with its icon.
  void ShowIndicator(engine::ObjectHandle target, bool human);
  // Nothing for a target without a marker.
  void HideIndicator(engine::ObjectHandle target);
  // The frame's pass after the late steps.
  void LateUpdate();

  // The target's marker, or null.
  TargetMarkerWidget* FindMarker(engine::ObjectHandle target) const;
  int MarkerCount() const { return static_cast<int>(m_Markers.size()); }
  int FreeMarkerCount() const;

 private:
  struct Entry {
    engine::ObjectHandle target;
    WorldWidgetPoolObject* wrapper;
  };
  // Null (one error logged) when no marker can be made.
  WorldWidgetPoolObject* EnsureMarker(engine::ObjectHandle target);
  WorldWidgetPoolObject* MakeMarker();

  framework::ObjectPoolManager& m_Pools;
  engine::ui::WidgetTree& m_Tree;
  engine::ui::WidgetHandle m_MarkerTemplate;
  framework::ObjectPool<WorldWidgetPoolObject>* m_Pool = nullptr;
  // In the order the targets were first shown.
  std::vector<Entry> m_Markers;
  engine::ui::WidgetHandle m_MarkerRoot;
  int m_MarkerPoolCapacity = kDefaultMarkerPoolCapacity;
  engine::ui::WidgetHandle m_ScreenCanvas;
  const ports::ITargetMarkerView* m_View = nullptr;
};

}  // namespace sniper::core
