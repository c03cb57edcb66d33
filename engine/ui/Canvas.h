#pragma once

#include "engine/ui/Component.h"

namespace sniper::engine::ui {

// A drawing layer. A root canvas (no canvas above it) covers the screen; a nested canvas draws
// with its parent's order unless it overrides sorting.
class Canvas : public ComponentOf<Canvas> {
 public:
  const char* TypeName() const override { return "Canvas"; }

  int GetSortingOrder() const { return m_SortingOrder; }
  void SetSortingOrder(int order) { m_SortingOrder = order; }
  bool GetOverrideSorting() const { return m_OverrideSorting; }
  void SetOverrideSorting(bool on) { m_OverrideSorting = on; }

  bool IsRootCanvas() const;
  // The nearest canvas at or above this one that is a root or overrides sorting.
  const Canvas& SortingCanvas() const;
  // The order this canvas draws at.
  int EffectiveSortingOrder() const { return SortingCanvas().GetSortingOrder(); }
  // The factor of the nearest canvas at or above this one that carries an enabled CanvasScaler
  // (1 without one).
  float ScaleFactor() const;
  // A root canvas, or one that carries an enabled CanvasScaler: its rectangle covers the screen on
  // its own scale, also under another canvas (a screen under its group's canvas).
  bool DrivesItsRect() const;

 private:
  int m_SortingOrder = 0;
  bool m_OverrideSorting = false;
};

// Marks a canvas whose graphics take raycasts (the screen receives touches).
class GraphicRaycaster : public ComponentOf<GraphicRaycaster> {
 public:
  const char* TypeName() const override { return "GraphicRaycaster"; }
};

}  // namespace sniper::engine::ui
