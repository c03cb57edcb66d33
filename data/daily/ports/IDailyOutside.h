#pragma once

#include <any>

#include "core/ids/UIFormId.h"

namespace sniper::data {

// The calls of the daily modules that leave the data layer: screens, analytics, the store review,
// the gun showroom, the running procedure and the screen size. Screens open through the game's
// screen manager by default; every other call does nothing (or answers "no") until the
// composition root wires the real services, so a test fakes only what it watches.
class IDailyOutside {
 public:
  virtual ~IDailyOutside() = default;

  virtual void OpenScreen(core::UIFormId form, std::any userData);
  virtual void RequestStoreReview() {}
  virtual bool HasUnlockableGun() const { return false; }
  virtual bool IsMenuProcedureCurrent() const { return false; }
  virtual float GetScreenWidthPixels() const { return 1080.0f; }

  virtual void ReportTaskCompleted(int /*taskKind*/) {}
  virtual void ReportSignInClaimed(int /*day*/, bool /*multiplied*/) {}
  virtual void ReportOnlineBoxClaimed(int /*boxId*/, int /*amount*/, bool /*byAd*/) {}
  virtual void ReportOnlineBoxAdClaimed(int /*rowId*/, int /*amount*/) {}
  virtual void ReportAirdropStarted() {}
};

}  // namespace sniper::data
