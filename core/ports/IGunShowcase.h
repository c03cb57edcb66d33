#pragma once

namespace sniper::core::ports {

class IMenuPhase;

// What the menu phase needs of the gun showroom. The menu opens the home menu only once the
// showroom reports ready (all its assets loaded).
class IGunShowcase {
 public:
  virtual ~IGunShowcase() = default;
  virtual bool IsReady() const = 0;
  // Unless ready, loads the showroom rig and prepares the menu showroom.
  virtual void EnsureMenuShowcase() = 0;
  // The outcome of the optional-resource update that the showroom asked the menu for.
  virtual void InvokeResourceUpdateDone() = 0;
  virtual void InvokeResourceUpdateFailed() = 0;
  virtual void HideShowcase() = 0;
  // The menu phase on each entry; the showroom calls RequestGunResources through it. Not owned.
  virtual void SetMenuPhase(IMenuPhase* menuPhase) = 0;
};

// Until the showroom exists: ready at once, and it counts what it is asked (tests read them).
class GunShowcaseStandIn final : public IGunShowcase {
 public:
  bool IsReady() const override { return m_Ready; }
  void EnsureMenuShowcase() override { ++m_EnsureCount; }
  void InvokeResourceUpdateDone() override { ++m_UpdateDoneCount; }
  void InvokeResourceUpdateFailed() override { ++m_UpdateFailedCount; }
  void HideShowcase() override { ++m_HideCount; }
  void SetMenuPhase(IMenuPhase* menuPhase) override { m_MenuPhase = menuPhase; }

  void SetReady(bool ready) { m_Ready = ready; }
  IMenuPhase* GetMenuPhase() const { return m_MenuPhase; }
  int GetEnsureCount() const { return m_EnsureCount; }
  int GetUpdateDoneCount() const { return m_UpdateDoneCount; }
  int GetUpdateFailedCount() const { return m_UpdateFailedCount; }
  int GetHideCount() const { return m_HideCount; }

 private:
  IMenuPhase* m_MenuPhase = nullptr;
  bool m_Ready = true;
  int m_EnsureCount = 0;
  int m_UpdateDoneCount = 0;
  int m_UpdateFailedCount = 0;
  int m_HideCount = 0;
};

}  // namespace sniper::core::ports
