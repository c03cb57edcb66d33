#pragma once

namespace sniper::core::ports {

class IMenuNavigator;

// The menu phase as the layers below the phases see it: the user data of every menu screen the
// navigator opens, and the gun showroom's way back to the menu.
class IMenuPhase {
 public:
  virtual ~IMenuPhase() = default;
  virtual IMenuNavigator& GetNavigator() = 0;
  // The showroom needs its optional resources. True when the menu changed to the gun-resource
  // check (the showroom hears the outcome when the menu is entered again); false when they are
  // inside the app and the showroom was told at once that they are ready.
  virtual bool RequestGunResources() = 0;
  // A level start waits for the home menu (the next level asked for, or a scripted start): the
  // menu then starts no popup of its own.
  virtual bool IsAutoStartPending() const = 0;
};

}  // namespace sniper::core::ports
