#pragma once

#include <functional>

#include "engine/ui/Component.h"
#include "engine/ui/PointerHandlers.h"
#include "level/battle/RelayRegistration.h"

namespace sniper::level {

// Forwards every pointer notification of its widget to a callback the owning screen assigns.
// Callbacks stay assigned until the owner replaces or clears them; the relay never clears them.
// The two kinds differ in one thing: the battle screen's relay ("FireFormEventRelay") also passes
// on the beginning of a drag, the plain one ("PointerEventRelay") does not, so a drag that begins
// on its widget reaches no callback there, while its steps and its end do.
template <bool kForwardsBeginDrag>
class PointerRelay : public engine::ui::ComponentOf<PointerRelay<kForwardsBeginDrag>>,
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
  static constexpr const char* kTypeName = kForwardsBeginDrag ? "FireFormEventRelay" : "PointerEventRelay";

  const char* TypeName() const override { return kTypeName; }

  void OnPointerDown(engine::ui::PointerEventData& data) override {
    relay_detail::SafeInvoke(m_OnPress, data);
  }
  void OnPointerUp(engine::ui::PointerEventData& data) override {
    relay_detail::SafeInvoke(m_OnRelease, data);
  }
  void OnPointerClick(engine::ui::PointerEventData& data) override {
    relay_detail::SafeInvoke(m_OnClick, data);
  }
  void OnPointerEnter(engine::ui::PointerEventData& data) override {
    relay_detail::SafeInvoke(m_OnEnter, data);
  }
  void OnPointerExit(engine::ui::PointerEventData& data) override {
    relay_detail::SafeInvoke(m_OnExit, data);
  }
  void OnBeginDrag(engine::ui::PointerEventData& data) override {
    if constexpr (kForwardsBeginDrag) {
      relay_detail::SafeInvoke(m_OnBeginDrag, data);
    }
  }
  void OnDrag(engine::ui::PointerEventData& data) override { relay_detail::SafeInvoke(m_OnDrag, data); }
  void OnEndDrag(engine::ui::PointerEventData& data) override { relay_detail::SafeInvoke(m_OnEndDrag, data); }
  void OnUpdate(const engine::FrameContext&) override { relay_detail::SafeInvoke(m_OnFrame); }

  // Teaches the screen loader the relay's type (no fields).
  static void RegisterComponentType();

  PointerCallback m_OnDrag;
  // Read by the battle screen's relay only.
  PointerCallback m_OnBeginDrag;
  PointerCallback m_OnEndDrag;
  PointerCallback m_OnClick;
  PointerCallback m_OnPress;
  PointerCallback m_OnRelease;
  PointerCallback m_OnEnter;
  PointerCallback m_OnExit;
  FrameCallback m_OnFrame;
};

using FireFormEventRelay = PointerRelay<true>;
using PointerEventRelay = PointerRelay<false>;

extern template class PointerRelay<true>;
extern template class PointerRelay<false>;

}  // namespace sniper::level
