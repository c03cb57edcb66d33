#pragma once

#include "core/screens/ScreenFormBase.h"

namespace sniper::screens {

// The backdrop strip under the banner advertisement ("BannerBgForm" 1023), opened by the phone
// bridge while a banner is displayed and closed with it. It has no controls and no state; its
// canvas order is authored to lie over every screen but the toasts, under the banner.
class BannerBackdropForm final : public core::ScreenFormBase {};

}  // namespace sniper::screens
