#pragma once

#include <cstdint>
#include <map>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "core/events/types/LevelResult.h"
#include "core/events/types/LevelState.h"
#include "core/ids/KillKind.h"
#include "engine/scene/Handle.h"

namespace sniper::engine {
class Collider;
}
namespace sniper::framework {
class EventBus;
}

namespace sniper::engine::ui {
class Widget;
}

namespace sniper::data {
class IRegisteredTarget;
class LevelDataModule;
}  // namespace sniper::data

namespace sniper::app {

class GameHost;

// A built-in player for headless runs: it touches and drags the battle screen as a person would,
// and sees the targets only through the scope camera's picture and the aim cast. It shoots the
// area's required targets (a head, a vehicle's body part, a boat's hull, a drone) or, when one
// stands in the area, a watch tower's marked hit box; it leads what moves and passes over what it
// cannot get its reticle on for a while. Call BeforeFrame before every frame the host steps.
class Autoplay {
 public:
  enum class Phase : std::uint8_t {
    WaitForScope = 0,
    WaitForNormal = 1,
    Aim = 2,
    Settle = 3,
    WaitForShot = 4,
    // The level is over: tap the result screen's way on (next level on a win, no thanks on a
    // loss) once its controls are on, then wait for the coins to land and the level to be left.
    WaitForResultScreen = 5,
    LeaveLevel = 6,
  };

  // Destroy the player before the host: it holds a subscription on the host's event bus.
  explicit Autoplay(GameHost& host);
  ~Autoplay();
  Autoplay(const Autoplay&) = delete;
  Autoplay& operator=(const Autoplay&) = delete;

  void BeforeFrame();

  bool IsFinished() const { return m_Finished; }
  // "Success", "Fail" or "None" while the level runs.
  std::string ResultName() const;
  bool Succeeded() const;
  int Shots() const { return m_Shots; }
  int Kills() const { return m_Kills; }
  // Every kind named by the kill reports the targets made (as the battle screen shows them); a
  // kill may carry several kinds.
  const std::map<core::KillKind, int>& KillsByKind() const { return m_KillsByKind; }
  double CoinsBefore() const { return m_CoinsBefore; }
  double CoinsAfter() const;
  std::int32_t LevelId() const { return m_LevelId; }
  Phase GetPhase() const { return m_Phase; }
  // Taps on the first battle's hint.
  int HintTaps() const { return m_HintTaps; }

 private:
  // What the player aims at: a target's part (its spot kept, since a target object may be gone
  // after the shot), or a tower's hit box.
  struct Aim {
    data::IRegisteredTarget* target = nullptr;
    engine::Collider* collider = nullptr;
    engine::ObjectHandle spot;
    bool head = false;
    bool tower = false;
  };

  void Feed(int phase, glm::vec2 position);
  Aim PickAim() const;
  bool IsAlive(const data::IRegisteredTarget* target) const;
  // The aim cast's first hit is the aim's collider, or, for a body part, any live part of the same
  // target.
  bool IsOnAim(const Aim& aim, const engine::Collider* onCollider) const;
  bool IsPassedOver(const engine::ObjectHandle& spot) const;

  void SubscribeKillReports();
  void FinishLevel(data::LevelDataModule& levels);
  // An unlock box or unlock screen over the result screen: claimed as its rule says (or shut
  // when it cannot be), or closed. False when there is none.
  bool HandleUnlockPopup();
  void Tap(engine::ui::Widget* widget, bool popup);
  // The first battle's hint: waits a moment for it and taps its button as a person follows it.
  // True while the hint holds the finger.
  bool FollowGuidance(core::LevelState state);

  GameHost& m_Host;
  framework::EventBus* m_Bus = nullptr;
  std::map<core::KillKind, int> m_KillsByKind;
  Phase m_Phase = Phase::WaitForScope;
  bool m_Finished = false;
  bool m_CoinsRead = false;
  double m_CoinsBefore = 0.0;
  std::int32_t m_LevelId = 0;
  int m_Shots = 0;
  int m_Kills = 0;
  int m_PhaseFrames = 0;
  int m_OnTargetFrames = 0;
  glm::vec2 m_Pointer{0.0f};
  // The aimed point last frame, to lead a moving target.
  engine::ObjectHandle m_AimObject;
  glm::vec3 m_LastAimPoint{0.0f};
  bool m_HasLastAimPoint = false;
  // Spots the reticle could not reach, passed over until the frame given.
  std::map<std::int32_t, std::int64_t> m_PassedOver;
  // The spot of the target last shot at (a target object may be gone after the shot).
  engine::ObjectHandle m_TargetSpot;
  bool m_HasTarget = false;
  // The result screen's button is held down (released next frame).
  bool m_ButtonDown = false;
  // The tap that is down is on a popup over the result screen (a box or an unlock screen).
  bool m_PopupTap = false;
  int m_BoxFrames = 0;
  // The hint's button is held down (released next frame); frames waited for the hint.
  bool m_HintDown = false;
  int m_HintWaitFrames = 0;
  int m_HintTaps = 0;
  core::LevelResult m_Result = core::LevelResult::None;
};

}  // namespace sniper::app
