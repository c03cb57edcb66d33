#pragma once

#include <glm/vec2.hpp>

#include "core/widgets/WidgetRef.h"
#include "engine/ui/Component.h"
#include "engine/ui/UiRect.h"

namespace sniper::core {

class RectUnionGraphic;

// Keeps one circle of a spotlight graphic over a target control, so a click on the circle goes
// through to the control and everything else on the graphic is caught. The graphic is hidden
// until the first frame; from then on, while following, the circle is rebuilt every frame.
// Paths are below the component's own widget.
class TutorialSpotlightMask : public engine::ui::ComponentOf<TutorialSpotlightMask> {
 public:
  static constexpr const char* kTypeName = "TutorialSpotlightMask";
  const char* TypeName() const override { return kTypeName; }

  WidgetRef m_Graphic;
  WidgetRef m_Target;
  bool m_Following = true;
  // The circle's radius as a fraction of the graphic's height.
  float m_Radius = 0.5f;
  // Only its centre is used: where the circle goes, in fractions of the screen.
  engine::ui::UiRect m_HoleRect;

  void OnUpdate(const engine::FrameContext& frame) override;
  void RemapReferences(const engine::ui::HandleMap& map) override {
    m_Graphic.Remap(map);
    m_Target.Remap(map);
  }
  void ClearHole();
  void DrawHole();
  glm::vec2 HoleCenter() const { return m_HoleRect.Center(); }

 private:
  void Start();
  RectUnionGraphic* Graphic() const;

  bool m_Started = false;
};

}  // namespace sniper::core
