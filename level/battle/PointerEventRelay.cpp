/*
 * Defines the registration for both relay kinds and instantiates them once, matching the extern
 * template declarations in the header.
 */
#include "level/battle/PointerEventRelay.h"

#include "engine/ui/Widget.h"
#include "level/battle/RelayRegistration.h"

namespace sniper::level {

template <bool kForwardsBeginDrag>
void PointerRelay<kForwardsBeginDrag>::RegisterComponentType() {
  relay_detail::RegisterRelay<PointerRelay>(kTypeName);
}

template class PointerRelay<true>;
template class PointerRelay<false>;

}  // namespace sniper::level
