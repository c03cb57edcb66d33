#pragma once

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "core/screens/AuthoredForm.h"
#include "framework/tween/TweenHandle.h"

namespace sniper::core {
class GameTimer;
}
namespace sniper::core::ports {
class IMenuPhase;
}
namespace sniper::data {
class GunLoadout;
class GunShopRow;
}  // namespace sniper::data
namespace sniper::engine {
class Animator;
class Transform;
}  // namespace sniper::engine
namespace sniper::engine::ui {
struct PointerEventData;
}
namespace sniper::guns {
class GunModelEntity;
class TimedNativeSwitch;
}  // namespace sniper::guns

namespace sniper::screens {

// One cartridge place of the test-fire screen's strip: "AmmoIconItem" fields m_Cartridge and
// m_Shell (paths from the icon).
class AmmoIconItem {
 public:
  static constexpr const char* kTypeName = "AmmoIconItem";
  void Attach(engine::ui::Widget* icon);
  void SetState(bool cartridge, bool shell) const;
  bool HasCartridge() const;
  bool HasShell() const;
  engine::ui::Widget* Icon() const;

 private:
  engine::ui::WidgetTree* m_Tree = nullptr;
  engine::ui::WidgetHandle m_Icon, m_Cartridge, m_Shell;
};

// The test-fire screen ("UITestFireForm" 1027): the current gun of the showroom in the middle, a
// tap fires, a downward swipe works the bolt, a sideways swipe against the facing or the reload
// button reloads, and for guns with a touch magazine tilting the device reloads too. The layout
// mirrors itself when the device turns to the other landscape side. A strip of cartridge icons
// shows the magazine. Nothing in the player's progress changes here.
//
// Bolt action: a shot leaves its case in the chamber and needs the bolt; the pull ejects it (a
// pull with nothing spent ejects a live round). Semi-automatic: every tap fires and ejects; the
// bolt is only needed once after a reload. Taps while the bolt is needed count toward its guide.
//
// Opened with [menu phase, GunLoadout*] (OpenArgs); its close button leads to the refit screen.
class TestFireForm final : public core::AuthoredForm {
 public:
  static constexpr const char* kTypeName = "TestFireForm";
  static constexpr int kIconCapacityLimit = 20;
  static constexpr float kIconSpacing = -30.0f;
  static constexpr float kCountLabelOffset = -156.0f;
  static constexpr float kStripSlideSeconds = 0.3f;
  static constexpr float kStripOutX = -400.0f;
  static constexpr float kRefillSeconds = 0.1f;
  static constexpr float kRoundLoadSeconds = 0.1f;
  static constexpr float kTorchSeconds = 0.3f;
  static constexpr float kFlipSeconds = 0.2f;
  static constexpr float kSwipeShareOfWidth = 0.1f;
  static constexpr float kBoltPitch = 1.2f;
  static constexpr float kBoltSoundDelay = 0.17f;
  static constexpr float kEjectShareOfBolt = 0.7f;
  static constexpr int kTapsForBoltGuide = 3;
  // Clip lengths of a gun whose model has no animator of its own, so a cycle still takes time.
  static constexpr float kDefaultShotSeconds = 0.2f;
  static constexpr float kDefaultBoltOpenSeconds = 0.35f;
  static constexpr float kDefaultBoltCloseSeconds = 0.3f;
  static constexpr float kDefaultRemagazineSeconds = 0.8f;
  // The animator's parameters and clip names.
  static constexpr const char* kFireFlag = "Fire";
  static constexpr const char* kBoltState = "BoltState";
  static constexpr const char* kBoltClosingFlag = "BoltClosing";
  static constexpr const char* kRemagazineState = "Remagazine";
  static constexpr const char* kFireClip = "Fire";

  // Why a reload was asked for.
  enum class ReloadTrigger : std::uint8_t { Button = 1, Swipe = 2, Tilt = 3 };

  static void RegisterTypes();
  static std::vector<std::any> OpenArgs(core::ports::IMenuPhase* menuPhase, data::GunLoadout* loadout);

  TestFireForm();
  ~TestFireForm() override;

  void OnInit(const framework::UserData& userData) override;
  void OnOpen(const framework::UserData& userData) override;
  void OnClose(bool isShutdown, const framework::UserData& userData) override;
  void OnUpdate(float elapsedSeconds, float realElapsedSeconds) override;

  // The input and the controls.
  void OnPointerDown(const engine::ui::PointerEventData& data);
  void OnDrag(const engine::ui::PointerEventData& data);
  void OnPointerUp(const engine::ui::PointerEventData& data);
  void OnBeginDrag();
  void OnEndDrag();
  void CloseToRefit();
  void Reload(ReloadTrigger trigger);
  void TryFire();
  void PullBolt();
  void SetMirrored(bool mirrored);

  int GetCartridgesLeft() const { return m_Cartridges; }
  int GetIconCapacity() const { return m_Capacity; }
  int GetFacing() const { return m_Facing; }
  bool IsReloading() const { return m_Reloading; }
  bool IsBoltCycling() const { return m_BoltCycling; }
  bool IsBoltNeeded() const { return m_BoltNeeded; }
  bool HasSpentCase() const { return m_SpentCase; }
  bool IsBoltGuideShown() const { return m_BoltGuideShown; }
  float GetSwipeThreshold() const { return m_SwipeThreshold; }
  float GetShotSeconds() const { return m_ShotSeconds; }
  int GetShots() const { return m_Shots; }
  int GetBoltPulls() const { return m_BoltPulls; }
  int GetFlips() const { return m_Flips; }
  int GetReloads(ReloadTrigger trigger) const;
  // The strip top to bottom: 'o' a cartridge, 'x' a spent case, '.' empty.
  std::string StripPicture() const;
  std::string AmmoCountText() const;
  const guns::TimedNativeSwitch* GetTorch() const { return m_Torch.get(); }
  guns::GunModelEntity* GetGunModel() const;
  glm::vec3 TouchAreaCenter() const;

 private:
  void TakeOpenArgs(const framework::UserData& userData);
  void HideBoltGuide();
  void ResetTouchMarker();
  void ShowArrowAt(glm::vec2 point, float rotationDegrees);
  void StopRefill();
  void BuildAmmoStrip();
  void ShowCount();
  void DrawStrip(bool shellAtTop);
  void SpendCartridge(bool leaveShell);
  void Fire();
  void PlayBoltAnimation();
  void EjectAfterBolt();
  void ShowBoltGuide();
  void RefillStep();
  void SetAnimatorInt(const char* name, int value) const;
  void SetAnimatorBool(const char* name, bool value) const;
  void CancelCycleTimers();
  void CancelTimer(std::shared_ptr<core::GameTimer>& timer);
  std::shared_ptr<core::GameTimer> After(float seconds, std::function<void()> action, bool looped = false);
  bool IsBusy() const;
  engine::Animator* GunAnimator() const;
  float ClipLength(const std::string& clipName, float fallback) const;
  void UpdateTilt();

  core::ports::IMenuPhase* m_MenuPhase = nullptr;
  data::GunLoadout* m_Loadout = nullptr;
  std::int32_t m_GunId = -1;
  const data::GunShopRow* m_Shop = nullptr;
  std::unique_ptr<guns::TimedNativeSwitch> m_Torch;
  std::vector<AmmoIconItem> m_Icons;

  int m_FireBulletCount = 0;
  int m_Cartridges = 0;
  int m_Capacity = 0;
  float m_BoltOpenSeconds = kDefaultBoltOpenSeconds;
  float m_BoltCloseSeconds = kDefaultBoltCloseSeconds;
  float m_RemagazineSeconds = kDefaultRemagazineSeconds;
  float m_ShotSeconds = kDefaultShotSeconds;
  float m_SinceShot = 0.0f;
  int m_Facing = 1;
  glm::vec2 m_PressPosition{0.0f};
  float m_SwipeThreshold = 50.0f;

  bool m_Reloading = false;
  bool m_BoltCycling = false;
  bool m_BoltNeeded = false;
  bool m_ChamberedByReload = false;
  bool m_SpentCase = false;
  bool m_MagazineEmpty = false;
  bool m_BoltGuideShown = false;
  bool m_TiltLatch = false;
  int m_Taps = 0;

  std::shared_ptr<core::GameTimer> m_AfterBoltTimer, m_BoltSoundTimer, m_CycleEndTimer, m_RefillTimer,
      m_RemagazineTimer, m_BoltOpenTimer, m_BoltCloseTimer;
  framework::TweenHandle m_StripTween;

  std::map<ReloadTrigger, int> m_ReloadCounts;
  int m_BoltPulls = 0;
  int m_Shots = 0;
  int m_GuideShows = 0;
  int m_Flips = 0;
  double m_OpenMilliseconds = 0.0;
  std::unique_ptr<framework::LifeToken> m_Opening = std::make_unique<framework::LifeToken>();
};

const char* ToString(TestFireForm::ReloadTrigger value);

}  // namespace sniper::screens
