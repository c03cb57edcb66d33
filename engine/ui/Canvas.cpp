/*
 * Answers sorting, scale, alpha and input questions by walking from a widget up through its
 * parents. Nothing is cached, so a changed flag or parent shows at the next query, and disabled
 * canvases, scalers and groups are passed over as if absent. ScaleFactor finds the scaler that
 * applies and hands it the tree's screen size.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::engine::ui {

bool Canvas::IsRootCanvas() const {
  // Starts at the parent, so the canvas's own enabled state plays no part. Disabling the only
  // canvas above turns this one into a root.
  for (const Widget* w = GetWidget().Parent(); w != nullptr; w = w->Parent()) {
    if (const Canvas* c = w->GetComponent<Canvas>(); c != nullptr && c->IsEnabled()) {
      return false;
    }
  }
  return true;
}

const Canvas& Canvas::SortingCanvas() const {
  for (const Widget* w = &GetWidget(); w != nullptr; w = w->Parent()) {
    if (const Canvas* c = w->GetComponent<Canvas>(); c != nullptr && c->IsEnabled()) {
      if (c->m_OverrideSorting || c->IsRootCanvas()) {
        return *c;
      }
    }
  }
  // Reached only when this canvas and all those above it are disabled, since the topmost enabled
  // one counts as a root.
  return *this;
}

namespace {

const CanvasScaler* EnabledScaler(const Widget& widget) {
  const CanvasScaler* scaler = widget.GetComponent<CanvasScaler>();
  return scaler != nullptr && scaler->IsEnabled() ? scaler : nullptr;
}

}  // namespace

bool Canvas::DrivesItsRect() const { return IsRootCanvas() || EnabledScaler(GetWidget()) != nullptr; }

float Canvas::ScaleFactor() const {
  for (const Widget* w = &GetWidget(); w != nullptr; w = w->Parent()) {
    if (const Canvas* c = w->GetComponent<Canvas>(); c != nullptr && c->IsEnabled()) {
      // Only a scaler beside an enabled canvas counts. The nearest one decides alone, and factors
      // are not multiplied down the tree.
      if (const CanvasScaler* scaler = EnabledScaler(*w)) {
        const WidgetTree& tree = GetWidget().GetTree();
        return scaler->ComputeScaleFactor(
            {static_cast<float>(tree.ScreenWidth()), static_cast<float>(tree.ScreenHeight())});
      }
    }
  }
  return 1.0f;
}

const char* ToString(ScaleMode mode) {
  switch (mode) {
    case ScaleMode::ConstantPixelSize: return "ConstantPixelSize";
    case ScaleMode::ScaleWithScreenSize: return "ScaleWithScreenSize";
    case ScaleMode::FitReference: return "FitReference";
  }
  return "Unknown";
}

float CanvasScaler::ComputeScaleFactor(glm::vec2 screenSize) const {
  if (m_Mode == ScaleMode::ConstantPixelSize) {
    return m_ScaleFactor;
  }
  // Guards the divisions and logarithms below, which need positive sizes.
  if (m_ReferenceResolution.x <= 0.0f || m_ReferenceResolution.y <= 0.0f || screenSize.x <= 0.0f ||
      screenSize.y <= 0.0f) {
    return 1.0f;
  }
  if (m_Mode == ScaleMode::FitReference) {
    return std::min(screenSize.x / m_ReferenceResolution.x, screenSize.y / m_ReferenceResolution.y);
  }
  const float logWidth = std::log2(screenSize.x / m_ReferenceResolution.x);
  const float logHeight = std::log2(screenSize.y / m_ReferenceResolution.y);
  const float match = std::clamp(m_Match, 0.0f, 1.0f);
  // Blending logarithms treats doubling and halving as equal opposites: ratios 2 and 0.5 at match
  // 0.5 give 1, where a plain average would give 1.25.
  return std::exp2(logWidth + (logHeight - logWidth) * match);
}

void CanvasGroup::SetAlpha(float alpha) { m_Alpha = std::clamp(alpha, 0.0f, 1.0f); }

float CanvasGroup::CumulativeAlpha(const Widget& widget) {
  float alpha = 1.0f;
  for (const Widget* w = &widget; w != nullptr; w = w->Parent()) {
    if (const CanvasGroup* g = w->GetComponent<CanvasGroup>(); g != nullptr && g->IsEnabled()) {
      alpha *= g->m_Alpha;
      // Tested after the multiplication, so a group that ignores its parents still applies its own
      // alpha. A 0.5 group inside another 0.5 group gives 0.25, or 0.5 if the inner one ignores
      // parents.
      if (g->m_IgnoreParentGroups) {
        break;
      }
    }
  }
  return alpha;
}

bool CanvasGroup::AllowsRaycasts(const Widget& widget) {
  for (const Widget* w = &widget; w != nullptr; w = w->Parent()) {
    if (const CanvasGroup* g = w->GetComponent<CanvasGroup>(); g != nullptr && g->IsEnabled()) {
      // The group's own flag comes before the ignore test: ignoring parents lifts blocks set
      // higher up, not its own.
      if (!g->m_BlocksRaycasts) {
        return false;
      }
      if (g->m_IgnoreParentGroups) {
        break;
      }
    }
  }
  return true;
}

bool CanvasGroup::AllowsInteraction(const Widget& widget) {
  for (const Widget* w = &widget; w != nullptr; w = w->Parent()) {
    if (const CanvasGroup* g = w->GetComponent<CanvasGroup>(); g != nullptr && g->IsEnabled()) {
      // Independent of the raycast flag, so a widget can still take raycasts while interaction is
      // off.
      if (!g->m_Interactable) {
        return false;
      }
      if (g->m_IgnoreParentGroups) {
        break;
      }
    }
  }
  return true;
}

}  // namespace sniper::engine::ui
