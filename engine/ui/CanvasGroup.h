#pragma once

#include "engine/ui/Component.h"

namespace sniper::engine::ui {

// Fades and blocks a whole subtree: alphas multiply down the tree.
class CanvasGroup : public ComponentOf<CanvasGroup> {
 public:
  const char* TypeName() const override { return "CanvasGroup"; }

  float GetAlpha() const { return m_Alpha; }
  void SetAlpha(float alpha);
  bool GetInteractable() const { return m_Interactable; }
  void SetInteractable(bool on) { m_Interactable = on; }
  bool GetBlocksRaycasts() const { return m_BlocksRaycasts; }
  void SetBlocksRaycasts(bool on) { m_BlocksRaycasts = on; }
  bool GetIgnoreParentGroups() const { return m_IgnoreParentGroups; }
  void SetIgnoreParentGroups(bool on) { m_IgnoreParentGroups = on; }

  // The alpha a widget is drawn with: the product of the enabled groups at and above it.
  static float CumulativeAlpha(const Widget& widget);
  // False when a group at or above the widget blocks no raycasts or is not interactable.
  static bool AllowsRaycasts(const Widget& widget);
  static bool AllowsInteraction(const Widget& widget);

 private:
  float m_Alpha = 1.0f;
  bool m_Interactable = true;
  bool m_BlocksRaycasts = true;
  bool m_IgnoreParentGroups = false;
};

}  // namespace sniper::engine::ui
