/*
 * Places one marker widget over its target and gives it the right icon. Setup picks the sprite and
 * size once per showing, while UpdatePosition runs per frame and turns the target's world position
 * into a screen point and then a canvas point. Both hiding and a lost target end in Hide, which
 * clears the shown flag, so a marker stays away until SetShown(true).
 */
#include "core/indicator/TargetMarkerWidget.h"

#include <cmath>

#include "core/ports/ITargetMarkerView.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::core {

bool ScreenPointToCanvasPoint(const engine::ui::Widget& canvas, glm::vec2 screenPoint,
                              glm::vec2& localPoint) {
  const glm::vec3 pivot = canvas.Rect().GetWorldPosition();
  const glm::vec2 scale = canvas.Rect().GetLossyScale();
  if (scale.x == 0.0f || scale.y == 0.0f || !std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y)) {
    return false;
  }
  // With the pivot at (960, 540) and a scale of 2, screen point (1160, 640) gives local point
  // (100, 50).
  const glm::vec2 local = (screenPoint - glm::vec2(pivot.x, pivot.y)) / scale;
  // Finite input can still overflow when divided by a tiny scale. localPoint is written only on
  // success.
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) {
    return false;
  }
  localPoint = local;
  return true;
}

void TargetMarkerWidget::Setup(const engine::Transform& target, bool human) {
  engine::ui::Widget* icon = GetTree().Get(m_IconImage);
  if (icon == nullptr) {
    return;
  }
  if (auto* image = icon->GetComponent<engine::ui::Image>()) {
    image->SetSprite(human ? m_HumanSprite : m_BombSprite);
  }
  const glm::vec3 scale = target.GetLocalScale();
  // A base size of 24 by 24 and a local scale of 1.5 give an icon of 36 by 36.
  icon->Rect().SetSize({m_BaseSize.x * scale.x, m_BaseSize.y * scale.y});
}

void TargetMarkerWidget::Hide() {
  GetWidget().Rect().SetLocalPosition(kOutOfSight);
  m_Shown = false;
}

void TargetMarkerWidget::UpdatePosition(const engine::ui::Widget& canvas,
                                        const ports::ITargetMarkerView& view) {
  if (!m_Shown) {
    Hide();
    return;
  }
  const engine::GameObject* target = m_Target.Get();
  const std::optional<glm::vec3> screen =
      target != nullptr ? view.ScopeWorldToScreen(target->GetTransform().GetPosition()) : std::nullopt;
  if (!screen.has_value()) {
    Hide();
    return;
  }
  glm::vec2 local{0.0f};
  if (!ScreenPointToCanvasPoint(canvas, glm::vec2(screen->x, screen->y), local)) {
    return;
  }
  engine::ui::RectTransform& rect = GetWidget().Rect();
  rect.SetAnchoredPosition(local);
  // Hide also moved z far away, and the anchored position sets only x and y, so z is brought back
  // to 0 here.
  const glm::vec3 position = rect.GetLocalPosition();
  rect.SetLocalPosition({position.x, position.y, 0.0f});
}

void TargetMarkerWidget::RemapReferences(const engine::ui::HandleMap& map) {
  // The icon is held by handle, so a copied marker must be pointed at its own icon or Setup would
  // change the one it was copied from.
  engine::ui::Remap(m_IconImage, map);
}

engine::ui::Widget& TargetMarkerWidget::CreateTemplate(engine::ui::WidgetTree& tree,
                                                       engine::ui::Widget* parent) {
  engine::ui::Widget& marker = tree.CreateWidget("TargetMarker", parent);
  marker.Rect().SetSizeDelta(kDefaultBaseSize);
  // The icon points down at its target from just above it: centred on it, it would hide a small
  // target (a far head) it marks.
  marker.Rect().SetPivot({0.5f, 0.0f});
  engine::ui::Widget& icon = tree.CreateWidget("Icon", &marker);
  icon.Rect().SetSizeDelta(kDefaultBaseSize);
  icon.AddComponent<engine::ui::Image>().SetSprite(kDefaultBombSprite);
  marker.AddComponent<TargetMarkerWidget>().m_IconImage = icon.Handle();
  // The template itself stays inactive; TargetIndicatorComponent activates each copy it makes.
  marker.SetActive(false);
  return marker;
}

}  // namespace sniper::core
