/*
 * Cuts a circular hole into a full-screen graphic over a target widget. The first update runs
 * Start, which hides the graphic and measures the target; while m_Following is set, each update
 * then runs ClearHole and DrawHole in that order, with m_HoleRect carrying the centre between
 * them.
 */
#include "core/widgets/TutorialSpotlightMask.h"

#include "core/widgets/RectUnionGraphic.h"
#include "engine/ui/Widget.h"
#include "engine/ui/WidgetTree.h"

namespace sniper::core {

RectUnionGraphic* TutorialSpotlightMask::Graphic() const {
  engine::ui::Widget* widget = m_Graphic.Get(GetWidget());
  return widget != nullptr ? widget->GetComponent<RectUnionGraphic>() : nullptr;
}

void TutorialSpotlightMask::Start() {
  m_Started = true;
  if (engine::ui::Widget* graphic = m_Graphic.Get(GetWidget())) {
    graphic->SetActive(false);
  }
  // The graphic tests its holes in fractions of the screen: the target's centre, in those.
  const engine::ui::Widget* target = m_Target.Get(GetWidget());
  const engine::ui::UiRect screen = GetTree().ScreenRect();
  glm::vec2 center(0.5f);
  // Without a target or a screen size the hole stays at the middle, and nothing is divided by
  // zero. On a 1920 by 1080 screen a target centred at (960, 270) gives (0.5, 0.25).
  if (target != nullptr && screen.width > 0.0f && screen.height > 0.0f) {
    const glm::vec2 world = target->Rect().GetWorldRect().Center();
    center = glm::vec2(world.x / screen.width, world.y / screen.height);
  }
  m_HoleRect = {center.x, center.y, 0.0f, 0.0f};
}

void TutorialSpotlightMask::OnUpdate(const engine::FrameContext& frame) {
  (void)frame;
  if (!m_Started) {
    Start();
  }
  if (m_Following) {
    ClearHole();
    DrawHole();
  }
}

void TutorialSpotlightMask::ClearHole() {
  if (engine::ui::Widget* widget = m_Graphic.Get(GetWidget())) {
    widget->SetActive(true);
  }
  if (RectUnionGraphic* graphic = Graphic()) {
    // Disabled first, so that the enabling in DrawHole is a real change; Clear drops the last
    // circle, or they would pile up.
    graphic->SetEnabled(false);
    graphic->Clear();
  }
}

void TutorialSpotlightMask::DrawHole() {
  if (RectUnionGraphic* graphic = Graphic()) {
    graphic->AddCircle(HoleCenter(), m_Radius);
    // Enabling rebuilds the mesh with the new circle.
    graphic->SetEnabled(true);
  }
}

}  // namespace sniper::core
