/*
 * Hands each notification a widget component gets to the matching public callback field through
 * SafeInvoke. The relay keeps no state of its own but these callbacks, so what a press or drag
 * does is decided by whoever assigns them.
 */
#include "level/battle/FireFormEventRelay.h"

#include "engine/ui/Widget.h"
#include "level/battle/RelayRegistration.h"

namespace sniper::level {

using relay_detail::RegisterRelay;
using relay_detail::SafeInvoke;

// Down and up go to the fields named press and release.
void FireFormEventRelay::OnPointerDown(engine::ui::PointerEventData& data) { SafeInvoke(m_OnPress, data); }
void FireFormEventRelay::OnPointerUp(engine::ui::PointerEventData& data) { SafeInvoke(m_OnRelease, data); }
void FireFormEventRelay::OnPointerClick(engine::ui::PointerEventData& data) { SafeInvoke(m_OnClick, data); }
void FireFormEventRelay::OnPointerEnter(engine::ui::PointerEventData& data) { SafeInvoke(m_OnEnter, data); }
void FireFormEventRelay::OnPointerExit(engine::ui::PointerEventData& data) { SafeInvoke(m_OnExit, data); }
void FireFormEventRelay::OnBeginDrag(engine::ui::PointerEventData& data) { SafeInvoke(m_OnBeginDrag, data); }
void FireFormEventRelay::OnDrag(engine::ui::PointerEventData& data) { SafeInvoke(m_OnDrag, data); }
void FireFormEventRelay::OnEndDrag(engine::ui::PointerEventData& data) { SafeInvoke(m_OnEndDrag, data); }
// The frame context is not passed on, as the callback takes no arguments.
void FireFormEventRelay::OnUpdate(const engine::FrameContext&) { SafeInvoke(m_OnFrame); }
void FireFormEventRelay::RegisterComponentType() { RegisterRelay<FireFormEventRelay>(kTypeName); }

}  // namespace sniper::level
