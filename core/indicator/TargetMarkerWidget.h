#pragma once

#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/indicator/WorldWidgetBase.h"
#include "engine/scene/Handle.h"
#include "engine/ui/WidgetHandle.h"

namespace sniper::engine {
class Transform;
}
namespace sniper::engine::ui {
class Widget;
class WidgetTree;
}  // namespace sniper::engine::ui

namespace sniper::core {

namespace ports {
class ITargetMarkerView;
}

// The on-screen marker over one target point: a person icon for human targets, a bomb icon for
// the others. It follows its target in the scope view; hidden, it sits far out of sight with its
// widget still active, so showing it again costs nothing.
class TargetMarkerWidget : public engine::ui::ComponentOf<TargetMarkerWidget, WorldWidgetBase> {
 public:
  static constexpr const char* kTypeName = "TargetMarkerWidget";
  static constexpr glm::vec3 kOutOfSight{50000.0f, 50000.0f, 50000.0f};
  static constexpr glm::vec2 kDefaultBaseSize{24.0f, 24.0f};
  static constexpr const char* kDefaultHumanSprite = "targets/MarkerHuman";
  static constexpr const char* kDefaultBombSprite = "targets/MarkerBomb";

  const char* TypeName() const override { return kTypeName; }

  // The widget with the icon's Image.
  engine::ui::WidgetHandle m_IconImage;
  std::string m_HumanSprite = kDefaultHumanSprite;
  std::string m_BombSprite = kDefaultBombSprite;

  glm::vec2 GetBaseSize() const { return m_BaseSize; }
  void SetBaseSize(glm::vec2 size) { m_BaseSize = size; }
  engine::ObjectHandle GetTarget() const { return m_Target; }
  void SetTarget(engine::ObjectHandle target) { m_Target = target; }
  bool IsShown() const { return m_Shown; }
  void SetShown(bool shown) { m_Shown = shown; }

  // The icon for the kind of target, sized by the base size times the target's local scale.
  void Setup(const engine::Transform& target, bool human);
  void Hide();
  // Hides the marker when it is not shown, when the view has no scope camera or when the target
  // is gone; else moves it to the target's point in the canvas. A point the canvas cannot take
  // leaves the marker where it was.
  void UpdatePosition(const engine::ui::Widget& canvas, const ports::ITargetMarkerView& view);

  void RemapReferences(const engine::ui::HandleMap& map) override;

  // A marker template under parent (inactive): the marker widget with an icon child.
  static engine::ui::Widget& CreateTemplate(engine::ui::WidgetTree& tree, engine::ui::Widget* parent);

 private:
  engine::ObjectHandle m_Target;
  bool m_Shown = true;
  glm::vec2 m_BaseSize = kDefaultBaseSize;
};

// A screen point as a local point of a canvas's rectangle (relative to its pivot); false when the
// canvas has a zero scale or the point is not finite.
bool ScreenPointToCanvasPoint(const engine::ui::Widget& canvas, glm::vec2 screenPoint, glm::vec2& localPoint);

}  // namespace sniper::core
