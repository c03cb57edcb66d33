#include "level/battle/PointerEventRelay.h"

#include "engine/ui/Widget.h"
#include "level/battle/RelayRegistration.h"

namespace sniper::level {

using relay_detail::RegisterRelay;
using relay_detail::SafeInvoke;

void PointerEventRelay::OnPointerDown(engine::ui::PointerEventData& data) { SafeInvoke(m_OnPress, data); }
void PointerEventRelay::OnPointerUp(engine::ui::PointerEventData& data) { SafeInvoke(m_OnRelease, data); }
void PointerEventRelay::OnPointerClick(engine::ui::PointerEventData& data) { SafeInvoke(m_OnClick, data); }
void PointerEventRelay::OnPointerEnter(engine::ui::PointerEventData& data) { SafeInvoke(m_OnEnter, data); }
void PointerEventRelay::OnPointerExit(engine::ui::PointerEventData& data) { SafeInvoke(m_OnExit, data); }
void PointerEventRelay::OnDrag(engine::ui::PointerEventData& data) { SafeInvoke(m_OnDrag, data); }
void PointerEventRelay::OnEndDrag(engine::ui::PointerEventData& data) { SafeInvoke(m_OnEndDrag, data); }
void PointerEventRelay::OnUpdate(const engine::FrameContext&) { SafeInvoke(m_OnFrame); }
void PointerEventRelay::RegisterComponentType() { RegisterRelay<PointerEventRelay>(kTypeName); }

}  // namespace sniper::level
