#pragma once

#include <functional>

#include "engine/ui/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace sniper::level {

// Forwards every pointer notification of its widget to a callback the owning screen assigns.
// Callbacks stay assigned until the owner replaces or clears them; the relay never clears them.
class FireFormEventRelay : public engine::ui::ComponentOf<FireFormEventRelay>,
                           public engine::ui::IPointerDownHandler,
                           public engine::ui::IPointerUpHandler,
                           public engine::ui::IPointerClickHandler,
                           public engine::ui::IPointerEnterHandler,
                           public engine::ui::IPointerExitHandler,
                           public engine::ui::IBeginDragHandler,
                           public engine::ui::IDragHandler,
                           public engine::ui::IEndDragHandler {
 public:
  using PointerCallback = std::function<void(engine::ui::PointerEventData& data)>;
  using FrameCallback = std::function<void()>;
  static constexpr const char* kTypeName = "FireFormEventRelay";

  const char* TypeName() const override { return kTypeName; }

  void OnPointerDown(engine::ui::PointerEventData& data) override;
  void OnPointerUp(engine::ui::PointerEventData& data) override;
  void OnPointerClick(engine::ui::PointerEventData& data) override;
  void OnPointerEnter(engine::ui::PointerEventData& data) override;
  void OnPointerExit(engine::ui::PointerEventData& data) override;
  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;
  void OnUpdate(const engine::FrameContext& frame) override;

  // Teaches the screen loader the "FireFormEventRelay" type (no fields).
  static void RegisterComponentType();

  PointerCallback m_OnDrag;
  PointerCallback m_OnBeginDrag;
  PointerCallback m_OnEndDrag;
  PointerCallback m_OnClick;
  PointerCallback m_OnPress;
  PointerCallback m_OnRelease;
  PointerCallback m_OnEnter;
  PointerCallback m_OnExit;
  FrameCallback m_OnFrame;
};

}  // namespace sniper::level
