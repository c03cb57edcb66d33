#pragma once

#include "core/screens/ScreenFormBase.h"

namespace sniper::screens {

// The backdrop strip under the banner advertisement ("BannerBgForm" 1023), opened by the phone
// bridge while a banner is displayed and closed with it. It has no controls and no state. On
// opening it moves onto the tip layer, so the strip lies over every screen group, under the banner.
class BannerBackdropForm final : public core::ScreenFormBase {
 public:
  void OnOpen(const framework::UserData& userData) override {
    core::ScreenFormBase::OnOpen(userData);
    MoveToTipLayer();
  }
};

}  // namespace sniper::screens
